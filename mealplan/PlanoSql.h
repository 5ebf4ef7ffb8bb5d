#pragma once

// The statements of a plan, for each of its two owners: a consultation
// (CONSULTAS_PLANO) or a plan template (DIETAS_ITENS). Both list statements
// give the same output names, so one list and one totals routine serve both.

#include <QString>

namespace plano {

enum class Dono { Consulta, Modelo };

struct Sql {
    QString lista;       // :CON_COD__ or :DIE_COD__
    QString parametroLista;
    QString procura;     // :REF, :ITE, :DONO -> the line code
    QString insere;      // parameters named below
    QString insereDono, insereRefeicao, insereGrupo;
    QString incrementa;  // by the line code, parameter named below
    QString incrementaCodigo;
    QString exclui;      // + the line code
    QString totais;      // :CONSULTA or :DIETA
    QString parametroTotais;
};

const Sql &sql(Dono dono);

}  // namespace plano
