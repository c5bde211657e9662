/*
 * Checks the e-mail and password rules at three levels: the static C++ functions, the
 * ValidatorsQml wrapper that takes and returns QVariant, and calls made from QML. A validator
 * returns nothing for a good value and otherwise one of the texts its caller passed in, so the
 * tests compare against their own constants to see which rule spoke. Tables carry the borderline
 * inputs for the C++ functions; the other two levels repeat only a few, to prove that null,
 * undefined and the texts survive the crossing.
 */
#include "shared/validators/validators.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace {

const QString kMissing = QStringLiteral("E-posta gerekli");
const QString kInvalid = QStringLiteral("Geçersiz e-posta");
const QString kPasswordMissing = QStringLiteral("Şifre gerekli");
// Holds the placeholder twice, so a replacement that stops after the first hit would leave a
// visible {min} behind.
const QString kTooShort = QStringLiteral("En az {min} karakter ({min})");

enum class Outcome { Valid, Missing, Invalid };

struct EmailCase
{
    const char *name;
    std::optional<QString> value;
    Outcome expected;
};

// Absent, empty and blank-only values count as missing, not as invalid. Outer white space is
// dropped before the match, which is why one final line break is accepted while a line break with
// text after it is not: the pattern must cover the whole value, not just one line of it.
const EmailCase kEmailCases[] = {
    {"absent", std::nullopt, Outcome::Missing},
    {"empty", QString(), Outcome::Missing},
    {"blanks only", QStringLiteral("   "), Outcome::Missing},
    {"tabs and line breaks only", QStringLiteral("\t\n "), Outcome::Missing},
    {"plain address", QStringLiteral("ali@example.com"), Outcome::Valid},
    {"surrounding blanks ignored", QStringLiteral("  ali@example.com \t"), Outcome::Valid},
    {"final line break ignored", QStringLiteral("ali@example.com\n"), Outcome::Valid},
    {"every allowed local character", QStringLiteral("a.b_c%d+e-f9@sub-1.example.co"), Outcome::Valid},
    {"capitals", QStringLiteral("ALI@EXAMPLE.COM"), Outcome::Valid},
    {"two-letter top level", QStringLiteral("x@y.de"), Outcome::Valid},
    {"one-letter top level", QStringLiteral("ali@example.c"), Outcome::Invalid},
    {"no dot after the at sign", QStringLiteral("ali@localhost"), Outcome::Invalid},
    {"digit in the top level", QStringLiteral("ali@example.c0m"), Outcome::Invalid},
    {"umlaut in the local part", QStringLiteral("müller@example.de"), Outcome::Invalid},
    {"umlaut in the domain", QStringLiteral("ali@exämple.de"), Outcome::Invalid},
    {"blank inside", QStringLiteral("ali veli@example.de"), Outcome::Invalid},
    {"two at signs", QStringLiteral("ali@@example.de"), Outcome::Invalid},
    {"no local part", QStringLiteral("@example.de"), Outcome::Invalid},
    {"no at sign", QStringLiteral("ali.example.de"), Outcome::Invalid},
    {"nothing between at sign and dot", QStringLiteral("ali@.de"), Outcome::Invalid},
    {"second address on a new line", QStringLiteral("ali@example.de\nveli@example.de"), Outcome::Invalid},
    {"line break before the end", QStringLiteral("ali@example.de\nx"), Outcome::Invalid},
};

} // namespace

TEST(Validators, EmailPatternCompilesInQtsEngine)
{
    const QRegularExpression fresh(Validators::emailPatternSource.toString());
    // Compiled afresh from the source text, so that a syntax error is reported with its reason and
    // position; the next check covers the pattern object that the validators share.
    EXPECT_TRUE(fresh.isValid()) << fresh.errorString().toStdString() << " at " << fresh.patternErrorOffset();
    EXPECT_TRUE(Validators::emailPattern().isValid());
    // Capital letters are valid, but the pattern has to list them itself. In Qt's Unicode
    // matching, the case-insensitive option would also let some non-ASCII letters match ASCII
    // ones, such as the long s for s.
    EXPECT_FALSE(Validators::emailPattern().patternOptions() & QRegularExpression::CaseInsensitiveOption);
}

