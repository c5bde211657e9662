#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/** The providers of the social sign-in buttons and their packaged logos. */
class SocialLogos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The providers, in the order of the buttons: google, facebook, apple. */
    Q_PROPERTY(QStringList providers READ providers CONSTANT)

public:
    explicit SocialLogos(QObject *parent = nullptr);

    static QStringList providers();
    /** Whether the provider's logo is painted in one colour given by the theme (Apple's). */
    static bool recolors(const QString &provider);
    /** The image source of \a provider's logo; a recoloured logo is painted in \a tint. */
    static QString logoSource(const QString &provider, const QColor &tint);
    Q_INVOKABLE QString logo(const QString &provider, const QColor &tint) const { return logoSource(provider, tint); }
};
