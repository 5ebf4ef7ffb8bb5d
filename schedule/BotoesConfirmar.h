#pragma once

// "Confirmar" and "Cancelar" of the small dialog windows, side by side at
// the right. Enter presses the focused one, never a default button;
// "Cancelar" closes the window as abandoned.

class QDialog;
class QHBoxLayout;
class QPushButton;

struct BotoesConfirmar {
    QPushButton *confirmar;
    QPushButton *cancelar;
    QHBoxLayout *linha;
};

BotoesConfirmar criarBotoesConfirmar(QDialog *janela);
