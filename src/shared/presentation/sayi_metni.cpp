#include "shared/presentation/sayi_metni.h"

#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/providers/app_shell.h"

#include <QRegularExpression>

namespace sayi {

namespace {

const AppLocalizations *arayuzDili()
{
    const AppShell *shell = AppShell::instance();
    return shell && shell->catalogue() ? shell->catalogue()->current() : nullptr;
}

/** The language's own locale: English as the United States write it, the others by their name. */
QLocale dilYereli(const AppLocalizations *texts)
{
    if (!texts)
        return QLocale::c();
    const QString &dil = texts->localeName();
    if (dil == u"en")
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(dil);
}

/** Writes the date pattern's digits as plain ones whatever the locale's own digits are. */
QString tarihKalibi(const QLocale &yerel)
{
    return yerel.dateFormat(QLocale::ShortFormat);
}

} // namespace

QLocale yerel(const AppLocalizations *texts)
{
    QLocale l = dilYereli(texts);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

QString ondalik(double deger, int basamak, const AppLocalizations *texts)
{
    const QString duz = QString::number(deger, 'f', basamak);
    const QLocale l = yerel(texts);
    // The language's decimal sign; a language whose locale writes digits of its own (Arabic)
    // keeps the point that goes with the plain digits the interface shows.
    if (l.zeroDigit() != u"0")
        return duz;
    return QString(duz).replace(u'.', l.decimalPoint());
}

QString ondalik(double deger, int basamak)
{
    return ondalik(deger, basamak, arayuzDili());
}

QString kisaTarih(const QDate &tarih, const AppLocalizations *texts)
{
    if (!texts)
        return tarih.toString(QStringLiteral("d.M.yyyy"));
    // QDate writes plain digits; the pattern gives the language's order and separators.
    return tarih.toString(tarihKalibi(yerel(texts)));
}

QString kisaTarih(const QDate &tarih)
{
    return kisaTarih(tarih, arayuzDili());
}

QString gunAy(const QDate &tarih, const AppLocalizations *texts)
{
    if (!texts)
        return tarih.toString(QStringLiteral("d/M"));
    QString kalip = tarihKalibi(yerel(texts));
    // The year (first or last in every short form) and the separator that joins it to the
    // rest go; day and month keep their order.
    static const QRegularExpression yil(QStringLiteral("[^dMy]*y+[^dMy]*"));
    const QRegularExpressionMatch m = yil.match(kalip);
    if (m.hasMatch())
        kalip.remove(m.capturedStart(), m.capturedLength());
    return tarih.toString(kalip);
}

QString gunAy(const QDate &tarih)
{
    return gunAy(tarih, arayuzDili());
}

} // namespace sayi
