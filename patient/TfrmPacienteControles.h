#pragma once

// The controls of the patient window, for its own source files only.

#include "TfrmPaciente.h"

class GraficoIMC;
class GraficoPeso;
class PainelFicha;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace plano { class PainelPlano; }

struct TfrmPaciente::Controles {
    // Pages.
    QTabWidget *pgcPaginas;
    QWidget *tabPerfil, *tabPlano, *tabGrafico, *tabObservacoes;
    QTabWidget *pgcPaciente;
    QWidget *tabDadosGerais, *tabEndereco, *tabFinanceiro;

    // Patient record.
    QLineEdit *txtCodigo, *txtNome, *txtInclusao, *txtNascimento, *txtIdade;
    QComboBox *cboCor, *cboSexo, *txtCidade, *cboUF;
    QPlainTextEdit *txtObs;
    QLineEdit *txtPesoP, *txtEndereco, *txtBairro, *txtCEP, *txtFone1, *txtFone2, *txtCelular, *txtEmail;
    QLineEdit *txtConvenio, *txtValor;
    QLabel *txtFoto;
    QPushButton *btnIncluirFoto, *btnRemoverFoto;
    QPushButton *btnEditar, *btnExcluir, *btnConfirmar, *btnCancelar;

    // Charts: body-mass index for age (children), weight (adults).
    GraficoIMC *graficoP, *graficoG;
    GraficoPeso *graficoAdultoP, *graficoAdultoG;
    QPushButton *btnImprimir;

    // The consultation sheet.
    PainelFicha *painelFicha;

    // Plan page.
    QWidget *pnlPlano;
    plano::PainelPlano *painelPlano;
    QComboBox *cboCardapio;
    QPushButton *btnImprimePlano, *btnImprimeCardapio;

    // Notes.
    QPlainTextEdit *txtAndamento;

    // Bottom bar.
    QPushButton *btnNovaConsulta, *btnAlterarConsulta, *btnConfirmaConsulta, *btnCancelaConsulta;
    QPushButton *btnExcluirConsulta, *btnHistorico, *btnSair;
};
