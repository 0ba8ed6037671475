#pragma once

// How a field's text becomes a number: by the lenient or the strict number reading,
// or not at all (an expression, or digits that are not a decimal value).
enum class Reading { Lenient, Strict, None };

// What an answer measures, where its window says it is a length.
enum class LengthUnit { None, Inches, Feet };
