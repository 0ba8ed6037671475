// Every pair goes through the euro: the amount is turned into euros with the rate of
// the "from" currency and out of euros with that of the "to" currency. The rate lines
// do not depend on the amount, so they are written first and stay right while the
// amount is being typed.
#include "exchange/conversion.h"

#include "core/numbers/numberrules.h"
#include "exchange/currencies.h"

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
                           QStringLiteral("There is no rate for ") + (fromRate ? entries.to : entries.from) +
                               QStringLiteral(". Please import a daily rates file."));
    }

    const double rate = *toRate / *fromRate;
    const double inverseRate = *fromRate / *toRate;
    if (!std::isfinite(rate) || !std::isfinite(inverseRate) || rate == 0 || inverseRate == 0) {
        for (const QString &answer : {rateAnswer, inverseRateAnswer, resultAnswer})
            result.write(answer, QString());
        return result.fail(QStringLiteral("cboTo"), QStringLiteral("The rate between ") + entries.from +
                                                        QStringLiteral(" and ") + entries.to +
                                                        QStringLiteral(" is beyond the number range."));
    }
    result.write(rateAnswer, rateLine(entries.from, rate, entries.to, settings));
    result.write(inverseRateAnswer, rateLine(entries.to, inverseRate, entries.from, settings));

    if (entries.amount.trimmed().isEmpty()) {
        result.write(resultAnswer, QString());
        return result;
    }
    const std::optional<double> amount = numbers::readField(amountFields, amountField, entries.amount, settings);
    if (!amount || !std::isfinite(*amount)) {
        result.write(resultAnswer, QString());
        return result.fail(amountField, QStringLiteral("Amount is not a number."));
    }
    const double converted = *amount / *fromRate * *toRate;
    if (!std::isfinite(converted)) {
        result.write(resultAnswer, QString());
        return result.fail(amountField, QStringLiteral("The converted amount is beyond the number range."));
    }
    result.write(resultAnswer, amountText(converted, settings) + QLatin1Char(' ') + entries.to);
    return result;
}

std::variant<double, Failure> readTypedRate(const QString &text, const QString &field,
                                            const RegionalSettings &settings)
{
    const std::optional<double> rate = numbers::readField(rateFields, field, text, settings);
    if (!rate || !std::isfinite(*rate))
        return Failure{field, QStringLiteral("Rate is not a number.")};
    if (!(*rate > 0))
        return Failure{field, QStringLiteral("Rate must be greater than 0.")};
    return *rate;
}

QString ratesDateText(const RateTable &table, const QDate &today, const QLocale &locale,
                      const RegionalSettings &settings)
{
    if (!table.date.isValid())
        return QStringLiteral("No rates: please import a daily rates file.");
    const qint64 days = table.date.daysTo(today);
    QString age;
    if (days < 0)
        age = QStringLiteral("dated after today");
    else if (days == 0)
        age = QStringLiteral("published today");
    else if (days == 1)
        age = QStringLiteral("1 day old");
    else
        age = numbers::fixedText(double(days), 0, settings) + QStringLiteral(" days old");
    QString text = QStringLiteral("Rates of ") + locale.toString(table.date, QLocale::LongFormat) +
                   QStringLiteral(" (") + age + QLatin1Char(')');
    if (!table.setByHand.isEmpty())
        text += QStringLiteral("; set by hand: ") + table.setByHand.join(QStringLiteral(", "));
    return text;
}

QString aboutText(const RateTable &table, const QLocale &locale)
{
    QString inUse;
    if (!table.date.isValid()) {
        inUse = QStringLiteral("No rates are in use yet.");
    } else {
        inUse =
            QStringLiteral("The rates in use are those of ") +
            locale.toString(table.date, QLocale::LongFormat) +
            (table.origin.isEmpty() ? QStringLiteral(", as shipped with the program.")
                                    : QStringLiteral(", imported from ") + table.origin + QLatin1Char('.'));
        if (!table.setByHand.isEmpty())
            inUse += QStringLiteral(" Set by hand: ") + table.setByHand.join(QStringLiteral(", ")) +
                     QLatin1Char('.');
    }
    return QStringLiteral("Exchange converts amounts between currencies with the euro foreign exchange "
                          "reference rates published by the European Central Bank, through the euro for "
                          "every pair.\n\n") +
           inUse +
           QStringLiteral(
               "\n\nExchange never connects to the network. To bring the rates up to date, save the "
               "bank's daily rates file from www.ecb.europa.eu (eurofxref-daily.xml, or "
               "eurofxref.csv from eurofxref.zip) and choose \u201CImport rates\u2026\u201D.\n\n"
               "The reference rates are for information: banks and card issuers add their own "
               "margins.");
}

} // namespace conversion
