#pragma once

#include <QDialog>

// About window: borderless, centred, picture, credits, build number.
class TfrmSobre : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSobre(QWidget *pai = nullptr);
};
