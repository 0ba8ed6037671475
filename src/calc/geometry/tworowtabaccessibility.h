#pragma once

// The two-row tab control as assistive tools meet it: one page tab list whose children
// are all its tabs, in order, then its pages; the rows themselves do not appear. The
// current tab is selected, and focused while the control has the focus; each tab can
// be chosen by its Press action.
void installTwoRowTabAccessibility();
