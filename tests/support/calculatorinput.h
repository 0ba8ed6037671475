#pragma once

#include "shell/framecommands.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A frame that opens nothing, for calculator windows tested on their own.
class FakeFrame : public FrameCommands
{
public:
    bool canOpen(const QString &) const override { return true; }
    void openWindow(const QString &) override {}
    void closeAll() override {}
    void playClickSound() override {}
    void startCurrencyProgram() override {}
};

// Clicks into the window's entry field of that name and types the text over what is there.
inline void typeInto(const QWidget *window, const char *name, const QString &text)
{
    auto *entry = window->findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY2(entry && entry->isVisible(), name);
    QTest::mouseClick(entry, Qt::LeftButton);
    entry->selectAll();
    QTest::keyClicks(entry, text);
}

// Clicks the window's button of that name.
inline void clickButton(const QWidget *window, const char *name)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button && button->isVisible(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}
