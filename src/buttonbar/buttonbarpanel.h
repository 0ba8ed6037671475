#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "buttonbar/buttonbarlayout.h"

class FrameCommands;
class PanelLabel;
struct WindowContext;

// One panel of the button bar (the root panel or a category panel), built from its
// PanelDescription. Clicks play the frame's click sound and then ask the frame to
// open a panel or window, start the currency program or close all; the link under
// the pointer is highlighted on category panels.
class ButtonBarPanel : public QWidget
{
    Q_OBJECT

public:
    ButtonBarPanel(const PanelDescription &description, FrameCommands &frame, QWidget *parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PanelLabel *addEntry(const PanelEntry &entry);
    void clickCategoryButton(const QString &panelName);
    void clickLink(const PanelEntry &entry);
    void clickCloseAll();
    void highlightLink(const PanelLabel *link); // nullptr: none

    FrameCommands &m_frame;
    QList<PanelLabel *> m_links;
    int m_lineBottomTwips;
};

// The panel of that name ("frmBar", "Fraction" ... "home"); nullptr for any other name.
QWidget *createButtonBarPanel(const QString &name, const WindowContext &context);
// The window catalog's create function for the panel of that name.
std::function<QWidget *(const WindowContext &)> buttonBarPanelCreator(const QString &name);
