#pragma once

#include <QString>
#include <QStringView>

// The expression evaluator behind the Equations window. It rewrites the text:
// the innermost parenthesised group is reduced to its four-place value, which is
// spliced back in place of the group, until no parenthesis is left; then the rest
// is reduced the same way. Inside a group, signs are folded into the numbers that
// follow them, then powers ("E"), divisions, multiplications and the sum are
// applied, each class left to right, with every intermediate value travelling as
// fifteen-digit text.
namespace EvalFunc
{

// The value rounded to four decimals (".5", "-2.5", "13", "0"), or an error text:
//   "*ERR-?"      nothing but spaces
//   "*ERROR"      a character outside "()0123456789+-/*.E" (after upper-casing)
//   "*ERR-()"     unbalanced parentheses
//   "*ERR-SINAL"  a group starting with an operator other than "-", or a sign
//                 followed by neither a number nor another sign
//   "*ERR-DIV"    a division by a right operand that reads as 0
//   "*ERR-OVF"    a value the arithmetic cannot carry: beyond the double range,
//                 no real value (negative to a fractional power, 0 to a negative
//                 one), or beyond the four-decimal range (+-922337203685477.5807)
//   "*ERR-LEN"    a group of more than 100 cells (numbers and operators)
// Each call stands alone; nothing of one call reaches the next.
QString Evaluate(QStringView expression);

} // namespace EvalFunc
