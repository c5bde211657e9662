#pragma once

#include "features/kurs/data/kurs_repository.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppState;
class PopupHost;
class PopupRequest;

/** The sheet in which a student joins a course with the six-character code of his teacher. */
class JoinKursSheet
{
public:
    JoinKursSheet() = delete;

    static QString component();
    /** Opens the sheet; true when the student joined a course, false when it closed otherwise. */
    static QCoro::Task<bool> show(PopupHost &host);
};

/** The code field's formatter: what is typed or pasted becomes upper case. */
class UpperCaseTextFormatter
{
public:
    UpperCaseTextFormatter() = delete;

    /** \a newValue in upper case (the selection is left as it is). */
    static QString formatEditUpdate(const QString &oldValue, const QString &newValue);
    /** The code field's input: upper case, only 0-9 and A-F, at most six characters. */
    static QString kodFiltrele(const QString &text);
};

/** The state of an open join sheet: the code typed, whether it may be sent, and the request. */
class JoinKursSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kod READ kod NOTIFY changed)
    /** The length hint under the field: one to five characters typed. */
    Q_PROPERTY(bool uzunlukHatasi READ uzunlukHatasi NOTIFY changed)
    Q_PROPERTY(bool katilabilir READ katilabilir NOTIFY changed)
    Q_PROPERTY(bool calisiyor READ calisiyor NOTIFY changed)
    Q_PROPERTY(PopupRequest *request READ request WRITE setRequest NOTIFY changed)

public:
    explicit JoinKursSheetController(QObject *parent = nullptr);
    JoinKursSheetController(AppState *app, KursRepository repository, QObject *parent);

    QString kod() const { return m_kod; }
    bool uzunlukHatasi() const { return !m_kod.isEmpty() && m_kod.size() < 6; }
    bool katilabilir() const { return !m_calisiyor && m_kod.trimmed().size() >= 6; }
    bool calisiyor() const { return m_calisiyor; }
    PopupRequest *request() const;
    void setRequest(PopupRequest *request);

    /** The field's text changed: keeps its formatted form and returns it for the field to show. */
    Q_INVOKABLE QString kodDegisti(const QString &text);
    /** The join button and the Enter key: nothing while a request runs or without six characters. */
    Q_INVOKABLE void katil();
    QCoro::Task<void> _katil();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    KursRepository m_repository;
    QPointer<PopupRequest> m_request;
    QString m_kod;
    bool m_calisiyor = false;
};
