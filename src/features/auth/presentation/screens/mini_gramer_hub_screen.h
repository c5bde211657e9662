#pragma once

#include "shared/domain/mini_gramer_hizli_args.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppLocalizations;
class AppState;

/** One card of the mini-grammar hub: its texts and what it opens. */
struct MiniGramerKarti
{
    QString baslik;
    QString altBaslik;
    /** The drill's route; empty for the vocabulary exercise's modal-verb mode. */
    QString rota;
    std::optional<MiniGramerHizliArgs> args;
};

/**
 * The mini-grammar hub ("/mini_gramer_hub"): the 22 cards that start every grammar drill, the
 * auxiliary-verb drill freely (its group and verb choice) and on one verb and tense, the others on
 * one tense or degree, and the vocabulary exercise in its modal-verb mode. Holds
 * nothing: the cards are built again on every read. A drill whose route the application
 * does not have shows as unavailable and is not pushed.
 */
class MiniGramerHubController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The cards in order: baslik, altBaslik, kullanilabilir. */
    Q_PROPERTY(QVariantList kartlar READ kartlar NOTIFY changed)

public:
    explicit MiniGramerHubController(QObject *parent = nullptr);
    MiniGramerHubController(AppState *app, QObject *parent);

    QVariantList kartlar() const;
    /** Opens the drill of card \a index (0-based); one not built yet shows the coming-soon message. */
    Q_INVOKABLE void kartAc(int index);
    /** The grid's columns for the width \a w: 4 above 900, 3 above 600, else 2. */
    Q_INVOKABLE static int sutunSayisi(double w);

    /** The 22 cards with the texts of \a t (null: the fallbacks). */
    static QList<MiniGramerKarti> kartListesi(const AppLocalizations *t);
    /** "ich bin · du bist" for a verb of the built-in table and a tense; the bare infinitive otherwise. */
    static QString mg1Ornek(const QString &fiil, const QString &zaman);

Q_SIGNALS:
    void changed();

private:
    bool kullanilabilir(const MiniGramerKarti &kart) const;

    QPointer<AppState> m_app;
};
