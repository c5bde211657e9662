/*
 * Judges e-mail and password input and answers with nothing when it passes or with the text to
 * show. The rules sit in the static Validators functions, which work on optional strings.
 * ValidatorsQml holds no rule of its own: it turns the QML value into an optional, calls the
 * static function and turns the answer back into a QVariant.
 */
#include "shared/validators/validators.h"

namespace {

// Undefined and null become "no value", which both checks report as missing; a number such as
// 123456 is checked as its text.
std::optional<QString> fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toString();
}

QVariant toVariant(const std::optional<QString> &message)
{
    // An invalid QVariant reaches QML as undefined.
    return message ? QVariant(*message) : QVariant();
}

} // namespace

const QRegularExpression &Validators::emailPattern()
{
    // Compiled on the first call and then shared.
    static const QRegularExpression pattern(emailPatternSource.toString());
    return pattern;
}

bool Validators::isValidEmail(const QString &text)
{
    // Trimming also removes a final line break, which "$" would otherwise accept.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    return emailPattern().match(trimmed).hasMatch();
}

std::optional<QString> Validators::email(const std::optional<QString> &value, const QString &missingText,
                                         const QString &invalidText)
{
    if (!value || value->trimmed().isEmpty())
        return missingText;
    if (!isValidEmail(*value))
        return invalidText;
    return std::nullopt;
}

std::optional<QString> Validators::password(const std::optional<QString> &value, const QString &missingText,
                                            const QString &tooShortTemplate)
{
    // Not trimmed, unlike the e-mail: six spaces count as a password.
    if (!value || value->isEmpty())
        return missingText;
    if (value->size() < minPasswordLength) {
        QString message = tooShortTemplate;
        return message.replace(QStringLiteral("{min}"), QString::number(minPasswordLength));
    }
    return std::nullopt;
}

ValidatorsQml::ValidatorsQml(QObject *parent)
    : QObject(parent)
{
}

QVariant ValidatorsQml::email(const QVariant &value, const QString &missingText, const QString &invalidText) const
{
    return toVariant(Validators::email(fromVariant(value), missingText, invalidText));
}

QVariant ValidatorsQml::password(const QVariant &value, const QString &missingText,
                                 const QString &tooShortTemplate) const
{
    return toVariant(Validators::password(fromVariant(value), missingText, tooShortTemplate));
}

bool ValidatorsQml::isValidEmail(const QString &text) const
{
    return Validators::isValidEmail(text);
}
