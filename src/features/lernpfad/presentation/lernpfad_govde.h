#pragma once

#include "shared/domain/istatistik_modelleri.h"
#include "shared/domain/lernpfad_adim.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppLocalizations;
class AppState;
class LernpfadProvider;

/** The ordered block codes of \a adimlar: A1, A2, B1, B2 first, any other code after them by text. */
QStringList lpfBlokListesi(const QList<LernpfadAdim> &adimlar);

/** The weakest spot: the smallest weight, the earlier one on a tie; none for an empty list. */
std::optional<ZayifNokta> lpfEnZayifNokta(const QList<ZayifNokta> &noktalar);

/**
 * The state of the learning-path screen and its body: who may see the path, which of the body's
 * states shows, the block tabs with their labels, and the rows, cards and headers of one block
 * tab and line. Everything is read from the app-wide LernpfadProvider (and the weak spots from
 * IstatistikProvider); `revizyon` grows on every change so that the views rebuild.
 */
class LernpfadGovdeKontrol : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** "yukleniyor" while the role loads, "govde" for an administrator, "kapali" for anyone else. */
    Q_PROPERTY(QString sayfa READ sayfa NOTIFY changed)
    /** The body's state: "yukleniyor", "hata", "yolYok" or "sekmeler". */
    Q_PROPERTY(QString durum READ durum NOTIFY changed)
    Q_PROPERTY(int yuzde READ yuzde NOTIFY changed)
    /** A refresh asked for by the learner (button, F5, pull) is running. */
    Q_PROPERTY(bool yenileniyor READ yenileniyor NOTIFY changed)
    /** One entry per block: `blok`, `etiket` ("A1 · %40") and `tamam` (above 99 %). */
    Q_PROPERTY(QVariantList bloklar READ bloklar NOTIFY changed)
    /** The tab shown first: the active step's block, else the first. */
    Q_PROPERTY(int ilkSekme READ ilkSekme NOTIFY changed)
    /** The block of the active step; empty when every step is done. */
    Q_PROPERTY(QString aktifBlok READ aktifBlok NOTIFY changed)
    Q_PROPERTY(int revizyon READ revizyon NOTIFY changed)

public:
    explicit LernpfadGovdeKontrol(QObject *parent = nullptr);
    LernpfadGovdeKontrol(AppState *app, LernpfadProvider *provider, QObject *parent);
    ~LernpfadGovdeKontrol() override;

    QString sayfa() const;
    QString durum() const;
    int yuzde() const;
    bool yenileniyor() const { return m_yenileniyor; }
    QVariantList bloklar() const;
    int ilkSekme() const;
    QString aktifBlok() const;
    int revizyon() const { return m_revizyon; }

    /** One block's percentage: its done steps over its steps, both lines; 0 without steps. */
    int blokYuzdesi(const QString &blok) const;
    /** Whether any step of \a blok belongs to the reinforcement line. */
    bool vertiefungVar(const QString &blok) const;

    /**
     * The items of the block tab \a blok on the reinforcement line (\a vertiefung) or the main
     * line, top to bottom. Each is a map with `tur`: "hatCipi", "bosVertiefung", "bitti", "devam",
     * "zayif", "konuBasligi", "tipBasligi", "tek", "obek", "guclendirme" or "ekstra", and the
     * fields that item shows.
     */
    Q_INVOKABLE QVariantList satirlar(const QString &blok, bool vertiefung) const;
    /** The colour of a step type in the current theme. */
    Q_INVOKABLE QColor tipRengi(const QString &adimTipi, bool kelimeDersi) const;

    /**
     * After the body's first frame: refreshes the progress, or loads the path when none is held,
     * and reloads the statistics the weak-point card reads (quietly: what is shown stays).
     */
    Q_INVOKABLE void ilkKare();
    /** The page is shown again after a page over it closed (a step, the weak spot's practice):
     *  the statistics the weak-point card reads are reloaded quietly. */
    Q_INVOKABLE void yenidenGorundu();
    /** Reloads the path (app-bar button, F5, pull); a second call while one runs does nothing. */
    Q_INVOKABLE void yenile();
    /** Opens the step \a adimId through the step router; the tap does not wait for it. */
    Q_INVOKABLE void adimAc(const QString &adimId);
    /** The weak-point card's button: the weak spot's exercise, by route name. */
    Q_INVOKABLE void zayifNoktaAc(const QString &rota);
    /** The closed page's way back. */
    Q_INVOKABLE void geri();

    /** The reload behind yenile(), awaitable. */
    QCoro::Task<void> yenileGorevi();

Q_SIGNALS:
    void changed();

private:
    void degisti();
    void saglayiciyaBaglan(LernpfadProvider *provider);
    const AppLocalizations *texts() const;
    QString metin(const char *key, const QString &yedek) const;
    std::optional<LernpfadAdim> adimBul(const QString &adimId) const;
    void istatistikTazele();

    QPointer<AppState> m_app;
    QPointer<LernpfadProvider> m_provider;
    bool m_yenileniyor = false;
    int m_revizyon = 0;
};
