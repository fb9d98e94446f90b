// What the gradient editor's window tests share: a parent that logs every
// record the control sends (code, index, colour, position) and, when
// asked, answers them as the style editor's background page does (a peg
// inserted on "create"); client points of the control.
#pragma once

#include "lumide/controls/gradient/CGradientCtrl.h"
#include "lumide/controls/gradient/CGradientCtrlImpl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace gradient_scene {

struct Note {
    UINT code = 0;
    int index = 0;
    COLORREF colour = 0;
    float position = 0.0f;
    bool operator==(const Note& other) const
    {
        return code == other.code && index == other.index && colour == other.colour && position == other.position;
    }
};
inline void PrintTo(const Note& n, std::ostream* os)
{
    *os << "(" << n.code << ", " << n.index << ", " << std::hex << n.colour << std::dec << ", " << n.position << ")";
}

class LogParent : public CWnd {
public:
    std::vector<Note> notes;
    // Inserts a peg on "create", as the style editor does, and repaints.
    CGradientCtrl* insertInto = nullptr;
    std::vector<UINT> Codes() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The centre of a peg's marker (or a square) on side B, in the control's
// client coordinates.
POINT MarkerPoint(CGradientCtrl& control, int index);
// A point of the bar at a position.
POINT BarPoint(CGradientCtrl& control, float position);

}  // namespace gradient_scene
