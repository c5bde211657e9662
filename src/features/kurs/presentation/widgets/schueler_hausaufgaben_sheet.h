#pragma once

#include "features/kurs/data/schueler_hausaufgaben_repository.h"
#include "features/kurs/presentation/widgets/kurs_liste_sheet.h"

#include <QDateTime>
#include <functional>

class PopupHost;
class PopupRequest;

/** The student's homework of all his courses, open and done; a homework starts from here. */
class SchuelerHausaufgabenSheet
{
public:
    SchuelerHausaufgabenSheet() = delete;
    static QString component();
    /** Opens the sheet; completes when it closes. */
    static QCoro::Task<bool> show(PopupHost &host);

    /** Overdue: a due day whose local midnight lies before \a simdi, and not done. */
    static bool gecikti(const SchuelerHausaufgabe &h, const QDateTime &simdi);
    /** The card's target: "hedef_soru" truncated, 20 when it is null. */
    static int _hedefSoru(const SchuelerHausaufgabe &h);
    /** One card's map (see SchuelerHausaufgabenSheetController). */
    static QVariantMap kart(const SchuelerHausaufgabe &h, const QDateTime &simdi, bool destekleniyor);
};

/**
 * The state of an open homework sheet. Each row is a card map: "id", "titel", "kursName",
 * "modulLabel", "desteklenmiyor" (the app has no exercise for the module), "ilerleme" ("3/20", or ""
 * without a "hedef_soru" key), "tarih" ("5.3.", or "" without a due day), "gecikti" and "bitti".
 */
class SchuelerHausaufgabenSheetController : public KursListeSheetDurumu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList acikSatirlar READ acikSatirlar NOTIFY changed)
    Q_PROPERTY(QVariantList bittiSatirlar READ bittiSatirlar NOTIFY changed)
    Q_PROPERTY(PopupRequest *request READ request WRITE setRequest NOTIFY changed)

public:
    explicit SchuelerHausaufgabenSheetController(QObject *parent = nullptr);
    SchuelerHausaufgabenSheetController(AppState *app, SchuelerHausaufgabenRepository repository, QObject *parent);

    QVariantList acikSatirlar() const;
    QVariantList bittiSatirlar() const;
    PopupRequest *request() const;
    void setRequest(PopupRequest *request);
    /** The clock that decides what is overdue. */
    void setSaat(std::function<QDateTime()> saat) { m_saat = std::move(saat); }

    /** Tapping a card. */
    Q_INVOKABLE void openAssignment(const QString &id);
    /** A card's done button. */
    Q_INVOKABLE void markDone(const QString &id);
    QCoro::Task<void> _openAssignment(QString id);
    QCoro::Task<void> _markDone(QString id);

    /** Whether the app opens \a modul: a known module whose route exists. */
    bool destekleniyor(const QString &modul) const;

protected:
    QCoro::Task<std::optional<QVariantList>> satirlariOku() override;

private:
    std::optional<SchuelerHausaufgabe> bul(const QString &id) const;

    SchuelerHausaufgabenRepository m_repository;
    QPointer<PopupRequest> m_request;
    QList<SchuelerHausaufgabe> m_odevler;
    std::function<QDateTime()> m_saat = [] { return QDateTime::currentDateTime(); };
};
