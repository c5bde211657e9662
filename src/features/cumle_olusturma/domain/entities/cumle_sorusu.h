#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * One token of a sentence to build. Tokens have no equality of their own: two
 * tokens with the same text are different tokens; copies of one token are the
 * same token (ayni()).
 */
struct KelimeToken
{
    /** The surface exactly as delivered (not trimmed). */
    QString metin;
    /** The index of the token's array in the sentence's token list: its correct position. */
    int sira = 0;
    /** The trimmed surface is a punctuation mark. */
    bool noktalama = false;
    /** Who this token is; given when the token is made. */
    quint64 kimlik = 0;

    static KelimeToken yeni(QString metin, int sira, bool noktalama);
    bool ayni(const KelimeToken &other) const { return kimlik == other.kimlik; }
};

/** One translation of a sentence, best first. */
struct CumleCevirisi
{
    QString translate;

    /** Reads "translate" (null: empty); "skor" and "kalite" must be numbers or null. Throws rpc_row::RowError. */
    static CumleCevirisi fromMap(const QJsonObject &row);
};

/** One question of sentence building. */
struct CumleSorusu
{
    qint64 id = 0;
    QString almancaCumle;
    /** All tokens, sorted by position. */
    QList<KelimeToken> tokenlar;
    QList<CumleCevirisi> ceviriler;
    QString duzey;
    QString struktur;

    /** The tokens in position order, joined by _birlestir. */
    QString correctSentence() const;
    /** The tokens the learner moves: no punctuation, in position order. */
    QList<KelimeToken> karistirilabilirKelimeler() const;
    /** The first translation, or empty. */
    QString ceviri() const;

    /** The sentence text: a blank before every token but the first, except before punctuation. */
    static QString _birlestir(const QList<KelimeToken> &tokenlar);
};

/** The trimmed surface is one of . , ! ? : ; " ) ( - */
bool cumleNoktalamaMi(const QString &metin);
