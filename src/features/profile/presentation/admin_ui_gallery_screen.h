#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppState;

/**
 * The administrators' gallery of shared views: the master list grouped by category, the selected
 * entry (the first one at the start), and what the demos do beyond their bindings (the dialogs
 * with their snack bars, the two sheets, and the small texts and sets of their controls).
 */
class AdminUiGalleryController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The selected entry's id; "" for none. */
    Q_PROPERTY(QString secili READ secili NOTIFY changed)
    /** The selected entry as {id, title, description, icon, demo}; empty for none. */
    Q_PROPERTY(QVariantMap seciliOge READ seciliOge NOTIFY changed)
    /** The master list: {tur: "baslik", icon, label} per category with entries, then its entries
     *  as {tur: "oge", id, title, icon}. */
    Q_PROPERTY(QVariantList liste READ liste NOTIFY changed)

public:
    explicit AdminUiGalleryController(QObject *parent = nullptr);
    explicit AdminUiGalleryController(AppState *app, QObject *parent = nullptr);

    QString secili() const { return m_secili; }
    QVariantMap seciliOge() const;
    QVariantList liste() const;

    Q_INVOKABLE void sec(const QString &id);
    Q_INVOKABLE void secimiTemizle();

    /** The step demo's text for slider position \a position: "Adım: n / 5". */
    Q_INVOKABLE QString adimMetni(double position) const;
    /** "%" and \a value × 100 rounded. */
    Q_INVOKABLE static QString yuzdeMetni(double value);
    /** \a set with \a code removed when present, else added. */
    Q_INVOKABLE static QStringList degistir(const QStringList &set, const QString &code);
    /** The icon name the icon demo draws for the field's \a text (surrounding blanks ignored). */
    Q_INVOKABLE static QString ikonGlifi(const QString &text);

    /** The confirmation demos: the normal (false) or the destructive dialog, then its snack bar. */
    Q_INVOKABLE void diyalogAc(bool tehlikeli);
    QCoro::Task<void> _diyalogAc(bool tehlikeli);
    Q_INVOKABLE void istatistikSheetiAc();
    Q_INVOKABLE void sonCevaplarAc();

Q_SIGNALS:
    void changed();

private:
    const class AppLocalizations *texts() const;

    QPointer<AppState> m_app;
    QString m_secili;
};
