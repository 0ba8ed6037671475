/*
 * Stores an entry field's reading as a dynamic property, and the first time it is set, attaches an
 * EntryWatcher child that lives as long as the field. The watcher works out the reading note again
 * on each text change and each time the field is shown. It finds the frame's extras through the
 * field's window at that moment, then shows or removes a trailing marker action whose tip also
 * replaces the field's own tool tip and accessible description. It also takes over drops of the
 * number format into fields that are not read strictly. Compute buttons carry a property so the
 * note can name them.
 */
#include "extras/entryreading.h"

#include "extras/answeractions.h"
#include "extras/calculatorextras.h"
#include "extras/readingnote.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace calcwindow
{

namespace
{

constexpr char readingProperty[] = "entryReading";
constexpr char watchedProperty[] = "entryReadingWatched";
constexpr char computeButtonProperty[] = "computeButton";
const QString markerName = QStringLiteral("readMarker");

Reading readingOf(const QLineEdit *entry)
{
    // A field that was never given a reading counts as lenient, both for its note and for drops.
    return entryReading(entry).value_or(Reading::Lenient);
}

// What the user starts the entry's computation by: its window's compute button.
QString computationOf(const QLineEdit *entry)
{
    // The first marked button among all push buttons under the window wins; its mnemonic
    // ampersands are removed, so "&Calculate" gives "Calculate".
    const QList<QPushButton *> buttons = entry->window()->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        if (button->property(computeButtonProperty).toBool())
            return button->text().remove(QLatin1Char('&'));
    }
    //: Fills %2 of "%1: %2 will stop here" in a window without a compute button.
    return QCoreApplication::translate("ReadingNote", "the conversion");
}

// A small amber dot: it says "look here" without the alarm of a warning sign.
QIcon markerIcon()
{
    // With a ratio of 2, the 32-pixel picture draws as 16 logical pixels, and the 7-unit dot from
    // 4.5 to 11.5 sits at its centre.
    QPixmap picture(32, 32);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(176, 112, 0), 1));
    painter.setBrush(QColor(240, 168, 0));
    painter.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    return QIcon(picture);
}

// Keeps one entry's marker current and gives dropped answers the entry's form.
class EntryWatcher : public QObject
{
public:
    explicit EntryWatcher(QLineEdit *entry) : QObject(entry), m_entry(entry)
    {
        entry->installEventFilter(this);
        connect(entry, &QLineEdit::textChanged, this, &EntryWatcher::refresh);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_entry)
            return false;
        // A Show refreshes the note, so a field that entered a frame's window after its last text
        // change is checked against that frame's switches.
        if (event->type() == QEvent::Show)
            refresh();
        else if (event->type() == QEvent::Drop)
            return dropInOwnForm(static_cast<QDropEvent *>(event));
        return false;
    }

private:
    // A field read leniently (or not at all) takes the number with "." whatever the
    // region; a strictly read field takes the regional plain number, the drag's text.
    bool dropInOwnForm(QDropEvent *drop)
    {
        const QString format = QString::fromLatin1(numberMimeType);
        // Drags without the number format, and strictly read fields, go on unchanged, so the
        // drag's own regional text lands.
        if (!drop->mimeData()->hasFormat(format) || readingOf(m_entry) == Reading::Strict)
            return false;
        QMimeData ownForm;
        ownForm.setText(QString::fromUtf8(drop->mimeData()->data(format)));
        // A new drop event that carries only the format's text goes to the field itself, whose
        // normal drop handling inserts it. The result is copied back to the original event, and
        // returning true keeps the original from reaching the field too.
        QDropEvent adapted(drop->position(), drop->possibleActions(), &ownForm, drop->buttons(),
                           drop->modifiers());
        QCoreApplication::sendEvent(m_entry, &adapted);
        drop->setDropAction(adapted.dropAction());
        drop->setAccepted(adapted.isAccepted());
        return true;
    }

    void refresh()
    {
        CalculatorExtras *extras = CalculatorExtras::of(m_entry);
        // Connects once for each extras object found, so a change of the switches refreshes the
        // marker without any typing. Because it is a QPointer, m_extras becomes null if the extras
        // go.
        if (extras && extras != m_extras) {
            m_extras = extras;
            connect(extras, &CalculatorExtras::switchesChanged, this, &EntryWatcher::refresh);
        }
        std::optional<QString> note;
        if (extras && extras->switches().readMarkers)
            note = readingNote(m_entry->text(), readingOf(m_entry), extras->regionalSettings(),
                               computationOf(m_entry));
        // No extras, markers switched off, or no note: each of these removes the marker.
        note ? showMarker(*note) : hideMarker();
    }

    void showMarker(const QString &note)
    {
        // The field's own tool tip and description are saved only when the marker first appears,
        // so a later note is never saved as the field's own.
        if (!m_marker) {
            m_marker = new QAction(markerIcon(), QString(), this);
            m_marker->setObjectName(markerName);
            m_savedToolTip = m_entry->toolTip();
            m_savedDescription = m_entry->accessibleDescription();
            m_entry->addAction(m_marker, QLineEdit::TrailingPosition);
        }
        m_marker->setToolTip(note);
        m_entry->setToolTip(note);
        m_entry->setAccessibleDescription(note);
    }

    void hideMarker()
    {
        if (!m_marker)
            return;
        // Removing the marker puts back the tool tip and description the field had before the
        // marker appeared.
        m_entry->removeAction(m_marker);
        delete m_marker;
        m_marker = nullptr;
        m_entry->setToolTip(m_savedToolTip);
        m_entry->setAccessibleDescription(m_savedDescription);
    }

    QLineEdit *m_entry;
    QPointer<CalculatorExtras> m_extras;
    QAction *m_marker = nullptr;
    QString m_savedToolTip;
    QString m_savedDescription;
};

} // namespace

void setEntryReading(QLineEdit *entry, Reading reading)
{
    // The reading is stored as an int, which entryReading() casts back. The watched flag keeps it
    // to one watcher per field, however often the reading changes.
    entry->setProperty(readingProperty, static_cast<int>(reading));
    if (!entry->property(watchedProperty).toBool()) {
        entry->setProperty(watchedProperty, true);
        new EntryWatcher(entry);
    }
}

void setComputeButton(QPushButton *button)
{
    button->setProperty(computeButtonProperty, true);
}

std::optional<Reading> entryReading(const QLineEdit *entry)
{
    const QVariant reading = entry->property(readingProperty);
    // A field with no reading property gives empty, which readingOf() treats as lenient.
    if (!reading.isValid())
        return std::nullopt;
    return static_cast<Reading>(reading.toInt());
}

QAction *readMarker(const QLineEdit *entry)
{
    // The search is by object name and recursive, since the marker action is a child of the
    // watcher, which is a child of the field.
    return entry->findChild<QAction *>(markerName);
}

} // namespace calcwindow
