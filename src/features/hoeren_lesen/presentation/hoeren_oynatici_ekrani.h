#pragma once

#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QElapsedTimer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AppLocalizations;
class AppState;
class AudioPlayer;

/**
 * The listening player ("HoerenOynaticiScreen.qml") of the open content of the listening state
 * holder: its own audio player for the audio address current when it was made, loaded paused;
 * play/pause, seek, ±10 s, the speed cycle and slider; the position written every 5 s while
 * playing, at each pause (as completed within 1.5 s of the end) and when the screen goes; the end
 * of the audio recorded as completed, after which the play button offers play again; the
 * subtitles following the cue under the playhead, as a list or one cue at a time; the text and
 * translation tabs; the settings; the way to the quiz. At most one player plays in the
 * application: opening another content runs this player's close hook.
 */
class HoerenOynaticiController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** "yukleniyor", "bos" or "icerik". */
    Q_PROPERTY(QString durum READ durum NOTIFY changed)
    Q_PROPERTY(QString bosMetni READ bosMetni NOTIFY changed)
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    Q_PROPERTY(QString cefr READ cefr NOTIFY changed)
    /** 0 listen, 1 text, 2 translation. */
    Q_PROPERTY(int sekme READ sekme WRITE setSekme NOTIFY changed)
    Q_PROPERTY(bool oynaticiVar READ oynaticiVar NOTIFY changed)
    /** The listen tab's text without a player: the audio failed, or the content has none; empty while loading. */
    Q_PROPERTY(QString dinleMesaji READ dinleMesaji NOTIFY changed)
    Q_PROPERTY(bool caliyor READ caliyor NOTIFY changed)
    Q_PROPERTY(double konum READ konum NOTIFY konumChanged)
    Q_PROPERTY(double sure READ sure NOTIFY changed)
    Q_PROPERTY(QString konumEtiketi READ konumEtiketi NOTIFY konumChanged)
    Q_PROPERTY(QString sureEtiketi READ sureEtiketi NOTIFY changed)
    Q_PROPERTY(double sliderDeger READ sliderDeger NOTIFY konumChanged)
    Q_PROPERTY(double sliderMax READ sliderMax NOTIFY changed)
    /** {s, e, text} of every cue. */
    Q_PROPERTY(QVariantList cueler READ cueler NOTIFY cuelerChanged)
    Q_PROPERTY(int aktifIndex READ aktifIndex NOTIFY konumChanged)
    Q_PROPERTY(QString tekCueMetni READ tekCueMetni NOTIFY konumChanged)
    Q_PROPERTY(bool altyaziListeModu READ altyaziListeModu NOTIFY changed)
    Q_PROPERTY(double hiz READ hiz NOTIFY changed)
    Q_PROPERTY(QString hizEtiketi READ hizEtiketi NOTIFY changed)
    Q_PROPERTY(bool renkliMetin READ renkliMetin NOTIFY changed)
    Q_PROPERTY(bool kelimeAnlamIpucu READ kelimeAnlamIpucu NOTIFY changed)
    /** The text tab's paragraphs (the analysed view's model). */
    Q_PROPERTY(QVariantList paragraflar READ paragraflar NOTIFY metinChanged)
    Q_PROPERTY(QStringList ceviriParagraflari READ ceviriParagraflari NOTIFY metinChanged)
    Q_PROPERTY(bool ceviriYukleniyor READ ceviriYukleniyor NOTIFY changed)
    Q_PROPERTY(int soruSayisi READ soruSayisi NOTIFY changed)
    Q_PROPERTY(QString quizMetni READ quizMetni NOTIFY changed)

