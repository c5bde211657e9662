#pragma once

#include <QString>
#include <functional>

/**
 * Where an exercise takes the content language of what it fetches next (meanings, translations,
 * hints): the application's at that moment (LocaleProvider::currentContentLanguage), read anew for
 * every question and every pool, never kept from a session's start, so that a switch of the
 * interface language reaches the next question. Tests may give a language of their own.
 */
class IcerikDiliKaynagi
{
public:
    /** Replaces the application's content language (tests); an empty function restores it. */
    void setFn(std::function<QString()> fn) { m_fn = std::move(fn); }
    /** The content language in force now. */
    QString operator()() const;

private:
    std::function<QString()> m_fn;
};
