#pragma once

#include "shared/domain/mg_fiil_cekirdek.h"

#include <QList>
#include <QString>
#include <optional>

/**
 * The built-in table of the auxiliary verbs sein, haben and werden (group "Hilfsverben"), with their
 * present and simple-past forms: the verbs of the auxiliary-verb drill and of the mini-grammar hub's
 * example lines; and the table of the six modal verbs of the modal-verb drills.
 */
namespace mini_gramer_fiiller {

/** The table in its order: sein, haben, werden. */
const QList<MiniGramerFiil> &tumu();
/** The entry whose infinitive equals \a mastar exactly (case-sensitive), else none. */
std::optional<MiniGramerFiil> fiilBul(const QString &mastar);
/** The entries of the group "Hilfsverben", in table order. */
QList<MiniGramerFiil> fiillerOfGrup();

/**
 * The six modal verbs (group "Modalverben", present forms only) in the order of the modal-verb
 * drills: können, müssen, wollen, dürfen, sollen, möchten.
 */
const QList<MiniGramerFiil> &modalFiiller();

} // namespace mini_gramer_fiiller
