#pragma once

// Shows a window modally. Tests replace the runner so that a window another
// window opens can be driven (or simply closed) without blocking.

#include <functional>

class QDialog;

namespace Modal {

int executar(QDialog &janela);

using Executor = std::function<int(QDialog &janela)>;
void definirExecutor(Executor executor);  // an empty one restores exec()

}  // namespace Modal
