/*
 * Shows a Documento in Qt's print preview on the program's shared printer and offers saving it as
 * PDF from the preview's toolbar. salvarPdfComo asks for a file, writes it through
 * Documento::salvarPdf and remembers its folder for the next save in this run; nomeArquivo builds
 * the suggested name from parts.
 */
#include "Visualizacao.h"

#include "Documento.h"
#include "Impressora.h"
#include "common/Mensagens.h"
#include "common/Modal.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>

namespace relatorio {

namespace {

QString &ultimaPasta()
{
    // Starts in the user's documents folder and changes only after a successful save.
    static QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return pasta;
}

}  // namespace

QString nomeArquivo(const QStringList &partes)
{
    // Path separators, wildcard and quote characters and control codes become spaces, then spaces
    // are collapsed and empty parts dropped: {"Plano", " A/B ", ""} gives "Plano - A B.pdf".
    static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QStringList limpas;
    for (QString p : partes) {
        p.replace(proibidos, QStringLiteral(" "));
        p = p.simplified();
        if (!p.isEmpty())
            limpas << p;
    }
    return limpas.join(QStringLiteral(" - ")) + QStringLiteral(".pdf");
}

bool salvarPdfComo(const Documento &documento, const QString &arquivoSugerido, QWidget *pai)
{
    QFileDialog dialogo(pai, QStringLiteral("Salvar PDF"));
    dialogo.setObjectName(QStringLiteral("dlgSalvarPdf"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(QStringLiteral("Documento PDF (*.pdf)"));
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    dialogo.setDirectory(ultimaPasta());
    dialogo.selectFile(arquivoSugerido);
    // Cancelling returns false without a message.
    if (Modal::executar(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return false;
    const QString arquivo = dialogo.selectedFiles().constFirst();
    QString erro;
    if (!documento.salvarPdf(arquivo, &erro)) {
        Mensagens::informacao(erro + QStringLiteral(" Escolha outra pasta ou outro nome."), pai);
        return false;
    }
    ultimaPasta() = QFileInfo(arquivo).absolutePath();
    return true;
}

void visualizar(const Documento &documento, const QString &arquivoSugerido, QWidget *pai)
{
    QPrinter &p = impressora();
    // Page size, orientation and name are set on every call, since the printer is shared between
    // documents.
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(documento.pagina().orientacao);
    p.setDocName(documento.nome());

    QPrintPreviewDialog dialogo(&p, pai);
    dialogo.setObjectName(QStringLiteral("dlgVisualizacao"));
    dialogo.setWindowTitle(QStringLiteral("Visualização - ") + documento.nome());
    // The document is captured by reference; it outlives the dialog, which runs modally within
    // this call.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [&documento](QPrinter *destino) { documento.imprimir(*destino); });
    auto *salvar = new QAction(QStringLiteral("Salvar PDF"), &dialogo);
    salvar->setObjectName(QStringLiteral("actSalvarPdf"));
    salvar->setToolTip(QStringLiteral("Salvar o relatório em um arquivo PDF"));
    QObject::connect(salvar, &QAction::triggered, &dialogo,
                     [&] { salvarPdfComo(documento, arquivoSugerido, &dialogo); });
    // The save command appears only if the preview has a toolbar to hold it.
    if (auto *barra = dialogo.findChild<QToolBar *>()) {
        barra->addSeparator();
        barra->addAction(salvar);
    }
    Modal::executar(dialogo);
}

}  // namespace relatorio
