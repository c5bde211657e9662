/*
 * Opens the sheet for joining a course, reduces what is typed to a valid code, sends it and
 * reports the outcome in a snack bar. The controller keeps only the filtered code, and that is
 * what it sends. A successful join closes the popup request with true, which is the result the
 * opener waits for; an error leaves the sheet open for another try.
 */
#include "features/kurs/presentation/widgets/join_kurs_sheet.h"

#include "app/app_state.h"
#include "core/services/popup_host.h"
#include "l10n/catalogue.h"
#include "platform/backend/backend_error.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QDebug>

using namespace Qt::StringLiterals;

QString JoinKursSheet::component()
{
    return u"JoinKursSheet.qml"_s;
}

QCoro::Task<bool> JoinKursSheet::show(PopupHost &host)
{
    const QVariant result = co_await host.showSheet(component());
    // The type is checked as well because a sheet closed without a result, or with some other
    // value, must count as not joined; toBool() alone would turn many texts into true.
    co_return result.typeId() == QMetaType::Bool && result.toBool();
}

QString UpperCaseTextFormatter::formatEditUpdate(const QString &, const QString &newValue)
{
    return newValue.toUpper();
}

QString UpperCaseTextFormatter::kodFiltrele(const QString &text)
{
    QString kod;
    // Upper case comes first, so a to f pass the filter. Only kept characters count toward the
    // six: "ab-12 g3f9" gives "AB123F", with the 9 cut off.
    for (const QChar c : formatEditUpdate({}, text)) {
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
            kod.append(c);
        if (kod.size() == 6)
            break;
    }
    return kod;
}

JoinKursSheetController::JoinKursSheetController(QObject *parent)
    : JoinKursSheetController(AppState::instance(), KursRepository(), parent)
{
}

JoinKursSheetController::JoinKursSheetController(AppState *app, KursRepository repository, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_repository(std::move(repository))
{
}

PopupRequest *JoinKursSheetController::request() const
{
    return m_request;
}

void JoinKursSheetController::setRequest(PopupRequest *request)
{
    m_request = request;
    Q_EMIT changed();
}

QString JoinKursSheetController::kodDegisti(const QString &text)
{
    m_kod = UpperCaseTextFormatter::kodFiltrele(text);
    Q_EMIT changed();
    return m_kod;
}

void JoinKursSheetController::katil()
{
    // Dropping the QCoro task does not cancel it; the coroutine runs on by itself and may outlive
    // this controller.
    auto task = _katil();
}

QCoro::Task<void> JoinKursSheetController::_katil()
{
    const QString kod = m_kod.trimmed();
    // Checked here too, since the Enter key can call this while the button is disabled; it also
    // stops a second request during the first.
    if (m_calisiyor || kod.size() < 6)
        co_return;
    // The sheet may be destroyed during the wait, so members may be touched after it only once
    // this pointer has been tested.
    QPointer<JoinKursSheetController> self(this);
    m_calisiyor = true;
    Q_EMIT changed();
    const AppLocalizations *t = nullptr;
    // Called after the wait, so the texts follow the language then in use and no catalogue pointer
    // is held across it. Without an app, the English texts serve.
    auto metinler = [&] { t = m_app ? m_app->catalogue()->current() : nullptr; };
    try {
        const std::optional<QJsonObject> satir = co_await m_repository.joinKursByCode(kod);
        if (!self)
            co_return;
        if (satir) {
            metinler();
            QString kursAdi = satir->value(u"kurs_name"_s).toString();
            if (kursAdi.isEmpty())
                kursAdi = KatalogMetni{u"kursFallbackName"_s, u"Course"_s}(t);
            const QString lehrer = satir->value(u"lehrer_name"_s).toString();
            if (m_app)
                SnackBarHelper::success(*m_app->messenger(),
                                        t ? t->kursJoinedWith(kursAdi, lehrer)
                                          : u"Joined: \"%1\" (%2)"_s.arg(kursAdi, lehrer));
            if (m_request)
                m_request->close(true);
        }
    } catch (const BackendError &e) {
        if (!self)
            co_return;
        metinler();
        const QString mesaj = e.message();
        QString metin;
        // Searched for, not compared, as the message carries more text around the code word.
        if (mesaj.contains(u"INVALID_CODE"_s))
            metin = KatalogMetni{u"joinKursInvalidCode"_s, u"Invalid code — please check."_s}(t);
        else if (mesaj.contains(u"ALREADY_ENROLLED"_s))
            metin = KatalogMetni{u"joinKursAlreadyEnrolled"_s, u"You are already enrolled in this course."_s}(t);
        else
            metin = t ? t->kursErrorWithMessage(mesaj) : u"Error: "_s + mesaj;
        if (m_app)
            SnackBarHelper::error(*m_app->messenger(), metin);
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        metinler();
        const QString mesaj = QString::fromUtf8(e.what());
        qDebug().noquote() << u"join_kurs_by_code: "_s + mesaj;
        if (m_app)
            SnackBarHelper::error(*m_app->messenger(),
                                  t ? t->kursUnexpectedError(mesaj) : u"Unexpected error: "_s + mesaj);
    }
    // Tested again because closing the request or showing a message may have led to the
    // controller's destruction.
    if (!self)
        co_return;
    m_calisiyor = false;
    Q_EMIT changed();
}