TEST(Validators, EmailCases)
{
    for (const EmailCase &c : kEmailCases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> message = Validators::email(c.value, kMissing, kInvalid);
        switch (c.expected) {
        case Outcome::Valid:
            // The message is dereferenced only when the check fails, and it fails only when there
            // is a message, so the optional is never empty there.
            EXPECT_FALSE(message.has_value()) << message->toStdString();
            break;
        case Outcome::Missing:
            EXPECT_EQ(message, kMissing);
            break;
        case Outcome::Invalid:
            EXPECT_EQ(message, kInvalid);
            break;
        }
        // The yes/no function takes a plain string, so an absent value is passed as an empty one.
        // Missing and invalid both have to give false, in step with email().
        EXPECT_EQ(Validators::isValidEmail(c.value.value_or(QString())), c.expected == Outcome::Valid);
    }
}

TEST(Validators, PasswordCases)
{
    const QString tooShort = QStringLiteral("En az 6 karakter (6)");
    // The limit lies between five and six characters. Blanks count like any other character here,
    // unlike in the e-mail check: five blanks are too short, not missing, and six are accepted.
    const struct
    {
        const char *name;
        std::optional<QString> value;
        std::optional<QString> expected;
    } cases[] = {
        {"absent", std::nullopt, kPasswordMissing},
        {"empty", QString(), kPasswordMissing},
        {"one character", QStringLiteral("a"), tooShort},
        {"five characters", QStringLiteral("abcde"), tooShort},
        {"five blanks are not trimmed away", QStringLiteral("     "), tooShort},
        {"six characters", QStringLiteral("abcdef"), std::nullopt},
        {"six blanks", QStringLiteral("      "), std::nullopt},
        {"long", QStringLiteral("correct horse battery staple"), std::nullopt},
        {"non-Latin letters", QStringLiteral("şğüöçı"), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Validators::password(c.value, kPasswordMissing, kTooShort), c.expected);
    }
}

TEST(Validators, TooShortTemplateWithoutPlaceholderIsShownAsIs)
{
    EXPECT_EQ(Validators::password(QStringLiteral("abc"), kPasswordMissing, QStringLiteral("Too short")),
              QStringLiteral("Too short"));
}

// An invalid QVariant reaches QML as undefined, so a good value is tested with isValid() and a bad
// one by its text.
TEST(Validators, ViewsGetUndefinedForValidValuesAndTheTextOtherwise)
{
    ValidatorsQml validators;
    EXPECT_FALSE(validators.email(QStringLiteral(" ali@example.com "), kMissing, kInvalid).isValid());
    EXPECT_EQ(validators.email(QVariant(), kMissing, kInvalid).toString(), kMissing);
    // A QML null arrives as a QVariant that is valid and holds a nullptr, unlike the undefined of
    // the line before. Both have to count as a missing value.
    EXPECT_EQ(validators.email(QVariant::fromValue(nullptr), kMissing, kInvalid).toString(), kMissing);
    EXPECT_EQ(validators.email(QStringLiteral("ali@example"), kMissing, kInvalid).toString(), kInvalid);
    EXPECT_FALSE(validators.password(QStringLiteral("abcdef"), kPasswordMissing, kTooShort).isValid());
    EXPECT_EQ(validators.password(QVariant(), kPasswordMissing, kTooShort).toString(), kPasswordMissing);
    EXPECT_EQ(validators.password(QStringLiteral("abc"), kPasswordMissing, kTooShort).toString(),
              QStringLiteral("En az 6 karakter (6)"));
}

TEST(Validators, ReachableFromQml)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Quillavar
        QtObject {
            property var valid: Validators.email(" ali@example.com ", "missing", "invalid")
            property var invalid: Validators.email("ali@example", "missing", "invalid")
            property var missing: Validators.email(null, "missing", "invalid")
            property var tooShort: Validators.password("abc", "missing", "at least {min}")
            property bool check: Validators.isValidEmail("x@y.de")
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // The var property holds the undefined that the validator returned, which reads back in C++ as
    // an invalid QVariant.
    EXPECT_FALSE(object->property("valid").isValid());
    EXPECT_EQ(object->property("invalid").toString(), QStringLiteral("invalid"));
    EXPECT_EQ(object->property("missing").toString(), QStringLiteral("missing"));
    // The minimum of 6 is filled in on the C++ side; the QML caller passes only the template.
    EXPECT_EQ(object->property("tooShort").toString(), QStringLiteral("at least 6"));
    EXPECT_TRUE(object->property("check").toBool());
}
