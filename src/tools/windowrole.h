#pragma once

class QWidget;

// A top-level window made of a plain QWidget reads as a mere filler to assistive tools;
// this gives it the role of a window, so that a screen reader names it when it opens.
void presentAsWindow(QWidget *window);
