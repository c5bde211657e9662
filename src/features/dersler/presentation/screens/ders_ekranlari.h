#pragma once

#include "features/dersler/data/enums/ders_tipi.h"
#include "features/dersler/data/models/ders_kategorisi.h"
#include "features/dersler/data/models/ders_konusu.h"
#include "features/dersler/presentation/ders_gruplama.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AppState;
class DerslerProvider;
class TtsService;

/**
 * What every lesson screen shares: the lesson family (its index), its colour, icon and title,
 * and the app-wide lesson state, whose every notification the screen passes on as `changed`.
 */
class DersEkraniTemeli : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int tip READ tipIndex WRITE setTipIndex NOTIFY changed)
    Q_PROPERTY(QColor renk READ renk NOTIFY changed)
    Q_PROPERTY(QString ikon READ ikon NOTIFY changed)
    /** The family's title on the category screen (catalogue text or its fallback). */
    Q_PROPERTY(QString tipBasligi READ tipBasligi NOTIFY changed)

public:
    explicit DersEkraniTemeli(QObject *parent = nullptr);

    int tipIndex() const { return int(m_tip); }
    void setTipIndex(int index);
    DersTipi tip() const { return m_tip; }
    QColor renk() const { return dersTipiRenk(m_tip); }
    QString ikon() const { return dersTipiIkon(m_tip); }
    QString tipBasligi() const;

    /** Uses \a provider instead of the application's (tests). */
    void setProvider(DerslerProvider *provider);
    DerslerProvider *provider() const;
    /** The content language to load in (tests may set it; otherwise the locale state's). */
    QString icerikDili() const;
    void setIcerikDili(const QString &dil) { m_dil = dil; }

    /** Takes the page's arguments from its route entry (a RouteEntry; nothing for anything else). */
    Q_INVOKABLE void rotaGirdisi(QObject *routeEntry);
    /** The page's arguments (a map, or a record of the learning path). */
    virtual void setArguments(const QVariant &arguments);

    /** A topic as the topic cards show it, with the flags the lesson state gives for its id. */
    QVariantMap konuKarti(const DersKonusu &konu, const std::optional<QString> &kategoriEtiketi = std::nullopt) const;

Q_SIGNALS:
    void changed();

protected:
    /** Opens \a component as a new page with \a arguments; false without a navigator. */
    bool sayfaAc(const QString &component, const QVariantMap &arguments) const;

    DersTipi m_tip = DersTipi::gramer;
    QPointer<DerslerProvider> m_provider;
    QString m_dil;
    QMetaObject::Connection m_baglanti;
};

/** The category screen of one family: categories grouped under level headings, or as tiles for the guide. */
class KategorilerController : public DersEkraniTemeli
{
    Q_OBJECT
    QML_ELEMENT
    /** "loading", "empty" or "list". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    Q_PROPERTY(bool cefrGrupla READ cefrGruplaMi NOTIFY changed)
    /** One map per level group: baslik (the heading), anahtar and kategoriler (maps: index, baslik, seviye, seviyeRenk). */
    Q_PROPERTY(QVariantList gruplar READ gruplar NOTIFY changed)
    /** Every category as a map, in list order (the tiles). */
    Q_PROPERTY(QVariantList kategoriler READ kategoriListesi NOTIFY changed)

public:
    explicit KategorilerController(QObject *parent = nullptr);

    QString govde() const;
    bool cefrGruplaMi() const { return cefrGrupla(m_tip); }
    QVariantList gruplar() const;
    QVariantList kategoriListesi() const;

    /** Loads the family's categories in the content language. */
    Q_INVOKABLE void yukle();
    QCoro::Task<void> _yukle();
    /** Opens the topics of the category at \a index of the loaded list. */
    Q_INVOKABLE void konularaGit(int index);
    /** Opens the search over the family's topics. */
    Q_INVOKABLE void aramayaGit();
};

/** The topic list of one category. */
class KonularController : public DersEkraniTemeli
{
    Q_OBJECT
    QML_ELEMENT
    /** "loading", "empty" or "list". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    /** One map per topic (id, baslik, aciklama, icerikVar, tamamlandi, favori). */
    Q_PROPERTY(QVariantList konular READ konular NOTIFY changed)

public:
    explicit KonularController(QObject *parent = nullptr);

    /**
     * The page's argument: a map with "tip" and "kategori", or the learning path's record with
     * "dersTipi" and "kategori" (a category row map).
     */
    void setArguments(const QVariant &arguments) override;
    void setKategori(const DersKategorisi &kategori) { m_kategori = kategori; }
    const DersKategorisi &kategori() const { return m_kategori; }

