#pragma once

#include <QString>

// One program per database: an operating-system lock (flock) on the database
// file itself, held from the start to the end of the program. It follows the
// file however it is reached (a symbolic or hard link, another folder's
// path) and dies with the process, so no lock is ever left behind. The file
// "<database>.lock" beside it only names the holding process for the message.
class DatabaseLock {
public:
    DatabaseLock();
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Takes the lock of the database at `databasePath`. False when another
    // program holds it; problem() then says so. A file that cannot be opened
    // is not refused here: opening the database says what is wrong with it.
    bool acquire(const QString& databasePath);
    // Moves the lock onto `newFile`, which is about to be renamed onto the
    // database: the lock goes with the file. False when it cannot be taken.
    bool moveTo(const QString& newFile);
    void release();
    bool held() const { return fd_ >= 0; }
    QString problem() const { return problem_; }

    static QString lockFileOf(const QString& databasePath);   // <database>.lock, beside the real file

private:
    int fd_ = -1;
    QString hint_;      // the lock file this program wrote
    QString problem_;
};
