#pragma once

#include <QString>

/** Paths of the content network: normalised, and told apart by whether they are protected. */
class CdnMediaService
{
public:
    /** The protected folder of the content network. */
    static constexpr const char *kPremiumFolder = "/premium/";

    /**
     * The path part of a path or a full link, beginning with "/": blanks
     * trimmed; for an http(s) link the scheme and host removed and the text cut
     * at the first "?" and then "#" (a text without a scheme keeps them); an
     * empty result gives "/".
     */
    QString normalizePath(const QString &pathOrUrl) const;

    /** Whether the normalised path contains "/premium/". */
    bool isPremium(const QString &pathOrUrl) const;

    /**
     * Whether a normalised path may be sent for a signed link: it begins with
     * "/premium/" and names a file below it in plain segments (letters, digits
     * and . _ ~ + -), with no empty, "." or ".." segment and nothing encoded
     * (no "%"), so that no form of it can leave the protected folder. The
     * backend applies the same rule.
     */
    static bool isSignablePath(const QString &normalizedPath);
};
