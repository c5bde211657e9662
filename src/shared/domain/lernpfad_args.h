/*
 * Defines plain value records that carry the settings of a step to the screen that runs it,
 * wrapped in a QVariant as the route argument. The QVariant goes to the static `from` of a record,
 * which runs one shared template and answers only on an exact type match. Macros generate that
 * function, the equality operator and the repeated member groups, so that the records stay alike.
 * Q_GADGET properties expose the fields by name, and optional fields pass through `opt`, so that
 * an absent value arrives as an invalid QVariant.
 */
#pragma once

#include "shared/domain/adim_ilerlemesi.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// The route-argument records of the learning path. A screen opened with one of them runs as a
// learning-path step (or, for the grammar drills, as course homework). Each has `from`, which
// gives the record when a route's argument is one.

namespace lernpfad_args_detail {
// Compares the stored type exactly, without conversion, so an invalid QVariant, a map or a record
// of another kind gives nullopt. Equal fields do not help: LernpfadMiniGramer12Args::from rejects
// a LernpfadMiniGramer7Args.
template<typename T>
std::optional<T> from(const QVariant &arguments)
{
    // The test has to come before the read: QVariant::value gives a default-constructed T when it
    // cannot convert, which would look like a real record filled with defaults.
    if (arguments.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return arguments.value<T>();
}
// Keeps "not set" apart from a real value: an empty optional becomes an invalid QVariant, a set 0
// a valid one holding 0. Test isValid() first, since toInt() gives 0 for both.
inline QVariant opt(const std::optional<int> &v) { return v ? QVariant(*v) : QVariant(); }
// The same for text: a set but empty string is still a valid QVariant, while toString() gives an
// empty text in both cases.
inline QVariant opt(const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); }
} // namespace lernpfad_args_detail

// Belongs in the public part of a record. The inner call names the namespace, because a plain
// `from` would find the record's own member instead of the template. The defaulted operator==
// covers every data member, so a new field joins the comparison by itself, provided its type has
// an == too.
#define LERNPFAD_ARGS_FROM(T)                                                                                        \
    static std::optional<T> from(const QVariant &arguments) { return lernpfad_args_detail::from<T>(arguments); }    \
    bool operator==(const T &) const = default;

/** The comparison form of grammar drill 6. */
namespace DereceFormuNs {
// Gives the namespace a meta-object, which Q_ENUM_NS below needs to register the enum; Q_ENUM
// works only inside a class.
Q_NAMESPACE
enum class DereceFormu { komparativ, superlativ };
// Makes the value names readable at run time through QMetaEnum, so renaming a value also changes
// the text seen there.
Q_ENUM_NS(DereceFormu)
} // namespace DereceFormuNs
using DereceFormuNs::DereceFormu;

/** "superlativ" gives the superlative, anything else the comparative. */
inline DereceFormu dereceFormuCoz(const QString &ad)
{
    // The comparison is exact and case-sensitive: "Superlativ" or an empty text gives the
    // comparative, and a caller has no failure value to handle.
    return ad == QLatin1String("superlativ") ? DereceFormu::superlativ : DereceFormu::komparativ;
}

/** A conjugation-drill step ("/konjugasyon_calisma"). */
struct LernpfadCalismaArgs
{
    // Q_GADGET adds a meta-object without making the struct a QObject, so it stays copyable and
    // fits in a QVariant. The macro ends in a private section, which is why `public:` follows the
    // properties here and in the records below.
    Q_GADGET
    Q_PROPERTY(QString adimId MEMBER adimId)
public:
    // Empty unless the creator sets it; `from` hands an empty id on unchanged.
    QString adimId;
    LERNPFAD_ARGS_FROM(LernpfadCalismaArgs)
};

/** A homework-engine step ("/odev"). */
struct LernpfadOdevArgs
{
    Q_GADGET
    Q_PROPERTY(QString adimId MEMBER adimId)
public:
    QString adimId;
    // The fields equal those of the conjugation and block-exam records; the C++ type is what tells
    // the three apart in `from`.
    LERNPFAD_ARGS_FROM(LernpfadOdevArgs)
};

/** A block-exam step ("/prufung"). */
struct LernpfadPrufungArgs
{
    Q_GADGET
    Q_PROPERTY(QString adimId MEMBER adimId)
public:
    QString adimId;
    LERNPFAD_ARGS_FROM(LernpfadPrufungArgs)
};

