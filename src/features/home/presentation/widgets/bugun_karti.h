#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class AppState;
class GunlukHedefProvider;
class IstatistikProvider;

/**
 * The today card of the home screen: today's questions against the daily goal, the line
 * that says what to do next, the fold of the daily-study band, and the confetti rule (one
 * burst when the goal turns from not yet reached to reached while the card exists).
 */
class HomepageBugunKartiDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool acik READ acik NOTIFY changed)
    Q_PROPERTY(bool ulasildi READ ulasildi NOTIFY changed)
    /** The header line. */
    Q_PROPERTY(QString metin READ metin NOTIFY changed)
    /** The line's colour: "secondary", "success" or "default". */
    Q_PROPERTY(QString renk READ renk NOTIFY changed)
    /** The header icon by name. */
    Q_PROPERTY(QString ikon READ ikon NOTIFY changed)
    /** The line asks for a daily goal (no goal yet, an active learner): it offers the way to the goal band. */
    Q_PROPERTY(bool hedefSorusu READ hedefSorusu NOTIFY changed)

public:
    using Bugun = std::function<QDate()>;

    explicit HomepageBugunKartiDurumu(QObject *parent = nullptr);
    /**
     * \a hedef: the goal state the card shows (the application's; one that has no parent is the
     * card's own and goes with it). \a bugun defaults to the local date.
     */
    HomepageBugunKartiDurumu(AppState *app, IstatistikProvider *stats, GunlukHedefProvider *hedef, QObject *parent,
                             Bugun bugun = {});
    ~HomepageBugunKartiDurumu() override;

    bool acik() const { return m_acik; }
    bool ulasildi() const { return m_ulasildi; }
    QString metin() const { return m_metin; }
    QString renk() const { return m_renk; }
    QString ikon() const { return m_ulasildi ? QStringLiteral("emoji_events") : QStringLiteral("event_available"); }
    bool konfetiGosterildi() const { return m_konfetiGosterildi; }
    bool hedefSorusu() const { return m_hedefSorusu; }

    /** Folds or unfolds the daily-study band. */
    Q_INVOKABLE void acKapa();
    /** Answers the line's question: opens the settings at the daily-goal band. */
    Q_INVOKABLE void hedefAyarla();
    /** Evaluates everything again (values, texts and the confetti rule). */
    void yenidenHesapla();

Q_SIGNALS:
    void changed();
    /** The goal was reached while the card is shown: one burst of confetti, after this frame. */
    void konfetiIste();

private:
    QCoro::Task<void> dunuOku();

    QPointer<AppState> m_app;
    QPointer<IstatistikProvider> m_stats;
    QPointer<GunlukHedefProvider> m_hedef;
    Bugun m_bugun;
    bool m_acik = false;
    std::optional<bool> m_oncekiUlasildi;
    bool m_konfetiGosterildi = false;
    bool m_ulasildi = false;
    bool m_hedefSorusu = false;
    QString m_metin;
    QString m_renk;
    /** Yesterday's questions, once read for the line of an active learner without a goal. */
    std::optional<int> m_dunSoru;
    bool m_dunOkunuyor = false;
};
