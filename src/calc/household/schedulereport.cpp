#include "calc/household/schedulereport.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{

QString row(const QStringList &cells, bool heading = false)
{
    const QString tag = heading ? QStringLiteral("th") : QStringLiteral("td");
    QString text = QStringLiteral("<tr>");
    for (const QString &cell : cells)
        text += QStringLiteral("<%1 align=\"right\">%2</%1>").arg(tag, cell.toHtmlEscaped());
    return text + QStringLiteral("</tr>");
}

QString table(const QString &rows)
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + rows +
           QStringLiteral("</table>");
}

} // namespace

namespace schedulereport
{

QString html(const LoanTerms &terms, const LoanSchedule &schedule, const RegionalSettings &settings,
             const QString &chartImage)
{
    const auto money = [&](double amount) { return numbers::currencyText(amount, settings); };
    QString text =
        QStringLiteral("<html><body><h2>%1</h2>")
            .arg(QCoreApplication::translate("PaymentSchedule", "Payment Schedule").toHtmlEscaped());
    text += QStringLiteral("<p>%1</p>").arg(loanschedule::summary(terms, settings).toHtmlEscaped());
    text += QStringLiteral("<p>%1</p>").arg(loanschedule::wholeLoanText(schedule, settings).toHtmlEscaped());
    if (!chartImage.isEmpty())
        text += QStringLiteral("<p><img src=\"%1\"></p>").arg(chartImage.toHtmlEscaped());

    QString years = row({QCoreApplication::translate("PaymentSchedule", "Year"),
                         QCoreApplication::translate("PaymentSchedule", "Payments"),
                         QCoreApplication::translate("PaymentSchedule", "Paid"),
                         QCoreApplication::translate("PaymentSchedule", "Interest"),
                         QCoreApplication::translate("PaymentSchedule", "Principal"),
                         QCoreApplication::translate("PaymentSchedule", "Balance")},
                        true);
    for (const ScheduleTotals &year : schedule.years)
        years += row({QString::number(year.year), QString::number(year.payments), money(year.paid),
                      money(year.interest), money(year.principal), money(year.balance)});
    text += QStringLiteral("<h3>%1</h3>")
                .arg(QCoreApplication::translate("PaymentSchedule", "Totals per Year").toHtmlEscaped()) +
            table(years);

    QString payments = row({QCoreApplication::translate("PaymentSchedule", "No."),
                            QCoreApplication::translate("PaymentSchedule", "Payment"),
                            QCoreApplication::translate("PaymentSchedule", "Interest"),
                            QCoreApplication::translate("PaymentSchedule", "Principal"),
                            QCoreApplication::translate("PaymentSchedule", "Balance")},
                           true);
    for (const SchedulePayment &payment : schedule.payments)
        payments += row({QString::number(payment.number), money(payment.payment), money(payment.interest),
                         money(payment.principal), money(payment.balance)});
    text += QStringLiteral("<h3>%1</h3>")
                .arg(QCoreApplication::translate("PaymentSchedule", "Payments").toHtmlEscaped()) +
            table(payments);
    text +=
        QStringLiteral("<p>%1</p>").arg(loanschedule::lastPaymentNote(schedule, settings).toHtmlEscaped());
    return text + QStringLiteral("</body></html>");
}

} // namespace schedulereport
