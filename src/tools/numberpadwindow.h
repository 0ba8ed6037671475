#pragma once

#include <QWidget>

#include <memory>

namespace Ui
{
class Pad;
}

// The NumberPad: a small keypad that floats above every window. Its keys build a number
// in Text1, from where the user drags the selected text onto any entry field. It takes
// no activation when shown, so the window the user works in keeps the keyboard.
class NumberPadWindow : public QWidget
{
    Q_OBJECT

public:
    explicit NumberPadWindow(QWidget *parent = nullptr);
    ~NumberPadWindow() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void append(const QString &character);
    void putMinusInFront();

    std::unique_ptr<Ui::Pad> ui;
};
