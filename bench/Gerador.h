#pragma once

// A practice's worth of made-up data for benchmarks: patients with realistic
// names, birth dates, sexes and phones, their consultations with plausible
// measurements, plan lines, payments and next appointments.

#include <QString>

namespace db { class Database; }

struct OpcoesGerador {
    int pacientes = 1000;
    int consultasPorPaciente = 3;
    int linhasPorPlano = 12;   // plan lines of each consultation
    unsigned semente = 20261212;
    int primeiroCodigo = 0;    // 0: after the highest code in the database
};

struct ResumoGerador {
    int pacientes = 0, consultas = 0, linhas = 0;
    int primeiroPaciente = 0;
};

ResumoGerador gerarDados(db::Database &banco, const OpcoesGerador &opcoes);

// Creates a fresh database at `caminho` with the project's script.
void criarBanco(const QString &caminho);
