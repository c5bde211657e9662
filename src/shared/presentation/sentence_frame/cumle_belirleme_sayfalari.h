#pragma once

#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"

#include <QtQml/qqmlregistration.h>

class CumleBelirlemeTemeli;

/**
 * The pages of the two sentence-recognition exercises (tense, sentence elements) over the frame
 * their state holders share: the work mode, the guided stage's figures, the question look and the
 * switches both settings sheets have. Each exercise adds its holder, its stage and its own settings.
 */
class CumleBelirlemeSayfalari : public CumleSayfaDenetcisi
{
    Q_OBJECT
    QML_ANONYMOUS
    /** The question look by name: "klasik", "quizGame" or "immersion". */
    Q_PROPERTY(QString gorunum READ gorunum NOTIFY changed)

public:
    QString gorunum() const;

    Q_INVOKABLE void setGorunum(const QString &ad);
    Q_INVOKABLE void setSesEfekti(bool value);
    Q_INVOKABLE void setOtomatikIlerleme(bool value);
    Q_INVOKABLE void setOtomatikSeslendirme(bool value);
    Q_INVOKABLE void setBeklemeSuresi(int saniye);

protected:
    using CumleSayfaDenetcisi::CumleSayfaDenetcisi;

    /** The exercise's state holder; none before it is set. */
    virtual CumleBelirlemeTemeli *_temel() const = 0;

    QObject *_holder() const override;
    CalismaModu _mod() const override;
    void _modSec(CalismaModu mod) override;
    std::optional<int> _aktifAsama() const override;
    double _mastery() const override;
    int _gecis() const override;
};
