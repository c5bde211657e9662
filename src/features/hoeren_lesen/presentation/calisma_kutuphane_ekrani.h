#pragma once

#include "features/hoeren_lesen/presentation/calisma_turu_ekrani.h"
#include "shared/presentation/yukleme_durumu.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AppState;

/**
 * The library's session bands under its app bar: the daily-tour bar (solved of target) while a
 * daily-study session runs, the learning-path band (its text and icon, tinted for a strengthening
 * step) while a learning-path session runs. At most one of the two sessions runs.
 */
class KutuphaneBantlari
{
    Q_GADGET
    QML_VALUE_TYPE(kutuphaneBantlari)
    Q_PROPERTY(bool gcAktif MEMBER gcAktif)
    Q_PROPERTY(int gcCozulen MEMBER gcCozulen)
    Q_PROPERTY(int gcHedef MEMBER gcHedef)
    Q_PROPERTY(bool lpfAktif MEMBER lpfAktif)
    Q_PROPERTY(bool lpfGuclendirme MEMBER lpfGuclendirme)
    Q_PROPERTY(QString bantMetni MEMBER bantMetni)
    Q_PROPERTY(QString bantIkonu MEMBER bantIkonu)

public:
    bool gcAktif = false;
    int gcCozulen = 0;
    /** 1 when the session gives none, so that the bar stays empty rather than full. */
    int gcHedef = 1;
    bool lpfAktif = false;
    bool lpfGuclendirme = false;
    QString bantMetni;
    QString bantIkonu;

    bool operator==(const KutuphaneBantlari &) const = default;
};

/**
 * The library screen of either kind ("/lesen_calisma", "/hoeren_calisma"): starts the loads and
 * the learning-path or daily-study session from the route argument, shows the categories with
 * their progress, the last-content card, the guest banner, the tour bar and the path band, opens
 * contents (with the guest lock sheet on a refusal) and closes the sessions when its route goes.
 * All data lives in the kind's app-wide state holder; `tur` picks the kind ("lesen" or "hoeren").
 */
class CalismaKutuphaneController : public CalismaTuruEkrani
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    /** Spinner, the error with its retry, the empty text or the categories. */
    Q_PROPERTY(YuklemeDurumu yukleme READ yukleme NOTIFY changed)
    Q_PROPERTY(QString bosMetni READ bosMetni NOTIFY changed)
    Q_PROPERTY(QVariantList kategoriler READ kategoriler NOTIFY changed)
    Q_PROPERTY(bool sonVar READ sonVar NOTIFY changed)
    Q_PROPERTY(QString sonBaslik READ sonBaslik NOTIFY changed)
    Q_PROPERTY(QString devamBaslik READ devamBaslik NOTIFY changed)
    Q_PROPERTY(QString devamIkonu READ devamIkonu NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    Q_PROPERTY(KutuphaneBantlari bantlar READ bantlar NOTIFY changed)
    /** The statistics action: signed-in learners only, not guests. */
    Q_PROPERTY(bool istatistikGorunur READ istatistikGorunur NOTIFY changed)
    Q_PROPERTY(QString istatistikIpucu READ istatistikIpucu NOTIFY changed)

public:
    explicit CalismaKutuphaneController(QObject *parent = nullptr);

    QString baslik() const;
    YuklemeDurumu yukleme() const;
    QString bosMetni() const;
    QVariantList kategoriler() const;
    bool sonVar() const;
    QString sonBaslik() const;
    QString devamBaslik() const;
    QString devamIkonu() const;
    bool misafir() const;
    KutuphaneBantlari bantlar() const;
    bool istatistikGorunur() const;
    QString istatistikIpucu() const;

    /** After the first frame: the loads, then the route argument's session (and a step's content). */
    Q_INVOKABLE void acilis(const QVariant &arguments);
    QCoro::Task<void> acilisYap(QVariant arguments);
    Q_INVOKABLE void tekrarDene();
    /** Pushes the list of category \a kategoriId. */
    Q_INVOKABLE void kategoriAc(int kategoriId);
    /** The last-content card's play button. */
    Q_INVOKABLE void sonuAc();
    QCoro::Task<void> sonuAcYap();
    /** The app bar's statistics action: pushes the kind's statistics screen. */
    Q_INVOKABLE void istatistikAc();
    /** The route has gone: the running session ends. */
    Q_INVOKABLE void ayrilirken();

    /** The category's progress bar value: done / count, 0 below one content. */
    static double oran(int biten, int sayi);

private:
    QString icerikDili() const;
};

/**
 * The list screen of either kind: one category's contents filtered by level (the chips), the
 * guest locks, and the opening of a content. Pushed by the library with the category id.
 */
class CalismaListeController : public CalismaTuruEkrani
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    Q_PROPERTY(bool ciplerGorunur READ ciplerGorunur NOTIFY changed)
    Q_PROPERTY(QVariantList cipler READ cipler NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(QString bosMetni READ bosMetni NOTIFY changed)
    Q_PROPERTY(QVariantList ogeler READ ogeler NOTIFY changed)

public:
    explicit CalismaListeController(QObject *parent = nullptr);

    QString baslik() const;
    bool ciplerGorunur() const;
    /** {etiket, seviye (empty: all), secili}. */
    QVariantList cipler() const;
    bool yukleniyor() const;
    QString bosMetni() const;
    /** {baslikId, baslik, alt, cefr, kilitli, tamam, sesli}. */
    QVariantList ogeler() const;

    /** After the first frame, with the category id. */
    Q_INVOKABLE void acilis(const QVariant &kategoriId);
    /** A level chip; empty: all levels. */
    Q_INVOKABLE void seviyeSec(const QString &seviye);
    Q_INVOKABLE void ogeAc(int index);
    QCoro::Task<void> ogeAcYap(int index);

    /** Whether the item at \a index is locked: never with a level chosen; else the content rule. */
    static bool kilitliMi(bool misafir, bool seviyeSecili, int index, int kategoriSira);

private:
    std::optional<CalismaKategorisi> kategori() const;
};

/** Shows the guest lock sheet with the texts of an opening refused to a guest. */
QCoro::Task<void> misafirKilitSheetiGoster(AppState *app);
