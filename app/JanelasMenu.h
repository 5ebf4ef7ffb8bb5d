#pragma once

// The windows the main window opens, each created when chosen, shown
// modally and freed when it closes.

#include <QString>

class QWidget;

void AbrirJanelaPaciente(QWidget *pai, int codigo, const QString &nome);
void IncluirNovoPaciente(QWidget *pai);
void AbrirPesquisas(QWidget *pai);
void AbrirConfiguracoes(QWidget *pai);
void AbrirBackup(QWidget *pai);
void AgendarConsulta(QWidget *pai, int codigoPaciente);
