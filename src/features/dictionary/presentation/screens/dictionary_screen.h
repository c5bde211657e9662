#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "shared/data/models/dictionary_entry.h"

class AppState;

/**
 * The state of the dictionary screen: the query, the debounce of 300 ms after the last
 * keystroke, the results of the offline search and which body shows. Guests get the
 * members-only sheet (once while it is open) instead of a search.
 */
class DictionaryScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** "guest", "loading" (not loaded yet), "empty" (nothing searched), "searching", "none", "list". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    /** The text of the field (drives the clear button). */
    Q_PROPERTY(QString metin READ metin NOTIFY changed)
    /** The query of the shown results. */
    Q_PROPERTY(QString sorgu READ sorgu NOTIFY changed)
    /** One map per result: word (first letter in upper case), label (type badge, may be
     *  empty), html (formatted translation) and exact. */
    Q_PROPERTY(QVariantList sonuclar READ sonuclar NOTIFY changed)
    /** The screen was opened with a query: the field is not focused. */
    Q_PROPERTY(bool ilkSorguVar READ ilkSorguVar NOTIFY changed)

public:
    static constexpr int kBeklemeMs = 300;

    explicit DictionaryScreenController(QObject *parent = nullptr);
    DictionaryScreenController(AppState *app, std::function<bool()> misafir, QObject *parent);

    QString govde() const;
    QString metin() const { return m_metin; }
    QString sorgu() const { return m_sorgu; }
    QVariantList sonuclar() const;
    const QList<DictionaryEntry> &results() const { return m_results; }
    bool ilkSorguVar() const { return !m_initialQuery.trimmed().isEmpty(); }
    QString initialQuery() const { return m_initialQuery; }

    /** Reads the route's argument: a text is the initial query. */
    Q_INVOKABLE void rotaGirdisi(QObject *routeEntry);
    void setInitialQuery(const QString &query);
    /** After the first frame: searches the initial query when there is one. */
    Q_INVOKABLE void baslat();
    /** The field changed: search 300 ms after the last change. */
    Q_INVOKABLE void _onChanged(const QString &text);
    /** The clear button: empties the query and searches at once. */
    Q_INVOKABLE void temizle();
    /** Searches \a text now. */
    void _runSearch(const QString &text);

    /** The badge of a part of speech: a catalogue label, the part of speech itself, or empty. */
    static QString typeLabel(const QString &pos, const class AppLocalizations *texts);
    /**
     * The headword as German writes it: a noun with its first character in upper case, any other
     * word (a verb, an adjective, …) as it stands in the dictionary.
     */
    static QString basSozcuk(const QString &word, const QString &pos);

Q_SIGNALS:
    void changed();

private:
    bool misafirMi() const;

    QPointer<AppState> m_app;
    std::function<bool()> m_misafir;
    QString m_initialQuery;
    QString m_metin;
    QString m_sorgu;
    bool m_searching = false;
    /** Whether the words were loaded at the provider's last change (a new load searches again). */
    bool m_sozlukYuklu = false;
    /** Whether a load ran at the provider's last change (its end searches again too). */
    bool m_sozlukYukleniyor = false;
    bool m_guestSheetOpen = false;
    /** Whether the screen last showed the members-only view. */
    bool m_misafirGorunumu = false;
    QList<DictionaryEntry> m_results;
    QTimer m_debounce;
};
