#pragma once

#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/domain/mg_fiil_cekirdek.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class BackendClient;

/** The kinds of question of the modal-verb drill, in this order. */
enum class ModalSoruTipu { cekim, anlam, sira };

/** The type's name as steps and homework give it: "cekim", "anlam" or "sira". */
QString modalSoruTipuAdi(ModalSoruTipu tip);
/** "ModalSoruTipu." and the type's name. */
QString modalSoruTipuMetni(ModalSoruTipu tip);

/**
 * The types named in \a adlar, in the order first named, each once; all three (cekim, anlam,
 * sira) for an empty list. Names are exact ("Sira" names nothing); names of no type go to
 * \a bilinmeyen when given.
 */
QList<ModalSoruTipu> modalSoruTipiCoz(const QStringList &adlar, QStringList *bilinmeyen = nullptr);

/** One meaning of the meaning question: its key, its verb and the catalogue key of its label. */
struct ModalAnlam
{
    QString anahtar;
    QString mastar;
    QString etiketAnahtari;
    /** The label without a catalogue. */
    QString yedekEtiket;
};

namespace modal_fiiller {

/** The six meanings in their fixed order (können's "yetenek" first). */
const QList<ModalAnlam> &anlamlar();
/** The meaning key of a verb; "yetenek" for an infinitive that has none. */
QString anlamAnahtari(const QString &mastar);
/** The meaning whose key is \a anahtar, or none. */
std::optional<ModalAnlam> anlamBul(const QString &anahtar);
/** The twelve infinitives of the word-order sentences, in their order. */
const QStringList &siraMastarlari();
/** The subjects of the word-order sentences: ich, er, wir. */
const QStringList &siraOzneleri();
/** The person index of each subject's modal form: 0, 2, 3. */
const QList<int> &siraKisileri();

/** The verb whose infinitive equals \a ad in lower case (only the name is converted), or none. */
std::optional<MiniGramerFiil> fiilBul(const QString &ad);

/** The statistics of the drill: module "modal", keys with the infinitive second (cekim:können:ich). */
MiniGramerIstatistikRepo istatistikRepo(BackendClient *client);

} // namespace modal_fiiller

/** One question of the modal-verb drill. */
struct ModalSoru
{
    MiniGramerFiil fiil;
    ModalSoruTipu tip = ModalSoruTipu::cekim;
    /** 0..5 for a conjugation question, −1 otherwise. */
    int kisiIndeks = -1;
    QStringList cekimSecenekleri;
    int cekimDogruIndeks = -1;
    /** Meaning keys. */
    QStringList anlamSecenekleri;
    int anlamDogruIndeks = -1;
    QStringList dogruDizilim;
    QStringList karisikDizilim;
    /** Counts the questions the drill has built: tells two questions with equal contents apart. */
    quint64 kimlik = 0;

    /** The right option of a conjugation question; empty for the other types. */
    QString dogruForm() const;
    /** The cell of the question in its verb's cells: "cekim:" and the person label, "anlam" or "sira". */
    QString hucreAnahtari() const;
    /** The stored key: cekim:können:ich, anlam:können, sira:können. */
    QString dbAnahtari() const;
};

/** The cell of a type (and person, for a conjugation cell). */
QString modalHucreAnahtari(ModalSoruTipu tip, int kisiIndeks = -1);
