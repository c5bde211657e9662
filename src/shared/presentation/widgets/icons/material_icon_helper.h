#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

/** Material icons by name, over the table of the Debian Material icon font. */
class MaterialIconHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /** The font family the codes belong to. */
    static QString fontFamily() { return QStringLiteral("Material Icons"); }
    /** The code of the list icon, the answer for names that are not in the table. */
    static constexpr char32_t kListCode = 0xe896;

    explicit MaterialIconHelper(QObject *parent = nullptr);

    /** The glyph code of \a name; names match exactly (case and blanks count). */
    static std::optional<char32_t> lookup(const QString &name);
    /** The glyph code of \a name, or the list icon for an empty or unknown name. */
    static char32_t resolveCode(const QString &name);
    /** How many names the table holds. */
    static int tableSize();

    /** The icon of \a name as the text to draw in the icon font; the list icon when it is unknown. */
    Q_INVOKABLE static QString resolve(const QString &name);
    /**
     * The icon a view draws for a styled name such as "volume_up_rounded": the name itself when
     * the table has it, else the filled icon without its style word (_rounded, _outlined,
     * _sharp); the font holds the filled set only. The list icon when neither is known.
     */
    Q_INVOKABLE static QString glyph(const QString &name);
};
