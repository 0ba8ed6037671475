#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>
#include <QStringList>
#include <optional>

// The Debt Indicator window's entry texts.
struct DebtIndicatorEntries {
    QString payments; // Text1, monthly payments except housing
    QString income;   // Text2, monthly take-home income
};

// What one Compute lights: the bar segments (Shape1 .. Shape10) and level words
// (Label3 "Safe Level", Label4 "Moderate", Label5 "Danger") to show, each named once.
// The window only ever shows them; nothing is hidden by a computation.
struct DebtIndicatorResult {
    QStringList shown;
    std::optional<Failure> failure; // set when nothing could be tested

    friend bool operator==(const DebtIndicatorResult &, const DebtIndicatorResult &) = default;
};

// How the Debt Indicator reads its entries.
inline const FieldReadings debtIndicatorFields{
    {QStringLiteral("Text1"), Reading::Lenient},
    {QStringLiteral("Text2"), Reading::Lenient},
};

DebtIndicatorResult computeDebtIndicator(const DebtIndicatorEntries &entries,
                                         const RegionalSettings &settings);
