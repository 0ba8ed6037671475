/*
 * Gives the text of a label or a line edit, and an empty string for any other widget or for
 * nullptr.
 */
#include "extras/showntext.h"

#include <QLabel>
#include <QLineEdit>

namespace calcwindow
{

QString shownText(const QWidget *field)
{
    if (const auto *label = qobject_cast<const QLabel *>(field))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    return {};
}

} // namespace calcwindow
