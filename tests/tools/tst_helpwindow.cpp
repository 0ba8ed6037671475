#include "shell/mainframe.h"
#include "suite/twips.h"
#include "support/toplevel.h"
#include "tools/helptopics.h"
#include "tools/helpwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// The labels of the topic texts that are showing.
QStringList visibleTexts(const QWidget &window)
{
    QStringList names;
    for (const HelpTopic &topic : helpTopics()) {
        if (window.findChild<QLabel *>(topic.textLabel)->isVisible())
            names << topic.textLabel;
    }
    return names;
}

void clickLink(QWidget &window, const QString &caption)
{
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == caption) {
            QTest::mouseClick(label, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(u"no link "_s + caption));
}

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        deleteTopLevelWindows();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void window()
    {
        HelpWindow help;
        QCOMPARE(help.windowTitle(), u"Quorvi Help"_s);
        QCOMPARE(help.size(), QSize(twips(7350), twips(5865)));
        QCOMPARE(help.minimumSize(), help.maximumSize());
        QVERIFY(!help.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(help.palette().color(QPalette::Window), QColor(224, 224, 224));
        auto *pane = help.findChild<QWidget *>(u"Shape1"_s);
        QCOMPARE(pane->geometry(), QRect(0, 0, twips(2295), help.height()));
        QCOMPARE(pane->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(help.findChild<QLabel *>(u"Label1"_s)->text(), u"Welcome"_s);
        QCOMPARE(help.findChild<QLabel *>(u"Label2"_s)->text(), u"Brellwick's Quorvi Help."_s);
        QCOMPARE(help.findChild<QPushButton *>(u"Command1"_s)->text(), u"Close"_s);
    }

    // Each topic: its link (caption, place in the column, pointer), the label of its text,
    // the text's typeface, and its paragraphs: the runs of blanks between them as written,
    // each paragraph on a line of its own in the window, and all of it inside the label.
    void topics_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("textLabel");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QList<int>>("breaks"); // runs of blanks between paragraphs
        QTest::addColumn<QString>("lastWords");
        const QString sans = u"MS Sans Serif"_s;
        QTest::newRow("Features") << u"Label4"_s << u"Features"_s << u"Label12"_s << sans
                                  << QList<int>{115, 118} << u"access to Quorvi's HomePage."_s;
        QTest::newRow("Using Quorvi") << u"Label5"_s << u"Using Quorvi"_s << u"Label13"_s << sans
                                      << QList<int>{119} << u"Click on Clear to clear all fields."_s;
        QTest::newRow("Tabbed Dialogs") << u"Label6"_s << u"Tabbed Dialogs"_s << u"Label14"_s << sans
                                        << QList<int>{3} << u"a calculate button and a close button."_s;
        QTest::newRow("Option Buttons") << u"Label7"_s << u"Option Buttons"_s << u"Label15"_s << sans
                                        << QList<int>{} << u"Your answer will appear in the answer box."_s;
        QTest::newRow("ButtonBar, two blanks stay inline")
            << u"Label8"_s << u"ButtonBar"_s << u"Label16"_s << sans << QList<int>{}
            << u"functions.  Note with some functions the ButtonBar catagorizes differently than the MenuBar."_s;
        QTest::newRow("Window Menu") << u"Label9"_s << u"Window Menu"_s << u"Label17"_s << sans
                                     << QList<int>{} << u"when you have many calculating windows open."_s;
        QTest::newRow("Currency Update, in Arial")
            << u"Label10"_s << u"Currency Update"_s << u"Label11"_s << u"Arial"_s << QList<int>{}
            << u"Simply place the file in the same directory as Quorvi."_s;
        QTest::newRow("NumberPad") << u"Label19"_s << u"NumberPad"_s << u"Label20"_s << sans
                                   << QList<int>{102}
                                   << u"in a calculating window. Release the mouse button."_s;
    }

    void topics()
    {
        QFETCH(QString, link);
        QFETCH(QString, caption);
        QFETCH(QString, textLabel);
        QFETCH(QString, family);
        QFETCH(QList<int>, breaks);
        QFETCH(QString, lastWords);

        qsizetype index = 0;
        while (index < helpTopics().size() && helpTopics().at(index).link != link)
            ++index;
        QVERIFY(index < helpTopics().size());
        const HelpTopic &topic = helpTopics().at(index);
        QCOMPARE(topic.textLabel, textLabel);
        QCOMPARE(topic.family, family);
        QVERIFY(topic.text.endsWith(lastWords));
        QList<int> runs;
        const QRegularExpression blankRun(u" {3,}"_s);
        for (const QRegularExpressionMatch &match : blankRun.globalMatch(topic.text))
            runs << int(match.capturedLength());
        QCOMPARE(runs, breaks);
        const QStringList paragraphs = helpParagraphs(topic.text);
        QCOMPARE(paragraphs.size(), breaks.size() + 1);

        HelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto *linkLabel = help.findChild<QLabel *>(link);
        QCOMPARE(linkLabel->text(), caption);
        QCOMPARE(linkLabel->y(), twips(720 + 360 * int(index)));
        QCOMPARE(linkLabel->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(linkLabel->palette().color(QPalette::WindowText), QColor(Qt::white));

        auto *text = help.findChild<QLabel *>(textLabel);
        QCOMPARE(text->text(), paragraphs.join(u'\n'));
        QCOMPARE(text->font().family(), family);
        QCOMPARE(text->font().pointSizeF(), 9.75);
        QVERIFY(text->font().bold());
        QVERIFY(text->wordWrap());
        QVERIFY2(text->heightForWidth(text->width()) <= text->height(), "the text runs past its label");
    }

    void oneTopicAtATime()
    {
        HelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(visibleTexts(help), QStringList());
        clickLink(help, u"NumberPad"_s);
        QCOMPARE(visibleTexts(help), QStringList{u"Label20"_s});
        clickLink(help, u"Features"_s);
        QCOMPARE(visibleTexts(help), QStringList{u"Label12"_s});
        clickLink(help, u"Features"_s);
        QCOMPARE(visibleTexts(help), QStringList{u"Label12"_s});
        clickLink(help, u"Currency Update"_s);
        QCOMPARE(visibleTexts(help), QStringList{u"Label11"_s});
    }

    // Opened from the Help menu: one window of its own; Close discards it, and the next
    // opening starts again with no topic showing.
    void reopenedWithNoTopicShowing()
    {
        FrameSetup setup = FrameSetup::forApplication(unitedStates);
        setup.soundOutput = ClickSound::Output::None;
        MainFrame frame(std::move(setup));
        frame.showCentred();
        QAction *entry = frame.findChild<QAction *>(u"mnuHelpMe"_s);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QPointer<QWidget> help = frame.findChild<QWidget *>(u"frmHelp"_s);
        QVERIFY(!help); // not a child of the frame
        help = openTopLevelWindow(u"frmHelp"_s);
        QVERIFY(help);
        clickLink(*help, u"ButtonBar"_s);
        entry->trigger();
        QCOMPARE(openTopLevelWindow(u"frmHelp"_s), help.data());
        QCOMPARE(visibleTexts(*help), QStringList{u"Label16"_s});

        QTest::mouseClick(help->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
        QTRY_VERIFY(help.isNull());
        entry->trigger();
        help = openTopLevelWindow(u"frmHelp"_s);
        QVERIFY(help);
        QCOMPARE(visibleTexts(*help), QStringList());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
