#pragma once

#include "shared/data/repositories/question_repository.h"
#include "shared/presentation/widgets/wizard/wizard_adimlari.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppState;
class KelimeOgrenmeV2Provider;

/**
 * The vocabulary set-up wizard: its four steps (one page in list mode) on the shared wizard
 * steps, when the learner may go on, the word-count badge and the line under the buttons, the
 * layout by width, and the list-mode page's summary. Every choice lives in the state holder.
 */
class V2WizardState : public WizardAdimlari
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelimeOgrenmeV2Provider *provider READ provider CONSTANT)
    /** "wordLevel", "wordType", "sentenceType" or "settings" (adim: 0 to 3). */
    Q_PROPERTY(QString adimAdi READ adimAdi NOTIFY changed)
    Q_PROPERTY(bool listeModu READ listeModu NOTIFY changed)
    /** The line under the buttons while the primary button is disabled; empty otherwise (ipucu). */
    Q_PROPERTY(QString engelMetni READ engelMetni NOTIFY changed)
    Q_PROPERTY(bool rozetYukleniyor READ rozetYukleniyor NOTIFY changed)
    Q_PROPERTY(QString rozetMetni READ rozetMetni NOTIFY changed)
    Q_PROPERTY(bool rozetAcik READ rozetAcik NOTIFY changed)
    /** The word counts could not be loaded: the badge says so and offers a retry (sayimlariYenidenDene). */
    Q_PROPERTY(bool sayimHatasi READ sayimHatasi NOTIFY changed)
    Q_PROPERTY(QString listeAdi READ listeAdi NOTIFY changed)
    Q_PROPERTY(QString listeAciklama READ listeAciklama NOTIFY changed)
    Q_PROPERTY(int listeKelimeSayisi READ listeKelimeSayisi NOTIFY changed)
    Q_PROPERTY(int listeIlerleme READ listeIlerleme NOTIFY changed)
    Q_PROPERTY(QString listeOnizleme READ listeOnizleme NOTIFY changed)
    Q_PROPERTY(QString ozetSeviye READ ozetSeviye NOTIFY changed)
    Q_PROPERTY(QString ozetTur READ ozetTur NOTIFY changed)
    Q_PROPERTY(QString ozetCumleTuru READ ozetCumleTuru NOTIFY changed)
    Q_PROPERTY(QString ozetCevaplama READ ozetCevaplama NOTIFY changed)
    Q_PROPERTY(int ozetKelimeSayisi READ ozetKelimeSayisi NOTIFY changed)

public:
    enum Adim { wordLevel, wordType, sentenceType, settings };
    Q_ENUM(Adim)

    explicit V2WizardState(QObject *parent = nullptr);
    /** For tests: on \a app and \a provider, counting words through \a client. */
    V2WizardState(AppState *app, KelimeOgrenmeV2Provider *provider, BackendClient *client, QObject *parent);

    KelimeOgrenmeV2Provider *provider() const { return m_provider; }
    QString adimAdi() const;
    bool listeModu() const;
    QString engelMetni() const { return ipucu(); }
    /** Four steps; list mode has one page. */
    int adimSayisi() const override;
    bool rozetYukleniyor() const;
    QString rozetMetni() const;
    bool rozetAcik() const;
    bool sayimHatasi() const { return m_sayimHatasi; }
    QString listeAdi() const;
    QString listeAciklama() const;
    int listeKelimeSayisi() const;
    /** Answered share of the list in per cent, rounded; 0 when either number is below 1. */
    int listeIlerleme() const;
    QString listeOnizleme() const;
    QString ozetSeviye() const;
    QString ozetTur() const;
    QString ozetCumleTuru() const;
    QString ozetCevaplama() const;
    int ozetKelimeSayisi() const;

    /** "desktop" from 1024, "landscape" from 600, else "portrait". */
    Q_INVOKABLE static QString yerlesim(double width);
    /** The label of a word-type code, by the catalogue; another code as it is. */
    Q_INVOKABLE QString turEtiketi(const QString &code) const;
    /** The label and the description of a preset name. */
    Q_INVOKABLE QString presetEtiketi(const QString &preset) const;
    Q_INVOKABLE QString presetAciklamasi(const QString &preset) const;

    /** After the first frame: the word counts (not in list mode, once per run). */
    Q_INVOKABLE void basla();
    /** After a failed load: the word counts once more. */
    Q_INVOKABLE void sayimlariYenidenDene();
    /** The primary button: the next step, or the end of the wizard (ileri). */
    Q_INVOKABLE void birincil() { ileri(); }
    QCoro::Task<void> _loadAllCounts();

Q_SIGNALS:
    /** The wizard is complete: the questions start (baslat). */
    void tamamlandi();

protected:
    bool _canNext() const override;
    QString _engelMetni() const override;
    bool _rozetEngeliSoyler() const override;

private:
    QString metin(QStringView key, const QString &fallback) const;

    QPointer<AppState> m_app;
    QPointer<KelimeOgrenmeV2Provider> m_provider;
    QuestionService m_questionService;
    bool m_disposed = false;
    bool m_sayimHatasi = false;
    bool m_sayimSuruyor = false;
};
