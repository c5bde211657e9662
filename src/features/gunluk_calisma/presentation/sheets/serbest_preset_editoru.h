#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;
class GunlukCalismaProvider;
class PopupRequest;

/** The custom-preset editor: which modules of the pool are ticked, with a question target each. */
class SerbestPresetEditoruDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor's opener")
    /** One row per pool module: {rota, ad, secili, hedef, mevcut}. */
    Q_PROPERTY(QVariantList satirlar READ satirlar NOTIFY changed)
    Q_PROPERTY(QVariantList hedefSecenekleri READ hedefSecenekleri CONSTANT)
    Q_PROPERTY(int toplam READ toplam NOTIFY changed)
    Q_PROPERTY(bool kaydedilebilir READ kaydedilebilir NOTIFY changed)
    Q_PROPERTY(PopupRequest *request READ request WRITE setRequest NOTIFY changed)

public:
    static constexpr int kVarsayilanHedef = 30;

    /** The editor with the custom modules of \a provider ticked, each with its target. */
    SerbestPresetEditoruDurumu(AppState *app, GunlukCalismaProvider *provider, QObject *parent = nullptr);

    QVariantList satirlar() const;
    static QVariantList hedefSecenekleri();
    int toplam() const;
    bool kaydedilebilir() const { return !m_secimler.isEmpty() && !m_kaydediliyor; }
    PopupRequest *request() const;
    void setRequest(PopupRequest *request);

    /** The ticked routes with their targets, in the order they were ticked. */
    const QList<QPair<QString, int>> &secimler() const { return m_secimler; }

    /** Ticks \a rota with the target 30, or unticks it. */
    Q_INVOKABLE void isaretle(const QString &rota, bool secili);
    /** Sets the target of a ticked \a rota. */
    Q_INVOKABLE void hedefSec(const QString &rota, int hedef);
    /** Saves the ticked modules in pool order as the custom preset, then closes the sheet. */
    Q_INVOKABLE void kaydetBaslat();
    QCoro::Task<void> kaydet();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    QPointer<GunlukCalismaProvider> m_provider;
    QPointer<PopupRequest> m_request;
    QList<QPair<QString, int>> m_secimler;
    bool m_kaydediliyor = false;
};
