/*
 * Carries out the continue action of the mode choice and builds the text map of the stage
 * introduction. devam starts a coroutine that reads the provider's mode: the guided path loads the
 * stage and checks its mastery before secildi(true), the free path settles the sentence preset and
 * emits secildi(false). giris is computed anew at each read from the provider's state. One signal,
 * changed, announces the provider, the busy flag and the map, so it must follow any change to what
 * they are built from.
 */
#include "features/kelime_ogrenme_v2/presentation/mode_choice/v2_mod_secim_state.h"

#include "app/app_state.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/domain/modc_gosterim_hesap.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/presentation/holder_izleme.h"

#include <QDebug>

using namespace modc_gosterim_hesap;

V2ModSecimState::V2ModSecimState(QObject *parent)
    : V2ModSecimState(AppState::instance(), parent)
{
}

V2ModSecimState::V2ModSecimState(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // The texts are made in C++, so a language change has to make QML read giris again.
    if (m_app)
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &V2ModSecimState::changed);
}

void V2ModSecimState::setProvider(KelimeOgrenmeV2Provider *provider)
{
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

// Looks the key up in the current catalogue; the fallback serves when there is no app, no
// catalogue or no entry for the key.
QString V2ModSecimState::metin(QStringView key, const QString &fallback) const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    return t ? t->text(key).value_or(fallback) : fallback;
}

QString V2ModSecimState::cevaplamaTuruEtiketi(const QString &code) const
{
    if (code == u"y")
        return metin(u"writtenAnswer", QStringLiteral("Written Answer"));
    if (code == u"m2")
        return metin(u"answerWithoutOptions", QStringLiteral("Alt Şıksız"));
    return metin(u"multipleChoice", QStringLiteral("Multiple Choice"));
}

void V2ModSecimState::devam()
{
    _devam();
}

QCoro::Task<void> V2ModSecimState::_devam()
{
    // The view may be destroyed while the coroutine is suspended, so this pointer is tested after
    // each wait before a member is touched.
    const QPointer<V2ModSecimState> guard(this);
    try {
        QPointer<KelimeOgrenmeV2Provider> p = m_provider;
        // The busy flag turns a second tap away while the stage is still loading.
        if (!p || m_calisiyor)
            co_return;
        if (p->calismaModuDegeri() == CalismaModu::rehberli) {
            // Without a user id there is no stage to load: the tap ends here without a signal, and
            // the busy flag has not been set yet.
            const std::optional<QString> userId = p->currentUserId();
            if (!userId)
                co_return;
            m_calisiyor = true;
            Q_EMIT changed();
            const bool yuklendi = co_await p->modCAsamaYukle(*userId);
            if (!guard || !p)
                co_return;
            if (yuklendi) {
                // The mastery check needs the loaded stage and runs before secildi, so the
                // introduction opens after both are done.
                co_await p->modCMasteryKontrol(*userId);
                if (!guard)
                    co_return;
                // The flag is cleared before secildi, so a receiver of that signal finds the state
                // idle again.
                m_calisiyor = false;
                Q_EMIT changed();
                Q_EMIT secildi(true);
                co_return;
            }
            m_calisiyor = false;
            Q_EMIT changed();
            if (m_app)
                SnackBarHelper::error(*m_app->messenger(),
                                      metin(u"modcGuidedFallback",
                                            QStringLiteral("Öğrenme yolu yüklenemedi (veritabanı güncellemesi gerekli). "
                                                           "Serbest modu deneyebilirsin.")));
            // When the stage cannot be loaded, the mode moves to free and no secildi is sent. The
            // learner stays on the choice, and the next tap takes the free path.
            p->updateSeciliMod(CalismaModu::serbest);
            co_return;
        }
        // A preset still at serbest is replaced by the one computed from the selected word levels;
        // any other preset is kept.
        if (p->seciliCumlePreset() == CumleTuruPreset::serbest)
            p->updateCumlePreset(p->onerilenPresetHesapla(p->seciliKelimeSeviyeleri()));
        Q_EMIT secildi(false);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2ModSecim] devam hatası: ") + QString::fromUtf8(e.what());
        // A throw can come after the busy flag was set, so it is cleared here; otherwise the
        // continue action would stay blocked.
        if (guard) {
            m_calisiyor = false;
            Q_EMIT changed();
        }
    }
}

