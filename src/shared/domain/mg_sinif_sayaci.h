#pragma once

#include "shared/domain/mini_gramer_cekim_stat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

/** The learned items of a class and its accuracy (none before its first answer). */
struct MgSinifIlerlemesi
{
    int sayilan = 0;
    std::optional<int> yuzde;
};

/**
 * The per-class figures of a grammar drill whose items fall into classes (the plural drill's
 * plural classes, the verb drill's separability classes), over the items a session allows: how
 * many of a class are learned, the class's accuracy over the summed cells of its items, and how
 * many items it has. A class of none counts every item.
 */
template<typename Oge>
class MgSinifSayaci
{
public:
    /** The class of an item, whether it is learned, and its cells summed. */
    MgSinifSayaci(std::function<QString(const Oge &)> sinif, std::function<bool(const Oge &)> sayilir,
                  std::function<MiniGramerCekimStat(const Oge &)> stat)
        : m_sinif(std::move(sinif))
        , m_sayilir(std::move(sayilir))
        , m_stat(std::move(stat))
    {
    }

    int sayilan(const QList<Oge> &ogeler, const std::optional<QString> &sinif = std::nullopt) const
    {
        return int(std::count_if(ogeler.begin(), ogeler.end(),
                                 [&](const Oge &o) { return icinde(o, sinif) && m_sayilir(o); }));
    }

    /** Weighs items by their answers: a sum of cells, whose accuracy is then the class's. */
    std::optional<int> dogruluk(const QList<Oge> &ogeler, const std::optional<QString> &sinif = std::nullopt) const
    {
        MiniGramerCekimStat toplam;
        for (const Oge &o : ogeler) {
            if (icinde(o, sinif))
                toplam += m_stat(o);
        }
        return toplam.dogrulukYuzde();
    }

    /** Items asked at least once. */
    int sorulan(const QList<Oge> &ogeler) const
    {
        return int(std::count_if(ogeler.begin(), ogeler.end(), [&](const Oge &o) { return m_stat(o).soruToplam > 0; }));
    }

    int ogeSayisi(const QList<Oge> &ogeler, const QString &sinif) const
    {
        return int(std::count_if(ogeler.begin(), ogeler.end(), [&](const Oge &o) { return m_sinif(o) == sinif; }));
    }

    /** One entry per class of \a siniflar, in that order. */
    QList<std::pair<QString, MgSinifIlerlemesi>> ilerleme(const QList<Oge> &ogeler, const QStringList &siniflar) const
    {
        QList<std::pair<QString, MgSinifIlerlemesi>> liste;
        for (const QString &sinif : siniflar)
            liste.append({sinif, {sayilan(ogeler, sinif), dogruluk(ogeler, sinif)}});
        return liste;
    }

private:
    bool icinde(const Oge &o, const std::optional<QString> &sinif) const { return !sinif || m_sinif(o) == *sinif; }

    std::function<QString(const Oge &)> m_sinif;
    std::function<bool(const Oge &)> m_sayilir;
    std::function<MiniGramerCekimStat(const Oge &)> m_stat;
};
