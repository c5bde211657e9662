#pragma once

#include "features/admin/presentation/admin_gorunum.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;

/**
 * The administrators' user list: the search field's text with its 300 ms debounce, the load of the
 * list, and which body shows. Opening a user pushes its details; the list is loaded again when
 * they return.
 */
class AdminUsersController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    /** "" or "load" after a failed load. */
    Q_PROPERTY(QString hata READ hata NOTIFY changed)
    /** "loading", "error", "empty" or "list". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    /** One map per user (adminKullaniciSatiri), in the order received. */
    Q_PROPERTY(QVariantList kullanicilar READ kullanicilarListesi NOTIFY changed)
    Q_PROPERTY(QString aramaMetni READ aramaMetni NOTIFY changed)
    /** The empty list's text: "no results" with a search text, else "no users". */
    Q_PROPERTY(QString bosMetni READ bosMetni NOTIFY changed)

public:
    static constexpr int kBeklemeMs = 300;

    explicit AdminUsersController(QObject *parent = nullptr);
    AdminUsersController(AppState *app, BackendClient *client, QObject *parent = nullptr);

    bool yukleniyor() const { return m_yukleme.yukleniyor; }
    QString hata() const { return m_yukleme.hata; }
    QString govde() const;
    QVariantList kullanicilarListesi() const;
    const QList<AdminKullanici> &kullanicilar() const { return m_kullanicilar; }
    QString aramaMetni() const { return m_arama; }
    QString bosMetni() const;

    /** The screen starts: loads with the (empty) field. */
    Q_INVOKABLE void baslat();
    /** The field notified a change (text, cursor or selection): loads 300 ms after the last one. */
    Q_INVOKABLE void aramaDegisti(const QString &text);
    /** The clear button: empties the field and loads at once. */
    Q_INVOKABLE void temizle();
    /** The refresh action, the retry button and the pull-down. */
    Q_INVOKABLE void yenile();
    /** Opens the user of row \a index; the list is loaded again when the details return. */
    Q_INVOKABLE void ac(int index);

    /** Loads the list with the field's current text. */
    QCoro::Task<void> _yukle();
    QCoro::Task<void> _ac(AdminKullanici kullanici);
    bool beklemeVar() const { return m_bekleme.isActive(); }

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    AdminUsersRepository m_repo;
    QTimer m_bekleme;
    QString m_arama;
    AdminYuklemesi m_yukleme;
    QList<AdminKullanici> m_kullanicilar;
};
