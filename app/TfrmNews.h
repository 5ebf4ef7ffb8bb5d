#pragma once

#include <QDialog>

class QTextBrowser;

// The news page shipped with the program; its links open in the browser.
class TfrmNews : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNews(QWidget *pai = nullptr);
    QTextBrowser *navegador() const { return navegador_; }

private:
    QTextBrowser *navegador_;
};
