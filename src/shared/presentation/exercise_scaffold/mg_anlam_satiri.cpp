/*
 * Turns meaning keys of the grammar drills into catalogue texts and builds the styled line that
 * shows a meaning. One table pairs each key with a member function of the catalogue; mgAnlamCoz
 * indexes it once by key and calls the matching getter on whichever catalogue it is given. MgAnlam
 * opens this to QML, converting loose variants into optional values first. The lookup and the line
 * are independent: satir takes a meaning that is already resolved and never consults the table.
 */
#include "shared/presentation/exercise_scaffold/mg_anlam_satiri.h"

#include "l10n/qml_app_localizations.h"

#include <QHash>

// Returns a reference to a function-local static, so callers share one list that stays valid for
// the rest of the program. The entries hold getters instead of texts, which is why the table need
// not be rebuilt when the language changes.
const QList<MgAnlamCeviri> &mgAnlamCeviriler()
{
    // A key and its getter usually share a name, but the compiler checks only the getter. A
    // misspelt key still builds and shows up merely as the fallback text at lookup. Several keys
    // may read the same getter, as the possessive persons at the end do.
    static const QList<MgAnlamCeviri> table{
        {QStringLiteral("anlamFiilSein"), &AppLocalizations::anlamFiilSein},
        {QStringLiteral("anlamFiilHaben"), &AppLocalizations::anlamFiilHaben},
        {QStringLiteral("anlamFiilWerden"), &AppLocalizations::anlamFiilWerden},
        {QStringLiteral("anlamModalKoennen"), &AppLocalizations::anlamModalKoennen},
        {QStringLiteral("anlamModalMuessen"), &AppLocalizations::anlamModalMuessen},
        {QStringLiteral("anlamModalWollen"), &AppLocalizations::anlamModalWollen},
        {QStringLiteral("anlamModalDuerfen"), &AppLocalizations::anlamModalDuerfen},
        {QStringLiteral("anlamModalSollen"), &AppLocalizations::anlamModalSollen},
        {QStringLiteral("anlamModalMoechten"), &AppLocalizations::anlamModalMoechten},
        {QStringLiteral("mgAnlamYetenek"), &AppLocalizations::mgAnlamYetenek},
        {QStringLiteral("mgAnlamZorunluluk"), &AppLocalizations::mgAnlamZorunluluk},
        {QStringLiteral("mgAnlamIstek"), &AppLocalizations::mgAnlamIstek},
        {QStringLiteral("mgAnlamIzin"), &AppLocalizations::mgAnlamIzin},
        {QStringLiteral("mgAnlamGorev"), &AppLocalizations::mgAnlamGorev},
        {QStringLiteral("mgAnlamKibarIstek"), &AppLocalizations::mgAnlamKibarIstek},
        {QStringLiteral("anlamArtikelEin"), &AppLocalizations::anlamArtikelEin},
        {QStringLiteral("anlamArtikelKein"), &AppLocalizations::anlamArtikelKein},
        {QStringLiteral("anlamArtikelMein"), &AppLocalizations::anlamArtikelMein},
        {QStringLiteral("anlamArtikelDein"), &AppLocalizations::anlamArtikelDein},
        {QStringLiteral("anlamArtikelSeinPos"), &AppLocalizations::anlamArtikelSeinPos},
        {QStringLiteral("anlamArtikelIhr"), &AppLocalizations::anlamArtikelIhr},
        {QStringLiteral("anlamArtikelUnser"), &AppLocalizations::anlamArtikelUnser},
        {QStringLiteral("anlamArtikelEuer"), &AppLocalizations::anlamArtikelEuer},
        {QStringLiteral("anlamDereceNeu"), &AppLocalizations::anlamDereceNeu},
        {QStringLiteral("anlamDereceAlt"), &AppLocalizations::anlamDereceAlt},
        {QStringLiteral("anlamDereceGross"), &AppLocalizations::anlamDereceGross},
        {QStringLiteral("anlamDereceSchoen"), &AppLocalizations::anlamDereceSchoen},
        {QStringLiteral("anlamDereceKlein"), &AppLocalizations::anlamDereceKlein},
        {QStringLiteral("anlamDereceKalt"), &AppLocalizations::anlamDereceKalt},
        {QStringLiteral("anlamDereceWarm"), &AppLocalizations::anlamDereceWarm},
        {QStringLiteral("anlamDereceLang"), &AppLocalizations::anlamDereceLang},
        {QStringLiteral("anlamDereceKurz"), &AppLocalizations::anlamDereceKurz},
        {QStringLiteral("anlamDereceJung"), &AppLocalizations::anlamDereceJung},
        {QStringLiteral("anlamDereceStark"), &AppLocalizations::anlamDereceStark},
        {QStringLiteral("anlamDereceSchwach"), &AppLocalizations::anlamDereceSchwach},
        {QStringLiteral("anlamDereceHoch"), &AppLocalizations::anlamDereceHoch},
        {QStringLiteral("anlamDereceGut"), &AppLocalizations::anlamDereceGut},
        {QStringLiteral("anlamDereceViel"), &AppLocalizations::anlamDereceViel},
        {QStringLiteral("anlamDereceWenig"), &AppLocalizations::anlamDereceWenig},
        {QStringLiteral("anlamDereceNah"), &AppLocalizations::anlamDereceNah},
        {QStringLiteral("anlamDereceTeuer"), &AppLocalizations::anlamDereceTeuer},
        {QStringLiteral("anlamDereceDunkel"), &AppLocalizations::anlamDereceDunkel},
        {QStringLiteral("anlamDereceWichtig"), &AppLocalizations::anlamDereceWichtig},
        {QStringLiteral("anlamDereceKrank"), &AppLocalizations::anlamDereceKrank},
        {QStringLiteral("anlamDereceSchwer"), &AppLocalizations::anlamDereceSchwer},
        {QStringLiteral("anlamDereceMuede"), &AppLocalizations::anlamDereceMuede},
        {QStringLiteral("anlamDereceEinfach"), &AppLocalizations::anlamDereceEinfach},
        {QStringLiteral("anlamDereceRuhig"), &AppLocalizations::anlamDereceRuhig},
        {QStringLiteral("anlamDereceGluecklich"), &AppLocalizations::anlamDereceGluecklich},
        {QStringLiteral("anlamDereceLaut"), &AppLocalizations::anlamDereceLaut},
        {QStringLiteral("anlamDereceZufrieden"), &AppLocalizations::anlamDereceZufrieden},
        {QStringLiteral("anlamDereceRichtig"), &AppLocalizations::anlamDereceRichtig},
        {QStringLiteral("anlamDereceHell"), &AppLocalizations::anlamDereceHell},
        {QStringLiteral("anlamDereceBillig"), &AppLocalizations::anlamDereceBillig},
        {QStringLiteral("anlamDerecePuenktlich"), &AppLocalizations::anlamDerecePuenktlich},
        {QStringLiteral("anlamDereceSchnell"), &AppLocalizations::anlamDereceSchnell},
        {QStringLiteral("anlamDereceSchlecht"), &AppLocalizations::anlamDereceSchlecht},
        {QStringLiteral("anlamDereceLustig"), &AppLocalizations::anlamDereceLustig},
        {QStringLiteral("anlamDereceKlar"), &AppLocalizations::anlamDereceKlar},
        {QStringLiteral("anlamDereceFrei"), &AppLocalizations::anlamDereceFrei},
        {QStringLiteral("anlamDereceGuenstig"), &AppLocalizations::anlamDereceGuenstig},
        {QStringLiteral("anlamDereceSpaet"), &AppLocalizations::anlamDereceSpaet},
        {QStringLiteral("anlamDereceBekannt"), &AppLocalizations::anlamDereceBekannt},
        {QStringLiteral("anlamDereceLeicht"), &AppLocalizations::anlamDereceLeicht},
        {QStringLiteral("anlamDereceLeise"), &AppLocalizations::anlamDereceLeise},
        {QStringLiteral("anlamDereceBreit"), &AppLocalizations::anlamDereceBreit},
        {QStringLiteral("anlamDereceEng"), &AppLocalizations::anlamDereceEng},
        {QStringLiteral("anlamDereceVoll"), &AppLocalizations::anlamDereceVoll},
        {QStringLiteral("anlamDereceHart"), &AppLocalizations::anlamDereceHart},
        {QStringLiteral("anlamDereceWeich"), &AppLocalizations::anlamDereceWeich},
        {QStringLiteral("anlamDereceSuess"), &AppLocalizations::anlamDereceSuess},
        {QStringLiteral("anlamDereceFrueh"), &AppLocalizations::anlamDereceFrueh},
        {QStringLiteral("anlamDereceArm"), &AppLocalizations::anlamDereceArm},
        // The persons of the possessive drill read the texts of the possessive articles.
        {QStringLiteral("anlamPossIch"), &AppLocalizations::anlamArtikelMein},
        {QStringLiteral("anlamPossDu"), &AppLocalizations::anlamArtikelDein},
        {QStringLiteral("anlamPossEr"), &AppLocalizations::anlamArtikelSeinPos},
        {QStringLiteral("anlamPossIhr"), &AppLocalizations::anlamArtikelIhr},
        {QStringLiteral("anlamPossWir"), &AppLocalizations::anlamArtikelUnser},
        {QStringLiteral("anlamPossIhrPl"), &AppLocalizations::anlamArtikelEuer},
    };
    return table;
}

