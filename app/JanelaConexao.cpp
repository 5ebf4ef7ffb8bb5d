#include "JanelaConexao.h"

#include "db/Database.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <exception>
#include <thread>

void conectarMostrandoJanela(db::Database &banco, const QString &caminho, QWidget *pai)
{
    QWidget janela(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    janela.setObjectName(QStringLiteral("frmConectando"));
    janela.setWindowTitle(QStringLiteral("Varimeta"));
    janela.setWindowModality(Qt::ApplicationModal);
    auto *v = new QVBoxLayout(&janela);
    auto *texto = new QLabel(QStringLiteral("Conectando ao banco de dados em\n%1\n\nAguarde…").arg(caminho), &janela);
    texto->setObjectName(QStringLiteral("lblConectando"));
    v->addWidget(texto);
    auto *barra = new QProgressBar(&janela);
    barra->setRange(0, 0);  // no end known: the bar only shows the program is alive
    v->addWidget(barra);
    janela.setMinimumWidth(420);

    QEventLoop laco;
    QTimer::singleShot(400, &janela, [&janela] { janela.show(); });
    std::exception_ptr erro;
    // The attach blocks; on a thread of its own it leaves the window drawn
    // and the event loop answering.
    std::thread conexao([&] {
        try {
            banco.connect(caminho);
        } catch (...) {
            erro = std::current_exception();
        }
        QMetaObject::invokeMethod(&laco, &QEventLoop::quit, Qt::QueuedConnection);
    });
    laco.exec();
    conexao.join();
    if (erro)
        std::rethrow_exception(erro);
}
