#pragma once

// Small behaviours of entry fields shared by the windows: case of the
// letters typed, the numeric-cell key filter, masks, and the hooks for a
// field being left or a key being pressed in it.

#include <QDate>
#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace Entradas {

// Letters typed become capitals (or small letters, for the e-mail).
void maiusculas(QLineEdit *campo);
void minusculas(QLineEdit *campo);
void maiusculas(QPlainTextEdit *memo);

// Only digits, the comma and Backspace get through; every other character
// typed is swallowed. Keys without a character (arrows, Delete, Tab, Enter)
// are left alone.
void soNumero(QWidget *campo);

// Masks with blanks for the positions not typed, so the text keeps its
// literals: "  /  /    ", "  .   -   ", "(  )     -    ".
void mascaraData(QLineEdit *campo);
void mascaraCep(QLineEdit *campo);
void mascaraFone(QLineEdit *campo);
void mascaraHora(QLineEdit *campo);  // "  :  "
bool dataVazia(const QLineEdit *campo);
// The date box of the small windows: masked, centred, `largura` pixels wide.
QLineEdit *campoData(QWidget *pai, const QString &nome, int largura);

// A memo that takes no more than `maximo` characters, as a line edit's
// maximum length: what would pass it is not typed or pasted.
void limitarTamanho(QPlainTextEdit *memo, int maximo);

// Runs `acao` when the focus leaves the field for another control of the
// window (not when the window itself loses the focus or a pop-up opens).
// Several actions on one field run in the order they were added.
void aoSair(QWidget *campo, std::function<void()> acao);

// Runs `acao` on every key pressed in the field; it returns true to swallow
// the key.
void aoTeclar(QWidget *campo, std::function<bool(QKeyEvent *)> acao);

// A date field that replaces a typed date that is not valid with `hoje()`
// when it is left (an empty field stays empty).
void corrigeDataAoSair(QLineEdit *campo, std::function<QDate()> hoje);

}  // namespace Entradas
