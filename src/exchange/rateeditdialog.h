#pragma once

#include "core/numbers/regionalsettings.h"
#include "exchange/ratetable.h"

#include <QDialog>
#include <memory>

namespace Ui
{
class dlgEditRate;
}

// "Edit Rate": the user picks a currency of the table and types its rate for one
// euro in the regional number format. OK accepts only a positive number; a bad one is
// reported and the dialog stays open.
class RateEditDialog : public QDialog
{
    Q_OBJECT

public:
    RateEditDialog(const RateTable &table, const QString &currency, const RegionalSettings &settings,
                   QWidget *parent = nullptr);
    ~RateEditDialog() override;

    QString currency() const;
    double rate() const { return m_rate; }

private:
    void showRateOf(int index);
    void confirm();

    std::unique_ptr<Ui::dlgEditRate> m_ui;
    const RateTable m_table;
    const RegionalSettings m_settings;
    double m_rate = 0;
};
