// The cursor pictures (CursorArt.h). Two kinds of drawing:
//   - sizing shapes (bars and arrows) are laid down in black and then get
//     a one-pixel white rim, the way sizing cursors read on any ground;
//   - pointer shapes (the hand, the arrow) are drawn from rows of text,
//     'X' black and '.' white.
#include "platform/window/CursorArt.h"

#include "platform/window/Icon.h"

#include <array>
#include <cstdlib>
#include <mutex>

namespace plat {

namespace {

constexpr int kSide = 32;

// 0 nothing, 1 black, 2 white.
using Grid = std::array<std::array<uint8_t, kSide>, kSide>;

void Put(Grid& grid, int x, int y, uint8_t value)
{
    if (x >= 0 && y >= 0 && x < kSide && y < kSide)
        grid[size_t(y)][size_t(x)] = value;
}

void Box(Grid& grid, int left, int top, int right, int bottom, uint8_t value = 1)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            Put(grid, x, y, value);
}

// A solid triangle pointing left (dir -1) or right (dir 1) with its tip
// at (tipX, y), `depth` columns deep.
void Arrowhead(Grid& grid, int tipX, int y, int dir, int depth)
{
    for (int i = 0; i < depth; ++i)
        Box(grid, tipX - dir * i, y - i, tipX - dir * i + 1, y + i + 1);
}

// The white rim around everything black.
void Rim(Grid& grid)
{
    Grid rimmed = grid;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (grid[size_t(y)][size_t(x)] != 0)
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < kSide && ny < kSide && grid[size_t(ny)][size_t(nx)] == 1)
                        rimmed[size_t(y)][size_t(x)] = 2;
                }
        }
    grid = rimmed;
}

// Bars (each `width` wide, `gap` apart) standing at the centre, 17 rows
// high, with an arrow on each side: the left-right sizing shapes.
void Sizer(Grid& grid, int bars, int width, int gap)
{
    const int c = kSide / 2;
    const int span = bars * width + (bars - 1) * gap;
    const int left = c - span / 2;
    for (int b = 0; b < bars; ++b)
        Box(grid, left + b * (width + gap), c - 8, left + b * (width + gap) + width, c + 9);
    Box(grid, left - 8, c, left - 1, c + 1);
    Box(grid, left + span + 1, c, left + span + 8, c + 1);
    Arrowhead(grid, left - 11, c, -1, 4);
    Arrowhead(grid, left + span + 10, c, 1, 4);
    Rim(grid);
}

void FromRows(Grid& grid, const char* const* rows, int count, int atX, int atY)
{
    for (int y = 0; y < count; ++y)
        for (int x = 0; rows[y][x]; ++x)
            Put(grid, atX + x, atY + y, rows[y][x] == 'X' ? 1 : rows[y][x] == '.' ? 2 : 0);
}

const char* const kHand[] = {
    "     XX",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..XXX",
    "    X..X..XXX",
    "    X..X..X..XX",
    "    X..X..X..X.X",
    "XXX X........X.X",
    "X..XX..........X",
    "X...X..........X",
    " X.............X",
    "  X............X",
    "  X...........X",
    "   X..........X",
    "   X.........X",
    "    X........X",
    "    X........X",
    "    XXXXXXXXXX",
};

const char* const kPointer[] = {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.....XXXXX",
    "X..X..X",
    "X.X X..X",
    "XX  X..X",
    "X    X..X",
    "     X..X",
    "      XX",
};

// The pointer with a small box below its right: what the drop would move.
void DropMove(Grid& grid)
{
    FromRows(grid, kPointer, int(std::size(kPointer)), 0, 0);
    Box(grid, 10, 17, 21, 26, 2);
    for (int x = 10; x < 21; ++x) {
        Put(grid, x, 17, (x & 1) ? 1 : 2);
        Put(grid, x, 25, (x & 1) ? 1 : 2);
    }
    for (int y = 17; y < 26; ++y) {
        Put(grid, 10, y, (y & 1) ? 1 : 2);
        Put(grid, 20, y, (y & 1) ? 1 : 2);
    }
}

// The pointer with the box and a plus in it: the drop would copy.
void DropCopy(Grid& grid)
{
    DropMove(grid);
    Box(grid, 11, 18, 20, 25, 2);
    Box(grid, 12, 21, 19, 22);
    Box(grid, 15, 19, 16, 24);
}

