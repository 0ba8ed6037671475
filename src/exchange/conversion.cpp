// Every pair goes through the euro: the amount is turned into euros with the rate of
// the "from" currency and out of euros with that of the "to" currency. The rate lines
// do not depend on the amount, so they are written first and stay right while the
// amount is being typed.
#include "exchange/conversion.h"

#include "core/numbers/numberrules.h"
#include "exchange/currencies.h"

#include <QCoreApplication>

#include <cmath>

namespace conversion
{
namespace
{

// Seven significant digits show every rate the bank publishes in full (106.9265).
constexpr int rateDigits = 7;
// From here on a double has no cents left to show; such amounts are written with an
// exponent rather than as a long row of invented zeros.
constexpr double largestFixedAmount = 1e15;

QString rateLine(const QString &from, double rate, const QString &to, const RegionalSettings &settings)
{
    return QStringLiteral("1 ") + from + QStringLiteral(" = ") +
           numbers::plainText(rate, settings, rateDigits) + QLatin1Char(' ') + to;
}

QString amountText(double amount, const RegionalSettings &settings)
{
    if (std::fabs(amount) >= largestFixedAmount)
        return numbers::plainText(amount, settings);
    return numbers::fixedText(amount, 2, settings);
}

} // namespace

Computation convert(const Entries &entries, const RateTable &table, const RegionalSettings &settings)
{
    Computation result;
    const std::optional<double> fromRate = table.rate(entries.from);
    const std::optional<double> toRate = table.rate(entries.to);
    if (!fromRate || !toRate) {
        for (const QString &answer : {rateAnswer, inverseRateAnswer, resultAnswer})
            result.write(answer, QString());
        return result.fail(QStringLiteral("cboTo"),
                           QCoreApplication::translate(
                               "Exchange", "There is no rate for %1. Please import a daily rates file.")
                               .arg(fromRate ? entries.to : entries.from));
    }

    const double rate = *toRate / *fromRate;
    const double inverseRate = *fromRate / *toRate;
    if (!std::isfinite(rate) || !std::isfinite(inverseRate) || rate == 0 || inverseRate == 0) {
        for (const QString &answer : {rateAnswer, inverseRateAnswer, resultAnswer})
            result.write(answer, QString());
        return result.fail(
            QStringLiteral("cboTo"),
            QCoreApplication::translate("Exchange", "The rate between %1 and %2 is beyond the number range.")
                .arg(entries.from, entries.to));
    }
    result.write(rateAnswer, rateLine(entries.from, rate, entries.to, settings));
    result.write(inverseRateAnswer, rateLine(entries.to, inverseRate, entries.from, settings));

    if (entries.amount.trimmed().isEmpty()) {
        result.write(resultAnswer, QString());
        return result;
    }
    const std::optional<double> amount =
        numbers::readField(amountFields, amountField, entries.amount, settings);
    if (!amount || !std::isfinite(*amount)) {
        result.write(resultAnswer, QString());
        return result.fail(amountField, QCoreApplication::translate("Exchange", "Amount is not a number."));
    }
    const double converted = *amount / *fromRate * *toRate;
    if (!std::isfinite(converted)) {
        result.write(resultAnswer, QString());
        return result.fail(amountField, QCoreApplication::translate(
                                            "Exchange", "The converted amount is beyond the number range."));
    }
    result.write(resultAnswer, amountText(converted, settings) + QLatin1Char(' ') + entries.to);
    return result;
}

std::variant<double, Failure> readTypedRate(const QString &text, const QString &field,
                                            const RegionalSettings &settings)
{
    const std::optional<double> rate = numbers::readField(rateFields, field, text, settings);
    if (!rate || !std::isfinite(*rate))
        return Failure{field, QCoreApplication::translate("Exchange", "Rate is not a number.")};
    if (!(*rate > 0))
        return Failure{field, QCoreApplication::translate("Exchange", "Rate must be greater than 0.")};
    if (!exchange::isPlausibleRate(*rate))
        return Failure{field, QCoreApplication::translate("Exchange", "Rate must be between %1 and %2.")
                                  .arg(numbers::fixedText(exchange::lowestRate, 6, settings),
                                       numbers::fixedText(exchange::highestRate, 0, settings))};
    return *rate;
}

QString ratesDateText(const RateTable &table, const QDate &today, const QLocale &locale,
                      const RegionalSettings &settings)
{
    if (!table.date.isValid())
        return QCoreApplication::translate("Exchange", "No rates: please import a daily rates file.");
    const qint64 days = table.date.daysTo(today);
    QString age;
    if (days < 0)
        age = QCoreApplication::translate("Exchange", "dated after today");
    else if (days == 0)
        age = QCoreApplication::translate("Exchange", "published today");
    else if (days == 1)
        age = QCoreApplication::translate("Exchange", "1 day old");
    else
        age = QCoreApplication::translate("Exchange", "%1 days old")
                  .arg(numbers::fixedText(double(days), 0, settings));
    //: %1 is the rates' date, %2 how old they are.
    QString text = QCoreApplication::translate("Exchange", "Rates of %1 (%2)")
                       .arg(locale.toString(table.date, QLocale::LongFormat), age);
    if (!table.setByHand.isEmpty())
        text += QCoreApplication::translate("Exchange", "; set by hand: %1")
                    .arg(table.setByHand.join(QStringLiteral(", ")));
    return text;
}

QString aboutText(const RateTable &table, const QLocale &locale)
{
    QString inUse;
    if (!table.date.isValid()) {
        inUse = QCoreApplication::translate("Exchange", "No rates are in use yet.");
    } else {
        const QString date = locale.toString(table.date, QLocale::LongFormat);
        inUse = table.origin.isEmpty()
                    ? QCoreApplication::translate(
                          "Exchange", "The rates in use are those of %1, as shipped with the program.")
                          .arg(date)
                : table.origin.contains(QStringLiteral("://"))
                    ? QCoreApplication::translate("Exchange",
                                                  "The rates in use are those of %1, downloaded from %2.")
                          .arg(date, table.origin)
                    : QCoreApplication::translate("Exchange",
                                                  "The rates in use are those of %1, imported from %2.")
                          .arg(date, table.origin);
        if (!table.setByHand.isEmpty())
            inUse += QCoreApplication::translate("Exchange", " Set by hand: %1.")
                         .arg(table.setByHand.join(QStringLiteral(", ")));
    }
    return QCoreApplication::translate(
               "Exchange", "Exchange converts amounts between currencies with the euro foreign exchange "
                           "reference rates published by the European Central Bank, through the euro for "
                           "every pair.") +
           QStringLiteral("\n\n") + inUse + QStringLiteral("\n\n") +
           QCoreApplication::translate(
               "Exchange",
               "Exchange connects to the network only when you ask it to: \u201CUpdate rates\u201D "
               "(F5) downloads the bank's daily rates and its 90-day history from the addresses in "
               "Exchange's settings (the bank's own, www.ecb.europa.eu, unless changed), and sends "
               "nothing anywhere else. \u201CUpdate once a day when I start Exchange\u201D does the same "
               "at the start. A file saved from the bank's site can also be read with "
               "\u201CImport rates\u2026\u201D.\n\n"
               "The reference rates are for information: banks and card issuers add their own "
               "margins.");
}

} // namespace conversion
