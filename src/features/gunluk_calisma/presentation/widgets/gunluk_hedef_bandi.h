#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppLocalizations;
class AppState;
class GunlukHedefProvider;
class PopupRequest;

Q_MOC_INCLUDE("shared/providers/gunluk_hedef_provider.h")

/**
 * The weak spot the goal sheet recommends: the one asked most (`sayi`), the first of equals. A weak
 * spot is a map {tip, etiket, detay, ortalama, sayi, rota} as the statistics give it.
 */
std::optional<QVariantMap> gunlukHedefOnerisi(const QVariantList &zayifNoktalar);

/**
 * The recommendation's body for the weak spot \a oneri: its name in the interface language (a
 * word-type code by its label), its detail and the exercise that trains it.
 */
QString gunlukHedefOneriMetni(const AppLocalizations *t, const QVariantMap &oneri);

/** The label of the exercise that trains a weak spot of \a rota (words for any other route). */
QString _modulEtiketi(const AppLocalizations *t, const QString &rota);

/**
 * The daily-goal band: the goal and today's answered questions, a tap opens the goal sheet. It shows the
 * application's goal state (the one the home screen's today card shows too), loaded when the view starts
 * it unless it is already. Today's count and the weak spots come from the statistics, which the host
 * binds to `bugunSoru` and `zayifNoktalar`.
 */
class GunlukHedefBandiDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** Questions answered today in all exercises (the sum of today's activity rows). */
    Q_PROPERTY(int bugunSoru READ bugunSoru WRITE setBugunSoru NOTIFY changed)
    /** The statistics' weak spots, weakest first. */
    Q_PROPERTY(QVariantList zayifNoktalar READ zayifNoktalar WRITE setZayifNoktalar NOTIFY changed)
    Q_PROPERTY(GunlukHedefProvider *hedefDurumu READ hedefDurumu CONSTANT)
    Q_PROPERTY(bool gorunur READ gorunur NOTIFY changed)
    Q_PROPERTY(bool hedefVar READ hedefVar NOTIFY changed)
    Q_PROPERTY(bool ulasildi READ ulasildi NOTIFY changed)
    Q_PROPERTY(QString ikon READ ikon NOTIFY changed)
    Q_PROPERTY(QString metin READ metin NOTIFY changed)
    Q_PROPERTY(double ilerleme READ ilerleme NOTIFY changed)

public:
    explicit GunlukHedefBandiDurumu(QObject *parent = nullptr);
    /** For tests: a band on \a app and \a hedef (owned by the caller) instead of its own. */
    GunlukHedefBandiDurumu(AppState *app, GunlukHedefProvider *hedef, QObject *parent);

    int bugunSoru() const { return m_bugunSoru; }
    void setBugunSoru(int value);
    QVariantList zayifNoktalar() const { return m_zayifNoktalar; }
    void setZayifNoktalar(const QVariantList &value);
    GunlukHedefProvider *hedefDurumu() const { return m_hedef; }

    bool gorunur() const;
    bool hedefVar() const;
    bool ulasildi() const;
    QString ikon() const;
    QString metin() const;
    double ilerleme() const;

    /** Loads the goal unless it is loaded already (the view calls it once, when it is shown). */
    Q_INVOKABLE void baslat();
    /** Opens the goal sheet. */
    Q_INVOKABLE void sheetAc();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    QPointer<GunlukHedefProvider> m_hedef;
    int m_bugunSoru = 0;
    QVariantList m_zayifNoktalar;
};

/** The goal sheet while it is open: the chosen number, the recommendation, save and remove. */
class GunlukHedefSheetDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the goal band")
    Q_PROPERTY(int secim READ secim NOTIFY changed)
    Q_PROPERTY(QVariantList secenekler READ secenekler CONSTANT)
    Q_PROPERTY(bool hedefVar READ hedefVar NOTIFY changed)
    Q_PROPERTY(bool oneriVar READ oneriVar CONSTANT)
    Q_PROPERTY(QString oneriMetni READ oneriMetni NOTIFY changed)
    Q_PROPERTY(QString oneriIpucu READ oneriIpucu NOTIFY changed)
    Q_PROPERTY(bool mesgul READ mesgul NOTIFY changed)
    Q_PROPERTY(PopupRequest *request READ request WRITE setRequest NOTIFY changed)

public:
    /** The choice starts at the goal of \a hedef, or 20 without one; the weak spots are taken as they are now. */
    GunlukHedefSheetDurumu(AppState *app, GunlukHedefProvider *hedef, const QVariantList &zayifNoktalar,
                           QObject *parent = nullptr);

    int secim() const { return m_secim; }
    static QVariantList secenekler();
    bool hedefVar() const;
    bool oneriVar() const { return m_oneri.has_value(); }
    QString oneriMetni() const;
    QString oneriIpucu() const;
    bool mesgul() const { return m_mesgul; }
    PopupRequest *request() const;
    void setRequest(PopupRequest *request);

    Q_INVOKABLE void secimYap(int soru);
    /** Takes the suggestion (20) without saving it. */
    Q_INVOKABLE void oneriUygula();
    Q_INVOKABLE void kaydetBaslat();
    Q_INVOKABLE void kaldirBaslat();
    /** Saves the choice, then closes the sheet. */
    QCoro::Task<void> kaydet();
    /** Removes the goal, then closes the sheet. */
    QCoro::Task<void> kaldir();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> yaz(std::optional<int> yeni);

    QPointer<AppState> m_app;
    QPointer<GunlukHedefProvider> m_hedef;
    QPointer<PopupRequest> m_request;
    std::optional<QVariantMap> m_oneri;
    int m_secim = 20;
    bool m_mesgul = false;
};
