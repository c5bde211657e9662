/*
 * Turns a selection reason into what a panel or badge shows: an emoji, three texts and a colour.
 * textsOf picks a row of catalogue getters, each paired with a Turkish literal, and read chooses
 * between the two. akilliSecimNedenBilgisi joins those texts with a theme colour, and info
 * resolves the reason's name first, then repacks the struct as a map for QML. Nothing is cached,
 * so a changed catalogue or theme shows only when the caller asks again.
 */
#include "shared/presentation/widgets/akilli_secim.h"

#include "l10n/qml_app_localizations.h"

namespace {

// Each getter stands just before its own fallback. The rows below fill the struct by position, so
// a new field must go into every row at the same place.
struct Texts
{
    const char *emoji;
    QString (AppLocalizations::*label)() const;
    const char *labelFallback;
    QString (AppLocalizations::*description)() const;
    const char *descriptionFallback;
    QString (AppLocalizations::*sentence)() const;
    const char *sentenceFallback;
};

Texts textsOf(KelimeSecimNedeni neden)
{
    switch (neden) {
    case KelimeSecimNedeni::yeni:
        return {"🆕", &AppLocalizations::reasonNew, "YENİ", &AppLocalizations::reasonNewDesc,
                "İlk kez karşılaştığın kelime", &AppLocalizations::reasonNewText,
                "İlk kez karşılaştığın bir kelime — tanışma amaçlı geldi."};
    case KelimeSecimNedeni::odaklan:
        return {"🎯", &AppLocalizations::reasonFocus, "ODAKLAN", &AppLocalizations::reasonFocusDesc,
                "Zayıf olduğun kelime", &AppLocalizations::reasonFocusText,
                "Zayıf bildiğin bir kelime — üzerine gitmen için öne çıkarıldı."};
    case KelimeSecimNedeni::guclendirme:
        return {"💪", &AppLocalizations::reasonReinforce, "GÜÇLENDİRME", &AppLocalizations::reasonReinforceDesc,
                "İyi bildiğin, pekiştirme", &AppLocalizations::reasonReinforceText,
                "İyi bildiğin bir kelime — unutmamak için pekiştirildi."};
    case KelimeSecimNedeni::gelisim:
        // Leaves the switch for the shared row at the end, which also answers for a value outside
        // the named cases.
        break;
    }
    // The null getter marks a text the catalogue does not hold: read then takes the literal even
    // when a catalogue is given.
    return {"🌱", &AppLocalizations::reasonDevelop, "GELİŞİM", nullptr, "", &AppLocalizations::reasonDevelopText,
            "Öğrenme aşamasındaki bir kelime — biraz daha tekrar edilmeli."};
}

QString read(const AppLocalizations *catalogue, QString (AppLocalizations::*member)() const, const char *fallback)
{
    if (catalogue && member)
        return (catalogue->*member)();
    return QString::fromUtf8(fallback);
}

} // namespace

AkilliSecimNedenBilgisi akilliSecimNedenBilgisi(KelimeSecimNedeni neden, const AppLocalizations *catalogue,
                                                const AppTheme &theme)
{
    const Texts t = textsOf(neden);
    const AppSemanticColors &s = theme.semantic;
    // `yeni` and `gelisim` share the info colour.
    QColor color = neden == KelimeSecimNedeni::guclendirme ? s.success
                 : neden == KelimeSecimNedeni::odaklan     ? s.warning
                                                           : s.info;
    if (!color.isValid())
        color = theme.scheme.primary;
    return {QString::fromUtf8(t.emoji), read(catalogue, t.label, t.labelFallback),
            read(catalogue, t.description, t.descriptionFallback), read(catalogue, t.sentence, t.sentenceFallback),
            color};
}

AkilliSecim::AkilliSecim(QObject *parent)
    : QObject(parent)
{
}

QStringList AkilliSecim::cardReasons()
{
    return {QStringLiteral("yeni"), QStringLiteral("odaklan"), QStringLiteral("guclendirme")};
}

QVariantMap AkilliSecim::info(QmlAppLocalizations *catalogue, const QString &neden, const AppTheme &theme)
{
    // A name that matches no reason is shown as `yeni`, and a null wrapper becomes a null
    // catalogue, which selects the Turkish literals.
    const auto info = akilliSecimNedenBilgisi(kelimeSecimNedeniOf(neden).value_or(KelimeSecimNedeni::yeni),
                                              catalogue ? &catalogue->catalogue() : nullptr, theme);
    return {{QStringLiteral("emoji"), info.emoji},
            {QStringLiteral("label"), info.label},
            {QStringLiteral("description"), info.description},
            {QStringLiteral("sentence"), info.sentence},
            {QStringLiteral("color"), info.color}};
}
