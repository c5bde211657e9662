#pragma once

#include "core/theme/app_theme.h"
#include "shared/domain/kelime_secim_nedeni.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class QmlAppLocalizations;

/** What the smart selection panel shows of one reason. */
struct AkilliSecimNedenBilgisi
{
    QString emoji;
    /** Name on the card and in the badge ("YENİ", "NEW", ...). */
    QString label;
    /** Line of the card; empty for `gelisim`, which has no card. */
    QString description;
    /** Sentence of the current-question badge. */
    QString sentence;
    QColor color;
};

/** The texts (catalogue, or the Turkish literals without one) and colour of \a neden. */
AkilliSecimNedenBilgisi akilliSecimNedenBilgisi(KelimeSecimNedeni neden, const AppLocalizations *catalogue,
                                                const AppTheme &theme);

/** The smart selection panel's texts and colours for its QML. */
class AkilliSecim : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AkilliSecim(QObject *parent = nullptr);

    /** The reasons with a card, in the panel's order. */
    Q_INVOKABLE static QStringList cardReasons();
    /** {emoji, label, description, sentence, color} of the reason named \a neden. */
    Q_INVOKABLE static QVariantMap info(QmlAppLocalizations *catalogue, const QString &neden, const AppTheme &theme);
};
