#pragma once

#include "shared/data/repositories/question_repository.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppState;
class KelimeOgrenmeV2Provider;

/**
 * The frame of the vocabulary set-up wizard: which of the four steps is shown, when the
 * learner may go on, the word-count badge and the line under the buttons, the layout by
 * width, and the list-mode page's summary. Every choice lives in the state holder.
 */
class V2WizardState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelimeOgrenmeV2Provider *provider READ provider CONSTANT)
    /** 0 wordLevel, 1 wordType, 2 sentenceType, 3 settings. */
    Q_PROPERTY(int adim READ adim NOTIFY changed)
    /** "wordLevel", "wordType", "sentenceType" or "settings". */
    Q_PROPERTY(QString adimAdi READ adimAdi NOTIFY changed)
    Q_PROPERTY(bool listeModu READ listeModu NOTIFY changed)
    Q_PROPERTY(bool ileriAcik READ ileriAcik NOTIFY changed)
    /** The line under the buttons while the primary button is disabled; empty otherwise. */
    Q_PROPERTY(QString engelMetni READ engelMetni NOTIFY changed)
    Q_PROPERTY(bool rozetYukleniyor READ rozetYukleniyor NOTIFY changed)
    Q_PROPERTY(QString rozetMetni READ rozetMetni NOTIFY changed)
    Q_PROPERTY(bool rozetAcik READ rozetAcik NOTIFY changed)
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
    int adim() const { return m_adim; }
    QString adimAdi() const;
    bool listeModu() const;
    bool ileriAcik() const;
    QString engelMetni() const;
    bool rozetYukleniyor() const;
    QString rozetMetni() const;
    bool rozetAcik() const;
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
    Q_INVOKABLE void geri();
    /** The primary button: the next step, or the end of the wizard. */
    Q_INVOKABLE void birincil();
    QCoro::Task<void> _loadAllCounts();

Q_SIGNALS:
    void changed();
    /** The wizard is complete: the questions start. */
    void tamamlandi();

private:
    QString metin(QStringView key, const QString &fallback) const;

    QPointer<AppState> m_app;
    QPointer<KelimeOgrenmeV2Provider> m_provider;
    QuestionService m_questionService;
    int m_adim = wordLevel;
    bool m_disposed = false;
};
