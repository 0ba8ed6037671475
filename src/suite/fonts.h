#pragma once

// The windows ask for their type by the names they were designed with ("MS Sans
// Serif", "Arial", "Comic Sans MS", "Small Fonts", "Tempus Sans ITC"). Where those are
// not installed, these free fonts of the same build stand in for them.
void registerFontSubstitutes();
