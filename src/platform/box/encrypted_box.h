#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QVariant>
#include <stdexcept>

/**
 * An encrypted box: a map from text keys to values, kept in one file encrypted
 * with libsodium's secretbox (XSalsa20-Poly1305) under a 32-byte key.
 *
 * File layout: the magic "QVBOX1\n", a 24-byte nonce, then the sealed contents
 * (authentication tag and cipher text). A file that is shorter than that, has
 * another magic, or does not authenticate under the key is reported as
 * damaged: it never yields partial contents.
 *
 * Reading, decrypting, encrypting and writing run on a worker thread; the
 * contents in memory are read synchronously on the caller's thread. A write
 * goes through QSaveFile, so a failed write leaves the previous file (and the
 * contents in memory) as they were.
 */
class EncryptedBox
{
public:
    static constexpr int kKeyBytes = 32;
    using Contents = QMap<QString, QVariant>;

    /** Why a box could not be opened or saved. */
    class Error : public std::runtime_error
    {
    public:
        enum class Kind {
            BadKey,  ///< the key is not 32 bytes long
            Damaged, ///< the file is truncated, foreign, or does not authenticate
            Io,      ///< the file could not be read or written
        };
        Error(Kind kind, const QString &message);
        Kind kind() const { return m_kind; }

    private:
        Kind m_kind;
    };

    /** An empty box in memory, not yet read from \a path. */
    EncryptedBox(QString path, QByteArray key);

    /**
     * Opens the box at \a path: a missing file gives an empty box. Throws
     * Error (BadKey, Damaged, Io).
     */
    static QCoro::Task<EncryptedBox> open(QString path, QByteArray key);
    /** Deletes the box file at \a path; a missing file is no failure. */
    static bool deleteFromDisk(const QString &path);

    /** Replaces every entry with \a contents, on disk first; throws Error (Io) and keeps the old ones. */
    QCoro::Task<void> replaceAll(Contents contents);

    const Contents &entries() const { return m_contents; }
    bool isEmpty() const { return m_contents.isEmpty(); }
    qsizetype size() const { return m_contents.size(); }
    QVariant value(const QString &key) const { return m_contents.value(key); }
    QString path() const { return m_path; }

    /** The file bytes of \a contents sealed with \a key and \a nonce (24 bytes; empty: a random one). */
    static QByteArray seal(const Contents &contents, const QByteArray &key, QByteArray nonce = {});
    /** The contents of the file bytes \a file; throws Error (BadKey, Damaged). */
    static Contents unseal(const QByteArray &file, const QByteArray &key);

private:
    QString m_path;
    QByteArray m_key;
    Contents m_contents;
};
