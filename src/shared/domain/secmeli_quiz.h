#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/** One question of a card quiz: its kind, the question, the values of its answer cards and the right value. */
struct SecmeliSoru
{
    QString tur;        ///< the kind the result counts it under
    QString frage;
    QStringList degerler; ///< one answer card per value, in order
    QString dogruDeger; ///< the value a right answer submits (compared exactly)
    QString erklaerung;
};

/**
 * A quiz of answer cards, one question at a time, without I/O: the question list is fixed when
 * the quiz is built; a tap answers the current question once (a second tap changes nothing),
 * continue moves to the next question or ends the quiz after the last one. Keeps the right count
 * overall and by kind, and every answer in answer order. The listening and the reading quizzes
 * are this with their own questions and kinds.
 */
class SecmeliQuizOturumu
{
public:
    struct Cevap
    {
        int soruIndex = 0;
        bool dogru = false;
    };

    explicit SecmeliQuizOturumu(QList<SecmeliSoru> sorular);

    int soruSayisi() const { return int(m_sorular.size()); }
    int index() const { return m_index; }
    bool cevaplandi() const { return m_cevaplandi; }
    bool bitti() const { return m_bitti; }
    int dogruSayisi() const { return m_dogru; }
    /** Right answers of kind \a tur. */
    int dogruSayisi(const QString &tur) const { return m_turDogru.value(tur); }
    /** Questions of kind \a tur in the quiz. */
    int toplam(const QString &tur) const;
    std::optional<QString> secilen() const { return m_secilen; }
    const QList<Cevap> &cevaplar() const { return m_cevaplar; }
    const QList<SecmeliSoru> &sorular() const { return m_sorular; }
    /** The current question; null once the quiz has ended or when it has none. */
    const SecmeliSoru *soru() const;
    /** The current question's card values. */
    QStringList degerler() const;
    /** After an answer: "dogru" for the right card, "yanlis" for a wrong chosen one, else empty. */
    QString kartDurumu(const QString &deger) const;

    /** Answers the current question; none when it is already answered. Gives whether it was right. */
    std::optional<bool> cevapla(const QString &deger);
    /** Next question, or the end after the last one; true when the quiz just ended. */
    bool devam();

private:
    QList<SecmeliSoru> m_sorular;
    int m_index = 0;
    bool m_cevaplandi = false;
    bool m_bitti = false;
    int m_dogru = 0;
    QHash<QString, int> m_turDogru;
    std::optional<QString> m_secilen;
    QList<Cevap> m_cevaplar;
};
