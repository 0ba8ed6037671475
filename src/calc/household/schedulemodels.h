#pragma once

#include "calc/household/loanschedule.h"
#include "core/numbers/regionalsettings.h"

#include <QAbstractTableModel>

// The schedule's payments for a table: "No.", "Payment", "Interest", "Principal",
// "Balance", one row per payment, amounts in currency text.
class SchedulePaymentsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SchedulePaymentsModel(const RegionalSettings &settings, QObject *parent = nullptr);

    void setSchedule(const LoanSchedule *schedule);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const RegionalSettings &m_settings;
    const LoanSchedule *m_schedule = nullptr;
};

// The totals of each year: "Year", "Payments", "Paid", "Interest", "Principal", "Balance"
// (at the year's end).
class ScheduleYearsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ScheduleYearsModel(const RegionalSettings &settings, QObject *parent = nullptr);

    void setSchedule(const LoanSchedule *schedule);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const RegionalSettings &m_settings;
    const LoanSchedule *m_schedule = nullptr;
};
