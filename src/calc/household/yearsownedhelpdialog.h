#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class Dialog;
}

// The "Years Owned Help" dialog of the Auto Costs window: one sentence and OK. A
// top-level window of its own, not modal, that stays open when the Auto Costs window
// or the frame's child windows close.
class YearsOwnedHelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit YearsOwnedHelpDialog(QWidget *parent = nullptr);
    ~YearsOwnedHelpDialog() override;

private:
    std::unique_ptr<Ui::Dialog> m_ui;
};