    QString govde() const;
    QString baslik() const { return m_kategori.baslik; }
    QVariantList konular() const;

    Q_INVOKABLE void yukle();
    QCoro::Task<void> _yukle();
    /** Opens the content of topic \a konuId (only a topic with content). */
    Q_INVOKABLE void icerigeGit(int konuId);

private:
    DersKategorisi m_kategori;
};

/** The content screen of one topic: the markdown body, completion, favourite and (guide only) read-aloud. */
class IcerikController : public DersEkraniTemeli
{
    Q_OBJECT
    QML_ELEMENT
    /** "giris" (no session), "loading", "icerik" or "hazirlaniyor". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    Q_PROPERTY(QString baslik READ baslik NOTIFY changed)
    Q_PROPERTY(QString markdown READ markdown NOTIFY changed)
    Q_PROPERTY(bool favori READ favori NOTIFY changed)
    Q_PROPERTY(bool tamamlandi READ tamamlandi NOTIFY changed)
    /** The read-aloud action is shown: the guide's topics with a loaded, non-blank content. */
    Q_PROPERTY(bool okumaGoster READ okumaGoster NOTIFY changed)
    Q_PROPERTY(bool konusuyor READ konusuyor NOTIFY changed)
    /** The topic's language is written from right to left (its body reads so under any interface). */
    Q_PROPERTY(bool dilSagdanSola READ dilSagdanSola NOTIFY changed)

public:
    using TtsFactory = std::function<TtsService *(QObject *parent)>;

    explicit IcerikController(QObject *parent = nullptr);
    ~IcerikController() override;

    /** The page's argument: a map with "tip" and "konu" (a topic row map). */
    void setArguments(const QVariant &arguments) override;
    void setKonu(const DersKonusu &konu) { m_konu = konu; }
    /** Makes the speech service with \a factory instead of the application's (tests). */
    void setTtsFactory(TtsFactory factory) { m_ttsFactory = std::move(factory); }

    QString govde() const;
    QString baslik() const { return m_konu.baslik; }
    QString markdown() const;
    bool favori() const;
    bool tamamlandi() const;
    bool okumaGoster() const;
    bool konusuyor() const { return m_konusuyor; }
    bool dilSagdanSola() const;
    TtsService *tts() const { return m_tts; }

    /** Opening: the guide's speech service is made and set up; the content is loaded (with a session). */
    Q_INVOKABLE void acilis();
    QCoro::Task<void> _yukle();
    Q_INVOKABLE void toggleFavori();
    Q_INVOKABLE void toggleTamamlandi();
    /** Read-aloud: stops while speaking, otherwise reads the cleaned text in the topic's language. */
    Q_INVOKABLE void toggleTts();
    QCoro::Task<void> _toggleTts();
    /** The log-in action of the no-session state. */
    Q_INVOKABLE void girisYap();
    /** The screen is closing: speech stops and is released. */
    Q_INVOKABLE void kapanis();

private:
    bool oturumVar() const;
    void _ttsDinleyici();

    DersKonusu m_konu;
    TtsFactory m_ttsFactory;
    QPointer<TtsService> m_tts;
    bool m_konusuyor = false;
};

/** The search over one family's topics, by title and description, after a 300 ms pause in typing. */
class DersAramaController : public DersEkraniTemeli
{
    Q_OBJECT
    QML_ELEMENT
    /** "loading", "prompt", "none" or "list". */
    Q_PROPERTY(QString govde READ govde NOTIFY changed)
    /** The query the last filtering used. */
    Q_PROPERTY(QString sorgu READ sorgu NOTIFY changed)
    /** One map per shown result (as KonularController's, plus kategoriEtiketi). */
    Q_PROPERTY(QVariantList sonuclar READ sonuclar NOTIFY changed)

public:
    static constexpr int kBeklemeMs = 300;

    explicit DersAramaController(QObject *parent = nullptr);

    QString govde() const;
    QString sorgu() const { return m_sorgu; }
    QVariantList sonuclar() const;
    const QList<ArananKonu> &gosterilen() const { return m_gosterilen; }
    bool yukleniyor() const { return m_yukleniyor; }

    Q_INVOKABLE void yukle();
    QCoro::Task<void> _yukle();
    /** The search field changed: filtering follows 300 ms after the last change. */
    Q_INVOKABLE void aramaDegisti(const QString &metin);
    Q_INVOKABLE void konuAc(int konuId);

private:
    void _filtrele(const QString &sorgu);

    QList<ArananKonu> m_tumu;
    QList<ArananKonu> m_gosterilen;
    bool m_yukleniyor = true;
    QString m_sorgu;
    QString m_bekleyen;
    QTimer m_bekleme;
};
