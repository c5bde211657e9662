#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QMap>
#include <QString>
#include <optional>

class BackendClient;

/** A student's progress on one homework: "offen" or "erledigt", and the questions counted. */
struct OdevIlerleme
{
    QString status = QStringLiteral("offen");
    int fragenGeloest = 0;

    bool erledigt() const { return status == QLatin1String("erledigt"); }
};

/** The task of a word-in-sentence run: a homework, a learning-path word step or the exam's word section. */
struct OdevGorevi
{
    /** The homework id, the step id, or "prufung". */
    QString id;
    QString titel;
    /** The course's name ("" without one); "Lernpfad" for path steps and the exam. */
    QString kursAdi;
    /** The vocabulary stage whose filters and answer mode the run uses. */
    int asamaId = 1;
    /** Answers to reach. */
    int hedefSoru = 20;
    /** "cloze", "uretim" or "karisik". */
    QString soruTipi = QStringLiteral("cloze");
    /** A path step's title by language code (the step's translations); empty for homework. */
    QMap<QString, QString> titelCevirileri;

    bool operator==(const OdevGorevi &) const = default;
};

/**
 * The settings of a `hausaufgabe` row as every reader takes them: its "parameter" object (the
 * "parametre" column; none when null) with the row's own columns `mod` and `hedef_soru` put over
 * it. A teacher may give the mode and the answer target in either place; where both give one,
 * the column's wins. The column `mod` always holds a value ("kriter" unless a teacher chose
 * otherwise), so only its "toplam" overrides: its "kriter" cannot be told from a mode never chosen,
 * and leaves a mode of the parameters as it is. A null `hedef_soru` column leaves the parameters'.
 * None when neither the parameters nor a column give anything.
 */
std::optional<QJsonObject> odevParametreleri(const QJsonObject &satir);

/** The columns of a `hausaufgabe` row that odevParametreleri reads, for a select list. */
inline constexpr auto kOdevParametreSutunlari = "parameter:parametre, mod, hedef_soru";

/**
 * The task of a `hausaufgabe` row read with OdevRepository::getOdev's columns: none unless its
 * module is "odev". Target "hedef_soru" of odevParametreleri (default 20, clamped to 1..100), stage "asama_id"
 * (default 1), type "uretim" or "karisik", anything else "cloze"; the course name from the
 * embedded course, whichever shape it comes in (one row, or a list of rows).
 */
std::optional<OdevGorevi> odevGoreviOku(const QJsonObject &satir);

/**
 * Course homework as the exercises that run it read and write it: the session user's own row of
 * `hausaufgabe_abgabe`. Writes go through the server's procedures, which accept only a homework of
 * a course the user belongs to and never lower what is stored: a done homework stays done with its
 * first completion time, and its count only grows. Errors reach the caller.
 */
class OdevRepository
{
public:
    /** \a client null: the application's backend. */
    explicit OdevRepository(BackendClient *client = nullptr);

    /** The active homework \a odevId of module "odev" as a task, or none. */
    QCoro::Task<std::optional<OdevGorevi>> getOdev(QString odevId);
    /** The user's progress on homework \a odevId; "offen" and 0 without a row. */
    QCoro::Task<OdevIlerleme> getIlerleme(QString odevId);
    /** Raises the count of the open progress to \a fragenGeloest. */
    QCoro::Task<void> upsertFortschritt(QString odevId, int fragenGeloest);
    /** Marks the homework done, with the count raised to \a fragenGeloest. */
    QCoro::Task<void> markErledigt(QString odevId, int fragenGeloest);

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
};
