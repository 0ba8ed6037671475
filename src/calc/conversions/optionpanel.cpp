#include "calc/conversions/optionpanel.h"

#include "suite/calculatorwindow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace optionpanel
{

QButtonGroup *setUpOptionPanel(QWidget *window, QWidget *shape, int count, const QFont &font,
                               const std::function<void(int)> &chosen)
{
    calcwindow::fillBackground(shape, panelGrey);
    QList<QRadioButton *> options;
    for (int number = 1; number <= count; ++number) {
        auto *option = window->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(number));
        Q_ASSERT(option);
        option->setFont(font);
        calcwindow::fillBackground(option, panelGrey);
        options.append(option);
    }
    return calcwindow::makeOptionGroup(window, options, chosen);
}

void underline(QLabel *caption)
{
    QFont font = caption->font();
    font.setUnderline(true);
    caption->setFont(font);
}

} // namespace optionpanel
