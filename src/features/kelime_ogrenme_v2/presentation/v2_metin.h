#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QmlAppLocalizations;

/**
 * Texts of the vocabulary views that other areas of the catalogue own, read by key name:
 * a key the catalogue does not hold (yet) gives the view's fallback literal.
 */
class V2Metin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    /** The text of \a key in \a catalogue (L10n.t; a binding on it follows the language), else \a fallback. */
    Q_INVOKABLE static QString t(QmlAppLocalizations *catalogue, const QString &key, const QString &fallback);
};
