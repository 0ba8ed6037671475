#pragma once

class QWidget;

// The Debt Indicator's bar as assistive tools and keyboard users meet it: one progress
// bar whose value is the number of segments shown (0 to 10), named by its accessible
// name and described by its accessible description, its shapes hidden. Tab stops at it
// and a dotted line around it shows the keyboard focus.
namespace debtbar
{

void makeDebtBar(QWidget *bar, int segmentCount);
// The segments now shown; tells assistive tools when it changed.
void setLevel(QWidget *bar, int shown);

} // namespace debtbar
