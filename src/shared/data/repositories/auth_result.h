#pragma once

#include <QString>
#include <optional>

/** Why an authentication operation failed. */
enum class AuthErrorCode { invalidCredentials, emailNotConfirmed, rateLimited, userAlreadyExists, weakPassword, network, unknown };

/** "AuthErrorCode." followed by the value's name. */
QString authErrorCodeText(AuthErrorCode code);

/** The outcome of sign-in, sign-up, guest conversion and anonymous sign-in. */
struct AuthResult
{
    bool isSuccess = false;
    std::optional<AuthErrorCode> code;
    std::optional<QString> rawMessage;

    static AuthResult success() { return AuthResult{true, std::nullopt, std::nullopt}; }
    static AuthResult failure(AuthErrorCode code, std::optional<QString> rawMessage = std::nullopt)
    {
        return AuthResult{false, code, std::move(rawMessage)};
    }
};

/** Maps a backend or transport error message to its code, by the first substring found. */
AuthErrorCode _classifyError(const QString &message);
