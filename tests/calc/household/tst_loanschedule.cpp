// The payment schedule as data: the payments of worked loans, the totals, the last
// payment's adjustment, the limits, and the CSV export.
#include "calc/household/loanschedule.h"
#include "support/computationtesting.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

// Registering these types lets LoanTerms and RegionalSettings be used as columns in the
// data-driven tables.
Q_DECLARE_METATYPE(LoanTerms)
Q_DECLARE_METATYPE(RegionalSettings)

namespace
{

// The terms of Home Loan's own computation of these entries.
LoanTerms computedLoan(const QString &perYear, const QString &years, const QString &interest,
                       const QString &principal, const RegionalSettings &settings = unitedStates())
{
    // Runs the Home Loan computation on the entries and derives the schedule terms from its
    // result. A failed computation yields default-constructed LoanTerms.
    const HomeLoanEntries entries{perYear, years, interest, principal};
    const std::optional<LoanTerms> terms =
        loanschedule::termsOf(entries, computeHomeLoan(entries, settings), settings);
    return terms.value_or(LoanTerms{});
}

RegionalSettings german()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
}

} // namespace

class LoanScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void roundsAsMoneyText_data();
    void roundsAsMoneyText();
    void workedLoans_data();
    void workedLoans();
    void addsUpToTheCent_data();
    void addsUpToTheCent();
    void termsOnlyOfASuccessfulCalculate();
    void refusesWhatCannotBeListed_data();
    void refusesWhatCannotBeListed();
    void notesTheLastPayment();
    void csvHasTheTableAsShown_data();
    void csvHasTheTableAsShown();
};

void LoanScheduleTest::roundsAsMoneyText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // As doubles, 2.675 and 1.005 are stored slightly below the halves, yet the expected results
    // round up. Halves, including negative ones, go away from zero.
    QTest::newRow("2.675 rounds up from its 15-digit form") << 2.675 << 2.68;
    QTest::newRow("1.005 rounds up") << 1.005 << 1.01;
    QTest::newRow("a negative half rounds away from zero") << -0.005 << -0.01;
    // 100000 * 8 / 1200 is 666.666..., the first month's interest, which rounds to 666.67.
    QTest::newRow("interest of the first month at 8 percent") << 100000 * 8.0 / 1200 << 666.67;
    QTest::newRow("large amount keeps its cents") << 1234567.891 << 1234567.89;
}

void LoanScheduleTest::roundsAsMoneyText()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(loanschedule::roundedToCents(value), expected);
}

void LoanScheduleTest::workedLoans_data()
{
    QTest::addColumn<LoanTerms>("terms");
    QTest::addColumn<int>("payments");
    QTest::addColumn<QList<double>>("first"); // payment, interest, principal, balance
    QTest::addColumn<QList<double>>("last");
    QTest::addColumn<QList<double>>("firstYear"); // paid, interest, principal, balance
    QTest::addColumn<double>("totalInterest");

    // The level payment is 733.76, and the first row splits it into 666.67 interest and 67.09
    // principal, leaving 99,932.91. Rounding each payment to cents leaves extra balance, so the
    // last payment grows to 740.63. That makes the schedule's total interest 164,160.47, not the
    // window's 164,155.25.
    QTest::newRow("100,000 at 8.0 over 30 years")
        << computedLoan(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s) << 360
        << QList<double>{733.76, 666.67, 67.09, 99932.91} << QList<double>{740.63, 4.90, 735.73, 0}
        << QList<double>{8805.12, 7969.82, 835.30, 99164.70} << 164160.47;
    // At a monthly rate of 1 percent the first interest is 1% of 1200 = 12.00, and 106.62 - 12.00
    // = 94.62 principal. The last payment is 2 cents smaller, at 106.60.
    QTest::newRow("1,200 at 12 over 1 year, last payment smaller")
        << computedLoan(u"12"_s, u"1"_s, u"12"_s, u"1200"_s) << 12
        << QList<double>{106.62, 12.00, 94.62, 1105.38} << QList<double>{106.60, 1.06, 105.54, 0}
        << QList<double>{1279.42, 79.42, 1200, 0} << 79.42;
    // 12 * 2.25 is 27 payments, so the first year covers 12 of them and leaves 5,693.90 owed.
    QTest::newRow("2.25 years: the fraction of a payment is a 27th payment")
        << computedLoan(u"12"_s, u"2.25"_s, u"5"_s, u"10000"_s) << 27
        << QList<double>{392.36, 41.67, 350.69, 9649.31} << QList<double>{392.50, 1.63, 390.87, 0}
        << QList<double>{4708.32, 402.22, 4306.10, 5693.90} << 593.86;
    // 100 years would be 1200 payments. Because the level payment of 666.90 is rounded up, the
    // balance reaches zero at payment 1198. The first principal is 666.90 - 666.67 = 0.23.
    QTest::newRow("100 years: the payment rounded up repays the loan 2 payments early")
        << computedLoan(u"12"_s, u"100"_s, u"8"_s, u"100000"_s) << 1198
        << QList<double>{666.90, 666.67, 0.23, 99999.77} << QList<double>{494.88, 3.28, 491.60, 0}
        << QList<double>{8002.80, 7999.90, 2.90, 99997.10} << 698774.18;
}

