#pragma once

#include "core/numbers/regionalsettings.h"
#include "suite/windowcontext.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <memory>

// The fixture of a test of one window alone, under United States settings, in a fake
// frame. A test class derives from it (after QObject); its init() calls openWindow(),
// which creates the window anew and waits until it is active, and its cleanup() calls
// closeWindow(), which closes a warning left open, discards the window and checks that
// no other window was left behind.
template <typename Window> class WindowFixture
{
protected:
    void openWindow()
    {
        m_frame = FakeFrame();
        m_window = std::make_unique<Window>(WindowContext{m_settings, m_frame});
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void closeWindow()
    {
        if (QMessageBox *box = openMessageBox())
            box->close();
        m_window.reset();
        QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    RegionalSettings m_settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame m_frame;
    std::unique_ptr<Window> m_window;
};
