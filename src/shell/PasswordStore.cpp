/*
 * Keeps the login password in a one-line file as a libsodium argon2 string hash, or as clear text
 * from an older file. load reads the first line and accepts only a whole hash or typed text. When
 * the file is missing or empty, load writes the hash of the first-run password instead. matches
 * compares either form, login turns a clear-text line into a hash after a correct password, and
 * change writes a new hash. Every write goes through write, which updates line_ only once the file
 * is committed, so line_ follows the file.
 */
#include "shell/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <sodium.h>
#include <stdexcept>

namespace {

void needSodium()
{
    // sodium_init returns 0 the first time, 1 when already started and -1 on failure, so calling
    // it before each use is cheap.
    if (sodium_init() < 0)
        throw std::runtime_error("The password library could not be started.");
}

bool isHash(const QByteArray& line)
{
    // Only the prefix is compared; a line that starts like a hash but is cut short is caught by
    // isWholeHash.
    return line.startsWith(crypto_pwhash_argon2id_STRPREFIX) || line.startsWith(crypto_pwhash_argon2i_STRPREFIX);
}

// A hash as crypto_pwhash_str writes it: 16 bytes of salt, 32 of hash.
bool isWholeHash(const QByteArray& line)
{
    // 22 and 43 are the unpadded base64 lengths of 16 and 32 bytes: 16 bytes give 21.3 characters,
    // rounded up to 22, and 32 bytes give 42.7, rounded up to 43.
    static const QRegularExpression form(QStringLiteral(
        "^\\$argon2id?\\$v=[0-9]+\\$m=[0-9]+,t=[0-9]+,p=[0-9]+\\$[A-Za-z0-9+/]{22}\\$[A-Za-z0-9+/]{43}$"));
    if (!form.match(QString::fromLatin1(line)).hasMatch())
        return false;
    needSodium();
    // needs_rehash returns -1 only for a string it cannot parse. 0 or 1 are both accepted, since a
    // hash made with other limits still verifies.
    return crypto_pwhash_str_needs_rehash(line.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

// A password from an older file is text a keyboard types.
bool isTypedText(const QByteArray& line)
{
    QString text;
    {
        auto decode = QStringDecoder(QStringDecoder::Utf8);
        text = decode(line);
        // Invalid UTF-8 sets the decoder's error state, so bytes that are not text reject the
        // line.
        if (decode.hasError())
            return false;
    }
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_NotAssigned)
            return false;
    return true;
}

QByteArray hashOf(const QString& password)
{
    needSodium();
    const QByteArray pw = password.toUtf8();
    // crypto_pwhash_STRBYTES leaves room for the terminating zero, and QByteArray(out) copies up
    // to that zero.
    char out[crypto_pwhash_STRBYTES];
    // crypto_pwhash_str fails when the memory for the interactive limit cannot be had.
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Not enough memory to protect the password.");
    return QByteArray(out);
}

std::runtime_error fileError(const QString& what, const QString& path, const QString& reason)
{
    return std::runtime_error(
        QStringLiteral("%1 the password file %2: %3").arg(what, QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace

QString PasswordStore::DefaultFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("TNPW/morvitpw.sys"));
}

PasswordStore::PasswordStore(QString filePath, QString firstRunPassword)
    : path_(std::move(filePath)), firstRun_(std::move(firstRunPassword))
{
}

void PasswordStore::load()
{
    QFile file(path_);
    // A file that exists but is empty falls through to the first-run write, as a missing file
    // does.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw fileError(QStringLiteral("Cannot read"), path_, file.errorString());
        const QByteArray all = file.readAll();
        if (!all.isEmpty()) {
            // Only the first line counts. A CRLF ending is trimmed so the hash or password
            // compares exactly.
            const qsizetype end = all.indexOf('\n');
            QByteArray line = end < 0 ? all : all.left(end);
            if (line.endsWith('\r'))
                line.chop(1);
            // A line with a hash prefix must be a whole hash, and any other line must be typed
            // text. For example, a line that begins with the argon2id prefix but is cut to half
            // its length fails the pattern and throws, instead of being taken as a clear-text
            // password.
            if (isHash(line) ? !isWholeHash(line) : !isTypedText(line))
                throw std::runtime_error(
                    QStringLiteral("The password file %1 is damaged: it holds neither a password nor a whole "
                                   "password hash, so no password can be checked. Remove the file to start "
                                   "again with the first password.")
                        .arg(QDir::toNativeSeparators(QFileInfo(path_).absoluteFilePath()))
                        .toStdString());
            line_ = line;
            return;
        }
    }
    // The first-run password goes to the file hashed, never as clear text.
    write(hashOf(firstRun_));
}

bool PasswordStore::matches(const QString& typed) const
{
    if (!isHash(line_))
        return QString::fromUtf8(line_) == typed;
    needSodium();
    const QByteArray pw = typed.toUtf8();
    // verify recomputes the hash with the salt and limits stored in the line and returns 0 on a
    // match.
    return crypto_pwhash_str_verify(line_.constData(), pw.constData(), quint64(pw.size())) == 0;
}

bool PasswordStore::login(const QString& typed)
{
    if (!matches(typed))
        return false;
    // Reached only after a correct password, so only the right one is ever hashed into the file.
    if (!isHash(line_)) {
        // The login goes ahead even when the old file cannot be replaced now;
        // the next login tries again.
        try {
            write(hashOf(typed));
        } catch (const std::runtime_error&) {
        }
    }
    return true;
}

void PasswordStore::change(const QString& newPassword)
{
    write(hashOf(newPassword));
}

void PasswordStore::write(const QByteArray& line)
{
    // The folder and the file are the user's alone from their first moment:
    // made 0700 and 0600, and the replacement written by QSaveFile takes the
    // existing file's permissions.
    constexpr QFileDevice::Permissions folderOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    constexpr QFileDevice::Permissions fileOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileInfo folderInfo(QFileInfo(path_).absolutePath());
    const QString folder = folderInfo.absoluteFilePath();
    // mkpath makes the parents, then mkdir makes the last folder directly with owner-only
    // permissions. The setPermissions call below also narrows a folder that already existed.
    if (!folderInfo.isDir()
        && (!QDir().mkpath(folderInfo.absolutePath()) || !QDir().mkdir(folder, folderOnly)))
        throw fileError(QStringLiteral("Cannot make the folder of"), path_, QDir::toNativeSeparators(folder));
    QFile::setPermissions(folder, folderOnly);
    if (!QFileInfo::exists(path_)) {
        QFile first(path_);
        // NewOnly fails instead of opening a file that appeared since the existence check.
        if (!first.open(QIODevice::WriteOnly | QIODevice::NewOnly, fileOnly))
            throw fileError(QStringLiteral("Cannot write"), path_, first.errorString());
    } else {
        QFile::setPermissions(path_, fileOnly);
    }
    // QSaveFile writes to a temporary file and renames it over path_ on commit, so a failed write
    // leaves the old line in the file.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError(QStringLiteral("Cannot write"), path_, file.errorString());
    file.write(line + '\n');
    if (!file.commit())
        throw fileError(QStringLiteral("Cannot write"), path_, file.errorString());
    // Changed only after a successful commit, so a failed write leaves the old password in force.
    line_ = line;
}
