#pragma once

// Sizes and positions of the suite's windows are designed in twips (1/1440 inch);
// at 96 dots per inch 15 twips make one device-independent pixel. Qt's high-DPI
// scaling takes it from there.
constexpr int twipsPerPixel = 15;

constexpr int twips(int value)
{
    // rounded to the nearest pixel, halves away from zero
    return value >= 0 ? (value * 2 + twipsPerPixel) / (2 * twipsPerPixel)
                      : -((-value * 2 + twipsPerPixel) / (2 * twipsPerPixel));
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}
