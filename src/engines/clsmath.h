#pragma once

#include "core/numbers/regionalsettings.h"

#include <QString>
#include <QtGlobal>

// Writes a decimal number as a fraction. Num2Frac works on the digits of the
// number's plain text (regional decimal separator) and gives a mixed number,
// optionally treating the last digits as repeating; CFrac2 walks towards the
// number one unit of numerator or denominator at a time and gives an improper
// fraction. Numerators and denominators are 32-bit; failures come back as text.
class clsMath
{
public:
    explicit clsMath(const RegionalSettings &settings);

    // " 1/4", "3 1/8", "-0 1/2", "46" (no decimals: the number's text unchanged),
    // " 1/3" for 0.333 with one repeating digit, or "#Error " and a number:
    // 5 the regional decimal separator is longer than one character, 6 a value
    // leaves the 32-bit range (or the number is not finite, or it is written in
    // exponent form and digits are to repeat), 11 a zero divisor.
    QString Num2Frac(double dblValue, qint16 Repdigit) const;

    // "0", "5/2", "-1/8", "1/3": the first fraction of the walk within 1E-11 of
    // the number. Where numerator or denominator would pass 2147483647 first, the
    // closest fraction the walk reached ("2147483647/1" for 1E+12 or infinity);
    // "#Error 5" for NaN.
    QString CFrac2(double y) const;

private:
    struct Failure {
        int number;
    };

    // The code of the regional decimal separator ("." when none is set).
    qint32 GetDecimalSep() const;
    static qint32 GetGCD(qint32 a, qint32 b);

    QString num2FracOrThrow(double dblValue, qint16 Repdigit) const;
    double roundTo15Digits(double value) const;
    double readDecimalFraction(const QString &digits, QChar separator) const;

    RegionalSettings settings;
};
