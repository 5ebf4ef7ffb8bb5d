#include "JanelasMenu.h"

#include "assessment/TabelasReferencia.h"
#include "common/Mensagens.h"

namespace {

void emBreve(QWidget *pai)
{
    Mensagens::informacao(QStringLiteral("Esta função estará disponível em uma próxima versão do Varimeta."), pai);
}

}  // namespace

void PreencherTabelasDeReferencia() { Avaliacao::PreencherTabelasReferencia(); }

void AbrirJanelaPaciente(QWidget *pai, int, const QString &) { emBreve(pai); }

void IncluirNovoPaciente(QWidget *pai) { emBreve(pai); }

void AbrirPesquisas(QWidget *pai) { emBreve(pai); }

void AbrirConfiguracoes(QWidget *pai) { emBreve(pai); }

void AbrirBackup(QWidget *pai) { emBreve(pai); }

void AgendarConsulta(QWidget *pai, int) { emBreve(pai); }
