#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class KelimeListesiProvider;
class LocaleProvider;

/**
 * The word-list chooser: the lists of the app-wide list state in the content language, filtered
 * by category and search text, with the learner's progress in both exercises, and the way into
 * either exercise with a chosen list. The lists are loaded when the screen opens, when the content
 * language changes, on a pull and when an exercise opened from here closes.
 */
class ListeSecimController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** "loading", "bos" (no lists), "filtreBos" (none passes the filter) or "liste". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    /** The shown lists: maps with id, ad, aciklama, kelimeSayisi, kategori (title, may be empty), cumle, anlam, cumleYuzde, anlamYuzde. */
    Q_PROPERTY(QVariantList kartlar READ kartlar NOTIFY changed)
    /** The categories of the lists in order of first appearance: maps with anahtar, baslik, secili. */
    Q_PROPERTY(QVariantList kategoriler READ kategoriler NOTIFY changed)
    Q_PROPERTY(bool tumuSecili READ tumuSecili NOTIFY changed)
    Q_PROPERTY(QString aramaMetni READ aramaMetni WRITE setAramaMetni NOTIFY changed)
    /** No lists at all: the search field is not shown. */
    Q_PROPERTY(bool listeVar READ listeVar NOTIFY changed)
    /** No backend user at all (not even a guest): the log-in invitation shows. */
    Q_PROPERTY(bool girisDaveti READ girisDaveti NOTIFY changed)
    /** The progress rings show: a user who is not a guest. */
    Q_PROPERTY(bool halkalar READ halkalar NOTIFY changed)

public:
    explicit ListeSecimController(QObject *parent = nullptr);

    /** Uses \a provider instead of the application's (tests). */
    void setProvider(KelimeListesiProvider *provider);

    QString govde() const;
    QVariantList kartlar() const;
    QVariantList kategoriler() const;
    bool tumuSecili() const { return m_seciliKategori.isEmpty(); }
    QString aramaMetni() const { return m_aramaMetni; }
    void setAramaMetni(const QString &metin);
    bool listeVar() const;
    bool girisDaveti() const;
    bool halkalar() const;

    /** A progress as the ring shows it: per cent, halves away from zero. */
    static int yuzde(double oran);
    /** Whether a list with \a ad and \a aciklama passes the search text \a arama. */
    static bool aramayaUyar(const QString &ad, const QString &aciklama, const QString &arama);

    /** The screen is shown: follow the content language (the first check loads). */
    Q_INVOKABLE void acilis();
    /** The all chip (an empty key), or a category chip; the selected one again clears the choice. */
    Q_INVOKABLE void kategoriSec(const QString &anahtar);
    /** A pull: reload in the content language. */
    Q_INVOKABLE void yenile();
    /** A tap on the shown list at \a index: for a guest the sign-up sheet, else the choice of exercise. */
    Q_INVOKABLE void listeSec(int index);
    QCoro::Task<void> _listeSec(int index);
    /** Opens the list with id \a listeId in word-from-meaning (\a anlamdan) or the vocabulary exercise; reloads when it closes. */
    Q_INVOKABLE void modulAc(qint64 listeId, bool anlamdan);
    QCoro::Task<void> _modulAc(qint64 listeId, bool anlamdan);
    /** The log-in invitation's button. */
    Q_INVOKABLE void girisYap();

Q_SIGNALS:
    void changed();

private:
    void dilKontrol();
    QString icerikDili() const;

    QPointer<KelimeListesiProvider> m_provider;
    QPointer<LocaleProvider> m_locale;
    QString m_sonDil;
    QString m_aramaMetni;
    QString m_seciliKategori;
    bool m_secimSuruyor = false;
};
