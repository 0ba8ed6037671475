#pragma once

#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>
#include <QStringView>
#include <optional>

// The six rules by which numbers pass between text and doubles. Nothing else in
// the program parses or formats a number. All are pure functions.
namespace numbers
{

// Lenient reading: ignores blanks, tabs and line feeds anywhere, takes &H/&O whole
// numbers, a sign, digits with "." as the separator whatever the region, an E or D
// exponent, and stops at the first character that does not fit; no digit reads 0.
// Empty only when the number is beyond the double range.
std::optional<double> readLenient(QStringView text);

// Whether the lenient reading takes the whole text as its number, every character
// but blanks, tabs and line feeds: "1 000", ".5", "2e3" and "&H1F" do; "12.5kg",
// "1,299", "2e", "abc" and the empty text do not.
bool readsWholeTextLeniently(QStringView text);

// Strict reading: the whole text (blanks around it aside) must be one number in the
// regional format; reads back everything plainText, fixedText and currencyText write.
std::optional<double> readStrict(QStringView text, const RegionalSettings &settings);

// Reads a field's text by the reading the computation's table gives the field: leniently
// or strictly. Empty when that reading fails; a field the table reads as no number
// (or does not list) is a mistake of the caller and reads as empty too.
std::optional<double> readField(const FieldReadings &fields, const QString &field, QStringView text,
                                const RegionalSettings &settings);

// Shortest text with up to `significantDigits` (15, or 7 for single precision)
// significant digits; exponent form outside 1E-4 .. 1E+14 of that rounded value.
QString plainText(double value, const RegionalSettings &settings, int significantDigits = 15);

// Exactly `decimals` decimals, rounded half away from zero from the 15-digit
// decimal form, with regional grouping and negative form.
QString fixedText(double value, int decimals, const RegionalSettings &settings);

// "$" followed by fixedText with 2 decimals: "$-3.00".
QString moneyText(double value, const RegionalSettings &settings);

// The regional currency format: "$733.76", "($5.00)", "-5,00 €".
QString currencyText(double value, const RegionalSettings &settings);
// The same for a text read strictly; a text that is not a number comes back unchanged.
QString currencyText(const QString &text, const RegionalSettings &settings);

} // namespace numbers
