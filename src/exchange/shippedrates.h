#pragma once

#include "exchange/ratesfile.h"
#include "exchange/ratestore.h"

// The rates the program ships: the bank's daily file of one stated day, compiled in
// and read by the same reader as an imported file.
ratesfile::Reading shippedRates();

// The rates to start with: the user's saved ones, else the shipped ones. `problem`
// tells the user what went wrong on the way (a damaged saved file), if anything.
struct StartingRates {
    RateTable table;
    QString problem;
};
StartingRates startingRates(const RateStore &store);
