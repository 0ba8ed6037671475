#pragma once

#include "extras/taperecord.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui
{
class Tape;
}
class CalculatorExtras;
class QSortFilterProxyModel;

// The Tape window: the records newest first, narrowed by the search box; Copy puts
// the chosen record on the clipboard as text, Refill hands it to the frame, the
// exports write the records shown (oldest first) as CSV or plain text, and the
// options switch the three aids on and off. A top-level window, one at a time.
class TapeWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Format { Csv, PlainText };
    using Refill = std::function<void(const TapeRecord &)>;

    TapeWindow(CalculatorExtras &extras, Refill refill, QWidget *parent = nullptr);
    ~TapeWindow() override;

    // The records the list shows, oldest first.
    QList<TapeRecord> shownRecords() const;
    // Writes the shown records; empty on success, else why it failed.
    QString exportTo(const QString &path, Format format) const;

private:
    const TapeRecord *chosenRecord() const;
    void copyChosen();
    void refillChosen();
    void exportAs(Format format);
    void clearTape();
    void showSwitches();
    void takeSwitches();
    void updateState();

    std::unique_ptr<Ui::Tape> m_ui;
    CalculatorExtras &m_extras;
    Refill m_refill;
    QSortFilterProxyModel *m_shown;
};
