#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;
class QJsonValue;

/** One question of the word-writing game, from one backend row. */
struct KelimeSorusu
{
    QString id;
    QString almanca;        ///< as delivered, not trimmed
    QString kelimeTuru;     ///< "NOUN" when the row had none
    QString artikel;        ///< may be empty
    QString ceviri;         ///< as delivered

    /** The expected answer: the article, a blank and the word when there is an article; else the word. */
    QString dogruCevap() const { return artikel.isEmpty() ? almanca : artikel + u' ' + almanca; }
    /**
     * Whether the question card shows the article (a noun with one): the learner then need not
     * type it, and the word alone is a whole answer.
     */
    bool artikelGosterilir() const { return kelimeTuru == u"NOUN" && !artikel.isEmpty(); }
};

/**
 * The words of the word-writing game, read through the backend procedure kelimeyazma_soru_getir.
 * Holds only the backend client, which it does not own.
 */
class KelimeYazmaRepository
{
public:
    explicit KelimeYazmaRepository(BackendClient *client);
    virtual ~KelimeYazmaRepository();

    /**
     * At most \a n questions of the level and word type with their translation in \a dil; rows
     * without a translation or a German word are skipped. Failures are logged and reach the caller.
     */
    virtual QCoro::Task<QList<KelimeSorusu>> getKelimeler(QString dil, QString kelimeTuru, QString seviye, int n);

    /** The questions of a procedure answer, at most \a n; throws on an answer that is not a list of rows. */
    static QList<KelimeSorusu> satirlariOku(const QJsonValue &cevap, int n);

private:
    QPointer<BackendClient> m_client;
};
