#pragma once

// Help pages and web addresses open in the user's default browser.

#include <QUrl>

class QWidget;

// Says so in a message when the desktop has no way to open the address,
// rather than doing nothing; returns whether it was handed over.
bool abrirNoNavegador(const QUrl &endereco, QWidget *pai = nullptr);
