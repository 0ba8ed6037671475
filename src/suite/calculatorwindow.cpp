// Look and behaviour shared by the calculator windows: fixed size, icon, background
// picture, the styles of captions, answers, frame boxes, entries and picture buttons,
// and how a computation's writes and failure reach the screen.
#include "suite/calculatorwindow.h"

#include "extras/answeractions.h"
#include "extras/entryreading.h"
#include "extras/taperecording.h"
#include "suite/answeraccessibility.h"
#include "suite/neutralframe.h"
#include "suite/twips.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

namespace
{

// Marks the labels that Clear empties, so windows need not list them twice.
constexpr char answerProperty[] = "calculatorAnswer";

void setForeground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A thin line in the style's own frame colour, not in the label's text colour.
void setSingleBorder(QLabel *label)
{
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setLineWidth(1);
    calcwindow::useNeutralFrame(label);
}

// A caption as assistive tools read it: "&Amount" is "Amount".
QString withoutShortcutMark(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// The widget's own style, plus a dotted line inside a push button that has the focus
// once the keyboard has moved it.
class FocusLineStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        const QStyle::State keyboardFocus = State_HasFocus | State_KeyboardFocusChange;
        if (element != CE_PushButton || (option->state & keyboardFocus) != keyboardFocus)
            return;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(2.5, 2.5, -2.5, -2.5));
        painter->restore();
    }
};

} // namespace

CalculatorWindow::CalculatorWindow(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true); // the window colour around a picture smaller than the window
}

void CalculatorWindow::setUpCalculatorWindow(int widthTwips, int heightTwips)
{
    setFixedSize(twips(widthTwips), twips(heightTwips));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvi.png")));
}

void CalculatorWindow::setWindowColour(const QColor &colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    update();
}

void CalculatorWindow::useBackgroundColour(const QColor &colour)
{
    m_backgroundPicture = false;
    setWindowColour(colour);
}

void CalculatorWindow::closeWindow()
{
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(parentWidget()))
        subWindow->close();
    else
        close();
}

