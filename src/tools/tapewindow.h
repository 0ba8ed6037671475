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
class QTextDocument;

// The Tape window: the records newest first, narrowed by the search box; Copy puts
// the chosen record on the clipboard as text, Refill hands it to the frame, the
// exports write the records shown (oldest first) as CSV or plain text, print and PDF
// the selected records (or all shown), and the options switch the aids on and off. A top-level window, one at
// a time.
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
    // The records that print and PDF take: the selected ones, or all shown when none
    // is selected; oldest first.
    QList<TapeRecord> recordsToPrint() const;
    // Writes recordsToPrint() as PDF in the chosen layout; empty on success, else why not.
    QString savePdf(const QString &path) const;

private:
    const TapeRecord *chosenRecord() const;
    void copyChosen();
    void refillChosen();
    void exportAs(Format format);
    std::unique_ptr<QTextDocument> printDocument() const;
    void printRecords();
    void savePdfWithDialog();
    void clearTape();
    void showSwitches();
    void takeSwitches();
    void updateState();

    std::unique_ptr<Ui::Tape> m_ui;
    CalculatorExtras &m_extras;
    Refill m_refill;
    QSortFilterProxyModel *m_shown;
};
