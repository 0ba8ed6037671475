#pragma once

// Shared by the calculator window tests: finding, typing into and clicking controls by
// objectName as a user would.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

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
