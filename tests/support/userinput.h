#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A user's clicks and typing in a window's controls, found by objectName.

inline void clickButton(const QWidget *window, const char *button)
{
    QPushButton *pushButton = window->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(pushButton, button);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

// Replaces the entry's text as a user does: click, select all, type (or delete).
inline void typeInto(const QWidget *window, const char *field, const QString &text)
{
    QLineEdit *edit = window->findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY2(edit, field);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}
