// The help texts, word for word as the suite has always shown them (their spellings
// included). The runs of blanks between paragraphs are written as blanks(n). Each
// paragraph is translated on its own (context "HelpTopics") when the Help window shows it.
#include "tools/helptopics.h"

#include <QRegularExpression>

namespace
{

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace

const QList<HelpTopic> &helpTopics()
{
    static const QList<HelpTopic> topics = {
        {QStringLiteral("Label4"), QStringLiteral("Label12"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "HelpTopics",
             "Quorvi version 2.4 includes an interactive ButtonBar, new colors, better stability, "
             "new formulas, and new designs.")) %
             blanks(115) %
             QStringLiteral(QT_TRANSLATE_NOOP(
                 "HelpTopics",
                 "Quorvi uses Drag 'n Drop technology with its NumberPad, making Quorvi easy to use.")) %
             blanks(118) %
             QStringLiteral(QT_TRANSLATE_NOOP(
                 "HelpTopics", "Quorvi is Internet ready for quick access to Quorvi's HomePage.")),
         QStringLiteral("MS Sans Serif")},
        {QStringLiteral("Label5"), QStringLiteral("Label13"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "HelpTopics",
             "To make Quorvi easy to use, each calculating window is set-up in the same manor. A "
             "calculating window contains entry fields, an answer box, a calculate button, a clear"
             " button, and a close button. Some calculating windows include tabbed dialogs (See "
             "Tabbed Dialogs).")) %
             blanks(119) %
             QStringLiteral(QT_TRANSLATE_NOOP(
                 "HelpTopics",
                 "Enter your data in the entry fields and click on Calculate. Your answer appears in "
                 "the answer box. Click on Clear to clear all fields.")),
         QStringLiteral("MS Sans Serif")},
        {QStringLiteral("Label6"), QStringLiteral("Label14"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "HelpTopics",
             "Some of the calculating windows contain tabbed dialogs. Each tabbed dialog contains "
             "several named tabs near the top.")) %
             blanks(3) %
             QStringLiteral(QT_TRANSLATE_NOOP(
                 "HelpTopics",
                 "Like the other calculating windows, each tabbed dialog contains entry fields, a "
                 "calculate button and a close button.")),
         QStringLiteral("MS Sans Serif")},
        {QStringLiteral("Label7"), QStringLiteral("Label15"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "HelpTopics", "Some of the calculating windows contain option buttons (Such as English-Metric "
                           "conversion). To use, enter your data in the entry fields and click on the "
                           "appropriate option button. Your answer will appear in the answer box.")),
         QStringLiteral("MS Sans Serif")},
        {QStringLiteral("Label8"), QStringLiteral("Label16"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "HelpTopics",
             "Quorvi includes an interactive ButtonBar for ease of use. The ButtonBar catagorizes "
             "the calculating functions. Click on a desired catagory and the ButtonBar lists the "
             "calculating functions.  Note with some functions the ButtonBar catagorizes "
             "differently than the MenuBar.")),
         QStringLiteral("MS Sans Serif")},
        {QStringLiteral("Label9"), QStringLiteral("Label17"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "HelpTopics",
             "Use the Window menu options to control the position and layout of your calculating "
             "windows. This is especially useful when you have many calculating windows open.")),
         QStringLiteral("MS Sans Serif")},
        {QStringLiteral("Label10"), QStringLiteral("Label11"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "HelpTopics",
             "The Currency Exchange feature may be updated. Simply make your internet connection "
             "and go to the Online Help menu option. This will take you to the Quorvi HomePage "
             "where you may download the update file (Exchange.exe). Simply place the file in the "
             "same directory as Quorvi.")),
         QStringLiteral("Arial")},
        {QStringLiteral("Label19"), QStringLiteral("Label20"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "HelpTopics", "The NumberPad was specially designed for those who hate using a keyboard.")) %
             blanks(102) %
             QStringLiteral(QT_TRANSLATE_NOOP(
                 "HelpTopics",
                 "Using your mouse, click on the number buttons. Your number appears in the text "
                 "field. Position the mouse cursor over the text field, click the left mouse button "
                 "and highlight the text. Release the mouse button and again click the left mouse "
                 "button and drag the text to the desired text field in a calculating window. Release "
                 "the mouse button.")),
         QStringLiteral("MS Sans Serif")},
    };
    return topics;
}

QStringList helpParagraphs(const QString &text)
{
    static const QRegularExpression paragraphBreak(QStringLiteral(" {3,}"));
    return text.split(paragraphBreak);
}
