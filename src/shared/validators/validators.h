#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

/** The validation rules of the e-mail and password fields of the sign-in and sign-up forms. */
class Validators
{
public:
    Validators() = delete;

    /** The source of the e-mail pattern, case-sensitive as written. */
    static constexpr QStringView emailPatternSource = uR"(^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$)";
    /** The shortest password accepted. */
    static constexpr int minPasswordLength = 6;

    static const QRegularExpression &emailPattern();

    /** Nothing when \a value is a valid address, else \a missingText or \a invalidText. */
    static std::optional<QString> email(const std::optional<QString> &value, const QString &missingText,
                                        const QString &invalidText);
    /** Nothing when \a value is long enough, else \a missingText or \a tooShortTemplate with "{min}" filled in. */
    static std::optional<QString> password(const std::optional<QString> &value, const QString &missingText,
                                           const QString &tooShortTemplate);
    /** Whether the trimmed \a text is a well-formed e-mail address. */
    static bool isValidEmail(const QString &text);
};

/** The same rules for views: each check returns undefined when the value is valid, else the text to show. */
class ValidatorsQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Validators)
    QML_SINGLETON

public:
    explicit ValidatorsQml(QObject *parent = nullptr);

    Q_INVOKABLE QVariant email(const QVariant &value, const QString &missingText, const QString &invalidText) const;
    Q_INVOKABLE QVariant password(const QVariant &value, const QString &missingText,
                                  const QString &tooShortTemplate) const;
    Q_INVOKABLE bool isValidEmail(const QString &text) const;
};
