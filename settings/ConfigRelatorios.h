#pragma once

// The single settings row of CONFIG_RELATORIOS, read and written whole, the
// blank logo that stands in for an empty one, and how the database location
// is written back.

#include <QByteArray>
#include <QString>

#include <array>

namespace db { class Transaction; }

namespace config {

struct LinhaConfig {
    bool existe = false;  // false: the table was empty; the next write inserts
    int codigo = 0;       // CE_COD__ as read
    QString cabecalho, rodape;
    QByteArray logo;
    std::array<bool, 4> usoAntropometria{};
    std::array<QString, 4> nomeAntropometria;
    std::array<bool, 3> usoExames{};
    std::array<QString, 3> nomeExames;
    int ordem = 0;        // 0 by name; anything else by next appointment
};

// The first row "SELECT * FROM CONFIG_RELATORIOS" returns.
LinhaConfig ler(db::Transaction &tr);
// The update of the whole row by the key it was read with, or the insert
// when there was no row. Does not commit.
void gravar(db::Transaction &tr, const LinhaConfig &linha);

// A one-pixel white 24-bit Windows bitmap at 11811 pixels per metre.
QByteArray logoBranco();

// Upper-casing a location only helps where the file system ignores case;
// elsewhere it would name another file.
bool caminhoIgnoraCaixa();
QString caminhoNaCaixaDoSistema(const QString &caminho);

}  // namespace config
