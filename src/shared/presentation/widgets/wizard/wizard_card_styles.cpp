/*
 * Picks icon names and a gradient colour for the wizard cards from plain inputs; no call depends
 * on an earlier one.
 */
#include "shared/presentation/widgets/wizard/wizard_card_styles.h"

WizardCardStyles::WizardCardStyles(QObject *parent) : QObject(parent) {}

QString WizardCardStyles::wordTypeIcon(const QString &code)
{
    static const QHash<QString, QString> icons{
        {QStringLiteral("NOUN"), QStringLiteral("badge")},      {QStringLiteral("VERB"), QStringLiteral("directions_run")},
        {QStringLiteral("ADJ"), QStringLiteral("palette")},     {QStringLiteral("ADV"), QStringLiteral("speed")},
        {QStringLiteral("ADP"), QStringLiteral("alt_route")},   {QStringLiteral("CCONJ"), QStringLiteral("link")}};
    return icons.value(code, QStringLiteral("label"));
}

QString WizardCardStyles::levelGroupIcon(const QVariant &group)
{
    // Tested before the conversion because a null variant of a number type converts to 0, which
    // would show the first group's icon.
    if (!group.isValid() || group.isNull())
        return {};
    bool ok = false;
    const int value = group.toInt(&ok);
    // Text converts too: "2" gives emoji_events, while text that is no number gives no icon.
    if (!ok)
        return {};
    switch (value) {
    case 0:
        return QStringLiteral("spa");
    case 1:
        return QStringLiteral("school");
    case 2:
        return QStringLiteral("emoji_events");
    default:
        return QStringLiteral("stairs");
    }
}

QString WizardCardStyles::levelChipIcon(const QString &icon, const QVariant &group)
{
    return icon.isEmpty() ? levelGroupIcon(group) : icon;
}

QColor WizardCardStyles::primaryGradientEnd(const AppTheme &theme)
{
    const QColor a = theme.scheme.primary;
    const QColor b = theme.scheme.onPrimary;
    // Linear mix per channel: from 0.2 toward 1.0 it gives 0.2 + 0.8 × 0.28 = 0.424. Alpha is
    // mixed the same way, so translucency carries over.
    const auto mix = [](float x, float y) { return x + (y - x) * 0.28f; };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}
