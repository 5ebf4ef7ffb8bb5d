/*
 * A table model for the patient list. `atualizar` runs the list statement in the given transaction
 * and copies each row into a plain `LinhaPaciente`. It then swaps the whole vector in under a
 * model reset, so views see either the old list or the new one. Column titles, alignment, default
 * widths and hidden flags come from one static table indexed by the `Coluna` enum. `data` formats
 * dates and times and leaves null values blank. The statement lives in `sql_`, and a
 * `definirOrdem` change takes effect at the next `atualizar`.
 */
#include "ListaPacientes.h"

#include "common/Cores.h"
#include "db/Database.h"

#include <QBrush>

namespace {

// One column's fixed settings: header title in UTF-8, cell alignment, default width, and whether
// it starts hidden.
struct DefColuna {
    const char *titulo;
    Qt::Alignment alinhamento;
    int largura;
    bool oculta;
};

// Rows follow the `Coluna` enum order exactly: `data`, `headerData`, `larguraPadrao` and `oculta`
// index this array by column number, so a new enum value needs a row at the same position.
const DefColuna kColunas[ListaPacientes::NumColunas] = {
    {"Próx. Consulta", Qt::AlignCenter, 93, false},
    {"Hora", Qt::AlignRight | Qt::AlignVCenter, 34, false},
    {"Código", Qt::AlignRight | Qt::AlignVCenter, 60, false},
    {"Nome", Qt::AlignLeft | Qt::AlignVCenter, 388, false},
    {"Nascimento", Qt::AlignCenter, 72, false},
    {"Idade", Qt::AlignRight | Qt::AlignVCenter, 47, false},
    {"Sexo", Qt::AlignCenter, 69, false},
    {"Cor", Qt::AlignLeft | Qt::AlignVCenter, 103, false},
    {"Fone 01", Qt::AlignLeft | Qt::AlignVCenter, 99, false},
    {"Fone 02", Qt::AlignLeft | Qt::AlignVCenter, 69, true},
    {"Celular", Qt::AlignLeft | Qt::AlignVCenter, 69, true},
};

}  // namespace

// Until `definirOrdem` is called, the list is ordered by name.
ListaPacientes::ListaPacientes(QObject *pai) : QAbstractTableModel(pai), sql_(instrucao(0)) {}

QString ListaPacientes::instrucao(int ordem)
{
    return QStringLiteral(
               "SELECT PAC_COD__, PAC_NOM__, PAC_SEX__, PAC_NAS__, PAC_COR__, PAC_FON_1, PAC_FON_2, PAC_CEL__, "
               "PAC_IDA__, PAC_CON_P, PAC_CON_H\n"
               "FROM PACIENTES WHERE PAC_NOM__ LIKE '%' || :PACIENTE || '%' ORDER BY ")
           + (ordem != 0 ? QStringLiteral("PAC_CON_P, PAC_CON_H, PAC_NOM__") : QStringLiteral("PAC_NOM__, PAC_CON_P, PAC_CON_H"));
}

void ListaPacientes::atualizar(db::Transaction &tr)
{
    // Rows go into a local vector first, so a query that throws leaves the model and its views
    // unchanged; the reset brackets only the swap.
    std::vector<LinhaPaciente> novas;
    // Room for the current count plus 16, so a reread with up to 16 new patients does not
    // reallocate.
    novas.reserve(linhas_.size() + 16);
    db::Query q(tr, sql_);
    q.bind(QStringLiteral("PACIENTE"), QString());
    q.open();
    // Column positions are fixed by the statement; look them up once.
    const int cCod = q.columnIndex("PAC_COD__"), cNom = q.columnIndex("PAC_NOM__"), cSex = q.columnIndex("PAC_SEX__"),
              cNas = q.columnIndex("PAC_NAS__"), cCor = q.columnIndex("PAC_COR__"), cF1 = q.columnIndex("PAC_FON_1"),
              cF2 = q.columnIndex("PAC_FON_2"), cCel = q.columnIndex("PAC_CEL__"), cIda = q.columnIndex("PAC_IDA__"),
              cConP = q.columnIndex("PAC_CON_P"), cConH = q.columnIndex("PAC_CON_H");
    for (; !q.eof(); q.next()) {
        LinhaPaciente l;
        l.codigo = q.value(cCod).asInt();
        l.nome = q.value(cNom).asString();
        l.sexo = q.value(cSex).asString();
        l.nascimento = q.value(cNas).asDate();
        l.cor = q.value(cCor).asString();
        l.fone1 = q.value(cF1).asString();
        l.fone2 = q.value(cF2).asString();
        l.celular = q.value(cCel).asString();
        const db::Field idade = q.value(cIda);
        // A null age is kept apart from zero: `idade` is filled either way, but `data` shows an
        // empty cell while `idadeNula` is set.
        l.idadeNula = idade.isNull();
        l.idade = idade.asInt();
        l.proximaConsulta = q.value(cConP).asDate();
        l.hora = q.value(cConH).asTime();
        novas.push_back(std::move(l));
    }
    beginResetModel();
    linhas_.swap(novas);
    endResetModel();
}

int ListaPacientes::localizar(const QString &texto) const
{
    // A linear scan in list order, so with the appointment order the first match may not be the
    // alphabetically first. An empty `texto` matches row 0, and an empty list gives -1.
    for (size_t i = 0; i < linhas_.size(); ++i)
        if (linhas_[i].nome.startsWith(texto))
            return int(i);
    return -1;
}

int ListaPacientes::rowCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : int(linhas_.size()); }

int ListaPacientes::columnCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : NumColunas; }

QVariant ListaPacientes::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return {};
    const LinhaPaciente &l = linhas_[size_t(indice.row())];
    // Alignment and the dark brown text colour apply to every cell, whatever its column, before
    // the display switch.
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(kColunas[indice.column()].alinhamento);
    if (papel == Qt::ForegroundRole)
        return QBrush(Cores::marromEscuro);
    if (papel != Qt::DisplayRole)
        return {};
    switch (indice.column()) {
    // A null date or time arrives invalid and shows as empty text.
    case ProxConsulta: return l.proximaConsulta.isValid() ? l.proximaConsulta.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case Hora: return l.hora.isValid() ? l.hora.toString(QStringLiteral("HH:mm")) : QString();
    case Codigo: return l.codigo;
    case Nome: return l.nome;
    case Nascimento: return l.nascimento.isValid() ? l.nascimento.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case Idade: return l.idadeNula ? QVariant() : QVariant(l.idade);
    case Sexo: return l.sexo;
    case Cor: return l.cor;
    case Fone1: return l.fone1;
    case Fone2: return l.fone2;
    case Celular: return l.celular;
    default: return {};
    }
}

QVariant ListaPacientes::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    // Vertical headers and out-of-range sections get no data, so the view falls back to its own
    // defaults.
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= NumColunas)
        return {};
    switch (papel) {
    case Qt::DisplayRole: return QString::fromUtf8(kColunas[secao].titulo);
    // Every header is centred, whatever its cells' alignment.
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default: return {};
    }
}

// No bounds check: `coluna` must lie in 0..NumColunas-1, as it must for `oculta` too.
int ListaPacientes::larguraPadrao(int coluna) { return kColunas[coluna].largura; }

bool ListaPacientes::oculta(int coluna) { return kColunas[coluna].oculta; }
