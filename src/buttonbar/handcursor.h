#pragma once

class QCursor;

// The pointing hand shown over every button and link of the button bar: one 32 x 32
// two-colour cursor, index finger up, hot spot at the fingertip (5, 0). Built on
// first use; needs a QGuiApplication.
const QCursor &handCursor();
