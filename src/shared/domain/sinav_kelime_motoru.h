#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <utility>

/**
 * The word engine of the block exam's word sections, as the exam drives it: one guided-stage
 * session after another, a chosen or a typed answer, and the score of the last one. The homework's
 * engine is the one the application lends; the exam knows it by this interface only.
 */
class SinavKelimeMotoru
{
public:
    /** A chosen option: its text and the score it earns. */
    using Cevap = std::pair<QString, int>;

    virtual ~SinavKelimeMotoru() = default;

    /** Opens a one-off session on the guided stage \a asamaId in the content language \a dil; true
        when it is ready (a failed first question too). */
    virtual QCoro::Task<bool> prufungOturumuBaslat(int asamaId, QString dil) = 0;
    /** False when the answer was not taken (none asked, or one already given). */
    virtual QCoro::Task<bool> cevapVer(Cevap secim) = 0;
    /** Scores a typed answer and hands it to cevapVer; false when nothing was taken. */
    virtual QCoro::Task<bool> yaziliCevapVer(QString metin) = 0;
    /** The score of the last answer taken. */
    virtual int puan() const = 0;
};

Q_DECLARE_INTERFACE(SinavKelimeMotoru, "quillavar.SinavKelimeMotoru")
