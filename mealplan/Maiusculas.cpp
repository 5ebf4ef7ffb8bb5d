/*
 * Gives a line edit a validator, owned by the edit, whose validate rewrites the text in capitals
 * and accepts any text, so no input is refused.
 */
#include "Maiusculas.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class ValidadorMaiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &texto, int &) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

}  // namespace

void maiusculas(QLineEdit *campo) { campo->setValidator(new ValidadorMaiusculas(campo)); }
