#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

/**
 * What a typed form task takes as right and what it shows as the model answer.
 *
 * A separable verb's finite form is written apart in a main clause ("ich stehe auf", "sie
 * kam an") and joined only at the end of a subordinate clause ("…, weil ich aufstehe"). A task
 * that asks the bare form of such a verb shows the separated form a German main clause uses
 * and takes both; a task that blanks a sentence takes what that sentence holds.
 */
namespace yazili_form_cevabi {

/** The spellings taken as right, the model answer first. */
struct Kabul
{
    QString ornek;
    QStringList kabulEdilenler;
};

/**
 * The separated form of the joined finite form \a bitisik of the word row \a kelime
 * ("aufstehe" → "stehe auf", "ankam" → "kam an"); none when \a bitisik is not a joined finite
 * form of a separable verb in the row's paradigm.
 */
std::optional<QString> ayrikBicim(const QJsonObject &kelime, const QString &bitisik);

/** A form asked on its own: the separated form shown where a main clause uses one, both taken. */
Kabul formGorevi(const QJsonObject &kelime, const QString &beklenen);

/** A form blanked in a sentence: exactly what the sentence holds (blanks collapsed). */
Kabul cumleGorevi(const QString &cumledeki);

/** Blanks trimmed and runs of blanks made one. */
QString bosluklariSadelestir(const QString &metin);

/** The best written-answer score of \a yazilan against the accepted spellings (0..10). */
int puanla(const QString &yazilan, const Kabul &kabul);

} // namespace yazili_form_cevabi
