#pragma once

#include "shared/domain/mg_fiil_cekirdek.h"

#include <QList>
#include <QString>
#include <optional>

/**
 * The built-in table of the auxiliary verbs sein, haben and werden (group "Hilfsverben"), with their
 * present and simple-past forms: the verbs of the auxiliary-verb drill and of the mini-grammar hub's
 * example lines.
 */
namespace mini_gramer_fiiller {

/** The table in its order: sein, haben, werden. */
const QList<MiniGramerFiil> &tumu();
/** The entry whose infinitive equals \a mastar exactly (case-sensitive), else none. */
std::optional<MiniGramerFiil> fiilBul(const QString &mastar);
/** The entries of the group "Hilfsverben", in table order. */
QList<MiniGramerFiil> fiillerOfGrup();

} // namespace mini_gramer_fiiller
