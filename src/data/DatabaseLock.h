#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One program per database: a lock file beside the database, held from the
// start to the end of the program. A program that crashed leaves a lock file
// whose process is gone; it is taken over.
class DatabaseLock {
public:
    DatabaseLock();
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Takes the lock of the database at `databasePath`. False when another
    // program holds it or the lock cannot be made; problem() then says why.
    bool acquire(const QString& databasePath);
    void release();
    bool held() const;
    QString problem() const { return problem_; }

    static QString lockFileOf(const QString& databasePath);   // <database>.lock

private:
    std::unique_ptr<QLockFile> lock_;
    QString problem_;
};