void LoanScheduleTest::workedLoans()
{
    QFETCH(LoanTerms, terms);
    QFETCH(int, payments);
    QFETCH(QList<double>, first);
    QFETCH(QList<double>, last);
    QFETCH(QList<double>, firstYear);
    QFETCH(double, totalInterest);

    QVERIFY(!loanschedule::problem(terms));
    const LoanSchedule schedule = loanschedule::compute(terms);
    QCOMPARE(schedule.payments.size(), qsizetype(payments));
    // Flattens a row into payment, interest, principal and balance so it compares against the
    // table lists in one step.
    const auto asList = [](const SchedulePayment &row) {
        return QList<double>{row.payment, row.interest, row.principal, row.balance};
    };
    QCOMPARE(schedule.payments.first().number, 1);
    QCOMPARE(asList(schedule.payments.first()), first);
    QCOMPARE(schedule.payments.last().number, payments);
    QCOMPARE(asList(schedule.payments.last()), last);
    // The first year covers 12 payments, for example 12 * 733.76 = 8805.12 paid.
    const ScheduleTotals &year = schedule.years.first();
    QCOMPARE((QList<double>{year.paid, year.interest, year.principal, year.balance}), firstYear);
    QCOMPARE(schedule.whole.interest, totalInterest);
}

void LoanScheduleTest::addsUpToTheCent_data()
{
    QTest::addColumn<LoanTerms>("terms");
    // The rows add a non-monthly count, quarterly payments with odd cents, negative interest and a
    // negative principal, so the invariants below are checked beyond the plain case.
    QTest::newRow("15 years at 6.5") << computedLoan(u"12"_s, u"15"_s, u"6.5"_s, u"250000"_s);
    QTest::newRow("26 a year, still at the monthly rate")
        << computedLoan(u"26"_s, u"30"_s, u"8"_s, u"100000"_s);
    QTest::newRow("quarterly, odd cents") << computedLoan(u"4"_s, u"7"_s, u"3.75"_s, u"12345.67"_s);
    QTest::newRow("negative interest") << computedLoan(u"12"_s, u"5"_s, u"-1.5"_s, u"20000"_s);
    QTest::newRow("a debt owed to the borrower") << computedLoan(u"12"_s, u"2"_s, u"7"_s, u"-5000"_s);
}