// Resolves a key in two steps: the key finds a getter, then the getter is called on the given
// catalogue. Each step that yields nothing leads to the fallback, so a caller need not test the
// result for a missing translation. For "anlamPossDu" the getter is anlamArtikelDein, so the text
// is the one "anlamArtikelDein" gives.
QString mgAnlamCoz(const AppLocalizations *catalogue, const std::optional<QString> &key, const QString &fallback)
{
    if (!catalogue || !key)
        return fallback;
    // Built once on the first lookup that has both a catalogue and a key, then reused, so a lookup
    // does not scan the list. It is independent of the catalogue and serves any language. Keys
    // have to be unique in the table: on a duplicate, insert would keep the later getter.
    static const QHash<QString, MgAnlamCeviri::Okuyucu> byKey = [] {
        QHash<QString, MgAnlamCeviri::Okuyucu> map;
        for (const MgAnlamCeviri &entry : mgAnlamCeviriler())
            map.insert(entry.anahtar, entry.oku);
        return map;
    }();
    // The match is exact and case-sensitive.
    const auto found = byKey.constFind(*key);
    if (found == byKey.constEnd())
        return fallback;
    // The getter runs on every call, so the text follows the catalogue passed in and is not cached
    // here.
    const QString text = (catalogue->*found.value())();
    return text.isEmpty() ? fallback : text;
}

