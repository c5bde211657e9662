#pragma once

#include "features/hoeren_lesen/data/models/horen_lesen_icerik.h"
#include "features/hoeren_lesen/data/services/horen_lesen_service.h"
#include "shared/domain/lernpfad_args.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <optional>

class AudioPlayer;
class BackendClient;

/**
 * The listen-or-read task of one learning-path step, for the life of its screen: reads the step's
 * progress, loads the content the backend picks for the step's category, plays its audio (a
 * listening task), takes one answer per question and, once all are answered, writes the step:
 * done after a perfect set, else the best count of right answers. A question whose answer is none
 * of its tiles (a choice without options, or whose answer matches no option) could never be
 * answered right: it is logged and left out of the task. Notifies through `changed`.
 */
class HorenLesenGorevProvider : public QObject
{
    Q_OBJECT

public:
    explicit HorenLesenGorevProvider(BackendClient *client = nullptr, QObject *parent = nullptr);
    ~HorenLesenGorevProvider() override;

    /** Reads the route argument (once, while none is stored) and loads; without one the argument is missing. */
    QCoro::Task<void> baslat(QVariant arguments);

    const std::optional<LernpfadHorenLesenArgs> &arguman() const { return m_arguman; }
    /** A listening task unless the step type is "lesen". */
    bool dinlemeMi() const;
    bool yukleniyor() const { return m_yukleniyor; }
    bool argumanEksik() const { return m_argumanEksik; }
    /** The content with its answerable questions; none while loading or when none came. */
    const std::optional<HorenLesenIcerik> &icerik() const { return m_icerik; }
    bool icerikGecerli() const { return m_icerik && m_icerik->gecerliMi(); }
    /** An audio player exists (a listening task whose audio address was accepted). */
    bool sesVar() const { return m_oynatici != nullptr; }
    bool caliyor() const { return m_caliyor; }
    bool baslangictaTamam() const { return m_baslangictaTamam; }
    int saklananSayac() const { return m_saklananSayac; }
    /** The chosen value of question \a index, none while unanswered. */
    std::optional<QString> cevap(int index) const;
    int cevapSayisi() const { return int(m_cevaplar.size()); }
    bool tumuCevaplandi() const;
    int dogruSayisi() const;
    bool gecti() const;

    /**
     * Records \a deger for question \a index unless it has an answer; after the last answer the set is
     * evaluated and written. True when that evaluation found every answer right.
     */
    QCoro::Task<bool> cevapla(int index, QString deger);
    /** Clears the answers; the content and audio stay. */
    void tekrarDene();
    /** Play from the start, or pause while playing. */
    void oynatDurdur();
    /** Pauses the audio when a player exists. */
    void durdur();

    /**
     * The questions that can be answered right, in order. Any other (a choice without options, or
     * whose answer matches none of them; a true/false answer other than "d" or "y") would hold the
     * task open for ever: it is logged as "[HorenLesen] soru atlandı" and left out.
     */
    static QList<HorenLesenSoru> cevaplanabilirSorular(const QList<HorenLesenSoru> &sorular);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> yukle();
    QCoro::Task<void> degerlendir();
    void sesHazirla();
    void oynaticiBirak();

    QPointer<BackendClient> m_client;
    HorenLesenService m_servis;
    std::optional<LernpfadHorenLesenArgs> m_arguman;
    bool m_yukleniyor = true;
    bool m_argumanEksik = false;
    std::optional<HorenLesenIcerik> m_icerik;
    AudioPlayer *m_oynatici = nullptr;
    bool m_caliyor = false;
    bool m_baslangictaTamam = false;
    int m_saklananSayac = 0;
    QMap<int, QString> m_cevaplar;
};
