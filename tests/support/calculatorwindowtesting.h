#pragma once

// Shared by the calculator window tests: a frame that records what the window asks
// of it, and finding, typing into and clicking controls by objectName as a user would.
#include "shell/framecommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

class RecordingFrame : public FrameCommands
{
public:
    bool canOpen(const QString &) const override { return true; }
    void openWindow(const QString &windowName) override { opened << windowName; }
    void closeAll() override {}
    void playClickSound() override {}
    void startCurrencyProgram() override {}

    QStringList opened;
};

inline QLineEdit *entryOf(const QWidget *window, const QString &name)
{
    return window->findChild<QLineEdit *>(name);
}

inline QLabel *labelOf(const QWidget *window, const QString &name)
{
    return window->findChild<QLabel *>(name);
}

// Replaces the entry's text by typing, as a user would.
inline void typeInto(const QWidget *window, const QString &name, const QString &text)
{
    QLineEdit *entry = entryOf(window, name);
    QVERIFY2(entry, qPrintable(name));
    QTest::mouseClick(entry, Qt::LeftButton);
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
    QTest::keyClicks(entry, text);
}

inline void clickButton(const QWidget *window, const QString &name)
{
    QPushButton *button = window->findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}
