#pragma once

#include <QString>
#include <QStringList>

// The currencies Exchange knows: every one the European Central Bank has published a
// euro reference rate for, with its ISO 4217 code and English name, and the euro.
namespace exchange
{

inline const QString euro = QStringLiteral("EUR");

bool isKnownCurrency(const QString &code);
// "US dollar" for "USD"; empty for a code Exchange does not know.
QString currencyName(const QString &code);

} // namespace exchange
