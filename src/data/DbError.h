#pragma once

#include <QString>
#include <stdexcept>

// A failing database statement, carrying the engine's description so that a
// handler can show it to the user.
class DbError : public std::runtime_error {
public:
    DbError(const QString& description, const QString& statement = {})
        : std::runtime_error(description.toStdString()), description_(description), statement_(statement)
    {
    }
    const QString& description() const { return description_; }
    const QString& statement() const { return statement_; }

private:
    QString description_;
    QString statement_;
};
