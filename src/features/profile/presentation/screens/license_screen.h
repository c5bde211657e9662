#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppState;

/** One open-source component shipped with or used by the application, and where its licence text lies. */
struct AcikKaynakBileseni
{
    QString name;
    QString license; ///< an SPDX expression, or a short description for what has none
    QString use;     ///< what the component does here (not translated: technical names)
    QString url;     ///< its home page
    QString licenseFile; ///< the licence text as installed (Debian's copyright file); empty: own work
};

/**
 * The list of open-source licences ("Açık kaynak paket lisansları"): every library, program and
 * content the application is built with or ships, and the opening of each licence text.
 */
class OpenSourceLicensesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** One map per component: name, license, use, url, hasText (the licence text is installed), ownWork. */
    Q_PROPERTY(QVariantList components READ components CONSTANT)

public:
    explicit OpenSourceLicensesController(QObject *parent = nullptr);
    OpenSourceLicensesController(AppState *app, QObject *parent);

    /** The components, in the order the page lists them. */
    static const QList<AcikKaynakBileseni> &bilesenler();
    QVariantList components() const;

    /** Shows the licence text of the component at \a index on a page; without one installed, says so. */
    Q_INVOKABLE void openLicense(int index);

private:
    QCoro::Task<void> doOpen(AcikKaynakBileseni bilesen);

    QPointer<AppState> m_app;
};
