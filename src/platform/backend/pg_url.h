#pragma once

#include <QPair>
#include <QString>
#include <optional>

/**
 * The host and the user (each empty when not named) of a connection URL of the
 * plain form postgresql://[user[:password]@][host][:port][/dbname][?key=value&...],
 * read without libpq. nullopt when the URL is of any other form (key=value
 * strings, several hosts, percent-encoded socket folders, unparsable text):
 * those are libpq's to read.
 */
std::optional<QPair<QString, QString>> simplePgUrlHostAndUser(const QString &url);
