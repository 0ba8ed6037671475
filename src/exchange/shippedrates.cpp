#include "exchange/shippedrates.h"

#include <QCoreApplication>
#include <QFile>

ratesfile::Reading shippedRates()
{
    QFile file(QStringLiteral(":/exchange/eurofxref-2026-02-06.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return ratesfile::Problem{
            QCoreApplication::translate("Exchange", "The rates shipped with the program are missing.")};
    return ratesfile::readRates(file.readAll());
}

StartingRates startingRates(const RateStore &store)
{
    RateStore::Loaded saved = store.load();
    if (saved.table)
        return {std::move(*saved.table), {}};

    const ratesfile::Reading shipped = shippedRates();
    if (const auto *table = std::get_if<RateTable>(&shipped)) {
        QString problem = saved.problem;
        if (!problem.isEmpty())
            problem +=
                QStringLiteral("\n\n") +
                QCoreApplication::translate("Exchange", "The rates shipped with the program are in use.");
        return {*table, problem};
    }
    // Only a broken build gets here; the user can still import a file.
    QString problem = std::get<ratesfile::Problem>(shipped).message;
    if (!saved.problem.isEmpty())
        problem = saved.problem + QStringLiteral("\n\n") + problem;
    return {RateTable{}, problem + QStringLiteral("\n\n") +
                             QCoreApplication::translate("Exchange", "Please import a daily rates file.")};
}
