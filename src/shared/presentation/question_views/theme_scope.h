#pragma once

#include "core/theme/app_theme.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/**
 * The theme a view draws with, scoped by the items above it: `ThemeScope.theme` is the
 * application's theme, turned into a question look's theme below an item that sets
 * `ThemeScope.look` ("quizGame", "immersion"; "klasik" or empty: unchanged).
 */
class ThemeScope : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the attached properties")
    QML_ATTACHED(ThemeScope)
    Q_PROPERTY(QString look READ look WRITE setLook NOTIFY lookChanged)
    Q_PROPERTY(AppTheme theme READ theme NOTIFY themeChanged)
    /** The theme above the owner, before its own look. */
    Q_PROPERTY(AppTheme parentTheme READ parentTheme NOTIFY themeChanged)

public:
    explicit ThemeScope(QObject *owner);

    static ThemeScope *qmlAttachedProperties(QObject *owner);

    QString look() const { return m_look; }
    void setLook(const QString &look);

    /** The theme at the owner: the nearest look above (or at) it applied to the theme above that. */
    const AppTheme &theme() const;
    /** The theme above the owner, without its own look. */
    AppTheme parentTheme() const;

Q_SIGNALS:
    void lookChanged();
    void themeChanged();

private:
    void watchParent();
    /** Works the theme out again and tells the views below only when it differs. */
    void refresh();

    QPointer<QObject> m_owner;
    /**
     * The theme at the owner, kept between reads: a view's item is made, parented and laid out
     * before it shows, and each step would otherwise make every binding below it read the
     * theme again, though it stays the same.
     */
    AppTheme m_theme;
    QMetaObject::Connection m_upstream;
    QString m_look;
};
