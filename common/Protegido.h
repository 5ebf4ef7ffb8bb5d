#pragma once

// Runs a command of a window; an error the database (or anything below)
// throws stops the command and reaches the user in the error box with its
// own text, while the window keeps its state. This is the program's default
// error box: window code lets errors through to here instead of catching them.

#include "Mensagens.h"

#include <exception>
#include <utility>

// Returns true when the command ran to its end.
template <typename F>
bool protegido(F &&comando, QWidget *pai = nullptr)
{
    try {
        std::forward<F>(comando)();
        return true;
    } catch (const std::exception &e) {
        Mensagens::erro(QString::fromUtf8(e.what()), pai);
        return false;
    }
}
