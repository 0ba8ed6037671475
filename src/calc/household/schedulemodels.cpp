/*
 * Two read-only table models show a LoanSchedule held elsewhere: one row per payment with its
 * number and four amounts, and one row per year with the year, its payment count and four totals.
 * setSchedule swaps the pointer inside a model reset. Amounts are formatted as currency text with
 * the settings given at construction. Only display and alignment roles carry data, and horizontal
 * headers are translated at each request.
 */
#include "calc/household/schedulemodels.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

namespace
{

// Column 0 is centred and every other column is right-aligned, as numbers line up.
QVariant alignment(int column)
{
    return column == 0 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

SchedulePaymentsModel::SchedulePaymentsModel(const RegionalSettings &settings, QObject *parent)
    : QAbstractTableModel(parent), m_settings(settings)
{
}

void SchedulePaymentsModel::setSchedule(const LoanSchedule *schedule)
{
    // The reset makes attached views drop their rows and ask again. Only the pointer is kept, so
    // the schedule must outlive its use here, and null empties the table.
    beginResetModel();
    m_schedule = schedule;
    endResetModel();
}

int SchedulePaymentsModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() || !m_schedule ? 0 : int(m_schedule->payments.size());
}

int SchedulePaymentsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant SchedulePaymentsModel::data(const QModelIndex &index, int role) const
{
    if (!m_schedule || !index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column());
    if (role != Qt::DisplayRole)
        return {};
    const SchedulePayment &row = m_schedule->payments.at(index.row());
    // Columns 1 to 4 index this array with column - 1, so column 2 shows the interest.
    const double amounts[] = {row.payment, row.interest, row.principal, row.balance};
    if (index.column() == 0)
        return QString::number(row.number);
    return numbers::currencyText(amounts[index.column() - 1], m_settings);
}

QVariant SchedulePaymentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // QT_TRANSLATE_NOOP only marks the strings for extraction. The translation happens when the
    // header is asked for, so a language change shows in the next header request.
    static const char *const titles[] = {
        //: Column heading: the number of the payment.
        QT_TRANSLATE_NOOP("PaymentSchedule", "No."), QT_TRANSLATE_NOOP("PaymentSchedule", "Payment"),
        QT_TRANSLATE_NOOP("PaymentSchedule", "Interest"), QT_TRANSLATE_NOOP("PaymentSchedule", "Principal"),
        QT_TRANSLATE_NOOP("PaymentSchedule", "Balance")};
    // Sections outside 0 to 4 give an empty string, not an out-of-range read.
    return section >= 0 && section < 5 ? QCoreApplication::translate("PaymentSchedule", titles[section])
                                       : QString();
}

ScheduleYearsModel::ScheduleYearsModel(const RegionalSettings &settings, QObject *parent)
    : QAbstractTableModel(parent), m_settings(settings)
{
}

void ScheduleYearsModel::setSchedule(const LoanSchedule *schedule)
{
    beginResetModel();
    m_schedule = schedule;
    endResetModel();
}

int ScheduleYearsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_schedule ? 0 : int(m_schedule->years.size());
}

int ScheduleYearsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 6;
}

QVariant ScheduleYearsModel::data(const QModelIndex &index, int role) const
{
    if (!m_schedule || !index.isValid())
        return {};
    // Year and payment count, columns 0 and 1, are centred like the number column, and the money
    // columns are right-aligned.
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column() < 2 ? 0 : 1);
    if (role != Qt::DisplayRole)
        return {};
    const ScheduleTotals &year = m_schedule->years.at(index.row());
    switch (index.column()) {
    case 0:
        return QString::number(year.year);
    case 1:
        return QString::number(year.payments);
    case 2:
        return numbers::currencyText(year.paid, m_settings);
    case 3:
        return numbers::currencyText(year.interest, m_settings);
    case 4:
        return numbers::currencyText(year.principal, m_settings);
    // The default branch serves column 5, the balance at the end of the year.
    default:
        return numbers::currencyText(year.balance, m_settings);
    }
}

QVariant ScheduleYearsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const titles[] = {
        QT_TRANSLATE_NOOP("PaymentSchedule", "Year"),      QT_TRANSLATE_NOOP("PaymentSchedule", "Payments"),
        QT_TRANSLATE_NOOP("PaymentSchedule", "Paid"),      QT_TRANSLATE_NOOP("PaymentSchedule", "Interest"),
        QT_TRANSLATE_NOOP("PaymentSchedule", "Principal"), QT_TRANSLATE_NOOP("PaymentSchedule", "Balance")};
    return section >= 0 && section < 6 ? QCoreApplication::translate("PaymentSchedule", titles[section])
                                       : QString();
}
