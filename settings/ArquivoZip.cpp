/*
 * Writes a single file into a new zip archive and reads a named entry back out of one, reporting
 * every failure as an ErroZip with a reason. Compression reads the file through a custom libzip
 * source (lerOrigem) over an Origem that compactar owns on its stack. The caller's Ajuste edits
 * each block as it passes, and the progress callback measures bytes read. The real reading and
 * compressing happen inside zip_close. Extraction chooses the entry with escolherEntrada, streams
 * it to the destination, checks the byte count and flushes the result to disk.
 */
#include "ArquivoZip.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace backup {

// what() carries the detail text, not the reason. Callers read motivo() to tell the cases apart.
ErroZip::ErroZip(Motivo motivo, const QString &detalhe)
    : std::runtime_error(detalhe.toStdString()), motivo_(motivo), detalhe_(detalhe)
{
}

namespace {

// Turns a libzip error code into text through a temporary zip_error_t that is released before
// returning.
QString textoErroZip(int codigo)
{
    zip_error_t erro;
    zip_error_init_with_code(&erro, codigo);
    const QString texto = QString::fromLocal8Bit(zip_error_strerror(&erro));
    zip_error_fini(&erro);
    return texto;
}

// The file being compressed, read through a source of our own so that the
// caller's adjustment applies to the bytes on their way into the archive.
struct Origem {
    // Opened by ZIP_SOURCE_OPEN, not by compactar, so the file is only read once libzip starts
    // writing.
    QFile arquivo;
    Ajuste ajuste;
    // Fixed from QFileInfo before compression starts. It caps every read and is the size reported
    // by ZIP_SOURCE_STAT.
    qint64 tamanho = 0;
    // Offset of the next byte to hand over. It is the position passed to Ajuste and the count used
    // for progress.
    qint64 posicao = 0;
    time_t modificado = 0;
    // Filled on each failure and handed back to libzip through ZIP_SOURCE_ERROR.
    zip_error_t erro{};
    QString falhaLeitura;  // set when reading the file failed
};

// libzip's callback for the custom source: `estado` is the Origem, and `n` is the buffer size for
// READ and STAT.
zip_int64_t lerOrigem(void *estado, void *dados, zip_uint64_t n, zip_source_cmd_t comando)
{
    auto *o = static_cast<Origem *>(estado);
    switch (comando) {
    case ZIP_SOURCE_OPEN:
        if (!o->arquivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            o->falhaLeitura = o->arquivo.errorString();
            zip_error_set(&o->erro, ZIP_ER_OPEN, errno);
            return -1;
        }
        // Resets the offset, so a reopened source starts again from the first byte.
        o->posicao = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // The size announced in the archive's header is the size stated.
        const qint64 pedido = std::min<qint64>(qint64(n), o->tamanho - o->posicao);
        const qint64 lidos = pedido > 0 ? o->arquivo.read(static_cast<char *>(dados), pedido) : 0;
        if (lidos < 0) {
            o->falhaLeitura = o->arquivo.errorString();
            zip_error_set(&o->erro, ZIP_ER_READ, errno);
            return -1;
        }
        // Called before posicao advances, so the offset passed is where these bytes start in the
        // file.
        if (o->ajuste)
            o->ajuste(o->posicao, static_cast<char *>(dados), lidos);
        o->posicao += lidos;
        return lidos;
    }
    case ZIP_SOURCE_CLOSE:
        o->arquivo.close();
        return 0;
    // Reports only size and modification time. STAT needs a buffer big enough for a whole
    // zip_stat_t.
    case ZIP_SOURCE_STAT: {
        if (n < sizeof(zip_stat_t)) {
            zip_error_set(&o->erro, ZIP_ER_INVAL, 0);
            return -1;
        }
        auto *st = static_cast<zip_stat_t *>(dados);
        zip_stat_init(st);
        st->size = zip_uint64_t(o->tamanho);
        st->mtime = o->modificado;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&o->erro, dados, n);
    case ZIP_SOURCE_FREE:
        // Returning 0 here does nothing to Origem, which compactar's own scope releases.
        return 0;  // the state belongs to compactar()
    case ZIP_SOURCE_SUPPORTS:
        // The list ends with -1, as the variadic bitmap helper requires.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, zip_source_cmd_t(-1));
    default:
        zip_error_set(&o->erro, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Passes both the source and the caller's callback to the progress function through one state
// pointer.
struct Andamento {
    const Origem *origem;
    const Fracao *progresso;
};

// libzip calls this as it writes; the fraction it passes counts compressed
// bytes against the uncompressed size, so the share of the file read so far
// is the measure reported.
void informarProgresso(zip_t *, double, void *estado)
{
    const auto *a = static_cast<const Andamento *>(estado);
    // A missing callback or an empty file reports nothing. With 5 MB of a 20 MB file read, the
    // report is 0.25.
    if (*a->progresso && a->origem->tamanho > 0)
        (*a->progresso)(double(a->origem->posicao) / double(a->origem->tamanho));
}

// Data reported written is on the disk, not only in the system's cache.
bool descarregar(int descritor) { return ::fsync(descritor) == 0; }

// Opens the file again read-only just to fsync it. Failing to open counts as failing to flush.
bool descarregar(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) && descarregar(f.handle());
}

}  // namespace

void compactar(const QString &origem, const QString &arquivo, const QString &entrada, const Ajuste &ajuste,
               const Fracao &progresso)
{
    Origem o;
    o.arquivo.setFileName(origem);
    o.ajuste = ajuste;
    const QFileInfo info(origem);
    o.tamanho = info.size();
    o.modificado = time_t(info.lastModified().toSecsSinceEpoch());
    // Initialised before any exit, so every path below releases it with zip_error_fini.
    zip_error_init(&o.erro);

    int codigo = 0;
    // The archive goes to a temporary file beside it and is renamed into
    // place only when complete; ZIP_EXCL keeps an earlier archive untouched.
    zip_t *za = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_EXCL, &codigo);
    if (!za) {
        zip_error_fini(&o.erro);
        throw ErroZip(ErroZip::Motivo::Gravacao, textoErroZip(codigo));
    }
    // Discarding the archive that was never closed leaves nothing at `arquivo` before the error is
    // thrown.
    auto falhar = [&](ErroZip::Motivo motivo, const QString &detalhe) {
        zip_discard(za);
        zip_error_fini(&o.erro);
        throw ErroZip(motivo, detalhe);
    };

