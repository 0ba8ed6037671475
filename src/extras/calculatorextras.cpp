/*
 * Holds the frame's regional settings, the aid switches and the tape, and lets any widget reach
 * them through its top-level window.
 */
#include "extras/calculatorextras.h"

#include "extras/tape.h"

#include <QWidget>

CalculatorExtras::CalculatorExtras(const RegionalSettings &settings, const ExtraSettings &switches,
                                   const QString &tapeFile, QWidget *frame)
    : QObject(frame), m_settings(settings), m_switches(switches), m_tape(new Tape(this))
{
    setObjectName(QStringLiteral("calculatorExtras"));
    m_tape->setStoreFile(tapeFile);
    m_tape->setKept(switches.keepTape);
}

CalculatorExtras::~CalculatorExtras() = default;

CalculatorExtras *CalculatorExtras::of(const QWidget *widget)
{
    // Only direct children of the widget's window are searched, so a window that has no extras as
    // a direct child gives nullptr.
    if (!widget)
        return nullptr;
    const QWidget *top = widget->window();
    return top->findChild<CalculatorExtras *>(QString(), Qt::FindDirectChildrenOnly);
}

void CalculatorExtras::setSwitches(const ExtraSettings &switches)
{
    // Equal switches change nothing and emit nothing. The tape's keeping follows keepTape before
    // listeners hear switchesChanged.
    if (switches == m_switches)
        return;
    m_switches = switches;
    m_tape->setKept(switches.keepTape);
    emit switchesChanged();
}
