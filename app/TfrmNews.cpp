/*
 * A dialog that shows the news page from the program's HELP folder in a text browser, or a short
 * built-in notice when the file is missing. Its button accepts the dialog and returns to the menu.
 */
#include "TfrmNews.h"

#include "Navegador.h"
#include "TfrmMenu.h"

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TfrmNews::TfrmNews(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmNews"));
    setWindowTitle(QStringLiteral("Novidades do Varimeta"));
    setFixedSize(742, 473);
    auto *v = new QVBoxLayout(this);

    navegador_ = new QTextBrowser(this);
    navegador_->setObjectName(QStringLiteral("wbNews"));
    navegador_->setAccessibleName(windowTitle());  // it has no caption to be named after
    // Link following is off, so every click goes through the handler below. Relative or local
    // links load inside the browser, resolved against the current page; any other address opens in
    // the system browser.
    navegador_->setOpenLinks(false);
    connect(navegador_, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.isRelative() || url.isLocalFile())
            navegador_->setSource(navegador_->source().resolved(url));
        else
            abrirNoNavegador(url, this);
    });
    const QString pagina = TfrmMenu::PastaPrograma() + QStringLiteral("HELP/NOVIDADES.HTML");
    if (QFile::exists(pagina))
        navegador_->setSource(QUrl::fromLocalFile(pagina));
    else
        navegador_->setHtml(QStringLiteral("<h2>Novidades do Varimeta</h2><p>A página de novidades não foi encontrada "
                                           "na pasta do programa (HELP/NOVIDADES.HTML).</p>"));
    v->addWidget(navegador_, 1);

    auto *voltar = new QPushButton(QStringLiteral("Voltar ao Menu Principal"), this);
    voltar->setObjectName(QStringLiteral("btnVoltar"));
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(voltar, 0, Qt::AlignRight);
}