// LernpfadYanMotorArgs, the step of the sentence exercises, is in shared/domain/adim_ilerlemesi.h.

/** An alphabet step ("/almanca_harflerle_pratik"). */
struct LernpfadHarfArgs
{
    Q_GADGET
    Q_PROPERTY(QString adimId MEMBER adimId)
    Q_PROPERTY(int hedefSoru MEMBER hedefSoru)
public:
    QString adimId;
    // Applies when the creator gives no target. The library records below start their hedefSoru at
    // 0 instead.
    int hedefSoru = 20;
    LERNPFAD_ARGS_FROM(LernpfadHarfArgs)
};

// Generates the listening and reading records from one body, so a field added here reaches both,
// yet they stay separate types and `from` of one rejects the other. baslikId is exposed through a
// getter that turns the optional into a QVariant; by name it can only be read, and C++ code sets
// the member. A // comment inside the body would swallow the line joined after it.
#define LERNPFAD_KUTUPHANE_ARGS(T)                                                                                   \
    struct T                                                                                                         \
    {                                                                                                                \
        Q_GADGET                                                                                                     \
        Q_PROPERTY(QString adimId MEMBER adimId)                                                                     \
        Q_PROPERTY(QString blok MEMBER blok)                                                                         \
        Q_PROPERTY(bool guclendirme MEMBER guclendirme)                                                              \
        Q_PROPERTY(int hedefSoru MEMBER hedefSoru)                                                                   \
        Q_PROPERTY(bool seviyeKilit MEMBER seviyeKilit)                                                              \
        Q_PROPERTY(QVariant baslikId READ baslikIdDegeri)                                                            \
    public:                                                                                                          \
        QString adimId;                                                                                              \
        QString blok;                                                                                                \
        bool guclendirme = false;                                                                                    \
        int hedefSoru = 0;                                                                                           \
        bool seviyeKilit = false;                                                                                    \
        std::optional<int> baslikId;                                                                                 \
        QVariant baslikIdDegeri() const { return lernpfad_args_detail::opt(baslikId); }                              \
        LERNPFAD_ARGS_FROM(T)                                                                                        \
    };

/** A listening-library step ("/hoeren_calisma"). */
LERNPFAD_KUTUPHANE_ARGS(LernpfadHoerenArgs)
/** A reading-library step ("/lesen_calisma"). */
LERNPFAD_KUTUPHANE_ARGS(LernpfadLesenArgs)

/** A listen-or-read task ("/horen_lesen"). */
struct LernpfadHorenLesenArgs
{
    Q_GADGET
    Q_PROPERTY(QString adimId MEMBER adimId)
    Q_PROPERTY(QString adimTipi MEMBER adimTipi)
    Q_PROPERTY(int kategoriSira MEMBER kategoriSira)
public:
    QString adimId;
    QString adimTipi;
    // A plain int, while LernpfadAdim::kategoriSira() returns an optional: this record cannot
    // express a missing value, so its creator has to settle on a number first.
    int kategoriSira = 0;
    LERNPFAD_ARGS_FROM(LernpfadHorenLesenArgs)
};

// Grammar drills: the step id (from the step router) or the homework id (from course homework).
#define LERNPFAD_MG_BAS                                                                                              \
    Q_PROPERTY(QVariant adimId READ adimIdDegeri)                                                                    \
    Q_PROPERTY(QVariant odevId READ odevIdDegeri)
// Pairs with LERNPFAD_MG_BAS, whose properties read the two getters defined here. The members come
// first in every drill record, so with positional initialization the first value is adimId and the
// second odevId.
#define LERNPFAD_MG_UYELER                                                                                           \
    std::optional<QString> adimId;                                                                                   \
    std::optional<QString> odevId;                                                                                   \
    QVariant adimIdDegeri() const { return lernpfad_args_detail::opt(adimId); }                                      \
    QVariant odevIdDegeri() const { return lernpfad_args_detail::opt(odevId); }
// Leaves the Q_PROPERTY line to the record, which has to declare odevHedefSoru with READ
// odevHedefSoruDegeri itself. An unset target reads as an invalid QVariant, not as 0.
#define LERNPFAD_MG_ODEV_HEDEF                                                                                       \
    std::optional<int> odevHedefSoru;                                                                                \
    QVariant odevHedefSoruDegeri() const { return lernpfad_args_detail::opt(odevHedefSoru); }

