#pragma once

#include "shared/domain/mg_havuz_secici.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/**
 * The four options of a declension question (adjective endings, ein-words): \a dogru and the first
 * three distinct forms of \a digerleri (without \a dogru) after shuffling them, the four again in a
 * random order; none when there are not three other distinct forms. A form that several endings
 * give counts once and does not cost the question an option.
 */
std::optional<MgSecenekler> mgCekimSecenekleri(const QString &dogru, QStringList digerleri, QRandomGenerator &random);

/**
 * The answer to a drill question of four options that may also be typed (the declension drills):
 * the option chosen, whether the question is answered and rightly, and the answer's make-up point.
 * A choice is taken while the question is unanswered and its index names an option; a typed answer
 * while the question is unanswered and the text is not blank, right when its normal form (the
 * drill's normaliser) is the right form's. The drill records a taken answer through its callback
 * (session core, recent cells), which gives the make-up point.
 */
class MgSecmeliCevap
{
public:
    /** Records a taken answer: whether it is right and the text given; returns the make-up point. */
    using Kaydet = std::function<int(bool dogru, const QString &verilen)>;
    using Normal = QString (*)(const QString &);

    int secilenIndex() const { return m_secilenIndex; }
    bool cevaplandi() const { return m_cevaplandi; }
    bool sonDogru() const { return m_sonDogru; }
    int sonBonus() const { return m_sonBonus; }

    /** Before a new question: unanswered, nothing chosen, no make-up point (the last verdict stays). */
    void temizle();
    /** The option \a index of \a secenekler, right when it is \a dogruIndex; whether it was taken. */
    bool sec(int index, const QStringList &secenekler, int dogruIndex, const Kaydet &kaydet);
    /** The typed \a text (trimmed) against \a dogruForm, both through \a normal; whether it was taken. */
    bool yaz(const QString &text, const QString &dogruForm, Normal normal, const Kaydet &kaydet);

private:
    void isle(bool dogru, const QString &verilen, int secilen, const Kaydet &kaydet);

    int m_secilenIndex = -1;
    bool m_cevaplandi = false;
    bool m_sonDogru = false;
    int m_sonBonus = 0;
};
