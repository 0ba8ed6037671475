#include "extras/taperecording.h"

#include "extras/calculatorextras.h"
#include "extras/showntext.h"
#include "extras/tape.h"

#include <QLineEdit>
#include <algorithm>

namespace calcwindow
{

namespace
{

// The entry fields the user can type into and see now, top to bottom, left to right.
QList<QLineEdit *> visibleEntries(QWidget *window)
{
    QList<QLineEdit *> entries;
    const QList<QLineEdit *> edits = window->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        if (!edit->isReadOnly() && edit->isVisibleTo(window))
            entries.append(edit);
    }
    std::stable_sort(entries.begin(), entries.end(), [window](const QLineEdit *a, const QLineEdit *b) {
        const QPoint pa = a->mapTo(window, QPoint());
        const QPoint pb = b->mapTo(window, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return entries;
}

} // namespace

QString captionOf(const QWidget *field)
{
    const QString name = field->accessibleName();
    return name.isEmpty() ? field->objectName() : name;
}

TapeCapture::TapeCapture(QWidget *window) : m_window(window)
{
    CalculatorExtras *extras = CalculatorExtras::of(window);
    if (!extras || !extras->switches().tape)
        return;
    m_tape = &extras->tape();
    m_time = QDateTime::currentDateTime();
    const QList<QLineEdit *> entries = visibleEntries(window);
    for (const QLineEdit *entry : entries)
        m_entries.append({entry->objectName(), captionOf(entry), entry->text()});
}

void TapeCapture::finish(const QStringList &answerNames, const std::optional<Failure> &failure)
{
    if (!m_tape)
        return;
    QList<TapeField> answers;
    QStringList seen;
    for (const QString &name : answerNames) {
        if (seen.contains(name))
            continue;
        seen << name;
        if (const QWidget *answer = m_window->findChild<QWidget *>(name))
            answers.append({name, captionOf(answer), shownText(answer)});
    }
    finish(answers, failure);
}

void TapeCapture::finish(const QList<TapeField> &answers, const std::optional<Failure> &failure)
{
    if (!m_tape)
        return;
    m_tape->append({m_time, m_window->objectName(), m_window->windowTitle(), m_entries, answers,
                    failure ? failure->message : QString()});
}

} // namespace calcwindow