    zip_source_t *fonte = zip_source_function(za, lerOrigem, &o);
    if (!fonte)
        falhar(ErroZip::Motivo::Gravacao, QString::fromLocal8Bit(zip_strerror(za)));
    const zip_int64_t indice = zip_file_add(za, entrada.toUtf8().constData(), fonte, 0);
    if (indice < 0) {
        // A source that zip_file_add refused still belongs to us and must be freed here.
        zip_source_free(fonte);
        falhar(ErroZip::Motivo::Gravacao, QString::fromLocal8Bit(zip_strerror(za)));
    }
    if (zip_set_file_compression(za, zip_uint64_t(indice), ZIP_CM_DEFLATE, 9) < 0)
        falhar(ErroZip::Motivo::Gravacao, QString::fromLocal8Bit(zip_strerror(za)));
    Andamento andamento{&o, &progresso};
    // Precision 0 lets libzip call back as often as it chooses. andamento outlives the zip_close
    // call that uses it.
    zip_register_progress_callback_with_state(za, 0, informarProgresso, nullptr, &andamento);

    // Reading fails inside zip_close. A message saved by lerOrigem marks the fault as Leitura, and
    // otherwise the fault is Gravacao.
    if (zip_close(za) < 0) {
        const QString detalhe = o.falhaLeitura.isEmpty() ? QString::fromLocal8Bit(zip_strerror(za)) : o.falhaLeitura;
        falhar(o.falhaLeitura.isEmpty() ? ErroZip::Motivo::Gravacao : ErroZip::Motivo::Leitura, detalhe);
    }
    zip_error_fini(&o.erro);
    if (!descarregar(arquivo)) {
        // errno is read before QFile::remove can change it.
        const QString detalhe = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(arquivo);
        throw ErroZip(ErroZip::Motivo::Gravacao, detalhe);
    }
}

