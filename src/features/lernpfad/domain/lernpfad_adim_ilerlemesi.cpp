/*
 * Tracks one exercise run against its stored step. baslat reads the step's earlier counter and
 * done flag, and yaz and tamamla add the run's own count to that counter before writing through
 * the repository. Exceptions from these calls are caught and logged, so a failed read or write
 * does not stop the exercise.
 */
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

LernpfadAdimIlerlemesi::LernpfadAdimIlerlemesi(BackendClient *client, QString etiket, QObject *parent)
    : QObject(parent)
    , m_repo(client)
    , m_etiket(std::move(etiket))
{
}

QCoro::Task<void> LernpfadAdimIlerlemesi::baslat(QString adimId, std::optional<QString> userId)
{
    m_adimId = adimId;
    m_userId = userId;
    m_zatenTamam = false;
    m_okundu = false;
    m_baslangicSayac = 0;
    m_tamamlamaBasladi = false;
    if (!userId)
        co_return;
    // The object may be destroyed while the read is suspended, so members are touched again only
    // after this guard is checked.
    QPointer<LernpfadAdimIlerlemesi> guard(this);
    try {
        const LpfIlerleme ilerleme = co_await m_repo.getIlerleme(*userId, adimId);
        if (!guard)
            co_return;
        m_zatenTamam = ilerleme.tamam();
        m_baslangicSayac = ilerleme.sayac;
        m_okundu = true;
    } catch (const std::exception &e) {
        qDebug().noquote() << m_etiket + u"Lernpfad ilerleme okunamadı: "_s + QString::fromUtf8(e.what());
    }
}

QCoro::Task<void> LernpfadAdimIlerlemesi::yaz(int cevaplanan)
{
    if (m_zatenTamam || !m_userId || m_adimId.isEmpty())
        co_return;
    // Copied before the await because the catch block may run after this object is gone. With a
    // start counter of 12 and 3 answers, 15 is stored.
    const QString etiket = m_etiket;
    try {
        co_await m_repo.upsertIlerleme(m_adimId, m_baslangicSayac + cevaplanan, *m_userId);
    } catch (const std::exception &e) {
        qDebug().noquote() << etiket + u"Lernpfad ilerleme yazılamadı: "_s + QString::fromUtf8(e.what());
    }
}

QCoro::Task<bool> LernpfadAdimIlerlemesi::tamamla(int cevaplanan)
{
    // Stored already, or being stored by a call that is still under way: no second write.
    if (m_tamamKayitli || m_tamamlamaBasladi)
        co_return m_tamamKayitli;
    if (m_zatenTamam) {
        m_tamamKayitli = true;
        co_return true;
    }
    if (!m_userId || m_adimId.isEmpty())
        co_return false;
    // Set before the first suspension, so a second call made during the write returns early with
    // false.
    m_tamamlamaBasladi = true;
    QPointer<LernpfadAdimIlerlemesi> guard(this);
    const QString etiket = m_etiket;
    try {
        co_await m_repo.adimTamamla(m_adimId, *m_userId, m_baslangicSayac + cevaplanan);
        if (guard)
            m_tamamKayitli = true;
    } catch (const std::exception &e) {
        qDebug().noquote() << etiket + u"Lernpfad adım tamamlanamadı: "_s + QString::fromUtf8(e.what());
    }
    if (!guard)
        co_return false;
    // After a failed write a later call tries again.
    m_tamamlamaBasladi = false;
    co_return m_tamamKayitli;
}
