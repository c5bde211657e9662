/*
 * Serves the fields of a declension question to the views and hands a chosen or typed answer to
 * m_cevap. The getters ask _cekimSorusu() afresh and fall back to an empty value, or -1 for the
 * index, without a question. Both answer methods pass _cevabiIsle as the callback, and changed is
 * emitted only when m_cevap returns true.
 */
#include "shared/domain/mg_cekim_saglayici.h"

#include <functional>

using namespace Qt::StringLiterals;

QString mgBoslukOncesi(const QString &cerceve)
{
    return cerceve.section(u"___"_s, 0, 0);
}

QString mgBoslukSonrasi(const QString &cerceve)
{
    // A missing blank gives -1, which would otherwise start the copy at 2. In "mit ___ Mann" the
    // blank is at 4, so the text from 7 on, " Mann", is returned.
    const qsizetype i = cerceve.indexOf(u"___"_s);
    return i < 0 ? QString() : cerceve.mid(i + 3);
}

MgCekimSaglayici::MgCekimSaglayici(BackendClient *client, QObject *parent, MgOturumSonu sonu,
                                   MgSecmeliCevap::Normal normal)
    : MgSecmeliSaglayici(client, parent, sonu)
    , m_normal(normal)
{
}

QString MgCekimSaglayici::isimFormu() const
{
    const MgCekimSorusu *soru = _cekimSorusu();
    return soru ? soru->isimFormu : QString();
}

QString MgCekimSaglayici::isimArtikel() const
{
    const MgCekimSorusu *soru = _cekimSorusu();
    return soru ? soru->isim.artikel : QString();
}

QString MgCekimSaglayici::isimAnlam() const
{
    const MgCekimSorusu *soru = _cekimSorusu();
    return soru ? soru->isim.anlam : QString();
}

QStringList MgCekimSaglayici::secenekler() const
{
    const MgCekimSorusu *soru = _cekimSorusu();
    return soru ? soru->secenekler : QStringList();
}

int MgCekimSaglayici::dogruIndex() const
{
    const MgCekimSorusu *soru = _cekimSorusu();
    return soru ? soru->dogruIndex : -1;
}

void MgCekimSaglayici::cevapVer(int index)
{
    const MgCekimSorusu *soru = _cekimSorusu();
    // The null check must stay before the call, whose arguments dereference soru.
    if (m_oturumAktif && soru
        && m_cevap.sec(index, soru->secenekler, soru->dogruIndex, std::bind_front(&MgCekimSaglayici::_cevabiIsle, this)))
        Q_EMIT changed();
}

void MgCekimSaglayici::cevapYaz(const QString &text)
{
    const MgCekimSorusu *soru = _cekimSorusu();
    if (m_oturumAktif && soru
        && m_cevap.yaz(text, soru->dogruForm, m_normal, std::bind_front(&MgCekimSaglayici::_cevabiIsle, this)))
        Q_EMIT changed();
}
