#pragma once

#include "features/kurs/data/kurs_repository.h"
#include "features/kurs/presentation/widgets/kurs_liste_sheet.h"

class PopupHost;

/** The list of the student's courses with their teacher and open homework. */
class MeineKurseSheet
{
public:
    MeineKurseSheet() = delete;
    static QString component();
    static QCoro::Task<void> show(PopupHost &host);
};

/**
 * The state of an open my-courses sheet. Each row is a course map ("name", "beschreibung",
 * "cefr_level", "lehrer_name", "offen_count", "joined_at"); the card shows "All done" below one
 * open homework, else the open count.
 */
class MeineKurseSheetController : public KursListeSheetDurumu
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MeineKurseSheetController(QObject *parent = nullptr);
    MeineKurseSheetController(AppState *app, KursRepository repository, QObject *parent);

protected:
    QCoro::Task<std::optional<QVariantList>> satirlariOku() override;

private:
    KursRepository m_repository;
};
