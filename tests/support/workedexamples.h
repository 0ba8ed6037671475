#pragma once

// One worked example for every window of the catalog that has entry fields: what a
// user types, then the buttons pressed and the options chosen, in order, with United
// States settings. The hostile-input test starts each of its cases from it, so that
// answers are showing; the handler-time benchmark times each of its steps.
#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

struct WorkedExample {
    QString window;                             // objectName in the window catalog
    QList<std::pair<QString, QString>> entries; // entry field, the text typed there
    QStringList actions;                        // buttons pressed and options chosen, in order
};

// "Option1" .. "Option<count>": every option of a conversion window, in order.
inline QStringList everyOption(int count)
{
    QStringList options;
    for (int number = 1; number <= count; ++number)
        options << QStringLiteral("Option%1").arg(number);
    return options;
}

inline const QList<WorkedExample> &workedExamples()
{
    using namespace Qt::StringLiterals;
    using E = QList<std::pair<QString, QString>>;
    static const QList<WorkedExample> examples = {
        {u"Amour"_s,
         E{{u"txtMonth"_s, u"12"_s},
           {u"txtYear"_s, u"30"_s},
           {u"txtInterest"_s, u"8.0"_s},
           {u"txtPrinciple"_s, u"100000"_s}},
         {u"cmdCalculate"_s}},
        {u"Form1"_s, E{{u"Text1"_s, u"19.99"_s}, {u"Text2"_s, u"6.5"_s}}, {u"Command1"_s}},
        {u"Form12"_s,
         E{{u"Text1"_s, u"500"_s}, {u"Text2"_s, u"1200"_s}, {u"Text3"_s, u"0.12"_s}, {u"Text4"_s, u"30"_s}},
         {u"Command1"_s}},
        {u"Form5"_s,
         E{{u"Text1"_s, u"20000"_s},
           {u"Text2"_s, u"5000"_s},
           {u"Text3"_s, u"12000"_s},
           {u"Text4"_s, u"600"_s},
           {u"Text6"_s, u"1.50"_s},
           {u"Text5"_s, u"5"_s},
           {u"Text7"_s, u"25"_s}},
         {u"Command1"_s}},
        {u"danger"_s, E{{u"Text1"_s, u"375"_s}, {u"Text2"_s, u"3000"_s}}, {u"Command1"_s}},
        {u"Trig"_s, E{{u"Text1"_s, u"5"_s}, {u"Text4"_s, u"53.13"_s}}, {u"Command1"_s}},
        {u"Form6"_s,
         E{{u"Text1"_s, u"4"_s},
           {u"Text2"_s, u"2.5"_s},
           {u"Text4"_s, u"3"_s},
           {u"Text5"_s, u"4"_s},
           {u"Text19"_s, u"2"_s},
           {u"Text21"_s, u"3"_s},
           {u"Text23"_s, u"2"_s},
           {u"Text11"_s, u"2"_s},
           {u"Text14"_s, u"2"_s},
           {u"Text15"_s, u"5"_s}},
         {u"Command1"_s, u"Command2"_s, u"Command5"_s, u"Command6"_s, u"Command3"_s, u"Command4"_s}},
        {u"Form20"_s, E{{u"Text1"_s, u"4"_s}, {u"Text2"_s, u"2.5"_s}}, {u"Command1"_s}},
        {u"Form19"_s, E{{u"Text1"_s, u"2"_s}}, {u"Command1"_s}},
        {u"Form31"_s, E{{u"Text1"_s, u"100"_s}}, everyOption(15)},
        {u"Liquid"_s, E{{u"Text1"_s, u"8"_s}}, everyOption(10)},
        {u"Form13"_s, E{{u"Text1"_s, u"2"_s}}, everyOption(4)},
        {u"Form9"_s, E{{u"Text1"_s, u"974"_s}}, everyOption(11)},
        {u"Form11"_s, E{{u"Text1"_s, u"22"_s}, {u"Text2"_s, u"7"_s}}, {u"Command2"_s}},
        {u"frmBinary"_s, E{{u"Text1"_s, u"200"_s}}, {u"Command1"_s}},
        // The prime test's slowest number: the most trial divisions.
        {u"frmPrime"_s, E{{u"Text1"_s, u"32767"_s}}, {u"Command1"_s}},
        {u"frmEvalTest"_s, E{{u"Text1"_s, u"2 * (6 / 2) + 7"_s}}, {u"cmdExec"_s}},
        // The keys "1", ".", "5" and "-" (which puts a minus in front).
        {u"Pad"_s, E{}, {u"Command3"_s, u"Command12"_s, u"Command7"_s, u"Command13"_s}},
    };
    return examples;
}

inline const WorkedExample *findWorkedExample(const QString &window)
{
    for (const WorkedExample &example : workedExamples()) {
        if (example.window == window)
            return &example;
    }
    return nullptr;
}

// Brings the page that holds the widget to the front, as a user picks its tab before
// typing there or pressing a button on it.
inline void bringToFront(QWidget *widget)
{
    for (QWidget *child = widget; child && !child->isWindow(); child = child->parentWidget()) {
        if (auto *pages = qobject_cast<QStackedWidget *>(child->parentWidget()))
            pages->setCurrentWidget(child);
    }
}

// Puts the text into the entry field as a paste or a drop replacing its text would.
inline bool putText(QWidget *window, const QString &field, const QString &text)
{
    auto *entry = window->findChild<QLineEdit *>(field);
    if (!entry)
        return false;
    bringToFront(entry);
    entry->setText(text);
    return true;
}

// Presses the button, or chooses the option, of that objectName.
inline bool press(QWidget *window, const QString &action)
{
    auto *button = window->findChild<QAbstractButton *>(action);
    if (!button)
        return false;
    bringToFront(button);
    button->click();
    return true;
}
