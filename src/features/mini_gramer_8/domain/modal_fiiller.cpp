/*
 * Holds the fixed vocabulary of the modal-verb drill and the names and keys built from it. A
 * question's type and person give its cell key, and the cell key together with the infinitive
 * gives the stored key, so these strings must stay as they are for saved statistics to be found.
 * The tables are built on first use and handed out by reference.
 */
#include "features/mini_gramer_8/domain/modal_fiiller.h"

#include "shared/domain/mini_gramer_fiil.h"

using namespace Qt::StringLiterals;

QString modalSoruTipuAdi(ModalSoruTipu tip)
{
    switch (tip) {
    case ModalSoruTipu::cekim: return u"cekim"_s;
    case ModalSoruTipu::anlam: return u"anlam"_s;
    case ModalSoruTipu::sira: return u"sira"_s;
    }
    return {};
}

QString modalSoruTipuMetni(ModalSoruTipu tip)
{
    return u"ModalSoruTipu."_s + modalSoruTipuAdi(tip);
}

QList<ModalSoruTipu> modalSoruTipiCoz(const QStringList &adlar, QStringList *bilinmeyen)
{
    const QList<ModalSoruTipu> tumu{ModalSoruTipu::cekim, ModalSoruTipu::anlam, ModalSoruTipu::sira};
    // Only an empty list means all types; a list holding nothing but unknown names gives an empty
    // result.
    if (adlar.isEmpty())
        return tumu;
    QList<ModalSoruTipu> sonuc;
    for (const QString &ad : adlar) {
        bool bulundu = false;
        for (ModalSoruTipu tip : tumu) {
            if (modalSoruTipuAdi(tip) != ad)
                continue;
            bulundu = true;
            // A type named twice keeps its first place: sira, foo, sira, cekim gives sira and
            // cekim, with foo added to bilinmeyen.
            if (!sonuc.contains(tip))
                sonuc.append(tip);
        }
        if (!bulundu && bilinmeyen)
            bilinmeyen->append(ad);
    }
    return sonuc;
}

namespace modal_fiiller {

const QList<ModalAnlam> &anlamlar()
{
    static const QList<ModalAnlam> tablo{
        {u"yetenek"_s, u"können"_s, u"mgAnlamYetenek"_s, u"Yetenek (yapabilirim)"_s},
        {u"zorunluluk"_s, u"müssen"_s, u"mgAnlamZorunluluk"_s, u"Zorunluluk (yapmalıyım)"_s},
        {u"istek"_s, u"wollen"_s, u"mgAnlamIstek"_s, u"İstek (yapmak istiyorum)"_s},
        {u"izin"_s, u"dürfen"_s, u"mgAnlamIzin"_s, u"İzin (yapabilirim — serbest)"_s},
        {u"görev"_s, u"sollen"_s, u"mgAnlamGorev"_s, u"Görev (yapmam gerek — başkası önerir)"_s},
        {u"kibar istek"_s, u"möchten"_s, u"mgAnlamKibarIstek"_s, u"Kibar istek (möchte)"_s},
    };
    return tablo;
}

QString anlamAnahtari(const QString &mastar)
{
    for (const ModalAnlam &a : anlamlar())
        if (a.mastar == mastar)
            return a.anahtar;
    // An unknown infinitive gets the same key as können, so the result does not show whether the
    // verb was found.
    return u"yetenek"_s;
}

std::optional<ModalAnlam> anlamBul(const QString &anahtar)
{
    for (const ModalAnlam &a : anlamlar())
        if (a.anahtar == anahtar)
            return a;
    return std::nullopt;
}

const QStringList &siraMastarlari()
{
    static const QStringList liste{u"schwimmen"_s, u"spielen"_s, u"kaufen"_s,   u"kochen"_s,
                                   u"lernen"_s,    u"arbeiten"_s, u"lesen"_s,   u"schlafen"_s,
                                   u"fahren"_s,    u"helfen"_s,  u"tanzen"_s,   u"singen"_s};
    return liste;
}

const QStringList &siraOzneleri()
{
    static const QStringList liste{u"ich"_s, u"er"_s, u"wir"_s};
    return liste;
}

const QList<int> &siraKisileri()
{
    // Runs parallel to siraOzneleri: ich is 0, er is 2 and wir is 3, so a change to one list needs
    // the matching change in the other.
    static const QList<int> liste{0, 2, 3};
    return liste;
}

std::optional<MiniGramerFiil> fiilBul(const QString &ad)
{
    const QString aranan = ad.toLower();
    for (const MiniGramerFiil &fiil : mini_gramer_fiiller::modalFiiller())
        if (fiil.mastar == aranan)
            return fiil;
    return std::nullopt;
}

MiniGramerIstatistikRepo istatistikRepo(BackendClient *client)
{
    MiniGramerIstatistikRepo repo(client, u"modal"_s);
    repo.setItemOrtada(true);
    repo.setEtiket(u"[MiniGramer8] "_s);
    return repo;
}

} // namespace modal_fiiller

QString modalHucreAnahtari(ModalSoruTipu tip, int kisiIndeks)
{
    // value() gives an empty label for an index out of range, so the default −1 yields just
    // "cekim:".
    if (tip == ModalSoruTipu::cekim)
        return u"cekim:"_s + kisiEtiketleri().value(kisiIndeks);
    return modalSoruTipuAdi(tip);
}

QString ModalSoru::dogruForm() const
{
    if (tip != ModalSoruTipu::cekim)
        return {};
    return cekimSecenekleri.value(cekimDogruIndeks);
}

QString ModalSoru::hucreAnahtari() const
{
    return modalHucreAnahtari(tip, kisiIndeks);
}

QString ModalSoru::dbAnahtari() const
{
    // The repository serves only to build the key, with the same settings the statistics use:
    // können and cekim:ich become cekim:können:ich.
    return modal_fiiller::istatistikRepo(nullptr).dbAnahtari(fiil.mastar, hucreAnahtari());
}
