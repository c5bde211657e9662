#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>
#include <optional>

class PopupHost;

/** The optional parts of a confirmation dialog. */
struct ConfirmationDialogOptions
{
    /** The label of the confirm button; empty: the toolkit's own label for OK. */
    QString confirmText;
    /** Draws the confirm button as a text button in the error colour. */
    bool destructive = false;
    /** A Material icon name shown above the title; empty: none. */
    QString icon;
};

/** Asks a yes-or-no question in a dialog and gives back the answer. */
class ConfirmationDialog
{
public:
    ConfirmationDialog() = delete;

    using Options = ConfirmationDialogOptions;

    /** The QML file of the dialog's content, for PopupHost. */
    static QString component();
    /** The properties that fill the dialog's content. */
    static QVariantMap properties(const QString &message, const QString &title, const Options &options);

    /**
     * Shows the dialog on \a host. True when confirmed, false when cancelled, nothing when it
     * was dismissed without a choice (a tap outside, Escape), which callers treat as a refusal.
     */
    static QCoro::Task<std::optional<bool>> show(PopupHost &host, QString message, QString title,
                                                 Options options = {});

    /** The answer a closed dialog gave: a boolean result, or nothing for any other result. */
    static std::optional<bool> answer(const QVariant &result);
};
