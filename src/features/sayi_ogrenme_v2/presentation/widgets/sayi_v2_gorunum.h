#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QmlAppLocalizations;

/** What the number drill's views derive from a question's category, and the pad's keys. */
class SayiV2Gorunum : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString kategoriIkonu(const QString &kategori);
    /** The answer field's hint for \a kategori. */
    Q_INVOKABLE static QString ornek(QmlAppLocalizations *texts, const QString &kategori);
    /** The pad's separator key for \a kategori: ":", "." or ","; empty for numbers. */
    Q_INVOKABLE static QString ayirac(const QString &kategori);
    /** The field's text after the pad key \a tus: a digit or separator is appended, "⌫" removes the last character. */
    Q_INVOKABLE static QString tusaBas(const QString &metin, const QString &tus);
};
