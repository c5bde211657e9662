#pragma once

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QString>
#include <optional>

class BackendClient;

/** The session user's active course enrolments: the rows, and the distinct course ids in enrolment order. */
struct KursUyelikleri
{
    QJsonArray uyelikler;
    QJsonArray kursIdleri;
};

/**
 * The session user's active rows of `kurs_enrollment` with \a sutunlar (which must include
 * `kurs_id`); none without a session user. Errors reach the caller.
 */
QCoro::Task<std::optional<KursUyelikleri>> aktifKursUyelikleri(BackendClient *client, QString sutunlar);

/**
 * The `kurs` rows of \a kursIdleri with \a sutunlar; only active courses when \a yalnizAktif (the
 * homework list names the course of a homework even after the course was closed). Nothing is asked
 * for no ids.
 */
QCoro::Task<QJsonArray> kurslariOku(BackendClient *client, QJsonArray kursIdleri, QString sutunlar, bool yalnizAktif);
