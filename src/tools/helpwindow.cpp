#include "tools/helpwindow.h"

#include "ui_helpwindow.h"

#include "buttonbar/handcursor.h"
#include "suite/calculatorwindow.h"
#include "suite/twips.h"
#include "tools/helptopics.h"
#include "tools/windowrole.h"

#include <QCoreApplication>
#include <QIcon>

namespace
{

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void fill(QWidget *widget, const QColor &colour)
{
    setColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::frmHelp>())
{
    ui->setupUi(this);
    presentAsWindow(this);
    // Fixed single border: minimise and close boxes, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(7350), twips(5865));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvi.png")));
    fill(this, QColor(224, 224, 224));
    fill(ui->Shape1, QColor(0, 0, 128));
    fill(ui->Line1, Qt::black);

    using calcwindow::suiteFont;
    using calcwindow::Weight;
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    ui->Label3->setFont(suiteFont(Weight::Bold, sansSerif, 9.75));
    setColour(ui->Label3, QPalette::WindowText, QColor(255, 0, 0));
    QFont welcome = suiteFont(Weight::Bold, sansSerif, 13.5);
    welcome.setItalic(true);
    ui->Label1->setFont(welcome);
    setColour(ui->Label1, QPalette::WindowText, QColor(0, 0, 128));
    ui->Label2->setFont(suiteFont(Weight::Bold));
    setColour(ui->Label2, QPalette::WindowText, QColor(255, 0, 0));
    ui->Command1->setFont(suiteFont(Weight::Bold));

    for (const HelpTopic &topic : helpTopics()) {
        auto *link = findChild<PanelLabel *>(topic.link);
        auto *text = findChild<QLabel *>(topic.textLabel);
        Q_ASSERT(link && text);
        link->setClickable(true);
        link->setCursor(handCursor());
        link->setFont(suiteFont(Weight::Bold));
        setColour(link, QPalette::WindowText, Qt::white);
        connect(link, &PanelLabel::clicked, this, [this, name = topic.textLabel] { showTopic(name); });

        text->setTextFormat(Qt::PlainText);
        text->setFont(suiteFont(Weight::Bold, topic.family, 9.75));
        // Each paragraph on a line of its own, where the run of blanks between them sends it.
        QStringList paragraphs = helpParagraphs(topic.text);
        for (QString &paragraph : paragraphs)
            paragraph = QCoreApplication::translate("HelpTopics", paragraph.toUtf8().constData());
        text->setText(paragraphs.join(QLatin1Char('\n')));
        text->hide();
    }

    connect(ui->Command1, &QPushButton::clicked, this, &QWidget::close);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showTopic(const QString &textLabel)
{
    for (const HelpTopic &topic : helpTopics())
        findChild<QLabel *>(topic.textLabel)->setVisible(topic.textLabel == textLabel);
}
