#pragma once

#include "features/mini_gramer_5/data/sein_sifat_havuz_repo.h"
#include "features/mini_gramer_5/domain/sein_yuzey.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/domain/mg_havuz_secici.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici.h"
#include "shared/domain/mg_secmeli_soru.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class BackendClient;

/** One cell (a form of sein) of the session's tense: mastered items and its accuracy. */
struct SeinFormIlerlemesi
{
    QString form;
    int sayilan = 0;
    std::optional<int> yuzde;
};

/**
 * The drill "sein with an adjective" (Ich ___ müde.): one session over every subject joined to
 * every adjective of the backend pool in one tense; each such item is one cell, chosen by the
 * drills' pool picker; answered by choosing one of up to four forms or by typing the form. The
 * cells, counters and recent cell live in the drills' session core, the answers go to the shared
 * store (module "seinsifat", keys of three parts). One instance lives as long as the application.
 */
class CumleSeinProvider : public MgSecmeliSaglayici
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("app-wide state holder")
    Q_PROPERTY(QString zaman READ zaman NOTIFY changed)
    /** "sein · Präsens" or "sein · Präteritum". */
    Q_PROPERTY(QString cipMetni READ cipMetni NOTIFY changed)
    Q_PROPERTY(bool yazmaSorusu READ yazmaSorusu NOTIFY changed)
    Q_PROPERTY(QString ozne READ ozne NOTIFY changed)
    Q_PROPERTY(QString ipucu READ ipucu NOTIFY changed)
    Q_PROPERTY(QString sifat READ sifatMetni NOTIFY changed)
    /** "müde — yorgun", or empty without a meaning. */
    Q_PROPERTY(QString anlamSatiri READ anlamSatiri NOTIFY changed)
    Q_PROPERTY(QStringList secenekler READ secenekler NOTIFY changed)
    Q_PROPERTY(int dogruIndex READ dogruIndex NOTIFY changed)
    Q_PROPERTY(int ddSoruToplami READ ddSoruToplami NOTIFY changed)

public:
    /** \a client null: the application's backend. */
    explicit CumleSeinProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    // Commands -----------------------------------------------------------------------------------

    /**
     * Starts a session: \a soruTipi "secmeli", "yazma" or anything else for mixed; \a zaman
     * "prateritum" or present. Loads the adjectives and the cells of the tense.
     */
    QCoro::Task<void> oturumuBaslat(QString soruTipi, QString zaman, QString duzey = QStringLiteral("A1"),
                                    int limit = 60);
    /** A choice answer: the option at \a index of a choice question (once per question). */
    Q_INVOKABLE void cevapVer(int index);
    /** A typed answer to a typing question (once per question). */
    Q_INVOKABLE void cevapVerYaz(const QString &text);
    // Next, renew, end (history and recent cells stay) and close (the pool and the cells go: a
    // path or homework run left or done): the drills' shared steps.
    /** "secmeli" or "yazma" from the settings; an unanswered question is replaced by one of that type. */
    void updateSoruTipi(const QString &tip);

    // State --------------------------------------------------------------------------------------

    const QString &zaman() const { return m_zaman; }
    const QString &soruTipi() const { return m_soruTipi; }
    const std::optional<CumleSeinSoru> &soru() const { return m_soru; }
    bool soruVar() const override { return m_soru.has_value(); }
    MiniGramerSecimNedeni sonNeden() const { return m_sonNeden; }
    /** The last typed answer, trimmed. */
    const QString &yazilanCevap() const { return m_yazilanCevap; }
    std::optional<QString> sonAnahtar() const { return m_cekirdek->sonAnahtar(); }

    QString cipMetni() const;
    bool yazmaSorusu() const { return m_soru && m_soru->tip == CumleSeinSoruTipi::yazma; }
    QString ozne() const { return m_soru ? m_soru->kombinasyon.yuzey.kapitalize() : QString(); }
    QString ipucu() const { return m_soru ? m_soru->kombinasyon.yuzey.ipucu.value_or(QString()) : QString(); }
    QString sifatMetni() const { return m_soru ? m_soru->kombinasyon.sifat.sifat : QString(); }
    QString anlamSatiri() const;
    QStringList secenekler() const { return m_soru ? m_soru->secenekler : QStringList(); }
    int dogruIndex() const { return m_soru ? m_soru->dogruIndex : -1; }

    // Queries ------------------------------------------------------------------------------------

    /** The cell of a key (Pr:ich:17), or the zero value. */
    MiniGramerCekimStat hucreStat(const QString &anahtar) const;
    /** At least 2 right answers and 80 % (none counting as 0). */
    bool kelimeSayilirMi(const QString &anahtar) const;
    /** Mastered items of the cell \a form (the items whose subject takes that form in the session's tense). */
    int formSayilanKombinasyon(const QString &form) const;
    /** The accuracy of the cell \a form over its asked items; none when none was asked. */
    std::optional<int> formDogrulukYuzde(const QString &form) const;

    QList<SeinKombinasyon> ddKombinasyonlar() const { return m_havuz; }
    int ddSayilanKombinasyon() const;
    /** One entry per cell of the session's tense, in cell order. */
    QList<SeinFormIlerlemesi> ddFormIlerleme() const;
    int ddSoruToplami() const { return m_cekirdek->soruToplami(); }

    /**
     * The answer normaliser: trimmed, one run of . , ! ? ; : at the end removed, lower case, then
     * ae, oe, ue and ss folded to ä, ö, ü and ß.
     */
    static QString _normalize(const QString &text);

protected:
    void _secimleriSifirla() override;

private:
    bool _havuzBos() const override { return m_havuz.isEmpty(); }
    void _soruUret() override;
    void _cevabiUnut() override;
    void _oturumBitti() override { m_soru.reset(); }
    void _havuzuBirak() override { m_havuz.clear(); }
    int _cevabiIsle(bool dogru, const QString &verilen);

    SeinSifatHavuzRepo m_havuzRepo;
    MiniGramerIstatistikRepo m_istatistikRepo;
    std::unique_ptr<MgHavuzSecici<SeinKombinasyon>> m_secici;

    QList<SeinKombinasyon> m_havuz;
    QString m_zaman = QStringLiteral("prasent");
    QString m_soruTipi = QStringLiteral("karisik");
    std::optional<CumleSeinSoru> m_soru;
    MiniGramerSecimNedeni m_sonNeden = MiniGramerSecimNedeni::yeni;
    QString m_yazilanCevap;
};
