/*
 * Attaches small behaviours to entry fields: a validator that forces letter case, input masks, a
 * length cap for memos, and hooks for key presses and for leaving a field. The hooks live in one
 * Gatilhos filter per field. It is found among the field's children or created on first use, and
 * keeps exit and key actions in the order they were added. soNumero, capital letters in a memo and
 * corrigeDataAoSair are all built on these hooks.
 */
#include "Entradas.h"

#include "common/Formatos.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace Entradas {

namespace {

class Caixa : public QValidator {
public:
    Caixa(bool alta, QObject *pai) : QValidator(pai), alta_(alta) {}
    // Rewrites the text in place and always accepts it, so every edit, typed or pasted, lands
    // already in the chosen case.
    State validate(QString &texto, int &) const override
    {
        texto = alta_ ? texto.toUpper() : texto.toLower();
        return Acceptable;
    }

private:
    bool alta_;
};

// One filter per field, holding its exit and key actions in order.
class Gatilhos : public QObject {
public:
    explicit Gatilhos(QWidget *campo) : QObject(campo) { campo->installEventFilter(this); }

    // Reuses the filter a field already has, so all its hooks share one event filter; the first
    // hook creates it as a child of the field, and it goes when the field goes.
    static Gatilhos *de(QWidget *campo)
    {
        for (QObject *filho : campo->children())
            if (auto *g = dynamic_cast<Gatilhos *>(filho))
                return g;
        return new Gatilhos(campo);
    }

    std::vector<std::function<void()>> saidas;
    std::vector<std::function<bool(QKeyEvent *)>> teclas;

protected:
    bool eventFilter(QObject *, QEvent *ev) override
    {
        if (ev->type() == QEvent::FocusOut) {
            const auto motivo = static_cast<QFocusEvent *>(ev)->reason();
            if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
                return false;
            // An action may show a message or move the focus; copy first.
            const auto acoes = saidas;
            for (const auto &acao : acoes)
                acao();
        } else if (ev->type() == QEvent::KeyPress) {
            const auto acoes = teclas;
            // The first key action that returns true swallows the key and skips the later ones;
            // exit actions all run and never block the focus change.
            for (const auto &acao : acoes)
                if (acao(static_cast<QKeyEvent *>(ev)))
                    return true;
        }
        return false;
    }
};

bool teclaNumerica(QKeyEvent *tecla)
{
    const QString t = tecla->text();
    if (t.isEmpty() || tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QChar c = t.at(0);
    if (!c.isPrint())
        return false;  // Backspace, Enter, Tab and the like
    // True means swallow. Examples: "a" or "." is swallowed, "5" or "," passes, and Ctrl+V returns
    // false earlier, so pasting is not blocked.
    return !(c.isDigit() || c == QLatin1Char(','));
}

}  // namespace

void maiusculas(QLineEdit *campo) { campo->setValidator(new Caixa(true, campo)); }
void minusculas(QLineEdit *campo) { campo->setValidator(new Caixa(false, campo)); }

void maiusculas(QPlainTextEdit *memo)
{
    aoTeclar(memo, [memo](QKeyEvent *tecla) {
        const QString t = tecla->text();
        if (memo->isReadOnly() || t.isEmpty() || tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const QString alta = t.toUpper();
        // Digits and letters already in capitals come back unchanged, so the memo handles those
        // keys itself; only text that changed is inserted, and the original key is swallowed.
        if (alta == t)
            return false;
        memo->insertPlainText(alta);
        return true;
    });
}

void soNumero(QWidget *campo) { aoTeclar(campo, teclaNumerica); }

void mascaraData(QLineEdit *campo) { campo->setInputMask(QStringLiteral("99/99/9999; ")); }
void mascaraCep(QLineEdit *campo) { campo->setInputMask(QStringLiteral("99.999-999; ")); }
void mascaraFone(QLineEdit *campo) { campo->setInputMask(QStringLiteral("(00) 9999-9999; ")); }
void mascaraHora(QLineEdit *campo) { campo->setInputMask(QStringLiteral("99:99; ")); }

bool dataVazia(const QLineEdit *campo) { return campo->displayText() == QLatin1String("  /  /    "); }

QLineEdit *campoData(QWidget *pai, const QString &nome, int largura)
{
    auto *campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    mascaraData(campo);
    campo->setAlignment(Qt::AlignCenter);
    campo->setFixedWidth(largura);
    return campo;
}

void limitarTamanho(QPlainTextEdit *memo, int maximo)
{
    QTextDocument *doc = memo->document();
    QObject::connect(doc, &QTextDocument::contentsChange, memo, [doc, maximo](int posicao, int, int inseridos) {
        const int excesso = doc->characterCount() - 1 - maximo;  // the count includes the final paragraph mark
        if (excesso <= 0)
            return;
        // Drop the tail of what was just typed or pasted, as a line edit does.
        const int fim = posicao + inseridos;
        QTextCursor cursor(doc);
        // Example: limit 10, eight characters present, five pasted at position 3. characterCount
        // is 14, excess 3, fim 8, so positions 5 to 8 are cut. The removal fires contentsChange
        // again with excess 0, which returns at once. The max keeps the cut inside the text just
        // inserted.
        cursor.setPosition(std::max(posicao, fim - excesso));
        cursor.setPosition(fim, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

void aoSair(QWidget *campo, std::function<void()> acao) { Gatilhos::de(campo)->saidas.push_back(std::move(acao)); }

void aoTeclar(QWidget *campo, std::function<bool(QKeyEvent *)> acao)
{
    Gatilhos::de(campo)->teclas.push_back(std::move(acao));
}

void corrigeDataAoSair(QLineEdit *campo, std::function<QDate()> hoje)
{
    aoSair(campo, [campo, hoje = std::move(hoje)] {
        // Read-only fields and untouched masks are left as they are; hoje is called only when a
        // replacement is needed.
        if (!campo->isReadOnly() && !dataVazia(campo) && !Formatos::lerData(campo->text()).isValid())
            campo->setText(Formatos::data(hoje()));
    });
}

}  // namespace Entradas
