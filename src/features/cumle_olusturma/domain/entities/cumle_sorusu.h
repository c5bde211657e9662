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

/** An order of a sentence's tokens that is as right as the stored one. */
struct CumleSiralamasi
{
    /** The tokens' positions (KelimeToken::sira) in this order's sequence, punctuation included. */
    QList<int> dizilis;
    /** The order as it is shown (first word capitalised). */
    QString cumle;

    /**
     * Reads "dizilis" (a JSON array, or its text) and "cumle". Throws rpc_row::RowError unless the
     * order holds every position of \a tokenSayisi tokens exactly once.
     */
    static CumleSiralamasi fromMap(const QJsonObject &row, int tokenSayisi);
};

/** How a built order was scored: against the accepted order closest to it. */
struct SiralamaDegerlendirmesi
{
    int puan = 0;
    /** -1: the stored order; otherwise the index in CumleSorusu::digerSiralar. */
    int siraIndex = -1;
    /** The closest accepted order as shown to the learner. */
    QString gosterilen;
    /** The answer history's form: the stored order's words and marks joined by single blanks, another order as shown. */
    QString kelimeler;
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
    /** The other accepted orders, besides the stored one. */
    QList<CumleSiralamasi> digerSiralar;

    /** The tokens in position order, joined by _birlestir. */
    QString correctSentence() const;
    /** The tokens the learner moves: no punctuation, in position order. */
    QList<KelimeToken> karistirilabilirKelimeler() const;
    /** The first translation, or empty. */
    QString ceviri() const;
    /**
     * Scores the placed words \a verilen against the stored order and every other accepted one
     * (siralamaPuaniHesapla): the order with most words in place is the one
     * shown, the stored one first among equals; every accepted order gives the same points.
     */
    SiralamaDegerlendirmesi degerlendir(const QStringList &verilen) const;

    /** The sentence text: a blank before every token but the first, except before punctuation. */
    static QString _birlestir(const QList<KelimeToken> &tokenlar);
};

/** The score of a placed order against a right one: 10 all in place, 5 at least half, else 0. */
int siralamaPuaniHesapla(const QStringList &dogru, const QStringList &verilen);

/** The trimmed surface is one of . , ! ? : ; " ) ( - */
bool cumleNoktalamaMi(const QString &metin);
