/*
 * Supplies light and dark palettes for four named colour sets and blends one set into another of
 * its kind. Three sets have fixed members and share lerpMembers(), driven by arrays of member
 * pointers; WordTypeColors holds a list and blends by position. Each set has two lerp overloads:
 * the QVariant one checks the type in lerpVariant() and then hands over to the typed one, which
 * does the blending.
 */
#include "core/theme/theme_extensions.h"

#include "core/theme/color_scheme.h"

#include <array>

namespace {

// Reads the value as 0xAARRGGBB. The QColor constructor that takes a QRgb ignores alpha, so
// fromRgba is what keeps the translucent entries below translucent.
QColor extArgb(QRgb value)
{
    return QColor::fromRgba(value);
}

// Walks an array of pointers to members, so one loop serves sets with different fields. The result
// starts as a copy of a, and only the listed members are replaced.
template<typename T, std::size_t N>
T lerpMembers(const T &a, const T &b, double t, const std::array<QColor T::*, N> &members)
{
    T r = a;
    for (QColor T::*m : members)
        r.*m = lerpColor(a.*m, b.*m, t);
    return r;
}

/** The type-erased form: anything but a set of the same kind leaves \a self unchanged. */
template<typename T>
QVariant lerpVariant(const T &self, const QVariant &other, double t)
{
    // The type is compared first because value<T>() on an unsuitable variant can give a
    // default-constructed set, whose colours are invalid. An empty variant fails this test too.
    if (other.metaType() != QMetaType::fromType<T>())
        return QVariant::fromValue(self);
    // The explicit optional selects the typed lerp overload instead of coming back to the QVariant
    // one.
    return QVariant::fromValue(self.lerp(std::optional<T>(other.value<T>()), t));
}

// These arrays decide what takes part in a blend. A colour added to a class but not to its array
// would stay at the starting set's value for the whole fade.
constexpr std::array kGrammarMembers{&GrammarThemeColors::subject, &GrammarThemeColors::verb,
                                     &GrammarThemeColors::object, &GrammarThemeColors::dative,
                                     &GrammarThemeColors::other};
constexpr std::array kSemanticMembers{
    &AppSemanticColors::success, &AppSemanticColors::successBackground, &AppSemanticColors::error,
    &AppSemanticColors::errorBackground, &AppSemanticColors::warning,
    &AppSemanticColors::warningBackground, &AppSemanticColors::info,
    &AppSemanticColors::infoBackground, &AppSemanticColors::purple,
    &AppSemanticColors::purpleBackground};
constexpr std::array kArtikelMembers{&ArtikelColors::der, &ArtikelColors::die, &ArtikelColors::das};

} // namespace

// ---- GrammarThemeColors -------------------------------------------------------

GrammarThemeColors GrammarThemeColors::light()
{
    // The values fill the members by position, so their order must match the declaration: subject,
    // verb, object, dative, other.
    return {extArgb(0xFF2196F3), extArgb(0xFFF44336), extArgb(0xFF4CAF50), extArgb(0xFF795548),
            extArgb(0xFF212121)};
}

GrammarThemeColors GrammarThemeColors::dark()
{
    // The last value is white at alpha 0xB3, 179 of 255 or about 70 percent, so it takes on some
    // of what lies behind it.
    return {extArgb(0xFF64B5F6), extArgb(0xFFE57373), extArgb(0xFF81C784), extArgb(0xFFBCAAA4),
            extArgb(0xB3FFFFFF)};
}

GrammarThemeColors::Role GrammarThemeColors::roleForCode(const QString &code)
{
    // Codes are compared exactly and with case, so "SB" or an empty code ends as Other.
    if (code == u"sb")
        return Role::Subject;
    if (code == u"fi")
        return Role::Verb;
    if (code == u"oa" || code == u"og")
        return Role::Object;
    if (code == u"od" || code == u"da" || code == u"op")
        return Role::Dative;
    return Role::Other;
}

QColor GrammarThemeColors::colorForCode(const QString &code) const
{
    switch (roleForCode(code)) {
    case Role::Subject:
        return subject;
    case Role::Verb:
        return verb;
    case Role::Object:
        return object;
    case Role::Dative:
        return dative;
    // Leaving the switch without a default lets the compiler warn when a new Role has no case.
    case Role::Other:
        break;
    }
    return other;
}

GrammarThemeColors GrammarThemeColors::lerp(const std::optional<GrammarThemeColors> &o,
                                            double t) const
{
    return o ? lerpMembers(*this, *o, t, kGrammarMembers) : *this;
}

