#pragma once

#include "features/kurs/data/kurs_repository.h"
#include "features/kurs/presentation/widgets/kurs_liste_sheet.h"

class PopupHost;

/** The course messages of the student's courses, newest first. */
class KursNachrichtenSheet
{
public:
    KursNachrichtenSheet() = delete;
    static QString component();
    static QCoro::Task<void> show(PopupHost &host);
    /** A message's date: day and month of two digits and the year, in the zone the time carries. */
    static QString tarihMetni(const QVariant &createdAt);
};

/** The state of an open messages sheet; each row is a message map plus "tarih" (its date text). */
class KursNachrichtenSheetController : public KursListeSheetDurumu
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KursNachrichtenSheetController(QObject *parent = nullptr);
    KursNachrichtenSheetController(AppState *app, KursRepository repository, QObject *parent);

protected:
    QCoro::Task<std::optional<QVariantList>> satirlariOku() override;

private:
    KursRepository m_repository;
};
