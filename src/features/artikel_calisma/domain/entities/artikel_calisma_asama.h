#pragma once

#include "shared/domain/rehberli_gecis_bildirimi.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace artikel_calisma {

/** One stage of guided article practice: its index, name, description and CEFR levels. */
struct ArtikelAsama
{
    Q_GADGET
    Q_PROPERTY(int indeks MEMBER indeks CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString aciklama MEMBER aciklama CONSTANT)
    Q_PROPERTY(QStringList seviyeler MEMBER seviyeler CONSTANT)

public:
    int indeks = 0;
    QString ad;
    QString aciklama;
    QStringList seviyeler;
};

/** The index of the last stage. */
constexpr int kArtikelSonAsama = 5;

/** The six stages, indexed by the active stage; stage i holds the first i + 1 of A1..C2. */
const QList<ArtikelAsama> &artikelAsamalari();

/** The stage of \a indeks, or none beyond the list. */
std::optional<ArtikelAsama> artikelAsamasi(int indeks);

/** The notice that guided practice passed to the next stage (the word exercises share it). */
using ArtikelGecisBildirimi = ::RehberliGecisBildirimi;

/** The ending of a noun that hints at its article, and that article ("Der", "Die" or "Das"). */
struct SonEkIpucu
{
    QString ek;
    QString artikel;

    bool operator==(const SonEkIpucu &) const = default;
};

/** The endings searched for a hint, in order (a longer ending before the endings that are its tail). */
const QList<SonEkIpucu> &sonEkTablosu();

/** The first row whose ending ends the lower-cased noun and is strictly shorter than it; none else. */
std::optional<SonEkIpucu> sonEkBul(const QString &kelime);

/** A hint exists and its article differs from the noun's whole article text. */
bool istisnaMi(const QString &kelime, const QString &artikelMetni);

} // namespace artikel_calisma

Q_DECLARE_METATYPE(artikel_calisma::ArtikelAsama)
