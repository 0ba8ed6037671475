#include "core/numbers/regionalsettings.h"

// Everything is read off Qt's locale data once, here; the number rules only look
// at the fields. The currency patterns are the locale's own writing of 1 and -1,
// so that a locale's sign and symbol placement ("($1.00)", "-1,00 €") carries
// over unchanged: the rules put the amount where the locale put "1.00".

namespace
{

// Qt writes the blank between amount and currency symbol as a no-break space;
// answers and typed entries use an ordinary blank.
QString withOrdinaryBlanks(QString text)
{
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(QChar(0x202F), QLatin1Char(' '));
    return text;
}

// Digits per group: the length of the last group in the locale's writing of a
// long whole number ("1,234,567,890" gives 3). Zero when the locale does not group.
int groupSizeOf(const QLocale &locale)
{
    const QString written = locale.toString(1234567890LL);
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty())
        return 0;
    const qsizetype last = written.lastIndexOf(separator);
    if (last < 0)
        return 0;
    return int(written.size() - (last + separator.size()));
}

// Decimals the locale gives its currency: the digits after the decimal separator
// in its writing of 1 ("$1.00" gives 2, "￥1" gives 0).
int currencyDecimalsOf(const QString &positivePattern, const QString &decimalSeparator)
{
    const qsizetype one = positivePattern.indexOf(QLatin1Char('1'));
    if (one < 0)
        return 2;
    if (positivePattern.mid(one + 1, decimalSeparator.size()) != decimalSeparator)
        return 0;
    int decimals = 0;
    for (qsizetype i = one + 1 + decimalSeparator.size();
         i < positivePattern.size() && positivePattern.at(i) == QLatin1Char('0'); ++i)
        ++decimals;
    return decimals;
}

} // namespace

RegionalSettings RegionalSettings::fromLocale(const QLocale &locale)
{
    RegionalSettings settings;
    settings.decimalSeparator = locale.decimalPoint();
    settings.groupSeparator = withOrdinaryBlanks(locale.groupSeparator());
    settings.groupSize = groupSizeOf(locale);
    settings.negativeSign = locale.negativeSign();
    settings.currencySymbol = locale.currencySymbol(QLocale::CurrencySymbol);

    settings.currencyPositivePattern = withOrdinaryBlanks(locale.toCurrencyString(1.0));
    settings.currencyNegativePattern = withOrdinaryBlanks(locale.toCurrencyString(-1.0));
    // United States users write a negative amount of money in parentheses,
    // "($5.00)"; older locale data has only the minus form "-$5.00".
    if (locale.territory() == QLocale::UnitedStates &&
        !settings.currencyNegativePattern.startsWith(QLatin1Char('(')))
        settings.currencyNegativePattern =
            QLatin1Char('(') + settings.currencyPositivePattern + QLatin1Char(')');
    settings.currencyDecimals =
        currencyDecimalsOf(settings.currencyPositivePattern, settings.decimalSeparator);

    const QString &positive = settings.currencyPositivePattern;
    const qsizetype symbolAt =
        settings.currencySymbol.isEmpty() ? -1 : positive.indexOf(settings.currencySymbol);
    const qsizetype amountAt = positive.indexOf(QLatin1Char('1'));
    settings.currencySymbolFirst = symbolAt >= 0 && symbolAt < amountAt;
    settings.currencySpaced = positive.contains(QLatin1Char(' '));
    settings.currencyNegativeInParentheses = settings.currencyNegativePattern.startsWith(QLatin1Char('('));
    return settings;
}

QLocale RegionalSettings::effectiveLocale(const QLocale &systemLocale)
{
    // The neutral C/POSIX locale has no currency and no grouping; the program's
    // texts are US English, so its users get United States settings.
    if (systemLocale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return systemLocale;
}

RegionalSettings RegionalSettings::forSystemLocale(const QLocale &systemLocale)
{
    return fromLocale(effectiveLocale(systemLocale));
}
