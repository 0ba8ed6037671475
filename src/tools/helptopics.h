#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help window's eight topics, in the order of their links: the link that shows a
// topic, the label that holds its text, the text itself and its typeface. Paragraphs
// within a text are separated by a run of blanks (as the texts have always been
// written); helpParagraphs() finds them.
struct HelpTopic {
    QString link;      // objectName of the topic link
    QString textLabel; // objectName of the label that shows the topic
    QString text;      // the topic text, blanks and all
    QString family;    // typeface of the text
};

const QList<HelpTopic> &helpTopics();

// The paragraphs of a topic text: the pieces between runs of three or more blanks.
// Two blanks after a full stop stay inside their paragraph.
QStringList helpParagraphs(const QString &text);
