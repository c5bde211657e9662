#pragma once

#include "features/lernpfad/data/lernpfad_repository.h"
#include "shared/domain/lernpfad_adim.h"
#include "features/lernpfad/domain/lernpfad_satirlar.h"
#include "shared/domain/hesap_degisimi.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;

/**
 * The learner's learning path, app-wide: the active path's steps, the learner's progress on them
 * and the known share of every word-list step. Loads once when made (the application root starts
 * yukle), refreshes the progress when the path screen is entered again and after a step closes, and
 * turns the outcome of list, lesson and library steps into progress rows.
 *
 * Lists and maps are replaced whole, never changed in place.
 */
class LernpfadProvider : public QObject, public HesabaBagli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(bool yukleniyor READ yukleniyor NOTIFY changed)
    Q_PROPERTY(QString hata READ hataMetni NOTIFY changed)
    Q_PROPERTY(int yuzde READ yuzde NOTIFY changed)
    Q_PROPERTY(bool yolYok READ yolYok NOTIFY changed)

public:
    /** The share reader of list steps: (list id, user id, statistics table) → 0..1. */
    using ListeIlerlemeOkuyucu = std::function<QCoro::Task<double>(int, QString, QString)>;

    /** Without \a client it uses the process's backend client. */
    explicit LernpfadProvider(QObject *parent = nullptr, BackendClient *client = nullptr);

    /** Another account: its path and progress are loaded in place of the previous one's. */
    void hesapDegisti() override;
    ~LernpfadProvider() override;

    LernpfadRepository &repository() { return m_repo; }

    /** Loads steps, progress and list shares; returns at once while a load runs. Never throws. */
    QCoro::Task<void> yukle();
    /** Re-reads the progress (and the list shares with \a listelerDe); false without a user or on failure. */
    QCoro::Task<bool> tazele(bool listelerDe = false);
    /** On entering the path screen: a refresh when steps are held, else a load; true when fresh and without error. */
    QCoro::Task<bool> ekranaGiris();

    const QList<LernpfadAdim> &adimlar() const { return m_adimlar; }
    const QHash<QString, LpfIlerleme> &ilerlemeMap() const { return m_ilerlemeMap; }
    const QHash<QString, double> &listeYuzdeleri() const { return m_listeYuzdeleri; }
    bool yukleniyor() const { return m_yukleniyor; }
    const std::optional<QString> &hata() const { return m_hata; }
    QString hataMetni() const { return m_hata.value_or(QString()); }
    const std::optional<QString> &userId() const { return m_userId; }

    /** The first main-line step that is not done; none when all are. */
    std::optional<LernpfadAdim> aktifAdim() const;
    /** The share of done steps, 0..100, halves away from zero. */
    int yuzde() const;
    /** Loaded without error and without steps. */
    bool yolYok() const;
    LpfIlerleme ilerlemeOf(const LernpfadAdim &adim) const;
    double listeYuzdesi(const LernpfadAdim &adim) const;

    /** After a word-list step's exercise: writes the list's known share as the step's progress, then refreshes. */
    QCoro::Task<void> listeAdimDegerlendir(QString adimId, int listeId,
                                           QString statsTablo = QStringLiteral("user_stat_kelime"));
    /** After a lesson (or the number drill): marks the step done, then refreshes. */
    QCoro::Task<void> dersOkundu(QString adimId);
    /**
     * After a listening-library quiz with \a puan correct of \a toplam. Answers whether the step
     * stands completed afterwards (done before, or completed now and written), so that a screen
     * announces a completion only when there is one.
     */
    QCoro::Task<bool> hoerenAdimDegerlendir(QString adimId, int puan, int toplam);
    /** After a reading-library quiz; the answer as for hoerenAdimDegerlendir. */
    QCoro::Task<bool> lesenAdimDegerlendir(QString adimId, int puan, int toplam);

    /** Tests replace the list-share reader. */
    void setListeIlerlemeOkuyucu(ListeIlerlemeOkuyucu okuyucu) { m_listeOkuyucu = std::move(okuyucu); }

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> _oturumKullanicisi() const;
    QCoro::Task<void> _yukleGovde();
    QCoro::Task<void> _listeYuzdeleriYukle();
    QCoro::Task<bool> _kutuphaneDegerlendir(QString adimId, int puan, int toplam,
                                            LpfKarar (*karar)(bool, bool, int, int), QString etiket);

    QPointer<BackendClient> m_client;
    LernpfadRepository m_repo;
    ListeIlerlemeOkuyucu m_listeOkuyucu;
    QList<LernpfadAdim> m_adimlar;
    QHash<QString, LpfIlerleme> m_ilerlemeMap;
    bool m_yukleniyor = true;
    std::optional<QString> m_hata;
    QHash<QString, double> m_listeYuzdeleri;
    std::optional<QString> m_userId;
    bool m_yuklemeSuruyor = false;
};
