#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppState;
class KelimeOgrenmeV2Provider;

/**
 * The mode choice and the guided stage introduction of the vocabulary exercise: the
 * continue action of the mode choice and the texts of the stage introduction.
 */
class V2ModSecimState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KelimeOgrenmeV2Provider *provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(bool calisiyor READ calisiyor NOTIFY changed)
    /** The stage introduction's texts and figures (see stageGirisi()). */
    Q_PROPERTY(QVariantMap giris READ giris NOTIFY changed)

public:
    explicit V2ModSecimState(QObject *parent = nullptr);
    /** For tests: on \a app. */
    V2ModSecimState(AppState *app, QObject *parent);

    KelimeOgrenmeV2Provider *provider() const { return m_provider; }
    void setProvider(KelimeOgrenmeV2Provider *provider);
    bool calisiyor() const { return m_calisiyor; }

    /**
     * The stage introduction: asamaSatiri ("Stage n/31"), baslik, altBaslik, havuz (empty
     * when unknown), mastery (0..1), cevaplamaEtiketi, and for a pending notice: tur
     * ("girisTaramasi", "tekGecis", "cokluGecis"), bildirimBaslik, bildirimMetin, aralik.
     */
    QVariantMap giris() const;

    /** The mode choice's continue, with the mode selected at the tap. */
    Q_INVOKABLE void devam();
    QCoro::Task<void> _devam();

    /** The label of an answer-type code ("y", "m2", other: "c"). */
    Q_INVOKABLE QString cevaplamaTuruEtiketi(const QString &code) const;

Q_SIGNALS:
    void changed();
    /** The learner continues: true when the guided mode was taken and its stage is loaded. */
    void secildi(bool rehberli);

private:
    QString metin(QStringView key, const QString &fallback) const;

    QPointer<AppState> m_app;
    QPointer<KelimeOgrenmeV2Provider> m_provider;
    bool m_calisiyor = false;
};
