#pragma once

#include <QList>
#include <QString>
#include <optional>

// What a calculator's compute step produces: the texts to write, in order, and,
// when a step could not proceed, why. Windows apply the writes and then report
// the failure, so answers written before the failing step stay shown.
struct Write {
    QString target; // objectName of the answer label or entry field
    QString text;

    friend bool operator==(const Write &, const Write &) = default;
};

struct Failure {
    QString field;   // objectName of the entry at fault, or empty when none is
    QString message; // plain words for the user, e.g. "Interest is not a number."

    friend bool operator==(const Failure &, const Failure &) = default;
};

struct Computation {
    QList<Write> writes;
    std::optional<Failure> failure;

    void write(const QString &target, const QString &text) { writes.append({target, text}); }
    Computation &fail(const QString &field, const QString &message)
    {
        failure = Failure{field, message};
        return *this;
    }
};
