#include "tools/numberpadwindow.h"

#include "ui_numberpadwindow.h"

#include "suite/calculatorwindow.h"
#include "suite/twips.h"
#include "tools/windowrole.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

NumberPadWindow::NumberPadWindow(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Pad>())
{
    ui->setupUi(this);
    presentAsWindow(this);
    // A fixed tool window (small title bar, close box only, not in the task bar) kept
    // above all others. The flags are set before the first show, so keeping it on top
    // never moves or resizes it.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twips(2385), twips(3705));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvi.png")));

    using calcwindow::suiteFont;
    using calcwindow::Weight;
    ui->Label1->setFont(suiteFont(Weight::Bold));
    QPalette light = ui->Label1->palette();
    light.setColor(QPalette::WindowText, QColor(224, 224, 224));
    ui->Label1->setPalette(light);
    ui->Text1->setFont(suiteFont(Weight::Bold));
    ui->Text1->setAccessibleName(QCoreApplication::translate("Pad", "Number"));

    // The small signs get larger faces so that they stand out.
    const QList<QPushButton *> keys = {ui->Command3,  ui->Command4,  ui->Command5, ui->Command6,
                                       ui->Command7,  ui->Command8,  ui->Command9, ui->Command10,
                                       ui->Command11, ui->Command12, ui->Command2};
    for (QPushButton *key : keys) {
        key->setFont(suiteFont(Weight::Bold));
        connect(key, &QPushButton::clicked, this, [this, key] { append(key->text()); });
    }
    ui->Command12->setFont(suiteFont(Weight::Bold, QStringLiteral("MS Sans Serif"), 13.5));
    ui->Command13->setFont(suiteFont(Weight::Bold, QStringLiteral("MS Sans Serif"), 9.75));
    ui->Command14->setFont(suiteFont(Weight::Bold));
    ui->Command1->setFont(suiteFont(Weight::Bold));

    connect(ui->Command13, &QPushButton::clicked, this, &NumberPadWindow::putMinusInFront);
    connect(ui->Command14, &QPushButton::clicked, ui->Text1, &QLineEdit::clear);
    connect(ui->Command1, &QPushButton::clicked, this, &QWidget::close);
}

NumberPadWindow::~NumberPadWindow() = default;

// No key looks at the text already there: "." may come twice, and every "-" adds one
// more in front.
void NumberPadWindow::append(const QString &character)
{
    ui->Text1->setText(ui->Text1->text() + character);
}

void NumberPadWindow::putMinusInFront()
{
    ui->Text1->setText(QLatin1Char('-') + ui->Text1->text());
}

void NumberPadWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(
        0, 0, calcwindow::suitePicture(QStringLiteral(":/pictures/darkpaper.png"), devicePixelRatioF()));
}
