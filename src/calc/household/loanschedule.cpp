// Loan schedule: Home Loan's entries and writes in, terms out; terms in, payments and
// totals out. Every amount is rounded to cents as soon as it is made, and balances are
// rounded after each subtraction, so that sums of shown amounts agree to the cent.
#include "calc/household/loanschedule.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>
#include <cmath>

namespace
{

// Plain digits with a point, so that the rounded text reads back as the same value.
const RegionalSettings &digitsOnly()
{
    static const RegionalSettings settings = [] {
        RegionalSettings plain;
        plain.decimalSeparator = QStringLiteral(".");
        plain.groupSeparator = QString();
        plain.negativeSign = QStringLiteral("-");
        return plain;
    }();
    return settings;
}

// The text the computation first wrote to that answer: the plain number text, before
// the currency step rewrote it.
std::optional<QString> firstWrite(const Computation &computation, const QString &target)
{
    // The earliest write to the target wins, so any later rewrite of the same answer, such as its
    // currency text, is skipped.
    for (const Write &write : computation.writes) {
        if (write.target == target)
            return write.text;
    }
    return std::nullopt;
}

// A field is quoted only when it holds a comma, quote, CR or LF, and inner quotes are doubled, so
// 1,234.50 becomes "1,234.50".
QString quoted(const QString &field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString text = field;
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

namespace loanschedule
{

double roundedToCents(double value)
{
    // Formats with two decimals and reads the text back, so the double equals what the text shows:
    // 1234.567 becomes the text 1234.57 and then 1234.57.
    return numbers::fixedText(value, 2, digitsOnly()).toDouble();
}

std::optional<LoanTerms> termsOf(const HomeLoanEntries &entries, const Computation &computation,
                                 const RegionalSettings &settings)
{
    // A stopped computation may still have written some answers, and terms are never built from
    // such partial results.
    if (computation.failure)
        return std::nullopt;
    // The number of payments and the payment are taken from the texts Home Loan wrote, not
    // recomputed, so the schedule starts from the values the window showed.
    const std::optional<QString> countText = firstWrite(computation, QStringLiteral("lblNumPay2"));
    const std::optional<QString> paymentText = firstWrite(computation, QStringLiteral("lblMonthlyPay"));
    if (!countText || !paymentText)
        return std::nullopt;
    const std::optional<double> perYear = numbers::readLenient(entries.paymentsPerYear);
    const std::optional<double> rate = numbers::readStrict(entries.interest, settings);
    const std::optional<double> principal = numbers::readStrict(entries.principal, settings);
    const std::optional<double> count = numbers::readStrict(*countText, settings);
    const std::optional<double> payment = numbers::readStrict(*paymentText, settings);
    if (!perYear || !rate || !principal || !count || !payment)
        return std::nullopt;
    return LoanTerms{*principal, *rate, *perYear, *count, *payment};
}

std::optional<Failure> problem(const LoanTerms &terms)
{
    const QString paymentsField = QStringLiteral("txtMonth");
    const QString yearsField = QStringLiteral("txtYear");
    // The comparisons are negated so that NaN also fails: !(NaN > 0) is true, while NaN <= 0 would
    // be false.
    if (!(terms.paymentsPerYear > 0))
        return Failure{paymentsField,
                       QCoreApplication::translate("PaymentSchedule",
                                                   "A schedule needs more than 0 Payments per Year.")};
    if (!(terms.paymentCount >= 1))
        return Failure{yearsField, QCoreApplication::translate("PaymentSchedule",
                                                               "A schedule needs at least 1 payment.")};
    if (terms.paymentCount > largestPaymentCount)
        return Failure{yearsField, QCoreApplication::translate("PaymentSchedule",
                                                               "A schedule lists at most 100,000 payments.")};
    return std::nullopt;
}

LoanSchedule compute(const LoanTerms &terms)
{
    LoanSchedule schedule;
    // The level payment is rounded once, and every row starts from that same cent value.
    schedule.levelPayment = roundedToCents(terms.payment);
    // A fraction of a payment is one more payment, the last, which settles the rest.
    const int count = int(std::ceil(terms.paymentCount));
    // For example, 6 percent gives 0.005 per payment.
    const double ratePerPayment = terms.annualRatePercent / 1200;
    schedule.payments.reserve(count);

    double balance = roundedToCents(terms.principal);
    for (int number = 1; number <= count; ++number) {
        SchedulePayment row;
        row.number = number;
        row.interest = roundedToCents(balance * ratePerPayment);
        row.payment = schedule.levelPayment;
        row.principal = roundedToCents(row.payment - row.interest);
        double after = roundedToCents(balance - row.principal);
        // The last payment, or one that would carry the balance past zero, repays exactly
        // what is left.
        const bool passesZero = balance != 0 && (after == 0 || (after > 0) != (balance > 0));
        if (number == count || passesZero) {
            // Setting the principal to the whole remaining balance makes the principals sum
            // exactly to the starting principal. The payment is then interest plus that balance.
            row.principal = balance;
            row.payment = roundedToCents(row.interest + balance);
            after = 0;
        }
        row.balance = after;
        balance = after;
        schedule.payments.append(row);
        // Stopping here means the schedule can hold fewer rows than count.
        if (passesZero)
            break;
    }

    for (const SchedulePayment &row : std::as_const(schedule.payments)) {
        // With 12 payments a year, payment 12 falls in year 1 and payment 13 in year 2. With 2.5 a
        // year, payment 3 gives floor(2/2.5)+1 = 1 and payment 4 gives floor(3/2.5)+1 = 2.
        const int year = int(std::floor((row.number - 1) / terms.paymentsPerYear)) + 1;
        // Rows come in order, so a new year entry is started only when the year number changes,
        // and years ascend without gaps in the list.
        if (schedule.years.isEmpty() || schedule.years.last().year != year)
            schedule.years.append(ScheduleTotals{year});
        // Each row is added both to its year and to the whole loan, rounding after every addition.
        // The balance is overwritten, so it ends as the last row's balance.
        for (ScheduleTotals *totals : {&schedule.years.last(), &schedule.whole}) {
            ++totals->payments;
            totals->paid = roundedToCents(totals->paid + row.payment);
            totals->interest = roundedToCents(totals->interest + row.interest);
            totals->principal = roundedToCents(totals->principal + row.principal);
            totals->balance = row.balance;
        }
    }
    return schedule;
}

QString summary(const LoanTerms &terms, const RegionalSettings &settings)
{
    //: Loan amount, annual interest rate, number of payments, payments per year.
    return QCoreApplication::translate("PaymentSchedule", "%1 at %2 % interest, %3 payments, %4 a year")
        .arg(numbers::currencyText(terms.principal, settings),
             numbers::plainText(terms.annualRatePercent, settings),
             numbers::plainText(terms.paymentCount, settings),
             numbers::plainText(terms.paymentsPerYear, settings));
}

QString lastPaymentNote(const LoanSchedule &schedule, const RegionalSettings &settings)
{
    if (schedule.payments.isEmpty())
        return {};
    const SchedulePayment &last = schedule.payments.last();
    const QString zero = numbers::currencyText(0.0, settings);
    // Both values passed through roundedToCents, so exact comparison of the doubles matches
    // comparing their cent texts.
    if (last.payment == schedule.levelPayment)
        return QCoreApplication::translate(
                   "PaymentSchedule", "The last payment, No. %1, is %2 and brings the balance to exactly %3.")
            .arg(QString::number(last.number), numbers::currencyText(last.payment, settings), zero);
    return QCoreApplication::translate(
               "PaymentSchedule", "The last payment, No. %1, is adjusted to %2 instead of %3, so that the "
                                  "balance ends at exactly %4.")
        .arg(QString::number(last.number), numbers::currencyText(last.payment, settings),
             numbers::currencyText(schedule.levelPayment, settings), zero);
}

QString wholeLoanText(const LoanSchedule &schedule, const RegionalSettings &settings)
{
    const ScheduleTotals &whole = schedule.whole;
    return QCoreApplication::translate("PaymentSchedule",
                                       "Whole loan: %1 payments, %2 paid, %3 interest, %4 principal")
        .arg(QString::number(whole.payments), numbers::currencyText(whole.paid, settings),
             numbers::currencyText(whole.interest, settings),
             numbers::currencyText(whole.principal, settings));
}

QString csv(const LoanSchedule &schedule, const RegionalSettings &settings)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral("No.,Payment,Interest,Principal,Balance") + lineEnd;
    for (const SchedulePayment &row : schedule.payments) {
        text += QString::number(row.number);
        // Currency text may hold a group separator such as a comma, which is why each amount goes
        // through quoted().
        for (double amount : {row.payment, row.interest, row.principal, row.balance})
            text += QLatin1Char(',') + quoted(numbers::currencyText(amount, settings));
        text += lineEnd;
    }
    return text;
}

} // namespace loanschedule
