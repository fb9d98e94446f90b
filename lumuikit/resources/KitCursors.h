// The pictures of the kit's and its controls' own cursors, made from pixels
// (plat::CreateCursorFromPixels), so that splitters, column dividers, drop
// feedback, hot parts and the design surface's move and resize handles
// show the shapes the program names rather than whatever standard shape
// the desktop has nearest. Each shape is drawn once per process
// and kept; the handles are never destroyed.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

namespace lumuikit {

enum class KitCursorShape {
    SplitLeftRight,  // two bars with arrows left and right (a vertical splitter)
    SplitUpDown,     // the same turned (a horizontal splitter)
    DividerLeftRight,  // one bar with arrows: a column's divider
    DividerHidden,     // two thin bars with arrows: the divider of a zero-width column
    Hand,              // a pointing hand: a part that acts on a click
    DropMove,          // the pointer with a small box: a drop is allowed here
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
HCURSOR KitCursor(KitCursorShape shape);

// The shape's pixels (32 x 32, B, G, R, A rows top down) and its hot spot,
// as KitCursor makes it.
void DrawKitCursor(KitCursorShape shape, std::vector<uint8_t>& bgra, int& hotX, int& hotY);

}  // namespace lumuikit
