#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

/** The separability classes of the conjugation drill. */
namespace fiil_ayrim {
inline const QString untrennbar = QStringLiteral("untrennbar");
inline const QString trennbar = QStringLiteral("trennbar");
/** Both classes. */
inline const QString karisik = QStringLiteral("karisik");
/** "untrennbar", then "trennbar". */
const QStringList &siniflar();
} // namespace fiil_ayrim

/** One verb of the conjugation drill's pool, with its six forms in one tense. */
struct FiilCekim
{
    /** The infinitive as delivered. */
    QString kelime;
    /** The tense code the forms were built for ("prasent", "prateritum"). */
    QString zaman;
    /** The forms for ich, du, er/sie/es, wir, ihr, sie/Sie; empty where the paradigm has none. */
    QStringList cekimler;
    /** The distinct entries of `cekimler` in order of first occurrence (the empty text counting). */
    QStringList farkliFormlar;
    QString anlam;
    /** The separability tag as delivered ("trennbar", "untrennbar" or empty). */
    QString ayrim;

    /** The verb in lower case: its identity in the cells, the picker and the session. */
    QString anahtar() const { return kelime.toLower(); }
    bool trennbarMi() const { return ayrim.startsWith(fiil_ayrim::trennbar); }
    /** "trennbar" or "untrennbar" (also for an empty tag). */
    QString sinif() const { return trennbarMi() ? fiil_ayrim::trennbar : fiil_ayrim::untrennbar; }
    /** "Präteritum" for "prateritum", else "Präsens". */
    QString zamanEtiket() const;
    /** Empty for an empty tag, else the class. */
    QString ayrimEtiket() const { return ayrim.isEmpty() ? QString() : sinif(); }
    /** The chip above the question: "anrufen · Präsens · trennbar" (no class part without a tag). */
    QString etiketSatiri() const;
    /**
     * The distinct forms a question may offer: `farkliFormlar` without the empty text. A verb needs
     * four of them to be asked, so that every question has four different options, none blank.
     */
    QStringList secilebilirFormlar() const;

    /** A pool row (`kelime`, `anlam`, `ayrim`, `halkat`) in \a zaman; an unreadable paradigm gives six empty forms. */
    static FiilCekim fromRpcRow(const QJsonObject &row, const QString &zaman);

    bool operator==(const FiilCekim &) const = default;
};

/** One question: a verb, a person (0 to 5) and four options, `dogruIndex` the right one. */
struct FiilCekimSoru
{
    FiilCekim fiil;
    int kisiIndex = 0;
    QStringList secenekler;
    int dogruIndex = 0;

    bool operator==(const FiilCekimSoru &) const = default;
};
