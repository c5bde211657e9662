#pragma once

#include <QString>
#include <QStringList>

class AppLocalizations;

/** A text of the catalogue by key, with the literal used when the catalogue or the key is missing. */
struct KatalogMetni
{
    QString anahtar;
    QString yedek;

    /** The catalogue's text of the key, or the fallback literal. An empty key gives an empty text. */
    QString operator()(const AppLocalizations *texts) const;
    bool bos() const { return anahtar.isEmpty() && yedek.isEmpty(); }
};

/** \a parcalar joined as \a texts' language lists them ("isim, fiil"; Arabic "اسم، فعل"). */
QString metinListesi(const QStringList &parcalar, const AppLocalizations *texts);
/** The same in the interface language of the running application. */
QString metinListesi(const QStringList &parcalar);