void LoanScheduleTest::addsUpToTheCent()
{
    QFETCH(LoanTerms, terms);
    const LoanSchedule schedule = loanschedule::compute(terms);
    QVERIFY(!schedule.payments.isEmpty());

    // The running balance starts from the rounded principal. In every row, interest plus principal
    // rounds to the payment, and the balance drops by exactly the row's principal. Every row but
    // the last pays the level payment, and the final balance is 0.
    double balance = loanschedule::roundedToCents(terms.principal);
    for (const SchedulePayment &row : schedule.payments) {
        QCOMPARE(loanschedule::roundedToCents(row.interest + row.principal), row.payment);
        QCOMPARE(row.balance, loanschedule::roundedToCents(balance - row.principal));
        if (row.number < int(schedule.payments.size()))
            QCOMPARE(row.payment, schedule.levelPayment);
        balance = row.balance;
    }
    QCOMPARE(schedule.payments.last().balance, 0.0);
    QCOMPARE(schedule.whole.principal, loanschedule::roundedToCents(terms.principal));
    QCOMPARE(schedule.whole.paid,
             loanschedule::roundedToCents(schedule.whole.interest + schedule.whole.principal));

    // The yearly totals are summed with rounding at each step, and the sum must match the
    // whole-loan totals. The number of years is the payment count divided by payments per year,
    // rounded up.
    ScheduleTotals summed;
    for (const ScheduleTotals &year : schedule.years) {
        summed.payments += year.payments;
        summed.paid = loanschedule::roundedToCents(summed.paid + year.paid);
        summed.interest = loanschedule::roundedToCents(summed.interest + year.interest);
    }
    QCOMPARE(qsizetype(summed.payments), schedule.payments.size());
    QCOMPARE(summed.paid, schedule.whole.paid);
    QCOMPARE(summed.interest, schedule.whole.interest);
    QCOMPARE(schedule.years.size(), qsizetype(std::ceil(schedule.payments.size() / terms.paymentsPerYear)));
}

