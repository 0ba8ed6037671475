#include "tools/aboutbox.h"

#include "ui_aboutbox.h"

#include "suite/calculatorwindow.h"
#include "suite/twips.h"
#include "tools/programversion.h"
#include "tools/systeminfo.h"

#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

namespace
{

void setLook(QWidget *widget, const QFont &font, const QColor &colour)
{
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void fill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

QString versionText(int major, int minor, int revision)
{
    return AboutBox::tr("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

AboutBox::AboutBox(QWidget *owner, MachineStore store)
    : QDialog(owner), ui(std::make_unique<Ui::frmAbout>()), m_store(std::move(store))
{
    ui->setupUi(this);
    // Fixed dialog border: a close box, no minimise or maximise box. Owned by the frame,
    // so it has no task bar entry of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips(5730), twips(4200));

    using calcwindow::suiteFont;
    using calcwindow::Weight;
    setLook(ui->lblTitle, suiteFont(Weight::Bold, QStringLiteral("Comic Sans MS"), 18), QColor(255, 0, 0));
    setLook(ui->lblDescription, suiteFont(Weight::Bold, QStringLiteral("Comic Sans MS"), 14.25),
            QColor(255, 0, 0));
    setLook(ui->Label1, suiteFont(Weight::Bold, QStringLiteral("Tempus Sans ITC"), 12),
            QColor(192, 192, 192));
    setLook(ui->Label2, suiteFont(Weight::Bold, QStringLiteral("Arial"), 8.25), QColor(224, 224, 224));
    // The etched rule: a grey line over a white one a pixel taller.
    fill(ui->Line1_0, Qt::white);
    fill(ui->Line1_1, QColor(128, 128, 128));
    ui->Line1_1->raise();

    ui->lblVersion->setText(versionText(programversion::majorNumber, programversion::minorNumber,
                                        programversion::revisionNumber));
    ui->lblTitle->setText(calcwindow::messageTitle);

    ui->cmdOK->setDefault(true);
    ui->cmdOK->setFocus(Qt::OtherFocusReason);
    // Esc rejects the dialog, which closes it just as OK does.
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cmdSysInfo, &QPushButton::clicked, this, &AboutBox::startSystemInfo);
}

AboutBox::~AboutBox() = default;

void AboutBox::startSystemInfo()
{
    if (systeminfo::start(m_store))
        return;
    // The box stays open under the message.
    auto *message = new QMessageBox(QMessageBox::NoIcon, calcwindow::messageTitle,
                                    tr(systeminfo::unavailableMessage), QMessageBox::Ok, this);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

void AboutBox::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(
        0, 0, calcwindow::suitePicture(QStringLiteral(":/pictures/darkpaper.png"), devicePixelRatioF()));
}
