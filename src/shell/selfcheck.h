#pragma once

#include <QString>

class MainFrame;
class QTextStream;
struct RegionalSettings;

// `quorvi --self-check`: proves that an installed copy of the program is complete. With
// the frame shown, it opens Home Loan, computes a known loan and compares the payment
// shown; then it loads the sound module and looks for the browser module, its home page
// and the currency program in the program's directory. Each finding is printed on its own line; the result is
// 0 when everything was found and worked, 1 otherwise.
int runSelfCheck(MainFrame &frame, const RegionalSettings &settings, const QString &applicationDir,
                 QTextStream &out);
