#pragma once

#include "core/numbers/regionalsettings.h"
#include "extras/extrasettings.h"

#include <QObject>

class QWidget;
class Tape;

// What the frame offers its calculator windows beyond their own work: the tape, the
// switches of the three aids and the regional settings they need. The frame owns one
// as a direct child; the calculator helpers find it through the window they act on,
// when they act, so that a window shown alone (as in most tests) works exactly as
// specified, with no aid at all.
class CalculatorExtras : public QObject
{
    Q_OBJECT

public:
    // `tapeFile`: where the tape is kept when keeping is on; empty where it cannot be.
    CalculatorExtras(const RegionalSettings &settings, const ExtraSettings &switches, const QString &tapeFile,
                     QWidget *frame);
    ~CalculatorExtras() override;

    // The extras of the frame that holds this widget, or nullptr.
    static CalculatorExtras *of(const QWidget *widget);

    const RegionalSettings &regionalSettings() const { return m_settings; }
    const ExtraSettings &switches() const { return m_switches; }
    void setSwitches(const ExtraSettings &switches);
    Tape &tape() { return *m_tape; }

signals:
    void switchesChanged();

private:
    RegionalSettings m_settings;
    ExtraSettings m_switches;
    Tape *m_tape;
};
