#pragma once

// The windows the main window opens, each created when chosen, shown
// modally and freed when it closes.

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;
namespace db {
class Database;
class Transaction;
}  // namespace db

void AbrirJanelaPaciente(QWidget *pai, db::Database &banco, int codigo, const QString &nome);
void IncluirNovoPaciente(QWidget *pai, db::Database &banco);
void AbrirPesquisas(QWidget *pai, db::Database &banco);
void AbrirConfiguracoes(QWidget *pai, db::Database &banco);
void AbrirBackup(QWidget *pai, db::Database &banco, std::function<void()> aposReconectar);
// The closing chooser for a patient of the list (code > 0), without the
// payment: its defaults come from the patient window. The latest
// consultation is looked up in `transacao`, the main window's.
void AgendarConsulta(QWidget *pai, db::Transaction &transacao, int codigoPaciente, const QDateTime &dataAtual);
