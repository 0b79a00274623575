#include "shell/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sodium.h>
#include <stdexcept>

namespace {

void needSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The password library could not be started.");
}

bool isHash(const QByteArray& line)
{
    return line.startsWith(crypto_pwhash_argon2id_STRPREFIX) || line.startsWith(crypto_pwhash_argon2i_STRPREFIX);
}

QByteArray hashOf(const QString& password)
{
    needSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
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
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw fileError(QStringLiteral("Cannot read"), path_, file.errorString());
        const QByteArray all = file.readAll();
        if (!all.isEmpty()) {
            const qsizetype end = all.indexOf('\n');
            QByteArray line = end < 0 ? all : all.left(end);
            if (line.endsWith('\r'))
                line.chop(1);
            line_ = line;
            return;
        }
    }
    write(hashOf(firstRun_));
}

bool PasswordStore::matches(const QString& typed) const
{
    if (!isHash(line_))
        return QString::fromUtf8(line_) == typed;
    needSodium();
    const QByteArray pw = typed.toUtf8();
    return crypto_pwhash_str_verify(line_.constData(), pw.constData(), quint64(pw.size())) == 0;
}

bool PasswordStore::login(const QString& typed)
{
    if (!matches(typed))
        return false;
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
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        throw fileError(QStringLiteral("Cannot make the folder of"), path_, QDir::toNativeSeparators(folder));
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError(QStringLiteral("Cannot write"), path_, file.errorString());
    file.write(line + '\n');
    if (!file.commit())
        throw fileError(QStringLiteral("Cannot write"), path_, file.errorString());
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    line_ = line;
}
