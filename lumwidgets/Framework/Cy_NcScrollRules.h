// The decisions behind a container's non-client scroll bars, apart from the
// bars themselves: where the two bars and the corner button go for a client
// rectangle and a scroll type, what a wheel notch does to the vertical
// position and which scroll notices it gives, whether a touch drag or a
// kinetic release may move a direction, and where a drag moves a position.
// Cy_ContainerNcComponent applies them to its real bars; keeping them here
// lets each rule be checked on plain numbers.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_TouchScrollManager.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include <cstdint>
#include <functional>
#include <vector>

// Bits of a container's scroll type (the "scrollbars" keywords): shown
// when the content needs it, or always.
enum : uint32_t {
    CY_SCROLL_AUTOVERT = 0x1,
    CY_SCROLL_AUTOHORZ = 0x2,
    CY_SCROLL_FIXEDVERT = 0x4,
    CY_SCROLL_FIXEDHORZ = 0x8,
};

// Drag scroll types ("dragscrolltype") and select scroll modes
// ("selectscrollmode").
enum : int32_t {
    CY_DRAGSCROLL_NONE = 0,
    CY_DRAGSCROLL_VERT = 1,
    CY_DRAGSCROLL_HORZ = 2,
    CY_DRAGSCROLL_BOTH = 3,
    CY_DRAGSCROLL_ALL = 4,
    CY_SELECTSCROLL_DEFAULT = 0,
    CY_SELECTSCROLL_SELECT = 1,
    CY_SELECTSCROLL_SCROLL = 2,
};

// The part of a bar's scroll state the rules read.
struct Cy_NcScrollRange {
    int32_t min = 0;
    int32_t max = 0;
    int32_t pos = 0;
    int32_t line = 1;      // -1: the line-down step applies
    int32_t lineDown = 1;
};

// Where the bars and the corner button go, and what shows.
struct Cy_NcBarLayout {
    Cy_Rect horizontal;
    Cy_Rect vertical;
    Cy_Rect corner;          // empty unless both bars show
    bool horizontalShown = false;
    bool verticalShown = false;
    bool cornerShown = false;
    int horizontalEnabled = 0;  // the last answers of the fit checks
    int verticalEnabled = 0;
    Cy_Rect client;          // what is left of the client rectangle
};

// Asks the owner whether its content needs a bar for the client rectangle
// given (1) or not (0); the owner refreshes that direction's range on the way.
using Cy_NcFitCheck = std::function<int(const Cy_Rect&)>;

// Lays out the bars in client, for the scroll type bits, a vertical bar
// vw wide and a horizontal bar hh high:
//   1. Both bars are placed along the right and bottom edges of client.
//   2. The fixed bits show their bar and take its room.
//   3. Horizontal need (bit 2) is asked first; a shown horizontal bar
//      narrows the client and the vertical range is refreshed. Then the
//      vertical need (bit 1); a shown vertical bar narrows the client and
//      the horizontal range is refreshed.
//   4. With both auto bits, a horizontal bar not yet shown is asked once
//      more against the client the vertical bar narrowed.
//   5. The bars' enabled states are the last answers for the final client.
//   6. A bar thicker than the client left across it does not show.
//   7. With both bars, each stops short of the other and the button takes
//      the corner.
Cy_NcBarLayout CyLayoutNcBars(const Cy_Rect& client, uint32_t flags, int32_t vw, int32_t hh,
                              const Cy_NcFitCheck& checkHorizontal, const Cy_NcFitCheck& checkVertical);

// One "onscroll" notice of the vertical bar: its code, its type (one of the
// exported type texts), the position it reports and whether the bar takes
// that position before it fires (the move notices do, the end notices
// only report).
struct Cy_NcScrollNotice {
    int32_t code;
    const char* type;
    int32_t pos;
    bool writesBar;
};

// What a wheel message does to the vertical bar.
struct Cy_NcWheelOutcome {
    int handled = 0;
    bool moved = false;  // pos changed (the bar takes it before the notices)
    int32_t pos = 0;
    std::vector<Cy_NcScrollNotice> notices;
};

// The wheel over the vertical range: delta / 120 notches (toward zero),
// each of line (or the line-down step) times linesPerNotch. A notch that
// can move gives its move notice twice, then "wheelfirst" or "wheellast"
// when it lands on an end; one that cannot gives "wheelfirstover" (upward)
// and "wheellastover" (at max) and is not handled.
Cy_NcWheelOutcome CyWheelScroll(const Cy_NcScrollRange& range, int32_t wheelDelta, int32_t linesPerNotch);

// Whether drags scroll at all: mode "scroll", or "default" on a touch device.
bool CyNcScrollModeOn(int32_t selectScrollMode, bool mobileDevice);
// Whether the drag scroll type lets a drag move the direction.
bool CyNcDragTypeAllows(int32_t dragScrollType, bool horizontal);
// Whether a "both" drag whose flags say the other direction dominates
// leaves this direction where it is: one whose vertical movement dominates
// (CY_TOUCHSCROLL_VERTMAIN) does not move the horizontal position, one
// whose horizontal movement dominates (CY_TOUCHSCROLL_HORZMAIN) not the
// vertical one.
bool CyNcDragAxisLocked(int32_t dragScrollType, int32_t flags, bool horizontal);
// The position a drag of movement pixels gives: the content follows the
// pointer, so the position moves against it, kept in the range.
int32_t CyNcDragPosition(const Cy_NcScrollRange& range, int32_t movement);
// Zeroes the velocity of a direction a "both" release locks, and any that
// is not a finite number.
void CyNcMaskKineticVelocity(int32_t dragScrollType, int32_t flags, double& horizontal, double& vertical);
