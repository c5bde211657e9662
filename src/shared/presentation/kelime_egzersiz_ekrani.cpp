/*
 * Links a practice screen to the exercise it follows. Each change of the exercise is passed on as
 * the screen's own and then checked for a stage notice, which asks for one dialog at a time. The
 * daily-tour arguments and report are set and dropped together.
 */
#include "shared/presentation/kelime_egzersiz_ekrani.h"

#include "shared/data/repositories/auth_repository.h"
#include "shared/domain/kelime_egzersiz_temeli.h"
#include "shared/providers/app_shell.h"

KelimeEgzersizEkrani::KelimeEgzersizEkrani(QString rota, QObject *parent)
    : QObject(parent)
    , m_rota(std::move(rota))
{
}

void KelimeEgzersizEkrani::temelBagla(KelimeEgzersizTemeli *temel)
{
    if (m_temel)
        disconnect(m_temel, nullptr, this, nullptr);
    m_temel = temel;
    if (m_temel) {
        connect(m_temel, &KelimeEgzersizTemeli::changed, this, &KelimeEgzersizEkrani::changed);
        connect(m_temel, &KelimeEgzersizTemeli::changed, this, &KelimeEgzersizEkrani::gecisBildiriminiDenetle);
    }
}

bool KelimeEgzersizEkrani::misafirMi() const
{
    return m_misafirMi ? *m_misafirMi : AuthRepository::misafirMi();
}

void KelimeEgzersizEkrani::modSecimiBitti()
{
    if (m_modSecildi)
        return;
    m_modSecildi = true;
    Q_EMIT changed();
}

void KelimeEgzersizEkrani::gunlukTurBaslat(const GunlukCalismaArgs &args)
{
    m_gcArgs = args;
    // The report's counter holds a guarded pointer, so it gives 0 once the exercise is gone
    // instead of reading a deleted object.
    QPointer<KelimeEgzersizTemeli> temel = m_temel;
    m_gunlukTur.emplace(AppShell::instance() ? AppShell::instance()->gunlukTur() : nullptr, m_rota, args,
                        [temel] { return temel ? temel->oturumSoruSayisi() : 0; });
}

void KelimeEgzersizEkrani::gunlukTurBirak()
{
    m_gcArgs.reset();
    m_gunlukTur.reset();
}

bool KelimeEgzersizEkrani::misafirUyarisiZamani()
{
    // With 9 session answers this gives false, with 10 true, and from then on false.
    if (m_misafirUyarisiGosterildi || !m_temel || m_temel->oturumSoruSayisi() < 10)
        return false;
    m_misafirUyarisiGosterildi = true;
    return true;
}

void KelimeEgzersizEkrani::gecisBildiriminiDenetle()
{
    if (!m_temel || !m_temel->gecisBildirimi() || m_gecisDialogAcik)
        return;
    m_gecisDialogAcik = true;
    Q_EMIT gecisDialogIste();
}

void KelimeEgzersizEkrani::gecisDialogKapandi()
{
    if (m_temel && m_temel->gecisBildirimi())
        m_temel->gecisBildirimTemizle();
    // Reset last, so a change sent while the notice is being cleared cannot ask for a second
    // dialog.
    m_gecisDialogAcik = false;
}