MgAnlam::MgAnlam(QObject *parent)
    : QObject(parent)
{
}

// Adapts the QML arguments for mgAnlamCoz: a null catalogue pointer stays null and leads to the
// fallback.
QString MgAnlam::coz(QmlAppLocalizations *catalogue, const QVariant &key, const QString &fallback) const
{
    // QML's undefined arrives as an invalid variant and null as a null one; both become an absent
    // key. An empty string does count as a key, but the table has none like it, so it ends at the
    // fallback too.
    const bool hasKey = key.isValid() && !key.isNull();
    return mgAnlamCoz(catalogue ? &catalogue->catalogue() : nullptr,
                      hasKey ? std::optional<QString>(key.toString()) : std::nullopt, fallback);
}

namespace {
// Tells a given value from undefined or null. An empty string counts as given, so satir with an
// empty highlighted word still takes the branch that writes " = ".
bool present(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}
} // namespace

// Every text argument is HTML-escaped on its own before it joins the line, so characters such as
// "<" or "&" in a word show literally and only the tags written here act as styling.
QString MgAnlam::satir(const QString &text, const QVariant &highlightedWord, const QColor &color,
                       const QVariant &meaning)
{
    if (!present(highlightedWord))
        return text.trimmed().toHtmlEscaped();
    // Not trimmed, unlike the plain line: the word is appended directly, so the blank between them
    // has to come from the end of the text. "Ich " with "bin" reads "Ich bin", while "Ich" would
    // give "Ichbin".
    QString line = text.toHtmlEscaped();
    // HexArgb puts the alpha first, so opaque red becomes "#ffff0000". Both placeholders are
    // filled by a single arg call, which replaces them in one pass; with two chained calls, a "%1"
    // or "%2" inside the inserted text could be taken for a placeholder.
    line += QStringLiteral("<b><font color=\"%1\">%2</font></b>")
                .arg(color.name(QColor::HexArgb), highlightedWord.toString().toHtmlEscaped());
    line += QStringLiteral(" = ");
    // The equals sign is already written, so a missing meaning leaves the line open after it: "Ich
    // bin = ".
    if (present(meaning))
        line += meaning.toString().toHtmlEscaped();
    return line;
}
