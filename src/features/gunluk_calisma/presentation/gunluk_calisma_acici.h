#pragma once

#include "shared/domain/gc_adim.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppLocalizations;
class AppState;
class GunlukCalismaProvider;
class RouteTable;

/** A module's display name: the catalogue's name of its exercise, or the route itself. */
QString modulAdi(const AppLocalizations *l10n, const QString &rota);

/** Whether the exercise of \a rota exists in this build: its route is in the table. */
bool modulMevcut(const RouteTable &routes, const QString &rota);

/** The first open step of today's tour whose exercise exists; steps of exercises not built are passed over. */
std::optional<GcAdim> siradakiAcilabilirAdim(const GunlukCalismaProvider &provider, const RouteTable &routes);

/** The share \a cozulen of \a hedef, clamped to 0..1; 0 when the target is 0 or less. */
double gcOran(int cozulen, int hedef);

/**
 * Runs today's tour while \a baglam (the view that started it) lives: pushes the first open module
 * with its GunlukCalismaArgs and waits for it; stops when the learner left it early; shows the
 * tour-done dialog after the last module, otherwise the module-done dialog, and goes on only when the
 * learner asks for the next module. Modules whose exercise does not exist yet are passed over; when
 * only such modules are left, a message says so.
 */
QCoro::Task<void> gunlukCalismaTurunuAc(QPointer<AppState> app, QPointer<QObject> baglam);

/** The module-done dialog after \a biten; true when the learner wants the next module. */
QCoro::Task<bool> _modulSonuDialogGoster(QPointer<AppState> app, GcAdim biten);
/** The tour-done dialog. */
QCoro::Task<void> _turTamamDialogGoster(QPointer<AppState> app);

/**
 * The preset sheet: choosing a preset row saves it at once; the custom row opens the editor; the
 * start button restarts a finished tour, says when a new preset waits for tomorrow and runs the tour
 * on \a baglam.
 */
QCoro::Task<void> gunlukCalismaSheetAc(QPointer<AppState> app, QPointer<QObject> baglam);

/** The custom-preset editor in a sheet; completes when the sheet closes. */
QCoro::Task<void> serbestPresetEditoruAc(QPointer<AppState> app);

/** What views ask of the daily tour beyond its state holder. */
class GunlukCalismaYardimci : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GunlukCalismaYardimci(QObject *parent = nullptr);

    Q_INVOKABLE static double oran(int cozulen, int hedef) { return gcOran(cozulen, hedef); }
};
