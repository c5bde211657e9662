#pragma once

#include "features/hoeren_lesen/presentation/calisma_turu_ekrani.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AppState;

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
    /** "yukleniyor", "hata", "bos" or "liste". */
    Q_PROPERTY(QString durum READ durum NOTIFY changed)
    Q_PROPERTY(QString hataMetni READ hataMetni NOTIFY changed)
    Q_PROPERTY(QString tekrarDeneMetni READ tekrarDeneMetni NOTIFY changed)
    Q_PROPERTY(QString bosMetni READ bosMetni NOTIFY changed)
    Q_PROPERTY(QVariantList kategoriler READ kategoriler NOTIFY changed)
    Q_PROPERTY(bool sonVar READ sonVar NOTIFY changed)
    Q_PROPERTY(QString sonBaslik READ sonBaslik NOTIFY changed)
    Q_PROPERTY(QString devamBaslik READ devamBaslik NOTIFY changed)
    Q_PROPERTY(QString devamIkonu READ devamIkonu NOTIFY changed)
    Q_PROPERTY(bool misafir READ misafir NOTIFY changed)
    Q_PROPERTY(bool gcAktif READ gcAktif NOTIFY changed)
    Q_PROPERTY(int gcCozulen READ gcCozulen NOTIFY changed)
    Q_PROPERTY(int gcHedef READ gcHedef NOTIFY changed)
    Q_PROPERTY(bool lpfAktif READ lpfAktif NOTIFY changed)
    Q_PROPERTY(bool lpfGuclendirme READ lpfGuclendirme NOTIFY changed)
    Q_PROPERTY(QString bantMetni READ bantMetni NOTIFY changed)
    Q_PROPERTY(QString bantIkonu READ bantIkonu NOTIFY changed)
    /** The statistics action: signed-in learners only, not guests. */
    Q_PROPERTY(bool istatistikGorunur READ istatistikGorunur NOTIFY changed)
    Q_PROPERTY(QString istatistikIpucu READ istatistikIpucu NOTIFY changed)

public:
    explicit CalismaKutuphaneController(QObject *parent = nullptr);

    QString baslik() const;
    QString durum() const;
    QString hataMetni() const;
    QString tekrarDeneMetni() const;
    QString bosMetni() const;
    QVariantList kategoriler() const;
    bool sonVar() const;
    QString sonBaslik() const;
    QString devamBaslik() const;
    QString devamIkonu() const;
    bool misafir() const;
    bool gcAktif() const;
    int gcCozulen() const;
    int gcHedef() const;
    bool lpfAktif() const;
    bool lpfGuclendirme() const;
    QString bantMetni() const;
    QString bantIkonu() const;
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
