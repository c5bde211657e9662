#pragma once

#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mg_saglayici_ortami.h"
#include "shared/domain/mg_secmeli_soru.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class BackendClient;

/**
 * A grammar drill's state holder as the views see it: the session's state (active, loading, a
 * question shown, answered, the last answer right), its counters from the session core, whether a loaded session found
 * its pool empty, and the two change signals. Every drill derives from it and adds the values of
 * its own question.
 */
class MgSaglayici : public QObject, public MgSaglayiciOrtami
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool oturumAktif READ oturumAktif NOTIFY changed)
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(bool soruVar READ soruVar NOTIFY changed)
    Q_PROPERTY(bool cevaplandi READ cevaplandi NOTIFY changed)
    /** The last answer was right. */
    Q_PROPERTY(bool sonDogru READ sonDogru NOTIFY changed)
    /** The session's answers. */
    Q_PROPERTY(int soruSayisi READ soruSayisi NOTIFY changed)
    Q_PROPERTY(int dogruSayisi READ dogruSayisi NOTIFY changed)
    Q_PROPERTY(int yanlisSayisi READ yanlisSayisi NOTIFY changed)
    /** A session is open and loaded, and its pool holds nothing to ask. */
    Q_PROPERTY(bool ddHavuzBos READ ddHavuzBos NOTIFY changed)

public:
    virtual bool soruVar() const = 0;
    virtual bool cevaplandi() const = 0;
    virtual bool sonDogru() const = 0;
    int soruSayisi() const { return m_cekirdek->soruToplami(); }
    int dogruSayisi() const { return m_cekirdek->dogruSayisi(); }
    int yanlisSayisi() const { return m_cekirdek->yanlisSayisi(); }
    int bonusSayisi() const { return m_cekirdek->bonusSayisi(); }
    /** min(floor((right + make-up) × 100 / answers), 100); 100 before an answer. */
    int ddOturumDogruluk() const { return m_cekirdek->oturumDogruluk(); }
    bool ddHavuzBos() const { return m_oturumAktif && !m_yukleniyor && _havuzBos(); }
    /** The session's answers, newest first, for the answers sheet. */
    QList<AnswerHistoryItem> ddCevapGecmisi() const { return m_cekirdek->cevapGecmisi(); }

Q_SIGNALS:
    void changed();
    /** The question was replaced (values that views rebuild only then, not on every change). */
    void soruDegisti();

protected:
    /** \a client null: the application's backend; \a sonu: how the drill's session ends. */
    explicit MgSaglayici(BackendClient *client, QObject *parent, MgOturumSonu sonu = {});

    /** The loaded pool has nothing to ask (a drill whose pool is fixed never has). */
    virtual bool _havuzBos() const { return false; }
    void _degisti() override { Q_EMIT changed(); }
    void _soruDegisti() override { Q_EMIT soruDegisti(); }
};

/**
 * A drill whose question is answered by one of its options (or, where the drill allows it, by
 * typing the right form): the answer's state (the option chosen, answered, right, make-up point)
 * beside the drill's common state.
 */
class MgSecmeliSaglayici : public MgSaglayici
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int secilenIndex READ secilenIndex NOTIFY changed)

public:
    int secilenIndex() const { return m_cevap.secilenIndex(); }
    bool cevaplandi() const override { return m_cevap.cevaplandi(); }
    bool sonDogru() const override { return m_cevap.sonDogru(); }
    int sonBonus() const { return m_cevap.sonBonus(); }

protected:
    using MgSaglayici::MgSaglayici;

    void _cevabiUnut() override { m_cevap.temizle(); }

    MgSecmeliCevap m_cevap;
};