public:
    explicit HoerenOynaticiController(QObject *parent = nullptr);
    /** The screen goes: the position is written once, the hook released and the audio stopped. */
    ~HoerenOynaticiController() override;

    /** For tests: the state holder (null: the application's). Before baslat(). */
    void setProvider(HoerenCalismaProvider *provider);
    /** For tests: the position writer's period (5 s). */
    void setKayitAraligi(int ms) { m_kayitAraligi = ms; }
    AudioPlayer *oynatici() const { return m_oynatici.get(); }

    QString durum() const;
    QString bosMetni() const;
    QString baslik() const;
    QString cefr() const;
    int sekme() const { return m_sekme; }
    void setSekme(int sekme);
    bool oynaticiVar() const { return m_oynatici != nullptr; }
    QString dinleMesaji() const;
    bool caliyor() const { return m_caliyor; }
    double konum() const { return m_konum; }
    double sure() const { return m_sure; }
    QString konumEtiketi() const;
    QString sureEtiketi() const;
    double sliderDeger() const;
    double sliderMax() const;
    QVariantList cueler() const { return m_cueler; }
    int aktifIndex() const;
    QString tekCueMetni() const;
    bool altyaziListeModu() const;
    double hiz() const;
    QString hizEtiketi() const;
    bool renkliMetin() const;
    bool kelimeAnlamIpucu() const;
    QVariantList paragraflar() const;
    QStringList ceviriParagraflari() const;
    bool ceviriYukleniyor() const;
    int soruSayisi() const;
    QString quizMetni() const;

    /** Loads the audio (at once when the screen is made). */
    Q_INVOKABLE void baslat();
    QCoro::Task<void> sesiKur();
    Q_INVOKABLE void oynatDuraklat();
    Q_INVOKABLE void seek(double saniye);
    Q_INVOKABLE void geriSar();
    Q_INVOKABLE void ileriSar();
    Q_INVOKABLE void hizDongusu();
    Q_INVOKABLE void hiziUygula(double hiz);
    Q_INVOKABLE void altyaziModuDegistir();
    Q_INVOKABLE void altyaziListeModuAyarla(bool deger);
    Q_INVOKABLE void renkliMetinAyarla(bool deger);
    Q_INVOKABLE void anlamIpucuAyarla(bool deger);
    /** A row of the cue list: its cue from its start. */
    Q_INVOKABLE void cueSec(int index);
    /** The single-cue view: "←", a tap on the text, "→". */
    Q_INVOKABLE void cueOnceki();
    Q_INVOKABLE void cueBasi();
    Q_INVOKABLE void cueSonraki();
    /** The translation tab is shown without a translation: ask for it in the content language (never German). */
    Q_INVOKABLE void ceviriIste();
    Q_INVOKABLE void ayarlarAc();
    Q_INVOKABLE void quizAc();
    Q_INVOKABLE void kelimeAc(const QString &kelime, const QString &pos);

    /** The close hook: the writer and the position events stop, the audio is stopped and released. */
    QCoro::Task<void> oynaticiyiKapat();

Q_SIGNALS:
    void changed();
    void konumChanged();
    void cuelerChanged();
    void metinChanged();

private:
    const AppLocalizations *t() const;
    const HoerenCue *tekCue() const;
    void saglayiciDegisti();
    void konumAyarla(double saniye);
    void sonaErdi();
    void kapat();

    QPointer<AppState> m_app;
    QPointer<HoerenCalismaProvider> m_provider;
    QMetaObject::Connection m_baglanti;
    std::unique_ptr<AudioPlayer> m_oynatici;
    QList<QMetaObject::Connection> m_oynaticiBaglantilari;
    QTimer m_kayitZamanlayici;
    int m_kayitAraligi = 5000;
    HoerenCalismaProvider::OynaticiKancasi m_kanca;
    bool m_baslatildi = false;
    bool m_sesHatasi = false;
    /** The failure was the sound output's, not the recording's (it loaded or would have). */
    bool m_sesCikisiYok = false;
    bool m_sesYok = false;
    bool m_caliyor = false;
    bool m_kapandi = false;
    double m_konum = 0.0;
    /** The last seek's target (seconds; below 0: none pending) and when it was asked for. */
    double m_seekHedefi = -1.0;
    QElapsedTimer m_seekZamani;
    double m_sure = 0.0;
    int m_sekme = 0;
    QVariantList m_cueler;
    std::optional<int> m_cueBaslikId;
};
