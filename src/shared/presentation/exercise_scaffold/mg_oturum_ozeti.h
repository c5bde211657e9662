#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <functional>

class PopupHost;

/** The dialog a grammar drill shows when the learner reaches the session goal of free practice. */
class MgOturumOzeti
{
public:
    MgOturumOzeti() = delete;

    /** The QML file of the dialog's content. */
    static QString component();
    /** The result with which the continue button closes it. */
    static QString continueResult();

    /** 0 when nothing was asked, else correct × 100 / asked with the fraction cut off. */
    static int dogrulukYuzde(int dogru, int sorulan);
    /** The properties that fill the dialog. */
    static QVariantMap properties(int dogru, int hedef, int sorulan);

    /**
     * Shows the summary on \a host and completes when it closes. The continue button closes it
     * and then runs \a devam; a tap outside closes it without running it.
     */
    static QCoro::Task<void> show(PopupHost &host, std::function<void()> devam, int dogru, int hedef, int sorulan);
};
