#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class CalculatorExtras;
class QMainWindow;
class QStatusBar;
class QToolButton;
class QWidget;
class TapeWindow;
struct TapeRecord;

// The frame's ways to the tape: Ctrl+T anywhere in the frame and a small "Tape"
// button at the right end of the status bar open the one Tape window. Refill opens the
// record's calculator, brings it to the front and puts its entries back without
// computing. Switches changed in the Tape window are written to the settings store.
class TapeAccess : public QObject
{
    Q_OBJECT

public:
    // Opens a calculator by name and gives its window, or nullptr.
    using OpenWindow = std::function<QWidget *(const QString &)>;

    TapeAccess(QMainWindow *frame, QStatusBar *statusBar, CalculatorExtras *extras, OpenWindow openWindow);

    void openTapeWindow();
    void closeTapeWindow();
    void refill(const TapeRecord &record);

private:
    void switchesChanged();

    QMainWindow *m_frame;
    CalculatorExtras *m_extras;
    OpenWindow m_openWindow;
    QToolButton *m_button;
    QPointer<TapeWindow> m_window;
};
