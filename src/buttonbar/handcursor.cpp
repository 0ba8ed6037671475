#include "buttonbar/handcursor.h"

#include <QBitmap>
#include <QCursor>

#include <array>

namespace
{

// X: black outline, o: white fill, .: transparent.
// clang-format off
constexpr int size = 32;
constexpr std::array<const char *, size> picture = {
    "....XXX.........................",
    "...XoooX........................",
    "...XoooX........................",
    "...XoooX........................",
    "...XoooX........................",
    "...XoooX........................",
    "...XoooXXXX.....................",
    "...XoooXoooXXXX.................",
    "...XoooXoooXoooXXX..............",
    "...XoooXoooXoooXooX.............",
    ".XXXoooXoooXoooXoooX............",
    "XoooXooooooooooooooX............",
    "XooooXoooooooooooooX............",
    ".XooooooooooooooooooX...........",
    "..XoooooooooooooooooX...........",
    "..XoooooooooooooooooX...........",
    "...XooooooooooooooooX...........",
    "...XoooooooooooooooX............",
    "....XooooooooooooooX............",
    "....XoooooooooooooX.............",
    ".....XooooooooooooX.............",
    ".....XXXXXXXXXXXXXX.............",
    ".....XoooooooooooX..............",
    ".....XoooooooooooX..............",
    ".....XXXXXXXXXXXXX..............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

// One bit per pixel, least significant bit leftmost: set where isSet(character).
// A cursor's bitmap has 1 for black, its mask 1 for every pixel drawn.
QBitmap bitmapOf(bool (*isSet)(char))
{
    std::array<uchar, size * size / 8> bits{};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (isSet(picture[y][x]))
                bits[(y * size + x) / 8] |= uchar(1u << (x % 8));
        }
    }
    return QBitmap::fromData(QSize(size, size), bits.data(), QImage::Format_MonoLSB);
}

} // namespace

const QCursor &handCursor()
{
    static const QCursor cursor(bitmapOf([](char c) { return c == 'X'; }),
                                bitmapOf([](char c) { return c != '.'; }), 5, 0);
    return cursor;
}
