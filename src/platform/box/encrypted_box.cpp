/*
 * Turns a map of entries into an encrypted file image and back, and moves that image to and from
 * disk without blocking the caller. open() reads and unseals on a worker thread, replaceAll()
 * seals and writes on one, and both resume in the awaiting coroutine to hand over the result.
 * Errors cross from the worker inside an Outcome and are thrown again after the co_await. The
 * contents in memory change only once the file has been written.
 */
#include "platform/box/encrypted_box.h"

#include <QCoro/QCoroFuture>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>
#include <sodium.h>

namespace {

const QByteArray kMagic = QByteArrayLiteral("QVBOX1\n");
constexpr int kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr int kTagBytes = crypto_secretbox_MACBYTES;

void ensureSodium()
{
    // sodium_init() returns 0 the first time, 1 when already initialised and -1 on failure, so
    // both non-negative results count. The static runs it once, thread-safely, and remembers a
    // failure for later calls.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw EncryptedBox::Error(EncryptedBox::Error::Kind::Io, QStringLiteral("libsodium could not be initialised"));
}

void checkKey(const QByteArray &key)
{
    // Ties the constant in the header, which does not include sodium, to the library's own key
    // size at compile time.
    static_assert(EncryptedBox::kKeyBytes == crypto_secretbox_KEYBYTES);
    if (key.size() != EncryptedBox::kKeyBytes)
        throw EncryptedBox::Error(EncryptedBox::Error::Kind::BadKey,
                                  QStringLiteral("the box key has %1 bytes, not %2").arg(key.size()).arg(EncryptedBox::kKeyBytes));
}

/** Outcome of a worker job: the value, or the error to raise on the caller's thread. */
template<typename T>
struct Outcome
{
    T value{};
    // Carried as data because QtConcurrent does not pass on an exception that is not a QException
    // with its own type, and the Kind would be lost.
    std::optional<EncryptedBox::Error> error;
};

} // namespace

EncryptedBox::Error::Error(Kind kind, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
{
}

EncryptedBox::EncryptedBox(QString path, QByteArray key)
    : m_path(std::move(path))
    , m_key(std::move(key))
{
}

QByteArray EncryptedBox::seal(const Contents &contents, const QByteArray &key, QByteArray nonce)
{
    ensureSodium();
    checkKey(key);
    QByteArray plain;
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        // The stream version is part of the file format: unseal() sets the same one, and changing
        // either side alone could make existing boxes unreadable.
        out.setVersion(QDataStream::Qt_6_4);
        out << contents;
    }
    // A nonce of any length other than 24 is replaced by a random one, not just an empty one.
    // Under one key a nonce must not be used for two different contents, so a fixed nonce has to
    // be chosen with care.
    if (nonce.size() != kNonceBytes) {
        nonce.resize(kNonceBytes);
        randombytes_buf(nonce.data(), size_t(kNonceBytes));
    }
    QByteArray file = kMagic + nonce;
    const qsizetype head = file.size();
    // Room for the tag and the cipher text, which is as long as the plain text. The resize may
    // move the buffer, so the output pointer is taken only afterwards.
    file.resize(head + kTagBytes + plain.size());
    crypto_secretbox_easy(reinterpret_cast<unsigned char *>(file.data() + head),
                          reinterpret_cast<const unsigned char *>(plain.constData()), quint64(plain.size()),
                          reinterpret_cast<const unsigned char *>(nonce.constData()),
                          reinterpret_cast<const unsigned char *>(key.constData()));
    sodium_memzero(plain.data(), size_t(plain.size()));
    return file;
}

EncryptedBox::Contents EncryptedBox::unseal(const QByteArray &file, const QByteArray &key)
{
    ensureSodium();
    checkKey(key);
    if (!file.startsWith(kMagic))
        throw Error(Error::Kind::Damaged, QStringLiteral("not a box file"));
    const qsizetype head = kMagic.size() + kNonceBytes;
    // The magic is 7 bytes and the nonce 24, so head is 31 and the shortest file that passes has
    // 47 bytes. The check also keeps the size of plain below from going negative.
    if (file.size() < head + kTagBytes)
        throw Error(Error::Kind::Damaged, QStringLiteral("the box file is truncated"));
    QByteArray plain(file.size() - head - kTagBytes, Qt::Uninitialized);
    const int rc = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char *>(plain.data()), reinterpret_cast<const unsigned char *>(file.constData() + head),
        quint64(file.size() - head), reinterpret_cast<const unsigned char *>(file.constData() + kMagic.size()),
        reinterpret_cast<const unsigned char *>(key.constData()));
    if (rc != 0)
        throw Error(Error::Kind::Damaged, QStringLiteral("the box file does not authenticate (damaged or another key)"));
    Contents contents;
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_6_4);
    in >> contents;
    // Bytes left over count as damage just like a failed read, so the stream must hold exactly one
    // map.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        throw Error(Error::Kind::Damaged, QStringLiteral("the box contents cannot be read"));
    return contents;
}

QCoro::Task<EncryptedBox> EncryptedBox::open(QString path, QByteArray key)
{
    QFuture<Outcome<Contents>> job = QtConcurrent::run([path, key]() {
        Outcome<Contents> out;
        try {
            // Checked before the file is looked for, so a key of the wrong length is reported even
            // where no box exists yet.
            checkKey(key);
            QFile file(path);
            if (!file.exists())
                return out;
            if (!file.open(QIODevice::ReadOnly))
                throw Error(Error::Kind::Io, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            out.value = unseal(file.readAll(), key);
        } catch (const Error &e) {
            out.error = e;
        }
        return out;
    });
    Outcome<Contents> outcome = co_await job;
    if (outcome.error)
        throw *outcome.error;
    EncryptedBox box(path, key);
    box.m_contents = std::move(outcome.value);
    co_return box;
}

bool EncryptedBox::deleteFromDisk(const QString &path)
{
    // True means that no file is left at the path, whether it was removed now or was never there.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

QCoro::Task<void> EncryptedBox::replaceAll(Contents contents)
{
    // The worker gets copies and never touches this object, but the code after the co_await does,
    // so the box must outlive the task.
    const QString path = m_path;
    const QByteArray key = m_key;
    QFuture<Outcome<bool>> job = QtConcurrent::run([path, key, contents]() {
        Outcome<bool> out;
        try {
            const QByteArray bytes = seal(contents, key);
            // QSaveFile does not create folders. If this fails, the open() below fails too and
            // reports it.
            QDir().mkpath(QFileInfo(path).absolutePath());
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                throw Error(Error::Kind::Io, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            out.value = true;
        } catch (const Error &e) {
            out.error = e;
        }
        return out;
    });
    const Outcome<bool> outcome = co_await job;
    if (outcome.error)
        throw *outcome.error;
    // Reached only after a successful commit; on an error the throw above leaves the old entries
    // in place.
    m_contents = std::move(contents);
}
