#pragma once

#include "core/utils/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

/** A word's inflection paradigm (`HalKat_v3_Kompakt`): every surface form with the feature maps it stands for. */
class HalKatKompakt
{
public:
    /** Feature key (c, g, n, p, t, M, v, d, P, fm) to its value, as delivered. */
    using FeatureMap = QMap<QString, OrderedJson>;
    /** Feature key to the wanted integer value. */
    using Wanted = QMap<QString, int>;
    using Form = std::pair<QString, QList<FeatureMap>>;

    /** Parses the paradigm JSON; bad or empty text gives an empty paradigm. Never fails. */
    static HalKatKompakt parse(QStringView text);

    /** The surfaces with their feature maps, in order of first appearance. */
    const QList<Form> &forms() const { return m_forms; }
    bool isEmpty() const { return m_forms.isEmpty(); }

    /** The first surface with a feature map compatible with \a wanted (predicative maps included). */
    std::optional<QString> surfaceWithWanted(const Wanted &wanted) const;
    /** The surfaces compatible with the whole signature, predicative maps passed over. */
    QStringList surfacesWithSignature(const QString &signature) const;
    /** As surfacesWithSignature once person and number are dropped from the signature. */
    QStringList surfacesInParadigm(const QString &signature) const;
    /** As surfacesWithSignature once person, number, case and gender are dropped. */
    QStringList surfacesInAdjectiveParadigm(const QString &signature) const;
    /** The signature of \a surface in a sentence whose token carries \a tags (for example CA|GM|NS). */
    std::optional<QString> signatureOf(const QString &surface, const QString &tags) const;

    // Internal steps, public so that the tests can reach them.
    void _collectForms(const OrderedJson &f);
    static bool _hasCompatible(const QList<FeatureMap> &maps, const Wanted &wanted, bool excludePredicative = false);
    static Wanted _signatureToWanted(const QString &signature);
    static Wanted _morphToHalKat(const QString &tags);
    static QString _signature(const FeatureMap &map);
    static QString _wantedSignature(const Wanted &wanted);

private:
    QStringList collectCompatible(const Wanted &wanted) const;

    QList<Form> m_forms;
};

/**
 * The paradigm signature of \a surface in the word row's `HalKat_v3_Kompakt`
 * read with the token \a tags, or empty text when the paradigm does not place it.
 */
QString findSimilarityPlace(const QJsonObject &wordRow, const QString &surface, const QString &tags);