/** Grammar drill 1 ("/lernpfad_miniGramer_1"). */
struct LernpfadMiniGramerArgs
{
    // Properties with MEMBER can be read and written by name. Those with READ can only be read, so
    // the ids and the homework target are set through the C++ members.
    Q_GADGET
    LERNPFAD_MG_BAS
    Q_PROPERTY(QStringList fiiller MEMBER fiiller)
    Q_PROPERTY(QString zaman MEMBER zaman)
    Q_PROPERTY(int gecisDogru MEMBER gecisDogru)
    Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)
    Q_PROPERTY(QString mod MEMBER mod)
    Q_PROPERTY(QVariant odevHedefSoru READ odevHedefSoruDegeri)
public:
    LERNPFAD_MG_UYELER
    QStringList fiiller;
    // Spelled without an umlaut, here and in drills 4 and 5; a comparison with another spelling
    // fails.
    QString zaman = QStringLiteral("prasent");
    int gecisDogru = 10;
    int gecisYuzde = 75;
    // The common start value of `mod` in the drill records that have the field; drills 8, 9 and 11
    // have none.
    QString mod = QStringLiteral("kriter");
    LERNPFAD_MG_ODEV_HEDEF
    LERNPFAD_ARGS_FROM(LernpfadMiniGramerArgs)
};

/** Grammar drill 2 ("/lernpfad_miniGramer_2"). */
struct LernpfadMiniGramer2Args
{
    Q_GADGET
    LERNPFAD_MG_BAS
    Q_PROPERTY(QStringList tipler MEMBER tipler)
    Q_PROPERTY(QStringList haller MEMBER haller)
    Q_PROPERTY(int gecisDogru MEMBER gecisDogru)
    Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)
    Q_PROPERTY(QString mod MEMBER mod)
    Q_PROPERTY(QVariant odevHedefSoru READ odevHedefSoruDegeri)
public:
    LERNPFAD_MG_UYELER
    QStringList tipler;
    // Starts empty like tipler, and the record does not tell an empty selection from one that was
    // never given.
    QStringList haller;
    int gecisDogru = 10;
    int gecisYuzde = 75;
    QString mod = QStringLiteral("kriter");
    LERNPFAD_MG_ODEV_HEDEF
    LERNPFAD_ARGS_FROM(LernpfadMiniGramer2Args)
};

/** Grammar drill 3 ("/lernpfad_miniGramer_3"). */
struct LernpfadMiniGramer3Args
{
    Q_GADGET
    LERNPFAD_MG_BAS
    Q_PROPERTY(QStringList kelimeler MEMBER kelimeler)
    Q_PROPERTY(QString duzey MEMBER duzey)
    Q_PROPERTY(int havuzLimit MEMBER havuzLimit)
    Q_PROPERTY(int hedefEleman MEMBER hedefEleman)
    Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)
    Q_PROPERTY(QStringList duzenler MEMBER duzenler)
    Q_PROPERTY(QString mod MEMBER mod)
    Q_PROPERTY(QVariant odevHedefSoru READ odevHedefSoruDegeri)
public:
    LERNPFAD_MG_UYELER
    QStringList kelimeler;
    // Drill 3 starts with a level; in drills 4 to 7, 12 and 13 duzey starts as an empty text.
    QString duzey = QStringLiteral("A1");
    // The same field starts at 50 in drills 4, 5 and 6, so code that builds several drills cannot
    // count on one common default.
    int havuzLimit = 1000;
    int hedefEleman = 50;
    int gecisYuzde = 80;
    QStringList duzenler;
    QString mod = QStringLiteral("kriter");
    LERNPFAD_MG_ODEV_HEDEF
    LERNPFAD_ARGS_FROM(LernpfadMiniGramer3Args)
};

/** Grammar drill 4 ("/lernpfad_miniGramer_4"). */
struct LernpfadMiniGramer4Args
{
    Q_GADGET
    LERNPFAD_MG_BAS
    Q_PROPERTY(QString zaman MEMBER zaman)
    Q_PROPERTY(QString duzey MEMBER duzey)
    Q_PROPERTY(int havuzLimit MEMBER havuzLimit)
    Q_PROPERTY(int hedefEleman MEMBER hedefEleman)
    Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)
    Q_PROPERTY(QString ayrim MEMBER ayrim)
    Q_PROPERTY(QString mod MEMBER mod)
    Q_PROPERTY(QVariant odevHedefSoru READ odevHedefSoruDegeri)
