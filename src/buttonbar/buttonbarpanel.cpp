#include "buttonbar/buttonbarpanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "buttonbar/handcursor.h"
#include "buttonbar/panellabel.h"
#include "suite/framecommands.h"
#include "suite/twips.h"
#include "suite/windowcontext.h"

namespace
{

QRect pixelRect(const QRect &twipsRect)
{
    return QRect(twips(twipsRect.left()), twips(twipsRect.top()), twips(twipsRect.width()),
                 twips(twipsRect.height()));
}

QFont entryFont(const PanelEntry &entry)
{
    QFont font(entry.fontFamily);
    font.setBold(true);
    const bool link = entry.kind == PanelEntryKind::Link || entry.kind == PanelEntryKind::CurrencyLink;
    font.setPointSizeF(link ? ButtonBarLook::linkPointSize : ButtonBarLook::buttonPointSize);
    font.setUnderline(link);
    return font;
}

// The layout's texts are English; shown in the user's language.
QString shown(const QString &text)
{
    return text.isEmpty() ? text : QCoreApplication::translate("ButtonBar", text.toUtf8().constData());
}

} // namespace

ButtonBarPanel::ButtonBarPanel(const PanelDescription &description, FrameCommands &frame, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_lineBottomTwips(description.lineBottomTwips)
{
    setObjectName(description.name);
    setWindowTitle(shown(description.caption));
    setFixedSize(twips(description.widthTwips), twips(description.heightTwips));

    QPalette background = palette();
    background.setColor(QPalette::Window, description.buttonFaceBackground
                                              ? QApplication::palette().color(QPalette::Button)
                                              : ButtonBarLook::panelBackground);
    setPalette(background);
    setAutoFillBackground(true);

    for (const PanelEntry &entry : description.entries) {
        PanelLabel *label = addEntry(entry);
        if (entry.kind == PanelEntryKind::Link || entry.kind == PanelEntryKind::CurrencyLink)
            m_links.append(label);
    }
    // Pointer movement over the background clears the highlight.
    setMouseTracking(description.highlightsLinks);
}

PanelLabel *ButtonBarPanel::addEntry(const PanelEntry &entry)
{
    auto *label = new PanelLabel(this);
    label->setObjectName(entry.objectName);
    label->setText(shown(entry.caption));
    label->setGeometry(pixelRect(entry.geometryTwips));
    // Labels draw their text from the top of their box.
    label->setAlignment(entry.alignment | Qt::AlignTop);
    label->setFont(entryFont(entry));
    label->setToolTip(shown(entry.toolTip));

    QPalette palette = label->palette();
    switch (entry.kind) {
    case PanelEntryKind::CategoryButton:
    case PanelEntryKind::CloseAllButton:
    case PanelEntryKind::Heading: {
        const bool heading = entry.kind == PanelEntryKind::Heading;
        palette.setColor(QPalette::Window,
                         heading ? ButtonBarLook::headingBackground : ButtonBarLook::buttonBackground);
        palette.setColor(QPalette::WindowText, entry.kind == PanelEntryKind::CloseAllButton
                                                   ? ButtonBarLook::closeAllText
                                                   : ButtonBarLook::buttonText);
        label->setAutoFillBackground(true);
        label->setBordered(true);
        break;
    }
    case PanelEntryKind::Link:
    case PanelEntryKind::CurrencyLink:
        // Transparent until highlighted; the highlight only makes the background opaque.
        palette.setColor(QPalette::Window, ButtonBarLook::linkHighlight);
        palette.setColor(QPalette::WindowText, ButtonBarLook::linkText);
        label->setWordWrap(true);
        label->setMouseTracking(true);
        break;
    }
    label->setPalette(palette);

    switch (entry.kind) {
    case PanelEntryKind::CategoryButton:
        label->setClickable(true);
        label->setCursor(handCursor());
        connect(label, &PanelLabel::clicked, this,
                [this, panelName = entry.opens] { clickCategoryButton(panelName); });
        break;
    case PanelEntryKind::CloseAllButton:
        label->setClickable(true);
        label->setCursor(handCursor());
        connect(label, &PanelLabel::clicked, this, &ButtonBarPanel::clickCloseAll);
        break;
    case PanelEntryKind::Heading:
        break;
    case PanelEntryKind::Link:
    case PanelEntryKind::CurrencyLink:
        label->setLink(true);
        label->setClickable(true);
        label->setCursor(handCursor());
        connect(label, &PanelLabel::clicked, this, [this, entry] { clickLink(entry); });
        connect(label, &PanelLabel::pointerOver, this, [this, label] { highlightLink(label); });
        break;
    }
    return label;
}

void ButtonBarPanel::clickCategoryButton(const QString &panelName)
{
    m_frame.playClickSound();
    m_frame.openWindow(panelName);
}

void ButtonBarPanel::clickLink(const PanelEntry &entry)
{
    if (entry.kind == PanelEntryKind::CurrencyLink) {
        m_frame.playClickSound();
        m_frame.startCurrencyProgram();
        return;
    }
    // A window that this build does not have yet: the link stays silent.
    if (!m_frame.canOpen(entry.opens))
        return;
    m_frame.playClickSound();
    m_frame.openWindow(entry.opens);
}

void ButtonBarPanel::clickCloseAll()
{
    m_frame.playClickSound();
    m_frame.closeAll();
}

void ButtonBarPanel::highlightLink(const PanelLabel *link)
{
    for (PanelLabel *each : std::as_const(m_links))
        each->setAutoFillBackground(each == link);
    update();
}

void ButtonBarPanel::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over a label that does not track the pointer arrive here too; only the
    // background itself clears the highlight.
    if (!m_links.isEmpty() && childAt(event->position().toPoint()) == nullptr)
        highlightLink(nullptr);
    QWidget::mouseMoveEvent(event);
}

void ButtonBarPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The 2-pixel pen is centred on the line's position, 1560 twips from the left.
    QPainter painter(this);
    const int centre = twips(ButtonBarLook::lineLeftTwips);
    painter.fillRect(QRect(centre - ButtonBarLook::lineWidthPixels / 2, 0, ButtonBarLook::lineWidthPixels,
                           twips(m_lineBottomTwips)),
                     ButtonBarLook::line);
}

QWidget *createButtonBarPanel(const QString &name, const WindowContext &context)
{
    const PanelDescription *description = findButtonBarPanel(name);
    return description ? new ButtonBarPanel(*description, context.frame) : nullptr;
}

std::function<QWidget *(const WindowContext &)> buttonBarPanelCreator(const QString &name)
{
    return [name](const WindowContext &context) { return createButtonBarPanel(name, context); };
}
