#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "extras/showntext.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QRadioButton;

namespace calcwindow
{

// The parts of a simple calculator, which most windows are: entries beside their
// captions, read as the computation's table says; borderless bold answers with what
// names them for assistive tools (a caption's text, or the window's title where an
// answer has no caption); frame boxes; and a compute, a clear and a close button.
struct SimpleCalculator {
    QList<std::pair<QLineEdit *, QLabel *>> entries; // entry, its caption
    const FieldReadings &fields;
    QList<std::pair<QLabel *, QString>> answers; // answer, the name it is known by
    QList<QLabel *> frameBoxes;
    QPushButton *compute = nullptr;
    QPushButton *clear = nullptr;
    QPushButton *close = nullptr;
};

} // namespace calcwindow

// What every calculator window shares. A window's Designer form places and names the
// controls; its class derives from CalculatorWindow, calls setupUi(this), then
// setUpCalculatorWindow() and the make...() helpers below for its controls. Compute
// handlers hand the pure computation's result to applyComputation().
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

protected:
    // Fixed client size in twips and the suite's window icon. The title comes from the form.
    void setUpCalculatorWindow(int widthTwips, int heightTwips);
    // The colour around the common picture, where the picture is smaller than the window.
    void setWindowColour(const QColor &colour);
    // For windows that show a plain background colour instead of the common picture.
    void useBackgroundColour(const QColor &colour);
    // Closes and discards the window: its MDI subwindow when inside the frame.
    void closeWindow();
    // Makes the parts of a simple calculator in the suite's look. Its compute button
    // applies `computation` (the computation of the entries as they stand), its clear
    // button empties the entries and answers, its close button closes the window. What
    // else a window has (fonts, colours, drawings) it sets up after this.
    void setUpSimpleCalculator(const calcwindow::SimpleCalculator &parts,
                               const std::function<Computation()> &computation);

    void paintEvent(QPaintEvent *event) override;

private:
    bool m_backgroundPicture = true;
};

namespace calcwindow
{

inline const QColor captionColour{128, 0, 0}; // dark red
inline const QColor answerColour{0, 0, 128};  // navy
inline const QString messageTitle = QStringLiteral("Quorvi");

enum class Weight { Bold, Regular };
enum class Border { None, Single };

// The suite's type, by default "MS Sans Serif" 8.25 points (substituted by a free
// metric-compatible font where it is missing).
QFont suiteFont(Weight weight, const QString &family = QStringLiteral("MS Sans Serif"),
                qreal pointSize = 8.25);

// A field caption: dark red, transparent, bold unless the window says otherwise.
void makeCaption(QLabel *caption, Weight weight = Weight::Bold);
// An answer box: navy, transparent, plain text the user can select and copy but not
// edit, not a drop target; a read-only text box in the Tab order to assistive tools.
// In the frame it also offers the answer actions (answeractions.h).
void makeAnswer(QLabel *answer, Border border, Weight weight = Weight::Bold);
// Names an answer for assistive tools by its visible caption (without the '&' of a
// shortcut), or by the nearest text that says what it shows where it has no caption.
void nameAnswer(QLabel *answer, const QString &caption);
void nameAnswer(QLabel *answer, const QLabel *caption);
// Shows a new answer (empty to clear it) and tells assistive tools of its new text (as a
// text box's); the answer keeps its caption as its accessible name.
void showAnswer(QLabel *answer, const QString &text);
// A frame box: an empty bordered rectangle drawn behind a group of controls; it takes
// no clicks, so the controls inside it stay usable.
void makeFrameBox(QLabel *box);
// An entry field: regular suite font, named for assistive tools by its caption (also
// its buddy). It keeps QLineEdit's own acceptance of dropped text. `fields` is the
// table by which the window's computation reads its entries; the entry's reading there
// makes its read marker (entryreading.h).
void makeEntry(QLineEdit *entry, QLabel *caption, const FieldReadings &fields);
// A graphical button: the suite's button picture behind a bold caption.
void makeGraphicalButton(QPushButton *button);
// A plain button that shows the keyboard focus by a dotted line inside it. The style
// marks a default button just as it marks the focused one, so where a window has a
// default button the focus would otherwise be lost on it.
void showKeyboardFocus(QPushButton *button);

// One of the suite's pictures (":/pictures/background.png") for a screen of that many
// device pixels per pixel: its twice-as-fine drawing (name@2x.png) on denser screens,
// scaled smoothly in between; the plain picture on ordinary screens.
QPixmap suitePicture(const QString &fileName, qreal devicePixelRatio);

// A filled shape, or any control that stands on an opaque background of that colour.
void fillBackground(QWidget *widget, const QColor &colour);

// A group of options: exclusive, none chosen. `chosen` runs with the option's number (its
// place in `options`, counted from 1 as Option1, Option2... are named) each time one
// becomes chosen, by a click or from the keyboard; choosing the chosen one again does not
// run it. Once one is chosen, the arrow keys move the choice within the group.
QButtonGroup *makeOptionGroup(QWidget *window, const QList<QRadioButton *> &options,
                              const std::function<void(int)> &chosen);
// Clear: no option of the group chosen.
void unchooseOptions(QButtonGroup *group);

// Clear: empties every entry field and every answer made by makeAnswer() in the window.
void clearEntriesAndAnswers(QWidget *window);

// Applies the writes in order (each to the label or entry field of that objectName),
// announces them to assistive tools, adds the computation to the tape
// (taperecording.h), then reports the failure, if any, with reportFailure().
void applyComputation(QWidget *window, const Computation &computation);

// Opens a warning titled "Quorvi" (or `title`) with the failure's message over the
// window without blocking the caller; when it closes, the keyboard focus goes to the
// entry at fault. Returns the box (deleted on close).
QMessageBox *reportFailure(QWidget *window, const Failure &failure, const QString &title = messageTitle);

} // namespace calcwindow
