/*
 * Translates the state of a running word-matching game into what the screen draws, and passes card
 * taps back to it. The getters keep no copy: they rebuild cards, stage text and result figures
 * from the bound state holder, and give an empty or neutral value while none is bound. A change in
 * the game also comes through oyunDegisti, which speaks a newly matched word. Error codes become
 * readable messages through _resolveError.
 */
#include "features/kelime_eslestirme/presentation/screens/kelime_eslestirme_game_screen.h"

#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"
#include "l10n/app_localizations.h"
#include "shared/presentation/katalog_metni.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

KelimeEslestirmeGameController::KelimeEslestirmeGameController(QObject *parent)
    : KelimeOyunuEkrani(u"[KeGame]"_s, QString(), parent)
{
}

KelimeEslestirmeGameController::~KelimeEslestirmeGameController() = default;

KelimeEslestirmeProvider *KelimeEslestirmeGameController::provider() const
{
    // The cast is not checked at run time: it relies on the bound game being of the one type
    // setProvider accepts.
    return static_cast<KelimeEslestirmeProvider *>(oyun());
}

void KelimeEslestirmeGameController::setProvider(KelimeEslestirmeProvider *provider)
{
    oyunuBagla(provider);
}

void KelimeEslestirmeGameController::oyunDegisti()
{
    // Each correct pair is read once: the word is taken from the state holder before speaking.
    KelimeEslestirmeProvider *p = provider();
    // The last result can still be correct when a later change arrives, so the emptied word is
    // what stops a repeat. Clearing it sends no notification and therefore does not lead back into
    // this method.
    if (p && p->lastResult() == MatchResult::correct && !p->okunacakKelime().isEmpty()) {
        const QString kelime = p->okunacakKelime();
        p->okunacakKelimeyiTemizle();
        konus(kelime);
    }
}

QString KelimeEslestirmeGameController::_resolveError(const QString &hata, const AppLocalizations *texts)
{
    if (hata == u"notEnoughWordsError")
        return KatalogMetni{u"notEnoughWordsError"_s, hata}(texts);
    // The count travels inside the error text: "notEnoughWordsCountError:3" has "3" after the
    // colon, which gives the message for 3 words. A part that is not a number counts as 0.
    const QString onEk = u"notEnoughWordsCountError:"_s;
    if (hata.startsWith(onEk)) {
        bool ok = false;
        int sayi = hata.section(u':', 1).toInt(&ok);
        if (!ok)
            sayi = 0;
        return texts ? texts->notEnoughWordsCountError(sayi)
                     : u"Not enough words for these filters. (%1 words found)"_s.arg(sayi);
    }
    // Text that matches neither code is shown unchanged.
    return hata;
}

QVariantList KelimeEslestirmeGameController::kartlar(bool almanca) const
{
    QVariantList out;
    if (!provider())
        return out;
    // This local list must outlive the loop below, because ciftBul returns pointers into it.
    const QList<KelimeCifti> ciftler = provider()->turCiftleri();
    const auto ciftBul = [&](const QString &text) -> const KelimeCifti * {
        for (const KelimeCifti &c : ciftler)
            if ((almanca ? c.almanca : c.ceviri) == text)
                return &c;
        return nullptr;
    };
    const QString secili = almanca ? provider()->selectedAlmanca() : provider()->selectedCeviri();
    // The translation side has no wrong field of its own: its wrong card is the one still selected
    // while the last result is wrong.
    const QString yanlis = almanca ? provider()->wrongAlmanca() : provider()->selectedCeviri();
    const MatchResult sonuc = provider()->lastResult();
    QStringList metinler;
    if (almanca) {
        for (const KelimeCifti &c : ciftler)
            metinler << c.almanca;
    } else {
        metinler = provider()->turCevirileri();
    }
    for (const QString &metin : std::as_const(metinler)) {
        // The shuffled translations are bare texts, so the matched state has to be looked up in
        // the pairs by text.
        const KelimeCifti *cift = ciftBul(metin);
        const bool eslesti = cift && cift->eslesti;
        out << QVariantMap{{u"text"_s, metin},
                           {u"selected"_s, metin == secili},
                           {u"matched"_s, eslesti},
                           {u"wrong"_s, sonuc == MatchResult::wrong && metin == yanlis},
                           {u"justMatched"_s, sonuc == MatchResult::correct && eslesti}};
    }
    return out;
}

QVariantList KelimeEslestirmeGameController::almancaKartlari() const
{
    return kartlar(true);
}

QVariantList KelimeEslestirmeGameController::ceviriKartlari() const
{
    return kartlar(false);
}

QString KelimeEslestirmeGameController::asamaMetni() const
{
    if (!provider())
        return {};
    // An endless game has no total to show, so the stage number stands alone.
    if (provider()->endless())
        return QString::number(provider()->currentStage());
    const AppLocalizations *texts = katalog();
    return texts ? texts->stageLabel(provider()->currentStage(), provider()->stageCount())
                 : u"%1/%2"_s.arg(provider()->currentStage()).arg(provider()->stageCount());
}

QString KelimeEslestirmeGameController::zamanCubuguRengi() const
{
    const double oran = zamanOrani();
    // Both comparisons are strict: a ratio of 0.5 is already orange, and 0.25 is already red.
    return oran > 0.5 ? u"green"_s : oran > 0.25 ? u"orange"_s : u"red"_s;
}

QString KelimeEslestirmeGameController::zamanHapRengi() const
{
    // Two colours only, with no green step; a ratio of exactly 0.25 is still orange here.
    return zamanOrani() >= 0.25 ? u"orange"_s : u"red"_s;
}

QString KelimeEslestirmeGameController::kalanSureSonucu() const
{
    // Without a time limit there are no seconds left to report.
    if (!provider() || provider()->endless())
        return u"∞"_s;
    return kalanSureMetni(provider()->remainingSeconds(), katalog());
}

QString KelimeEslestirmeGameController::kalanSureMetni(int saniye, const AppLocalizations *texts)
{
    // The unit in the interface language; the Turkish one only without a catalogue.
    return QString::number(saniye) + u' ' + (texts ? texts->secondsSuffix() : u"sn"_s);
}

QVariantList KelimeEslestirmeGameController::kacirilanlar() const
{
    QVariantList out;
    if (!provider())
        return out;
    for (const KacirilanKelime &k : provider()->kacirilanlar())
        out << QVariantMap{{u"almanca"_s, k.almanca}, {u"ceviri"_s, k.ceviri}};
    return out;
}

void KelimeEslestirmeGameController::almancaSec(const QString &text)
{
    if (provider())
        provider()->almancaSec(text);
}

void KelimeEslestirmeGameController::ceviriSec(const QString &text)
{
    if (provider())
        provider()->ceviriSec(text);
}