// A ring with a slash from its top left to its bottom right.
void NoDrop(Grid& grid)
{
    const double c = 15.5, outer = 10.5, inner = 7.5;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double dx = x - c, dy = y - c;
            const double d2 = dx * dx + dy * dy;
            const bool ring = d2 <= outer * outer && d2 >= inner * inner;
            const bool slash = d2 <= outer * outer && std::abs(dx - dy) <= 2.2;
            if (ring || slash)
                Put(grid, x, y, 1);
        }
    Rim(grid);
}

// A one-pixel line across the middle with a head at both ends.
void DoubleArrow(Grid& grid)
{
    const int c = kSide / 2;
    Box(grid, 7, c, 26, c + 1);
    Arrowhead(grid, 3, c, -1, 5);
    Arrowhead(grid, 28, c, 1, 5);
}

// The diagonal from the top left to the bottom right with a solid corner
// head at both ends.
void DiagonalArrow(Grid& grid)
{
    for (int i = 8; i <= 23; ++i)
        Put(grid, i, i, 1);
    for (int a = 0; a <= 6; ++a)
        for (int b = 0; a + b <= 6; ++b) {
            Put(grid, 5 + a, 5 + b, 1);
            Put(grid, 26 - a, 26 - b, 1);
        }
}

Grid Mirrored(const Grid& grid)
{
    Grid mirrored{};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            mirrored[size_t(y)][size_t(kSide - 1 - x)] = grid[size_t(y)][size_t(x)];
    return mirrored;
}

Grid Turned(const Grid& grid)
{
    Grid turned{};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            turned[size_t(x)][size_t(y)] = grid[size_t(y)][size_t(x)];
    return turned;
}

}  // namespace

void DrawCursorArt(CursorArt shape, std::vector<uint8_t>& bgra, int& hotX, int& hotY)
{
    Grid grid{};
    hotX = hotY = kSide / 2;
    switch (shape) {
    case CursorArt::SplitLeftRight: Sizer(grid, 2, 2, 4); break;
    case CursorArt::SplitUpDown:
        Sizer(grid, 2, 2, 4);
        grid = Turned(grid);
        break;
    case CursorArt::DividerLeftRight: Sizer(grid, 1, 2, 0); break;
    case CursorArt::DividerHidden: Sizer(grid, 2, 1, 2); break;
    case CursorArt::Hand:
        FromRows(grid, kHand, int(std::size(kHand)), 0, 0);
        hotX = 5;
        hotY = 0;
        break;
    case CursorArt::DropMove:
        DropMove(grid);
        hotX = hotY = 0;
        break;
    case CursorArt::DropCopy:
        DropCopy(grid);
        hotX = hotY = 0;
        break;
    case CursorArt::NoDrop: NoDrop(grid); break;
    case CursorArt::Move: {
        DoubleArrow(grid);
        const Grid across = grid;
        grid = Turned(grid);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                grid[size_t(y)][size_t(x)] |= across[size_t(y)][size_t(x)];
        Rim(grid);
        break;
    }
    case CursorArt::SizeUpDown:
        DoubleArrow(grid);
        Rim(grid);
        grid = Turned(grid);
        break;
    case CursorArt::SizeLeftRight:
        DoubleArrow(grid);
        Rim(grid);
        break;
    case CursorArt::SizeDiagonalUp:
        DiagonalArrow(grid);
        Rim(grid);
        grid = Mirrored(grid);
        break;
    case CursorArt::SizeDiagonalDown:
        DiagonalArrow(grid);
        Rim(grid);
        break;
    }
    bgra.assign(size_t(kSide) * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const uint8_t v = grid[size_t(y)][size_t(x)];
            if (v == 0)
                continue;
            uint8_t* p = &bgra[(size_t(y) * kSide + size_t(x)) * 4];
            p[0] = p[1] = p[2] = v == 1 ? 0 : 255;
            p[3] = 255;
        }
}

HCURSOR CursorOfArt(CursorArt shape)
{
    constexpr int kShapes = int(CursorArt::SizeDiagonalDown) + 1;
    static std::mutex lock;
    static HCURSOR made[kShapes] = {};
    const int index = int(shape);
    if (index < 0 || index >= kShapes)
        return nullptr;
    std::lock_guard<std::mutex> hold(lock);
    if (!made[index]) {
        std::vector<uint8_t> bgra;
        int hotX = 0, hotY = 0;
        DrawCursorArt(shape, bgra, hotX, hotY);
        made[index] = plat::CreateCursorFromPixels(kSide, kSide, bgra.data(), hotX, hotY);
    }
    return made[index];
}

}  // namespace plat
