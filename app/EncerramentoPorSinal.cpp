#include "EncerramentoPorSinal.h"

#include "db/Database.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeSinal[2] = {-1, -1};

void aoReceberSinal(int)
{
    const int erroAnterior = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t escritos = ::write(pipeSinal[1], &byte, 1);
    errno = erroAnterior;
}

}  // namespace

void EncerramentoPorSinal::instalar()
{
    if (pipeSinal[0] >= 0 || ::pipe2(pipeSinal, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction acao {};
    acao.sa_handler = aoReceberSinal;
    acao.sa_flags = SA_RESTART;
    sigemptyset(&acao.sa_mask);
    for (const int sinal : {SIGTERM, SIGINT})
        sigaction(sinal, &acao, nullptr);
}

EncerramentoPorSinal::EncerramentoPorSinal(db::Database &banco, std::function<void()> antesDeSair, QObject *pai)
    : QObject(pai), banco_(banco), antesDeSair_(std::move(antesDeSair)),
      aviso_(new QSocketNotifier(pipeSinal[0], QSocketNotifier::Read, this))
{
    connect(aviso_, &QSocketNotifier::activated, this, &EncerramentoPorSinal::encerrar);
}

void EncerramentoPorSinal::encerrar()
{
    banco_.disconnect();
    if (antesDeSair_)
        antesDeSair_();
    // Nothing else needs to be undone, and unwinding the windows that are
    // open (a modal one waiting, a consultation being edited) would run
    // their code against a closed database.
    std::fflush(nullptr);
    std::_Exit(0);
}
