#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <utility>

/** One token of a sentence-element question. */
struct SatzgliedToken
{
    /** The surface text, untrimmed. */
    QString metin;
    /** Tokens with the same group number form one selectable element. */
    qint64 grup = 0;
    /** The role code of the analysis, possibly empty. */
    QString rol;
    /** Punctuation: shown, never selectable. */
    bool noktalama = false;

    bool operator==(const SatzgliedToken &) const = default;
};

/** A sentence with one role to find: the learner selects every group that fills it. */
struct SatzgliedSorusu
{
    qint64 id = 0;
    QString almancaCumle;
    /** The asked role, always one of sb, fi, ax, oa, da, mo. */
    QString hedefRol;
    QList<SatzgliedToken> tokenlar;
    /** The groups holding a token of the asked role, in first-seen order; never empty. The correct answer. */
    QList<qint64> dogruGruplar;
    /** struktur, extras_passiv, gramer_nebensatz, gramer_relativsatz, gramer_trennbargetrennt, in this order. */
    QList<std::pair<QString, QString>> ekstralar;
    /** Answers the learner gave to this role before; 0: the role is new. */
    qint64 soruToplam = 0;
    /** The learner's mean score for this role before this question. */
    double soruOrt = 0;
    /** The selection criterion the backend applied. */
    QString uygulananKriter;

    /** The value of a grammar key; empty when absent. */
    QString ekstra(const QString &anahtar) const;
    /** The surface texts of the tokens whose group is in \a gruplar, in sentence order, joined by one space; "—" for none. */
    QString gruplarinMetni(const QList<qint64> &gruplar) const;

    bool operator==(const SatzgliedSorusu &) const = default;
};

/** One entry of the sentence-element answer history. */
struct SatzgliedCevapGecmisi
{
    QString almancaCumle;
    QString hedefRol;
    /** The selected tokens' texts in sentence order, or "—". */
    QString secilenMetin;
    bool dogru = false;
    /** 10 or 0, without bonus. */
    qint64 puan = 0;

    bool operator==(const SatzgliedCevapGecmisi &) const = default;
};

/** The explanation chips of the result sheet, in this order. */
enum class AciklamaTipi { roleSb, roleFi, roleAx, roleOa, roleDa, roleMo, trennbar, passiv, nebensatz, relativsatz };

/** The value name ("roleSb", ...). */
QString aciklamaTipiAdi(AciklamaTipi tip);
/** "AciklamaTipi." followed by the value name. */
QString aciklamaTipiMetni(AciklamaTipi tip);

Q_DECLARE_METATYPE(SatzgliedSorusu)