void CalculatorWindow::setUpSimpleCalculator(const calcwindow::SimpleCalculator &parts,
                                             const std::function<Computation()> &computation)
{
    using namespace calcwindow;
    for (const auto &[entry, caption] : parts.entries) {
        makeCaption(caption);
        makeEntry(entry, caption, parts.fields);
    }
    for (const auto &[answer, name] : parts.answers) {
        makeAnswer(answer, Border::None);
        nameAnswer(answer, name);
    }
    for (QLabel *box : parts.frameBoxes)
        makeFrameBox(box);
    for (QPushButton *button : {parts.compute, parts.clear, parts.close})
        makeGraphicalButton(button);
    setComputeButton(parts.compute);

    connect(parts.compute, &QPushButton::clicked, this,
            [this, computation] { applyComputation(this, computation()); });
    connect(parts.clear, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(parts.close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void CalculatorWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_backgroundPicture)
        return;
    QPainter painter(this);
    painter.drawPixmap(
        0, 0, calcwindow::suitePicture(QStringLiteral(":/pictures/background.png"), devicePixelRatioF()));
}

namespace calcwindow
{

QFont suiteFont(Weight weight, const QString &family, qreal pointSize)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(weight == Weight::Bold);
    return font;
}

void makeCaption(QLabel *caption, Weight weight)
{
    caption->setFont(suiteFont(weight));
    caption->setAutoFillBackground(false);
    setForeground(caption, captionColour);
}

void makeAnswer(QLabel *answer, Border border, Weight weight)
{
    answer->setFont(suiteFont(weight));
    answer->setAutoFillBackground(false);
    setForeground(answer, answerColour);
    answer->setTextFormat(Qt::PlainText); // a computed text is never markup
    answer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    answer->setAcceptDrops(false);
    if (border == Border::Single)
        setSingleBorder(answer);
    answer->setProperty(answerProperty, true);
    answeraccess::presentAsReadOnlyText(answer);
    offerAnswerActions(answer);
}

void nameAnswer(QLabel *answer, const QString &caption)
{
    answer->setAccessibleName(withoutShortcutMark(caption));
}

void nameAnswer(QLabel *answer, const QLabel *caption)
{
    nameAnswer(answer, caption->text());
}

void showAnswer(QLabel *answer, const QString &text)
{
    const QString before = answer->text();
    answer->setText(text);
    answeraccess::reportTextChange(answer, before);
}

void makeFrameBox(QLabel *box)
{
    useNeutralFrame(box);
    box->setText(QString());
    box->setAutoFillBackground(false);
    // An etched line (dark with a light edge) reads as a group frame on any background.
    box->setFrameStyle(QFrame::Box | QFrame::Sunken);
    box->setLineWidth(1);
    box->setMidLineWidth(0);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->lower();
}

void makeEntry(QLineEdit *entry, QLabel *caption, const FieldReadings &fields)
{
    entry->setAccessibleName(withoutShortcutMark(caption->text()));
    entry->setFont(suiteFont(Weight::Regular));
    useNeutralFrame(entry);
    caption->setBuddy(entry);
    setEntryReading(entry, readingOf(fields, entry->objectName()));
}

void makeGraphicalButton(QPushButton *button)
{
    button->setFont(suiteFont(Weight::Bold));
    // The picture is stretched around its 3-pixel edges, so any button size keeps a crisp
    // bevel; pressing shifts the caption like a real key. A style sheet replaces the
    // style's focus rectangle, so the keyboard focus gets an outline of its own.
    // Style sheets count a border picture's edges in the picture's own pixels: on a
    // denser screen the twice-as-fine drawing is used, whose edges are 6 of its pixels.
    const QString picture = button->devicePixelRatioF() > 1
                                ? QStringLiteral("url(\":/pictures/button@2x.png\") 6 6 6 6")
                                : QStringLiteral("url(:/pictures/button.png) 3 3 3 3");
    button->setStyleSheet(QStringLiteral("QPushButton { border-image: ") + picture +
                          QStringLiteral(" stretch stretch; border-width: 3px; color: black; }"
                                         "QPushButton:pressed { padding-top: 2px; padding-left: 2px; }"
                                         "QPushButton:focus { outline: 1px dotted black; }"
                                         "QPushButton:disabled { color: gray; }"));
}

void showKeyboardFocus(QPushButton *button)
{
    // One style for every such button, kept as long as the application.
    static QPointer<FocusLineStyle> style;
    if (!style) {
        style = new FocusLineStyle;
        style->setParent(QCoreApplication::instance());
    }
    button->setStyle(style);
}

QPixmap suitePicture(const QString &fileName, qreal devicePixelRatio)
{
    // QPixmap caches pictures loaded by name, so this costs a lookup per paint.
    const QPixmap plain(fileName);
    if (devicePixelRatio <= 1)
        return plain;
    // A pixmap loaded by name never looks for name@2x.png; an icon does and picks the
    // drawing nearest the screen's density. Reading it costs, so the result is kept.
    const QString key = fileName + QStringLiteral("@dpr") + QString::number(devicePixelRatio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QIcon(fileName).pixmap(plain.size(), devicePixelRatio);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    // Buttons fill with the Button role, other widgets with Window.
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QButtonGroup *makeOptionGroup(QWidget *window, const QList<QRadioButton *> &options,
                              const std::function<void(int)> &chosen)
{
    auto *group = new QButtonGroup(window);
    int number = 0;
    for (QRadioButton *option : options) {
        option->setChecked(false);
        group->addButton(option, ++number);
    }
    // toggled(true) comes from clicks, the space bar, arrow keys and setChecked() alike.
    QObject::connect(group, &QButtonGroup::idToggled, window, [chosen](int chosenNumber, bool checked) {
        if (checked)
            chosen(chosenNumber);
    });
    return group;
}

void unchooseOptions(QButtonGroup *group)
{
    // An exclusive group refuses to uncheck its chosen button, so lift that for a moment.
    group->setExclusive(false);
    const QList<QAbstractButton *> options = group->buttons();
    for (QAbstractButton *option : options)
        option->setChecked(false);
    group->setExclusive(true);
}

void clearEntriesAndAnswers(QWidget *window)
{
    const QList<QLineEdit *> entries = window->findChildren<QLineEdit *>();
    for (QLineEdit *entry : entries)
        entry->clear();
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->property(answerProperty).toBool())
            showAnswer(label, QString());
    }
}

void applyComputation(QWidget *window, const Computation &computation)
{
    TapeCapture capture(window);
    QStringList written;
    QList<QWidget *> targets; // each once, in the order first written
    for (const Write &write : computation.writes) {
        written << write.target;
        QWidget *target = window->findChild<QWidget *>(write.target);
        if (auto *label = qobject_cast<QLabel *>(target))
            showAnswer(label, write.text);
        else if (auto *entry = qobject_cast<QLineEdit *>(target))
            entry->setText(write.text);
        else
            qWarning("applyComputation: no label or entry field named %s", qUtf8Printable(write.target));
        if (target && !targets.contains(target))
            targets << target;
    }
    // What assistive tools speak: each field with its final text ("Monthly Payment $733.76"),
    // not the intermediate texts a step reads back.
    QStringList spoken;
    for (const QWidget *target : std::as_const(targets)) {
        const QString text = shownText(target);
        if (!text.isEmpty())
            spoken << (target->accessibleName().isEmpty()
                           ? text
                           : target->accessibleName() + QLatin1Char(' ') + text);
    }
    answeraccess::announce(window, spoken.join(QStringLiteral(", ")));
    capture.finish(written, computation.failure);
    if (computation.failure)
        reportFailure(window, *computation.failure);
}

QMessageBox *reportFailure(QWidget *window, const Failure &failure, const QString &title)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, failure.message, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box's text is plain words built by us; never let it be read as markup.
    box->setTextFormat(Qt::PlainText);
    QWidget *field = failure.field.isEmpty() ? nullptr : window->findChild<QWidget *>(failure.field);
    if (field)
        QObject::connect(box, &QDialog::finished, field, [field] { field->setFocus(Qt::OtherFocusReason); });
    box->open(); // window-modal, returns at once
    return box;
}

} // namespace calcwindow
