#include "calc/household/yearsownedhelpdialog.h"

#include "suite/calculatorwindow.h"
#include "suite/twips.h"
#include "ui_yearsownedhelpdialog.h"

using namespace calcwindow;

YearsOwnedHelpDialog::YearsOwnedHelpDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::Dialog>())
{
    m_ui->setupUi(this);
    // A fixed dialog border: title and close box, neither minimise nor maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips(4845), twips(960));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvi.png")));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    m_ui->Label1->setFont(suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75));
    m_ui->Label1->setAutoFillBackground(false);
    m_ui->OKButton->setDefault(true);

    connect(m_ui->OKButton, &QPushButton::clicked, this, &QWidget::close);
}

YearsOwnedHelpDialog::~YearsOwnedHelpDialog() = default;
