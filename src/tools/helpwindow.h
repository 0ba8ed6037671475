#pragma once

#include <QWidget>

#include <memory>

namespace Ui
{
class frmHelp;
}

// The help window: eight topic links on a navy contents pane and, on the right, the
// text of the topic last clicked (none when the window opens). A window of its own,
// not a child of the frame.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

private:
    void showTopic(const QString &textLabel);

    std::unique_ptr<Ui::frmHelp> ui;
};
