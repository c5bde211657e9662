#pragma once

#include "l10n/app_localizations.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QmlAppLocalizations;

/** One entry of the grammar drills' meaning table: a meaning key and the catalogue text it reads. */
struct MgAnlamCeviri
{
    using Okuyucu = QString (AppLocalizations::*)() const;
    QString anahtar;
    Okuyucu oku;
};

/** The 79 meaning keys of the grammar drills in their fixed order, built on first use. */
const QList<MgAnlamCeviri> &mgAnlamCeviriler();

/**
 * The meaning text for \a key in \a catalogue's language; \a fallback (the item's own
 * Turkish meaning) without a catalogue, without a key, for a key outside the table, or
 * when the text is empty.
 */
QString mgAnlamCoz(const AppLocalizations *catalogue, const std::optional<QString> &key, const QString &fallback);

/** The meaning lookup for views: `MgAnlam.coz(L10n.t, key, fallback)`. */
class MgAnlam : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit MgAnlam(QObject *parent = nullptr);

    /** An undefined or null \a key counts as no key. */
    Q_INVOKABLE QString coz(QmlAppLocalizations *catalogue, const QVariant &key, const QString &fallback) const;

    /**
     * The meaning line as styled text: without a highlighted word the trimmed \a text (empty
     * when blank); with one, \a text unchanged, the word in bold in \a color, " = " and
     * \a meaning (nothing after " = " without a meaning).
     */
    Q_INVOKABLE static QString satir(const QString &text, const QVariant &highlightedWord, const QColor &color,
                                     const QVariant &meaning);
};