QVariantMap V2ModSecimState::giris() const
{
    QVariantMap g;
    // Without a loaded stage the map stays empty, so readers must expect absent keys.
    if (!m_provider || !m_provider->modCAsama())
        return g;
    const KelimeOgrenmeV2Provider &p = *m_provider;
    const ModCAsama asama = *p.modCAsama();
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    // The provider's active stage takes precedence; the id of the loaded stage record stands in
    // when there is none.
    const int no = p.aktifAsama().value_or(asama.asamaId);
    g.insert(QStringLiteral("asamaSatiri"), t ? t->modcStageProgress(no, kSonAsama)
                                             : QStringLiteral("Stage %1/%2").arg(no).arg(kSonAsama));
    g.insert(QStringLiteral("baslik"), asama.blok + QStringLiteral(" · ")
                                           + (t ? t->modcStageOrdinal(asama.blokSirasi)
                                                : QStringLiteral("Stage ") + QString::number(asama.blokSirasi)));
    QStringList turler;
    for (const QString &code : asama.kelimeTurleri) {
        if (code == u"NOUN")
            turler << metin(u"modcWordTypeNouns", QStringLiteral("Nouns"));
        else if (code == u"VERB")
            turler << metin(u"modcWordTypeVerbs", QStringLiteral("Verbs"));
        else if (code == u"ADJ")
            turler << metin(u"modcWordTypeAdjectives", QStringLiteral("Adjectives"));
        else if (code == u"ADV")
            turler << metin(u"modcWordTypeAdverbs", QStringLiteral("Adverbs"));
        else if (code == u"ADP")
            turler << metin(u"modcWordTypePrepositions", QStringLiteral("Prepositions"));
        else if (code == u"CCONJ")
            turler << metin(u"modcWordTypeConjunctions", QStringLiteral("Conjunctions"));
        else
            turler << code;
    }
    g.insert(QStringLiteral("altBaslik"), asama.seviye + QStringLiteral(" · ") + turler.join(QStringLiteral(", ")));
    if (const auto havuz = p.modCHavuzToplam())
        g.insert(QStringLiteral("havuz"), t ? t->modcStagePoolSize(*havuz)
                                           : QString::number(*havuz) + QStringLiteral(" words in this stage's pool"));
    else
        g.insert(QStringLiteral("havuz"), QString());
    // The provider's figure is a percentage, while the map carries a fraction: 45 becomes 0.45.
    g.insert(QStringLiteral("mastery"), p.ddModCGosterilenYuzde() / 100.0);
    g.insert(QStringLiteral("cevaplamaEtiketi"), cevaplamaTuruEtiketi(p.cevaplamaKodu()));

    // The notice is read here but not cleared, so reading giris repeatedly gives the same texts.
    // Without a notice the keys from tur onwards are absent.
    if (const auto b = p.modCGecisBildirimi()) {
        // modcAsamaEtiketi is empty outside the stage table, and the plain number is shown then.
        const QString etiket = modcAsamaEtiketi(b->yeniAsama).isEmpty()
            ? QStringLiteral("Aşama ") + QString::number(b->yeniAsama)
            : modcAsamaEtiketi(b->yeniAsama);
        const int sayi = int(b->gecilenAsamalar.size());
        switch (b->tur()) {
        case ModCDurakCopTuru::girisTaramasi:
            g.insert(QStringLiteral("tur"), QStringLiteral("girisTaramasi"));
            g.insert(QStringLiteral("bildirimBaslik"), metin(u"modcGirisTaramaTitle", QStringLiteral("Your Previous Work Counts")));
            g.insert(QStringLiteral("bildirimMetin"), t ? t->modcGirisTaramaDesc(sayi, etiket) : etiket);
            break;
        case ModCDurakCopTuru::tekGecis: {
            g.insert(QStringLiteral("tur"), QStringLiteral("tekGecis"));
            g.insert(QStringLiteral("bildirimBaslik"), metin(u"stagePassed", QStringLiteral("Stage passed!")));
            // The last entry is the stage passed most recently. An empty list counts as a single
            // pass in tur(), hence the 0 for both figures.
            const int son = b->gecilenAsamalar.isEmpty() ? 0 : b->gecilenAsamalar.last();
            const double yuzde = b->gecilenYuzdeler.isEmpty() ? 0 : b->gecilenYuzdeler.last();
            const QString yuzdeMetni = QString::number(yuvarla(yuzde));
            g.insert(QStringLiteral("bildirimMetin"), t ? t->stagePassedDesc(son, yuzdeMetni, b->yeniAsama) : QString());
            break;
        }
        case ModCDurakCopTuru::cokluGecis:
            g.insert(QStringLiteral("tur"), QStringLiteral("cokluGecis"));
            g.insert(QStringLiteral("bildirimBaslik"), metin(u"modcCokluGecisTitle", QStringLiteral("You Skipped Ahead!")));
            g.insert(QStringLiteral("bildirimMetin"), t ? t->modcCokluGecisDesc(sayi, etiket) : etiket);
            // The range has a key of its own, set for this kind alone; stages 6, 7 and 8 give "A1
            // · 6 – A2 · 1".
            const QString aralik = modcGecilenAraligi(b->gecilenAsamalar);
            g.insert(QStringLiteral("aralik"), aralik.isEmpty() ? QString() : (t ? t->modcGecilenAralik(aralik) : aralik));
            break;
        }
    }
    return g;
}
