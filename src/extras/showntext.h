#pragma once

#include <QString>

class QWidget;

namespace calcwindow
{

// The text a label or text box shows; empty for other widgets. Answers, the tape and
// the answer actions all take an answer's text from here.
QString shownText(const QWidget *field);

} // namespace calcwindow
