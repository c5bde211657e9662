#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

/**
 * Qt's own texts (the standard button labels, the text-field menu) in the interface
 * language: the toolkit's translation files for it, installed on the application while
 * the language is in use. Where the system has none for a language, a small table of
 * ours gives the standard button labels.
 */
class QtTranslations : public QObject
{
    Q_OBJECT
public:
    explicit QtTranslations(QObject *parent = nullptr);
    ~QtTranslations() override;

    /** Puts the translations of \a languageCode ("tr", "ar", ...) in place of the ones in use. */
    void use(const QString &languageCode);
    /** The language whose translations are installed; empty when none. */
    QString languageCode() const { return m_language; }
    /** How many translation sources are installed for it. */
    int installedCount() const { return int(m_installed.size()); }

    /** Where the toolkit's translation files are looked for. */
    static QString directory();

private:
    void removeAll();

    QString m_language;
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};
