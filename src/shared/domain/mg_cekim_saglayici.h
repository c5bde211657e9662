#pragma once

#include "shared/domain/mg_saglayici.h"
#include "shared/domain/mini_gramer_sifatlar.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/** What a declension question holds in either declension drill: the noun, its form, the options. */
struct MgCekimSorusu
{
    NounHavuzKaydi isim;
    /** The noun form after the blank. */
    QString isimFormu;
    QString dogruForm;
    QStringList secenekler;
    int dogruIndex = 0;
};

/** The text of a declension question's frame before its blank "___" (all of it without one). */
QString mgBoslukOncesi(const QString &cerceve);
/** The text of the frame after its blank; empty without one. */
QString mgBoslukSonrasi(const QString &cerceve);

/**
 * A declension drill (adjective endings, ein-words): its question's noun and options as the views
 * see them, the question's number in the session, and the answer chosen among the four forms or
 * typed, checked against the right form through the drill's normaliser and recorded by the drill.
 */
class MgCekimSaglayici : public MgSecmeliSaglayici
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int soruNo READ soruNo NOTIFY changed)
    /** The cell's label. */
    Q_PROPERTY(QString etiket READ etiket NOTIFY changed)
    Q_PROPERTY(QString isimFormu READ isimFormu NOTIFY changed)
    /** "Der", "Die" or "Das": the noun's article colour. */
    Q_PROPERTY(QString isimArtikel READ isimArtikel NOTIFY changed)
    Q_PROPERTY(QString isimAnlam READ isimAnlam NOTIFY changed)
    Q_PROPERTY(QStringList secenekler READ secenekler NOTIFY changed)
    Q_PROPERTY(int dogruIndex READ dogruIndex NOTIFY changed)

public:
    bool soruVar() const override { return _cekimSorusu() != nullptr; }
    int soruNo() const { return m_soruNo; }
    virtual QString etiket() const = 0;
    QString isimFormu() const;
    QString isimArtikel() const;
    QString isimAnlam() const;
    QStringList secenekler() const;
    int dogruIndex() const;

    /** Chooses option \a index of the current question (once per question). */
    Q_INVOKABLE void cevapVer(int index);
    /** Types the answer \a text to the current question (once per question). */
    Q_INVOKABLE void cevapYaz(const QString &text);

protected:
    /** \a normal: the drill's answer normaliser, applied to the typed text and the right form. */
    MgCekimSaglayici(BackendClient *client, QObject *parent, MgOturumSonu sonu, MgSecmeliCevap::Normal normal);

    /** The current question, none without one. */
    virtual const MgCekimSorusu *_cekimSorusu() const = 0;
    /** Records an answer the question took (session core, recent cell); returns its make-up point. */
    virtual int _cevabiIsle(bool dogru, const QString &verilen) = 0;

    /** Counts the questions built in the session (a new question is a new number). */
    int m_soruNo = 0;

private:
    MgSecmeliCevap::Normal m_normal;
};