QVariant GrammarThemeColors::lerp(const QVariant &other, double t) const
{
    return lerpVariant(*this, other, t);
}

// ---- AppSemanticColors --------------------------------------------------------

AppSemanticColors AppSemanticColors::light()
{
    // Each solid colour is followed by its tint at alpha 0x1A, 26 of 255 or about 10 percent. The
    // tints have RGB values of their own and are not the solid colour thinned.
    return {extArgb(0xFF2E7D32), extArgb(0x1A4CAF50), extArgb(0xFFC62828), extArgb(0x1AF44336),
            extArgb(0xFFEF6C00), extArgb(0x1AFF9800), extArgb(0xFF1565C0), extArgb(0x1A2196F3),
            extArgb(0xFF7B1FA2), extArgb(0x1A9C27B0)};
}

AppSemanticColors AppSemanticColors::dark()
{
    // Here each tint does repeat the RGB of the colour before it, at alpha 0x33, which is 51 of
    // 255 or 20 percent.
    return {extArgb(0xFF81C784), extArgb(0x3381C784), extArgb(0xFFEF9A9A), extArgb(0x33EF9A9A),
            extArgb(0xFFFFB74D), extArgb(0x33FFB74D), extArgb(0xFF64B5F6), extArgb(0x3364B5F6),
            extArgb(0xFFCE93D8), extArgb(0x33CE93D8)};
}

AppSemanticColors AppSemanticColors::lerp(const std::optional<AppSemanticColors> &o, double t) const
{
    return o ? lerpMembers(*this, *o, t, kSemanticMembers) : *this;
}

QVariant AppSemanticColors::lerp(const QVariant &other, double t) const
{
    return lerpVariant(*this, other, t);
}

// ---- ArtikelColors ------------------------------------------------------------

ArtikelColors ArtikelColors::light()
{
    return {extArgb(0xFF2196F3), extArgb(0xFFE91E63), extArgb(0xFF4CAF50)};
}

ArtikelColors ArtikelColors::dark()
{
    return {extArgb(0xFF64B5F6), extArgb(0xFFF06292), extArgb(0xFF81C784)};
}

QMap<QString, QColor> ArtikelColors::asMap() const
{
    // QMap orders by key, so iteration gives Das, Der, Die whatever order is written here.
    return {{QStringLiteral("Der"), der},
            {QStringLiteral("Die"), die},
            {QStringLiteral("Das"), das}};
}

QVariantMap ArtikelColors::asVariantMap() const
{
    QVariantMap map;
    const auto colors = asMap();
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

ArtikelColors ArtikelColors::lerp(const std::optional<ArtikelColors> &o, double t) const
{
    return o ? lerpMembers(*this, *o, t, kArtikelMembers) : *this;
}

QVariant ArtikelColors::lerp(const QVariant &other, double t) const
{
    return lerpVariant(*this, other, t);
}

// ---- WordTypeColors -----------------------------------------------------------

WordTypeColors WordTypeColors::light()
{
    // The inner braces build the list, so its length of six is set by this data and not by the
    // type.
    return {{extArgb(0xFF3B82F6), extArgb(0xFF22C55E), extArgb(0xFFEAB308), extArgb(0xFFF97316),
             extArgb(0xFF8B5CF6), extArgb(0xFFEF4444)}};
}

WordTypeColors WordTypeColors::dark()
{
    return {{extArgb(0xFF60A5FA), extArgb(0xFF4ADE80), extArgb(0xFFFACC15), extArgb(0xFFFB923C),
             extArgb(0xFFA78BFA), extArgb(0xFFF87171)}};
}

QVariantList WordTypeColors::colorList() const
{
    QVariantList list;
    for (const QColor &c : colors)
        list.append(c);
    return list;
}

WordTypeColors WordTypeColors::lerp(const std::optional<WordTypeColors> &o, double t) const
{
    if (!o)
        return *this;
    // The result keeps this set's length: blending six colours towards four changes positions 0 to
    // 3 and leaves 4 and 5, while extra colours in a longer other set are ignored.
    WordTypeColors r = *this;
    // Positions the other set lacks keep their own colour.
    for (qsizetype i = 0; i < r.colors.size() && i < o->colors.size(); ++i)
        r.colors[i] = lerpColor(colors[i], o->colors[i], t);
    return r;
}

QVariant WordTypeColors::lerp(const QVariant &other, double t) const
{
    return lerpVariant(*this, other, t);
}