void extrair(const QString &arquivo, const QString &entrada, const QString &destino, const Fracao &progresso)
{
    int codigo = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> za(
        zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo), zip_discard);
    if (!za)
        throw ErroZip(ErroZip::Motivo::ArquivoInvalido, textoErroZip(codigo));

    QStringList nomes;
    const zip_int64_t entradas = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < entradas; ++i)
        nomes << QString::fromUtf8(zip_get_name(za.get(), zip_uint64_t(i), 0));
    const int indice = escolherEntrada(nomes, entrada);
    if (indice < 0)
        throw ErroZip(ErroZip::Motivo::SemEntrada, entrada);

    zip_stat_t st;
    // The size is needed to check the extracted byte count afterwards, so an entry without one is
    // treated as invalid.
    if (zip_stat_index(za.get(), zip_uint64_t(indice), 0, &st) < 0 || !(st.valid & ZIP_STAT_SIZE))
        throw ErroZip(ErroZip::Motivo::ArquivoInvalido, QString::fromLocal8Bit(zip_strerror(za.get())));
    // Closed by its own unique_ptr, which is declared after the archive's and so destroyed before
    // it.
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entradaZip(zip_fopen_index(za.get(), zip_uint64_t(indice), 0),
                                                                  zip_fclose);
    if (!entradaZip)
        throw ErroZip(ErroZip::Motivo::ArquivoInvalido, QString::fromLocal8Bit(zip_strerror(za.get())));

    QFile saida(destino);
    // An existing destination is truncated. Unbuffered writes mean the fsync below covers every
    // byte.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw ErroZip(ErroZip::Motivo::Gravacao, saida.errorString());

    // Progress counts the bytes written, the one measure extraction has.
    std::vector<char> buffer(1 << 20);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t lidos = zip_fread(entradaZip.get(), buffer.data(), buffer.size());
        if (lidos < 0)
            throw ErroZip(ErroZip::Motivo::ArquivoInvalido, QString::fromLocal8Bit(zip_file_strerror(entradaZip.get())));
        if (lidos == 0)
            break;
        if (saida.write(buffer.data(), lidos) != lidos)
            throw ErroZip(ErroZip::Motivo::Gravacao, saida.errorString());
        total += zip_uint64_t(lidos);
        // An empty entry reports no fraction during the loop, only the final 1.0.
        if (progresso && st.size > 0)
            progresso(double(total) / double(st.size));
    }
    // Fewer or more bytes than the stated size is reported as libzip's inconsistency error.
    if (total != st.size)
        throw ErroZip(ErroZip::Motivo::ArquivoInvalido, textoErroZip(ZIP_ER_INCONS));
    if (!descarregar(saida.handle()))
        throw ErroZip(ErroZip::Motivo::Gravacao, QString::fromLocal8Bit(std::strerror(errno)));
    // Reached only after the flush succeeded, so 1.0 means the file is complete on disk.
    if (progresso)
        progresso(1.0);
}

// Only the entry names get backslashes turned into slashes. The requested `entrada` is compared
// exactly as given, ignoring case.
int escolherEntrada(const QStringList &nomes, const QString &entrada)
{
    int emPasta = -1;
    int quantasEmPasta = 0;
    for (int i = 0; i < nomes.size(); ++i) {
        QString nome = nomes[i];
        nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The first exact match wins, even if later names match too.
        if (nome.compare(entrada, Qt::CaseInsensitive) == 0)
            return i;
        // For ["a/X.FDB", "b/x.fdb"] and "x.fdb", both names match here, so two are counted and
        // the result is -1.
        if (nome.section(QLatin1Char('/'), -1).compare(entrada, Qt::CaseInsensitive) == 0) {
            emPasta = i;
            ++quantasEmPasta;
        }
    }
    return quantasEmPasta == 1 ? emPasta : -1;
}

}  // namespace backup
