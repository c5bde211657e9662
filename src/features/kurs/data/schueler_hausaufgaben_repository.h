#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <optional>

class BackendClient;

/** One homework of a teacher's course as the student sees it. Done when its status is "erledigt". */
struct SchuelerHausaufgabe
{
    QString id;
    QString titel;
    /** The module key: which exercise opens it (SchuelerHausaufgabenRepository::modulRoute). */
    QString modul;
    /** The homework's settings with its mode and target columns over them (odevParametreleri); none when neither gives any. */
    std::optional<QJsonObject> parameter;
    /** The due day at local midnight; none without a day or with one that does not parse. */
    std::optional<QDateTime> faelligAm;
    QString kursName;
    /** The student's status: "offen" without a submission or status. */
    QString status = QStringLiteral("offen");
    int fragenGeloest = 0;

    bool erledigt() const { return status == QLatin1String("erledigt"); }
    bool operator==(const SchuelerHausaufgabe &) const = default;

    /** The record of a `hausaufgabe` row, its course's name and the student's submission (or none). */
    static SchuelerHausaufgabe fromRows(const QJsonObject &odev, const QString &kursName,
                                        const std::optional<QJsonObject> &abgabe);
};

/**
 * The student's access to the homework of his courses: every active homework of the courses he is
 * actively enrolled in, with his own submission state; the "opened" and "done" marks; and what a
 * homework's module key opens (route, label, route argument). Stateless apart from the client.
 *
 * The marks go through the server's procedures, which accept only a homework of a course of the
 * caller's and never lower what is stored (a done homework stays done).
 */
class SchuelerHausaufgabenRepository
{
public:
    /** \a client null: the application's backend. */
    explicit SchuelerHausaufgabenRepository(BackendClient *client = nullptr);

    /** The student's homework, newest first, open and done alike; empty without a signed-in user. */
    QCoro::Task<QList<SchuelerHausaufgabe>> loadOpenAssignments();
    /** Records that the student opened homework \a id; fails without a signed-in user. */
    QCoro::Task<void> markGeoeffnet(QString id);
    /** Records that the student finished homework \a id; fails without a signed-in user. */
    QCoro::Task<void> markErledigt(QString id);

    /** The named route of module \a modul ("/homepage" for a key without one). */
    static QString modulRoute(const QString &modul);
    /** The German label of module \a modul (the key itself for a key without one). */
    static QString modulLabel(const QString &modul);
    /** Whether the application knows module \a modul (it has a route of its own). */
    static bool modulBilinen(const QString &modul);
    /**
     * The route argument that opens \a hausaufgabe in its exercise: the homework id (module
     * "odev"), a grammar drill's record with the homework id set, or null (every other module).
     * A text or list parameter of the wrong type throws std::runtime_error.
     */
    static QVariant argsUret(const SchuelerHausaufgabe &hausaufgabe);

    /** A number truncated toward zero; \a fallback for anything else, a number as text included. */
    static int _int(const QJsonValue &value, int fallback);
    /** Absent or null: empty; a list: the text of each element; anything else throws. */
    static QStringList _strList(const QJsonValue &value);

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
};