public:
    LERNPFAD_MG_UYELER
    QString zaman = QStringLiteral("prasent");
    QString duzey;
    int havuzLimit = 50;
    int hedefEleman = 50;
    int gecisYuzde = 75;
    QString ayrim = QStringLiteral("karisik");
    QString mod = QStringLiteral("kriter");
    LERNPFAD_MG_ODEV_HEDEF
    LERNPFAD_ARGS_FROM(LernpfadMiniGramer4Args)
};

/** Grammar drill 5 ("/lernpfad_miniGramer_5"). */
struct LernpfadMiniGramer5Args
{
    Q_GADGET
    LERNPFAD_MG_BAS
    Q_PROPERTY(QString zaman MEMBER zaman)
    Q_PROPERTY(QString duzey MEMBER duzey)
    Q_PROPERTY(int havuzLimit MEMBER havuzLimit)
    Q_PROPERTY(QVariant soruTipi READ soruTipiDegeri)
    Q_PROPERTY(int hedefEleman MEMBER hedefEleman)
    Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)
    Q_PROPERTY(QString mod MEMBER mod)
    Q_PROPERTY(QVariant odevHedefSoru READ odevHedefSoruDegeri)
public:
    LERNPFAD_MG_UYELER
    QString zaman = QStringLiteral("prasent");
    QString duzey;
    int havuzLimit = 50;
    /** "secmeli", "yazma", another text or none: the drill settings' choice. */
    std::optional<QString> soruTipi;
    // Drill 5 starts with a target of 10 and a pass percentage of 80, where drill 4 has 50 and 75,
    // although the two share most of their fields.
    int hedefEleman = 10;
    int gecisYuzde = 80;
    QString mod = QStringLiteral("kriter");
    LERNPFAD_MG_ODEV_HEDEF
    QVariant soruTipiDegeri() const { return lernpfad_args_detail::opt(soruTipi); }
    // soruTipi is compared as an optional: two unset ones are equal, but an unset one differs from
    // a set empty text.
    LERNPFAD_ARGS_FROM(LernpfadMiniGramer5Args)
};

/** Grammar drill 6 ("/lernpfad_miniGramer_6"). */
struct LernpfadMiniGramer6Args
{
    // The `form` property names its type with the namespace, because moc works with the spelling
    // given in Q_PROPERTY and does not resolve the using-declaration.
    Q_GADGET
    LERNPFAD_MG_BAS
    Q_PROPERTY(DereceFormuNs::DereceFormu form MEMBER form)
    Q_PROPERTY(QString duzey MEMBER duzey)
    Q_PROPERTY(int havuzLimit MEMBER havuzLimit)
    Q_PROPERTY(QString mod MEMBER mod)
    Q_PROPERTY(QVariant odevHedefSoru READ odevHedefSoruDegeri)
    Q_PROPERTY(int hedefEleman MEMBER hedefEleman)
    Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)
public:
    LERNPFAD_MG_UYELER
    DereceFormu form = DereceFormu::komparativ;
    QString duzey;
    int havuzLimit = 50;
    QString mod = QStringLiteral("kriter");
    // odevHedefSoru stands before hedefEleman and gecisYuzde here, while in the other drill
    // records that have it, it is the last data member. Positional and designated initializers
    // have to follow this order.
    LERNPFAD_MG_ODEV_HEDEF
    int hedefEleman = 50;
    int gecisYuzde = 75;
    LERNPFAD_ARGS_FROM(LernpfadMiniGramer6Args)
};

// One body for drills 7, 12 and 13, so a changed field or default changes all three. The inner
// macros are expanded where a record is generated, so a change to them arrives here as well.
#define LERNPFAD_MG7_ARGS(T)                                                                                         \
    struct T                                                                                                         \
    {                                                                                                                \
        Q_GADGET                                                                                                     \
        LERNPFAD_MG_BAS                                                                                              \
        Q_PROPERTY(QString duzey MEMBER duzey)                                                                       \
        Q_PROPERTY(int hedefEleman MEMBER hedefEleman)                                                               \
        Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)                                                                 \
        Q_PROPERTY(QString mod MEMBER mod)                                                                           \
        Q_PROPERTY(QVariant odevHedefSoru READ odevHedefSoruDegeri)                                                  \
    public:                                                                                                          \
        LERNPFAD_MG_UYELER                                                                                           \
        QString duzey;                                                                                               \
        int hedefEleman = 50;                                                                                        \
        int gecisYuzde = 75;                                                                                         \
        QString mod = QStringLiteral("kriter");                                                                      \
        LERNPFAD_MG_ODEV_HEDEF                                                                                       \
        LERNPFAD_ARGS_FROM(T)                                                                                        \
    };

