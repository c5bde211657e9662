/*
 * Lists the components with their licences and opens a licence text on its own page. One static
 * table supplies both the maps given to QML and the entries that are opened, so a row's position
 * in the page is also its index in the table. Opening a row reads its file on a worker thread,
 * then returns to the controller to push the page or to show a snack bar when there is no text.
 * Rows without a licence file are marked as own work and cannot be opened.
 */
#include "features/profile/presentation/screens/license_screen.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QString debianCopyright(const char *package)
{
    return QStringLiteral("/usr/share/doc/%1/copyright").arg(QLatin1String(package));
}

} // namespace

OpenSourceLicensesController::OpenSourceLicensesController(QObject *parent)
    : OpenSourceLicensesController(AppState::instance(), parent)
{
}

OpenSourceLicensesController::OpenSourceLicensesController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
}

// Built on the first call and kept for the life of the process, so the returned reference stays
// valid. The paths that start with ":/" name Qt resources inside the program, which QFile opens
// like files on disk. The last two entries have an empty licence file, and that alone makes them
// own work.
const QList<AcikKaynakBileseni> &OpenSourceLicensesController::bilesenler()
{
    static const QList<AcikKaynakBileseni> list{
        {QStringLiteral("Qt 6"), QStringLiteral("LGPL-3.0-only"),
         QStringLiteral("Qt Core, Gui, Quick, Quick Controls, Qml, Network, Svg, Concurrent"),
         QStringLiteral("https://www.qt.io"), debianCopyright("libqt6core6")},
        {QStringLiteral("QCoro"), QStringLiteral("MIT"), QStringLiteral("C++20 coroutines for Qt"),
         QStringLiteral("https://github.com/qcoro/qcoro"), debianCopyright("libqcoro6core0")},
        {QStringLiteral("libmpv"), QStringLiteral("GPL-2.0-or-later / LGPL-2.1-or-later"),
         QStringLiteral("Audio playback"), QStringLiteral("https://mpv.io"), debianCopyright("libmpv2")},
        {QStringLiteral("eSpeak NG"), QStringLiteral("GPL-3.0-or-later"),
         QStringLiteral("Offline speech synthesis (run as a separate program)"),
         QStringLiteral("https://github.com/espeak-ng/espeak-ng"), debianCopyright("espeak-ng")},
        {QStringLiteral("PostgreSQL"), QStringLiteral("PostgreSQL"),
         QStringLiteral("The local backend and its client library libpq"), QStringLiteral("https://www.postgresql.org"),
         debianCopyright("libpq5")},
        {QStringLiteral("libsecret"), QStringLiteral("LGPL-2.1-or-later"), QStringLiteral("The secure per-user store"),
         QStringLiteral("https://gitlab.gnome.org/GNOME/libsecret"), debianCopyright("libsecret-1-0")},
        {QStringLiteral("GLib / GIO"), QStringLiteral("LGPL-2.1-or-later"), QStringLiteral("Used by libsecret"),
         QStringLiteral("https://gitlab.gnome.org/GNOME/glib"), debianCopyright("libglib2.0-0")},
        {QStringLiteral("Material Icons"), QStringLiteral("Apache-2.0"), QStringLiteral("The icon font"),
         QStringLiteral("https://github.com/google/material-design-icons"),
         debianCopyright("fonts-material-design-icons-iconfont")},
        {QStringLiteral("libsodium"), QStringLiteral("ISC"), QStringLiteral("Encryption of the dictionary box"),
         QStringLiteral("https://libsodium.org"), debianCopyright("libsodium23")},
        {QStringLiteral("zlib"), QStringLiteral("Zlib"), QStringLiteral("gzip decompression of the dictionary"),
         QStringLiteral("https://zlib.net"), debianCopyright("zlib1g")},
        {QStringLiteral("FreeDict German–English (Ding)"), QStringLiteral("GPL-3.0 / AGPL-3.0 (GPL-2.0-or-later source)"),
         QStringLiteral("Dictionary entries (English)"), QStringLiteral("https://freedict.org"),
         QStringLiteral(":/assets/licenses/freedict-deu-eng.txt")},
        {QStringLiteral("FreeDict German–Turkish (Ferheng)"), QStringLiteral("GPL-2.0-or-later"),
         QStringLiteral("Dictionary entries (Turkish)"), QStringLiteral("https://freedict.org"),
         QStringLiteral(":/assets/licenses/freedict-deu-tur.txt")},
        {QStringLiteral("Flags"), QStringLiteral("Public domain (national flags)"),
         QStringLiteral("The eight language flags, drawn for this application"), {}, {}},
        {QStringLiteral("Sound effects"), QStringLiteral("Quillavar"),
         QStringLiteral("Synthesised for this application"), {}, {}},
    };
    return list;
}

// Keeps the table's order, which openLicense relies on for its index. The file path itself is not
// passed to QML; only its emptiness is, as ownWork.
QVariantList OpenSourceLicensesController::components() const
{
    QVariantList out;
    for (const AcikKaynakBileseni &b : bilesenler()) {
        out.append(QVariantMap{{QStringLiteral("name"), b.name},
                               {QStringLiteral("license"), b.license},
                               {QStringLiteral("use"), b.use},
                               {QStringLiteral("url"), b.url},
                               {QStringLiteral("ownWork"), b.licenseFile.isEmpty()}});
    }
    return out;
}

void OpenSourceLicensesController::openLicense(int index)
{
    // The bounds are tested before the entry is read, since at() must not be called with an index
    // outside the list. An own-work entry has no file and ends here without a message.
    if (index < 0 || index >= bilesenler().size() || bilesenler().at(index).licenseFile.isEmpty())
        return;
    // The task may be dropped, as the coroutine continues without it. The component is passed by
    // value and so lives in the coroutine for as long as it is needed.
    auto task = doOpen(bilesenler().at(index));
}

QCoro::Task<void> OpenSourceLicensesController::doOpen(AcikKaynakBileseni bilesen)
{
    QPointer<OpenSourceLicensesController> self(this);
    // The text is read off the window's thread: a licence file can be long.
    QFuture<QString> reading = QtConcurrent::run([path = bilesen.licenseFile]() -> QString {
        // Runs on a thread-pool thread, so it uses only its own copy of the path and never the
        // controller.
        QFile file(path);
        // A missing or unreadable file gives an empty text, not an error, and is then treated like
        // a blank file.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    });
    const QString text = co_await reading;
    // The page can be closed during the read, which destroys the controller; self must be tested
    // first, because m_app is a member.
    if (!self || !m_app)
        co_return;
    // A text of nothing but white space also counts as missing, so no blank page is opened.
    if (text.trimmed().isEmpty()) {
        SnackBarHelper::info(*m_app->messenger(),
                             KatalogMetni{QStringLiteral("licensesTextMissing"),
                                          QStringLiteral("The licence text is not installed on this system.")}(
                                 m_app->catalogue()->current()));
        co_return;
    }
    // The page receives the whole text as a property and does not need the file again.
    m_app->navigator()->pushPage(QStringLiteral("LicenseTextScreen.qml"),
                                 QVariantMap{{QStringLiteral("name"), bilesen.name},
                                             {QStringLiteral("license"), bilesen.license},
                                             {QStringLiteral("text"), text}});
}
