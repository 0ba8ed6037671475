#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

// The text of a PDF file as a PDF reader extracts it (pdftotext from poppler-utils,
// which scripts/setup.sh installs), with its page breaks as form feeds; empty when
// it cannot be read.
inline QString pdfText(const QString &path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        qWarning("pdftotext is missing: run scripts/setup.sh");
        return {};
    }
    QProcess process;
    process.start(program, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
