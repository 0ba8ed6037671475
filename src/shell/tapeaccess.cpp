#include "shell/tapeaccess.h"

#include "extras/calculatorextras.h"
#include "shell/frameplacement.h"
#include "tools/tapewindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

namespace
{

// Where an entry stands on a page of a tab control that is not showing, that page
// comes to the front, turned by the control so that its tabs follow.
void showPageOf(QWidget *field, const QWidget *window)
{
    QWidget *child = field;
    for (QWidget *parent = field->parentWidget(); parent && parent != window;
         child = parent, parent = parent->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        if (!stack)
            continue;
        const int page = stack->indexOf(child);
        QWidget *control = stack->parentWidget();
        if (control && control != window && control->metaObject()->indexOfProperty("currentIndex") >= 0)
            control->setProperty("currentIndex", page);
        else
            stack->setCurrentIndex(page);
    }
}

// The three panels fill the frame's width at start, so the button stands inside the
// last one, at its right end, beside the time: no panel loses any of its width.
void placeAtRightEnd(QToolButton *button, QStatusBar *statusBar)
{
    auto *timePanel = statusBar->findChild<QLabel *>(QStringLiteral("sbStatusTime"));
    if (!timePanel) {
        statusBar->addPermanentWidget(button);
        return;
    }
    auto *layout = new QHBoxLayout(timePanel);
    layout->setSizeConstraint(QLayout::SetNoConstraint); // the panel keeps its own size
    layout->setContentsMargins(0, 0, 0, 0);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored); // as tall as the panel
    layout->addStretch();
    layout->addWidget(button);
}

} // namespace

TapeAccess::TapeAccess(QMainWindow *frame, QStatusBar *statusBar, CalculatorExtras *extras,
                       OpenWindow openWindow)
    : QObject(frame), m_frame(frame), m_extras(extras), m_openWindow(std::move(openWindow)),
      m_button(new QToolButton(statusBar))
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), frame);
    shortcut->setObjectName(QStringLiteral("tapeShortcut"));
    connect(shortcut, &QShortcut::activated, this, &TapeAccess::openTapeWindow);

    m_button->setObjectName(QStringLiteral("tapeButton"));
    m_button->setText(tr("Tape"));
    m_button->setToolTip(tr("The calculation tape (Ctrl+T)"));
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    placeAtRightEnd(m_button, statusBar);
    m_button->setVisible(extras->switches().tape);
    connect(m_button, &QToolButton::clicked, this, &TapeAccess::openTapeWindow);
    connect(extras, &CalculatorExtras::switchesChanged, this, &TapeAccess::switchesChanged);
}

void TapeAccess::openTapeWindow()
{
    if (!m_window) {
        // A window of the frame's own: it goes with the frame and stays in front of it.
        m_window = new TapeWindow(
            *m_extras, [this](const TapeRecord &record) { refill(record); }, m_frame);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->move(m_frame->frameGeometry().center() - m_window->rect().center());
    }
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TapeAccess::closeTapeWindow()
{
    if (m_window)
        m_window->close();
}

void TapeAccess::refill(const TapeRecord &record)
{
    QWidget *window = m_openWindow(record.window);
    if (!window)
        return;
    for (const TapeField &entry : record.entries) {
        auto *field = window->findChild<QLineEdit *>(entry.name);
        if (!field || field->isReadOnly())
            continue;
        showPageOf(field, window);
        field->setText(entry.text);
    }
    m_frame->raise();
    m_frame->activateWindow();
}

void TapeAccess::switchesChanged()
{
    m_button->setVisible(m_extras->switches().tape);
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, placement::organizationName(),
                    placement::applicationName());
    m_extras->switches().write(store);
}