/** Grammar drill 7 ("/lernpfad_miniGramer_7"). */
LERNPFAD_MG7_ARGS(LernpfadMiniGramer7Args)
/** Grammar drill 12 ("/lernpfad_miniGramer_12"). */
LERNPFAD_MG7_ARGS(LernpfadMiniGramer12Args)
/** Grammar drill 13 ("/lernpfad_miniGramer_13"). */
LERNPFAD_MG7_ARGS(LernpfadMiniGramer13Args)

/** Grammar drill 8 ("/lernpfad_miniGramer_8"). */
struct LernpfadMiniGramer8Args
{
    // There is no odevHedefSoru here, so a start from homework brings its id but no question
    // target.
    Q_GADGET
    LERNPFAD_MG_BAS
    Q_PROPERTY(QStringList tipler MEMBER tipler)
    Q_PROPERTY(int elemanMinDogru MEMBER elemanMinDogru)
    Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)
public:
    LERNPFAD_MG_UYELER
    QStringList tipler;
    int elemanMinDogru = 3;
    int gecisYuzde = 75;
    LERNPFAD_ARGS_FROM(LernpfadMiniGramer8Args)
};

// Drills 9 and 11 carry the fields of drill 8 without tipler, with the same defaults of 3 and 75.
#define LERNPFAD_MG9_ARGS(T)                                                                                         \
    struct T                                                                                                         \
    {                                                                                                                \
        Q_GADGET                                                                                                     \
        LERNPFAD_MG_BAS                                                                                              \
        Q_PROPERTY(int elemanMinDogru MEMBER elemanMinDogru)                                                         \
        Q_PROPERTY(int gecisYuzde MEMBER gecisYuzde)                                                                 \
    public:                                                                                                          \
        LERNPFAD_MG_UYELER                                                                                           \
        int elemanMinDogru = 3;                                                                                      \
        int gecisYuzde = 75;                                                                                         \
        LERNPFAD_ARGS_FROM(T)                                                                                        \
    };

/** Grammar drill 9 ("/lernpfad_miniGramer_9"). */
LERNPFAD_MG9_ARGS(LernpfadMiniGramer9Args)
/** Grammar drill 11 ("/lernpfad_miniGramer_11"); drill 10 has no record. */
LERNPFAD_MG9_ARGS(LernpfadMiniGramer11Args)

/**
 * A word-list step's page: the vocabulary exercise ("/cumlede_kelime_calisma") or word from meaning
 * ("/anlamdan_kelimeye_calisma") on one list, started at once, with an optional forced level.
 */
struct KelimeListesiSayfaArgs
{
    Q_GADGET
    Q_PROPERTY(QVariantMap liste MEMBER liste)
    Q_PROPERTY(bool direktBasla MEMBER direktBasla)
    Q_PROPERTY(QVariant zorunluSeviye READ zorunluSeviyeDegeri)
    Q_PROPERTY(bool modalFiiller MEMBER modalFiiller)
public:
    // Holds the list as a whole map and not just its id, so two records with the same list id but
    // another changed entry are unequal.
    QVariantMap liste;
    // Starts true, so a creator that wants the page to wait has to switch it off explicitly.
    bool direktBasla = true;
    // Unset means that no level is forced; by name it then reads as an invalid QVariant, which
    // differs from a set empty text.
    std::optional<QString> zorunluSeviye;
    bool modalFiiller = false;
    QVariant zorunluSeviyeDegeri() const { return lernpfad_args_detail::opt(zorunluSeviye); }
    LERNPFAD_ARGS_FROM(KelimeListesiSayfaArgs)
};

/** A lesson step's page: the topics of one lesson category, opened on its family's route. */
struct KonularSayfaArgs
{
    // The family travels as a plain int, so its numbers are a contract between the creator and the
    // reader of the record: reordering the families changes what an index opens.
    Q_GADGET
    Q_PROPERTY(int dersTipi MEMBER dersTipi)
    Q_PROPERTY(QVariantMap kategori MEMBER kategori)
public:
    /** The index of the lesson family (gramer 0, diyalog 1, kelime 2, sinav 3, entegrasyon 4). */
    int dersTipi = 0;
    QVariantMap kategori;
    LERNPFAD_ARGS_FROM(KonularSayfaArgs)
};
