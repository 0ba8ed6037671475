#include "engines/equationswindow.h"

#include "ui_equationswindow.h"

#include "engines/evalfunc.h"
#include "extras/answeractions.h"
#include "extras/taperecording.h"
#include "suite/answeraccessibility.h"

#include <QCoreApplication>
#include <QIcon>

#include <limits>

namespace
{

// The entry holds an expression, not one number: it is never read as a number.
const FieldReadings equationsFields{{QStringLiteral("Text1"), Reading::None}};

} // namespace

EquationsWindow::EquationsWindow(QWidget *parent)
    : CalculatorWindow(parent), ui(std::make_unique<Ui::frmEvalTest>())
{
    ui->setupUi(this);
    setUpCalculatorWindow(4395, 2190);
    setWindowColour(QColor(192, 192, 192)); // light grey around the common picture

    using namespace calcwindow;
    makeFrameBox(ui->Label4);
    // One plain grey line: the sunken style's light edges vanish on the light picture.
    ui->Label4->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette frameLine = ui->Label4->palette();
    frameLine.setColor(QPalette::WindowText, QColor(128, 128, 128));
    ui->Label4->setPalette(frameLine);
    makeCaption(ui->Label1);
    makeEntry(ui->Text1, ui->Label1, equationsFields);
    ui->Text1->setAccessibleName(QCoreApplication::translate("frmEvalTest", "Enter Expression"));
    // No length limit: a longer pasted expression cut at the line edit's default of
    // 32767 characters would be evaluated as a different expression, without a word.
    ui->Text1->setMaxLength(std::numeric_limits<int>::max());
    makeCaption(ui->Label2);
    QFont underlined = ui->Label2->font();
    underlined.setUnderline(true);
    ui->Label2->setFont(underlined);
    makeAnswer(ui->Label3, Border::None);
    nameAnswer(ui->Label3, QCoreApplication::translate("frmEvalTest", "Answer"));
    // The evaluator writes "." as the decimal point whatever the region.
    setAnswerReading(ui->Label3, Reading::Lenient);

    const struct {
        QPushButton *button;
        const char *picture;
    } buttons[] = {
        {ui->cmdExec, ":/icons/equations-calculate.png"},
        {ui->Command1, ":/icons/equations-clear.png"},
        {ui->cmdClose, ":/icons/equations-close.png"},
    };
    for (const auto &[button, picture] : buttons) {
        button->setFont(suiteFont(Weight::Bold));
        button->setIcon(QIcon(QLatin1String(picture)));
        button->setIconSize(QSize(12, 12));
        showKeyboardFocus(button);
    }
    // Calculate is the default button; Enter in the entry field presses it (outside
    // dialogs Qt leaves that to the window).
    ui->cmdExec->setDefault(true);

    connect(ui->cmdExec, &QPushButton::clicked, this, &EquationsWindow::calculate);
    connect(ui->Text1, &QLineEdit::returnPressed, this, &EquationsWindow::calculate);
    connect(ui->Command1, &QPushButton::clicked, this, &EquationsWindow::clear);
    connect(ui->cmdClose, &QPushButton::clicked, this, &EquationsWindow::closeWindow);
}

EquationsWindow::~EquationsWindow() = default;

void EquationsWindow::calculate()
{
    calcwindow::TapeCapture capture(this);
    calcwindow::showAnswer(ui->Label3, EvalFunc::Evaluate(ui->Text1->text()));
    if (!ui->Label3->text().isEmpty())
        answeraccess::announce(this, ui->Label3->accessibleName() + QLatin1Char(' ') + ui->Label3->text());
    capture.finish(QStringList{ui->Label3->objectName()}, std::nullopt);
    ui->Text1->setFocus(Qt::OtherFocusReason);
}

void EquationsWindow::clear()
{
    ui->Text1->clear();
    calcwindow::showAnswer(ui->Label3, QString());
}
