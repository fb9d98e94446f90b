// Cursor pictures made from pixels (CreateCursorFromPixels), for the
// shapes the programs name that the standard cursors only stand in for:
// splitters, column dividers, drop feedback (move, copy, none), hot parts,
// and the move and resize handles of a design surface. Each shape is drawn
// once per process and kept; the handles are never destroyed.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

namespace plat {

enum class CursorArt {
    SplitLeftRight,    // two bars with arrows left and right (a vertical splitter)
    SplitUpDown,       // the same turned (a horizontal splitter)
    DividerLeftRight,  // one bar with arrows: a column's divider
    DividerHidden,     // two thin bars with arrows: the divider of a zero-width column
    Hand,              // a pointing hand: a part that acts on a click
    DropMove,          // the pointer with a dotted box: a drop here moves
    DropCopy,          // the same with a plus in the box: a drop here copies
    NoDrop,            // a slashed circle: no drop here
    Move,              // four arrows: what is under the mouse moves
    SizeUpDown,        // double arrows: an edge or corner is resized
    SizeLeftRight,
    SizeDiagonalUp,    // bottom left to top right
    SizeDiagonalDown,  // top left to bottom right
};

// The cursor of a shape (32 x 32, the hot spot where the shape points or
// at its centre), made at the first call; null only when the window layer
// refuses it.
HCURSOR CursorOfArt(CursorArt shape);

// The shape's pixels (32 x 32, B, G, R, A rows top down) and its hot spot,
// as CursorOfArt makes it.
void DrawCursorArt(CursorArt shape, std::vector<uint8_t>& bgra, int& hotX, int& hotY);

}  // namespace plat