void LoanScheduleTest::termsOnlyOfASuccessfulCalculate()
{
    const RegionalSettings settings = unitedStates();
    // The defaults have 0 years and the cleared entries are empty. Both calculations fail, so
    // neither yields terms.
    const HomeLoanEntries defaults{u"12"_s, u"0"_s, u"8.0"_s, u"0"_s};
    QVERIFY(!loanschedule::termsOf(defaults, computeHomeLoan(defaults, settings), settings));
    const HomeLoanEntries cleared{};
    QVERIFY(!loanschedule::termsOf(cleared, computeHomeLoan(cleared, settings), settings));

    // The principal written back in currency text reads as the same loan.
    const LoanTerms first = computedLoan(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    QCOMPARE(computedLoan(u"12"_s, u"30"_s, u"8.0"_s, u"$100,000.00"_s), first);
    // In order, the fields hold the principal, the rate, payments per year, the number of payments
    // and the unrounded level payment.
    QCOMPARE(first, (LoanTerms{100000, 8, 12, 360, 733.764573879378}));
    QCOMPARE(computedLoan(u"12"_s, u"30"_s, u"8,0"_s, u"100000"_s, german()), first);
}

void LoanScheduleTest::refusesWhatCannotBeListed_data()
{
    QTest::addColumn<LoanTerms>("terms");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("field");
    // Half a payment is below the minimum of 1, and the problem points at txtYear.
    QTest::newRow("half a payment") << LoanTerms{1000, 8, 12, 0.5, 1000}
                                    << u"A schedule needs at least 1 payment."_s << u"txtYear"_s;
    // -12 a year for -2 years would be 24 payments, but the check on payments per year fires first
    // and points at txtMonth.
    QTest::newRow("negative years and payments per year")
        << computedLoan(u"-12"_s, u"-2"_s, u"8"_s, u"1000"_s)
        << u"A schedule needs more than 0 Payments per Year."_s << u"txtMonth"_s;
    QTest::newRow("more than 100,000 payments")
        << LoanTerms{1000, 8, 12, 100000.5, 6.67} << u"A schedule lists at most 100,000 payments."_s
        << u"txtYear"_s;
    // 1000 a year for 100 years is exactly 100000 payments, the largest accepted. problem() then
    // returns nothing, and value_or supplies a default Failure whose message and field are
    // compared with empty strings.
    QTest::newRow("exactly 100,000 payments")
        << computedLoan(u"1000"_s, u"100"_s, u"8"_s, u"1000"_s) << QString() << QString();
}

void LoanScheduleTest::refusesWhatCannotBeListed()
{
    QFETCH(LoanTerms, terms);
    QFETCH(QString, problem);
    QFETCH(QString, field);
    const std::optional<Failure> failure = loanschedule::problem(terms);
    QCOMPARE(failure.value_or(Failure{}).message, problem);
    QCOMPARE(failure.value_or(Failure{}).field, field);
}

void LoanScheduleTest::notesTheLastPayment()
{
    const RegionalSettings settings = unitedStates();
    const LoanSchedule adjusted =
        loanschedule::compute(computedLoan(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s));
    // The note names the last payment, its adjusted amount and the level payment it differs from.
    QCOMPARE(
        loanschedule::lastPaymentNote(adjusted, settings),
        u"The last payment, No. 360, is adjusted to $740.63 instead of $733.76, so that the balance ends at "
        u"exactly $0.00."_s);
    QCOMPARE(loanschedule::wholeLoanText(adjusted, settings),
             u"Whole loan: 360 payments, $264,160.47 paid, $164,160.47 interest, $100,000.00 principal"_s);
    QCOMPARE(loanschedule::summary(computedLoan(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s), settings),
             u"$100,000.00 at 8 % interest, 360 payments, 12 a year"_s);

    // 100 at 12 percent for one month: the payment is principal and interest exactly.
    const LoanSchedule even = loanschedule::compute(LoanTerms{100, 12, 12, 1, 101});
    QCOMPARE(loanschedule::lastPaymentNote(even, settings),
             u"The last payment, No. 1, is $101.00 and brings the balance to exactly $0.00."_s);
}

void LoanScheduleTest::csvHasTheTableAsShown_data()
{
    QTest::addColumn<RegionalSettings>("settings");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QStringList>("firstLines");
    // Money fields that contain a comma are quoted. In US format only the balance above a thousand
    // needs quotes, while German decimal commas quote every amount.
    QTest::newRow("United States") << unitedStates() << u"8.0"_s
                                   << QStringList{u"No.,Payment,Interest,Principal,Balance"_s,
                                                  u"1,$733.76,$666.67,$67.09,\"$99,932.91\""_s};
    QTest::newRow("German, decimal commas quoted")
        << german() << u"8,0"_s
        << QStringList{u"No.,Payment,Interest,Principal,Balance"_s,
                       u"1,\"733,76 €\",\"666,67 €\",\"67,09 €\",\"99.932,91 €\""_s};
}

void LoanScheduleTest::csvHasTheTableAsShown()
{
    QFETCH(RegionalSettings, settings);
    QFETCH(QString, interest);
    QFETCH(QStringList, firstLines);
    const LoanSchedule schedule =
        loanschedule::compute(computedLoan(u"12"_s, u"30"_s, interest, u"100000"_s, settings));
    const QString csv = loanschedule::csv(schedule, settings);
    // Every line ends in CRLF. Dropping the final CRLF before splitting leaves the header plus 360
    // payment rows, 361 lines in all.
    QVERIFY(csv.endsWith(u"\r\n"_s));
    const QStringList lines = csv.chopped(2).split(u"\r\n"_s);
    QCOMPARE(lines.size(), qsizetype(361));
    QCOMPARE(lines.mid(0, 2), firstLines);
    QVERIFY2(lines.last().startsWith(u"360,"_s), qPrintable(lines.last()));
}

QTEST_APPLESS_MAIN(LoanScheduleTest)
#include "tst_loanschedule.moc"
