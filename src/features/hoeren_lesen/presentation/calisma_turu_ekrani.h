#pragma once

#include "features/hoeren_lesen/presentation/calisma_turu.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AppState;

/**
 * What the library, list and statistics screens of either kind share: the kind chosen by `tur`
 * ("lesen" or "hoeren"), its adapter over the kind's app-wide state holder, and one `changed`
 * for every change of that state holder, of the kind and of the interface language.
 */
class CalismaTuruEkrani : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString tur READ tur WRITE setTur NOTIFY changed)

public:
    ~CalismaTuruEkrani() override;

    QString tur() const { return m_turAdi; }
    void setTur(const QString &tur);
    /** For tests: a kind over a given state holder; the previous one's changes are no longer followed. */
    void setTurNesnesi(std::unique_ptr<CalismaTuru> tur);

Q_SIGNALS:
    void changed();

protected:
    explicit CalismaTuruEkrani(QObject *parent = nullptr);

    const AppLocalizations *t() const;

    QPointer<AppState> m_app;
    std::unique_ptr<CalismaTuru> m_tur;

private:
    QString m_turAdi;
    QMetaObject::Connection m_baglanti;
};
