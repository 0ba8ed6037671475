#include "calc/numbers/numbertobinary.h"

#include "core/numbers/numberrules.h"

#include <cmath>
#include <optional>

QString eightBinaryDigits(int value)
{
    QString digits(8, QLatin1Char('0'));
    for (int place = 7; place >= 0; --place, value >>= 1) {
        if (value & 1)
            digits[place] = QLatin1Char('1');
    }
    return digits;
}

Computation convertToBinary(const QString &entry, const RegionalSettings &settings)
{
    Computation result;
    const std::optional<double> number =
        numbers::readField(numberToBinaryFields, QStringLiteral("Text1"), entry, settings);
    // A text that is not a number takes the same path as a number above the range;
    // the focus goes back to the entry, as after every other window's warning.
    if (!number || *number > 255)
        return result.fail(QStringLiteral("Text1"), QStringLiteral("Number too big!"));

    // The value is compared, not the text: "7.0" and "7" both convert.
    const bool wholeInRange = *number >= 0 && std::floor(*number) == *number;
    result.write(QStringLiteral("Label3"),
                 wholeInRange ? eightBinaryDigits(static_cast<int>(*number)) : QString());
    return result;
}
