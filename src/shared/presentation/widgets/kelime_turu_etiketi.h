#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
class QmlAppLocalizations;

/**
 * The label of a word-type code (NOUN, VERB, ADJ, ADV, ADP, CCONJ) in \a katalog; without a catalogue,
 * or where it has no text, the English name; any other code unchanged.
 */
QString kelimeTuruEtiketi(const AppLocalizations *katalog, const QString &kod);

/**
 * The name a weak spot is shown by: for a word-type spot (\a tip "kelime_tur") the label of its
 * code, else its own label (tense and element names are German terms in every language).
 */
QString zayifNoktaEtiketi(const AppLocalizations *katalog, const QString &tip, const QString &etiket);

/** The word-type labels for the views: `KelimeTuruEtiketi.etiket(L10n.t, "NOUN")`. */
class KelimeTuruEtiketi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    /** The label of \a kod in \a catalogue (L10n.t; a binding on it follows the language). */
    Q_INVOKABLE static QString etiket(QmlAppLocalizations *catalogue, const QString &kod);
    /** The labels of \a kodlar, in their order. */
    Q_INVOKABLE static QStringList etiketler(QmlAppLocalizations *catalogue, const QStringList &kodlar);
    /** The labels of \a kodlar as one list in the catalogue's language ("isim, fiil"; "اسم، فعل"). */
    Q_INVOKABLE static QString liste(QmlAppLocalizations *catalogue, const QStringList &kodlar);
};
