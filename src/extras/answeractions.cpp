// An answer's menu and drag: at the moment of the click, the answer's text is read by
// the answer's reading into a value, and the value is written in each form through
// answerforms. The box keeps its own behaviour wherever the frame offers no extras.
#include "extras/answeractions.h"

#include "extras/answerforms.h"
#include "extras/calculatorextras.h"
#include "extras/showntext.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace calcwindow
{

namespace
{

constexpr char readingProperty[] = "answerReading";
constexpr char unitProperty[] = "answerUnit";

const CalculatorExtras *activeExtras(const QWidget *answer)
{
    const CalculatorExtras *extras = CalculatorExtras::of(answer);
    return extras && extras->switches().answerActions ? extras : nullptr;
}

Reading readingOf(const QWidget *answer)
{
    const QVariant reading = answer->property(readingProperty);
    return reading.isValid() ? static_cast<Reading>(reading.toInt()) : Reading::Strict;
}

LengthUnit unitOf(const QWidget *answer)
{
    const QVariant unit = answer->property(unitProperty);
    return unit.isValid() ? static_cast<LengthUnit>(unit.toInt()) : LengthUnit::None;
}

std::optional<double> valueOf(const QWidget *answer, const RegionalSettings &settings)
{
    return answerforms::valueOf(shownText(answer), readingOf(answer), settings);
}

void addCopy(QMenu *menu, const QString &caption, const QString &name, const std::optional<QString> &text)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setEnabled(text.has_value() && !text->isEmpty());
    if (text)
        QObject::connect(action, &QAction::triggered, menu,
                         [copied = *text] { QApplication::clipboard()->setText(copied); });
}

// Copying the selection and selecting all, as a text box offers them.
void addLabelEntries(QMenu *menu, QLabel *label)
{
    QAction *copy = menu->addAction(QCoreApplication::translate("AnswerActions", "&Copy"));
    copy->setEnabled(label->hasSelectedText());
    QObject::connect(copy, &QAction::triggered, label,
                     [label] { QApplication::clipboard()->setText(label->selectedText()); });
    QAction *selectAll = menu->addAction(QCoreApplication::translate("AnswerActions", "Select All"));
    selectAll->setEnabled(!label->text().isEmpty());
    QObject::connect(selectAll, &QAction::triggered, label,
                     [label] { label->setSelection(0, int(label->text().size())); });
}

// Watches one answer box for its context menu and for a drag that leaves it.
class AnswerActions : public QObject
{
public:
    explicit AnswerActions(QWidget *answer) : QObject(answer), m_answer(answer)
    {
        answer->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_answer)
            return false;
        switch (event->type()) {
        case QEvent::ContextMenu:
            return showMenu(static_cast<QContextMenuEvent *>(event));
        case QEvent::MouseButtonPress:
            m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            return false;
        case QEvent::MouseButtonRelease:
            m_pressed = false;
            return false;
        case QEvent::MouseMove:
            return dragWhenLeaving(static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    bool showMenu(QContextMenuEvent *event)
    {
        QMenu *menu = answerMenu(m_answer);
        if (!menu)
            return false; // as before: the box's own handling
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    // Inside the box the mouse selects text as before; carried out of it with the
    // button held, the answer goes along as a drag of its plain number.
    bool dragWhenLeaving(QMouseEvent *event)
    {
        if (!m_pressed || !(event->buttons() & Qt::LeftButton) ||
            m_answer->rect().contains(event->position().toPoint()))
            return false;
        m_pressed = false;
        QMimeData *data = answerDragData(m_answer);
        if (!data)
            return false;
        auto *drag = new QDrag(m_answer);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        // The press and the first moves began a selection inside the box; the drag took
        // the whole answer, so that part selection would only mislead.
        clearSelection();
        return true;
    }

    void clearSelection()
    {
        if (auto *label = qobject_cast<QLabel *>(m_answer))
            label->setSelection(0, 0);
        else if (auto *box = qobject_cast<QLineEdit *>(m_answer))
            box->deselect();
    }

    QWidget *m_answer;
    bool m_pressed = false;
};

} // namespace

void offerAnswerActions(QWidget *answer)
{
    new AnswerActions(answer);
}

void setAnswerReading(QWidget *answer, Reading reading)
{
    answer->setProperty(readingProperty, static_cast<int>(reading));
}

void setAnswerUnit(QWidget *answer, LengthUnit unit)
{
    answer->setProperty(unitProperty, static_cast<int>(unit));
}

QMimeData *answerDragData(const QWidget *answer)
{
    const CalculatorExtras *extras = activeExtras(answer);
    if (!extras)
        return nullptr;
    const RegionalSettings &settings = extras->regionalSettings();
    const std::optional<double> value = valueOf(answer, settings);
    if (!value)
        return nullptr;
    auto *data = new QMimeData;
    data->setText(answerforms::plainNumber(*value, settings));
    data->setData(QString::fromLatin1(numberMimeType), answerforms::lenientNumber(*value, settings).toUtf8());
    return data;
}

QMenu *answerMenu(QWidget *answer)
{
    const CalculatorExtras *extras = activeExtras(answer);
    if (!extras)
        return nullptr;
    const RegionalSettings &settings = extras->regionalSettings();
    const std::optional<double> value = valueOf(answer, settings);

    auto *menu = new QMenu(answer);
    menu->setObjectName(QStringLiteral("answerMenu"));
    addCopy(menu, QCoreApplication::translate("AnswerActions", "Copy as shown"),
            QStringLiteral("copyAsShown"), shownText(answer));
    addCopy(menu, QCoreApplication::translate("AnswerActions", "Copy plain number"),
            QStringLiteral("copyPlainNumber"),
            value ? std::optional(answerforms::plainNumber(*value, settings)) : std::nullopt);

    const answerforms::FractionForms fractions =
        value ? answerforms::fractionForms(*value, settings) : answerforms::FractionForms{};
    QMenu *fractionMenu = menu->addMenu(QCoreApplication::translate("AnswerActions", "Copy as fraction"));
    fractionMenu->setObjectName(QStringLiteral("copyAsFraction"));
    fractionMenu->setEnabled(!fractions.improper.isEmpty());
    if (!fractions.improper.isEmpty())
        addCopy(fractionMenu, fractions.improper, QStringLiteral("copyImproperFraction"), fractions.improper);
    if (!fractions.mixed.isEmpty())
        addCopy(fractionMenu, fractions.mixed, QStringLiteral("copyMixedNumber"), fractions.mixed);

    if (const LengthUnit unit = unitOf(answer); unit != LengthUnit::None)
        addCopy(menu, QCoreApplication::translate("AnswerActions", "Copy as feet and inches"),
                QStringLiteral("copyAsFeetAndInches"),
                value ? answerforms::feetAndInches(*value, unit) : std::nullopt);

    menu->addSeparator();
    if (auto *label = qobject_cast<QLabel *>(answer)) {
        addLabelEntries(menu, label);
    } else if (auto *box = qobject_cast<QLineEdit *>(answer)) {
        QMenu *standard = box->createStandardContextMenu();
        const QList<QAction *> actions = standard->actions();
        for (QAction *action : actions)
            action->setParent(menu); // outlives the standard menu
        menu->addActions(actions);
        delete standard;
    }
    return menu;
}

} // namespace calcwindow
