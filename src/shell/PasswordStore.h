#pragma once

#include <QString>

// The login password, kept in a one-line file as a salted argon2id hash.
// A first line that is not such a hash is a clear-text password from an older
// file: it is accepted as it stands and replaced by its hash at the next
// correct login. Comparisons are exact-case. The folder is made 0700 and the
// file 0600 from their first moment.
class PasswordStore {
public:
    // <user configuration folder>/TNPW/morvitpw.sys; main() resolves it once.
    static QString DefaultFile();

    PasswordStore(QString filePath, QString firstRunPassword);

    // Reads the file's first line. A missing folder or file, or a file holding
    // no line at all, is created for the first-run password. Throws
    // std::runtime_error, naming the file, when it cannot be read or made, or
    // when it is damaged: a cut hash, or bytes no keyboard types.
    void load();

    // The typed text is the current password.
    bool matches(const QString& typed) const;
    // The same, for the login: a clear-text file is upgraded on success.
    bool login(const QString& typed);
    // Rewrites the file for a new password, in force at once. Throws
    // std::runtime_error when the file cannot be written.
    void change(const QString& newPassword);

    QString filePath() const { return path_; }

private:
    void write(const QByteArray& line);

    QString path_;
    QString firstRun_;
    QByteArray line_;   // the file's first line
};
