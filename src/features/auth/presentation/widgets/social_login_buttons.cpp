/*
 * Supplies the image source for each social sign-in logo: a packaged file as it is, or for the
 * one-colour logo an inline SVG painted in the theme's tint.
 */
#include "features/auth/presentation/widgets/social_login_buttons.h"

#include <QFile>
#include <QHash>

SocialLogos::SocialLogos(QObject *parent)
    : QObject(parent)
{
}

QStringList SocialLogos::providers()
{
    return {QStringLiteral("google"), QStringLiteral("facebook"), QStringLiteral("apple")};
}

bool SocialLogos::recolors(const QString &provider)
{
    return provider == QLatin1String("apple");
}

QString SocialLogos::logoSource(const QString &provider, const QColor &tint)
{
    // An unknown provider gives an empty source, so only listed names become part of a path.
    if (!providers().contains(provider))
        return {};
    const QString path = QStringLiteral(":/assets/logo/%1.svg").arg(provider);
    if (!recolors(provider))
        return QStringLiteral("qrc") + path;
    // The untinted file is read once and kept, as the tint changes with the theme; a failed read
    // is kept too, as empty bytes.
    static QHash<QString, QByteArray> sources;
    if (!sources.contains(provider)) {
        QFile file(path);
        sources.insert(provider, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    // The monochrome logo is drawn in black; its fill becomes the tint, with the tint's alpha.
    QByteArray svg = sources.value(provider);
    // A red tint with alpha 128 gives the fill #ff0000 with an opacity of 0.502.
    const QByteArray fill = QStringLiteral(R"(fill="%1" fill-opacity="%2")")
                                .arg(tint.name(QColor::HexRgb))
                                .arg(tint.alphaF(), 0, 'f', 3)
                                .toLatin1();
    svg.replace(R"(fill="#000000")", fill);
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64());
}
