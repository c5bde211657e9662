#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;

/**
 * The state the three list sheets of the course section share (my courses, messages, homework):
 * loading (true from the start), an error text and the rows shown. A load starts when the sheet is
 * made and on every refresh; a refresh does nothing while one runs. After each wait the sheet
 * checks that it still exists.
 */
class KursListeSheetDurumu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The list sheets' common state")
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    /** The error view's text ("" without an error). */
    Q_PROPERTY(QString hataMetni READ hataMetni NOTIFY changed)
    Q_PROPERTY(QVariantList satirlar READ satirlar NOTIFY changed)
    /** The empty view: loaded without error and without rows. */
    Q_PROPERTY(bool bos READ bos NOTIFY changed)

public:
    KursListeSheetDurumu(AppState *app, QObject *parent);

    bool yukleniyor() const { return m_yukleniyor; }
    QString hataMetni() const;
    QVariantList satirlar() const { return m_satirlar; }
    bool bos() const { return !m_yukleniyor && !m_hata && m_satirlar.isEmpty(); }
    std::optional<QString> hata() const { return m_hata; }

    /** The refresh button: the whole load again; nothing while loading. */
    Q_INVOKABLE void yenile();
    /** The load: loading on, the error cleared, then the sheet's own reads. */
    QCoro::Task<void> _load();

Q_SIGNALS:
    void changed();

protected:
    /** The sheet's reads: the rows to show, or none to keep the rows (no signed-in user). Throws on failure. */
    virtual QCoro::Task<std::optional<QVariantList>> satirlariOku() = 0;
    const class AppLocalizations *metinler() const;

    QPointer<AppState> m_app;
    bool m_yukleniyor = true;
    std::optional<QString> m_hata;
    QVariantList m_satirlar;
};
