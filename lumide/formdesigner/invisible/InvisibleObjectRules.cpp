// The invisible-object pane's window-free rules (InvisibleObjectRules.h).
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/WinControls.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <cstring>

namespace lumide::invisible {
namespace {

// Searched by command in ViewStyleOfCommand and by name in ListModeOfStyleName. Names are compared
// byte for byte, so changing one here sends options already stored under it to the LVS_LIST
// fallback.
constexpr ViewStyle kViewStyles[] = {
    {kViewBig, LVS_ICON, "icon"},
    {kViewList, LVS_LIST, "list"},
    {kViewSmall, LVS_SMALLICON, "smallicon"},
    {kViewReport, LVS_REPORT, "report"},
};

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kArrowInside = 0xFAFAFA;
// Icon pixels are shifted by this much right and down, so of a larger icon only the first 28
// columns and rows fit in the 32.
constexpr int kIconAt = 4;

// The arrow's outline, each segment drawn end to end; its corners in
// order make the outline a closed polygon.
struct Segment {
    int x0, y0, x1, y1;
};
constexpr Segment kArrow[] = {
    {14, 14, 14, 27}, {14, 27, 17, 24}, {17, 24, 20, 30}, {20, 30, 22, 30},
    {22, 29, 19, 22}, {20, 23, 23, 23}, {23, 23, 14, 14},
};
constexpr int kArrowCorners[][2] = {{14, 14}, {14, 27}, {17, 24}, {20, 30}, {22, 30},
                                    {22, 29}, {19, 22}, {20, 23}, {23, 23}};

// Writes the same value to both bitmaps. ComposeCursorPixels leaves out only black colour under a
// white mask, so a pixel plotted black or 0xFAFAFA always comes out opaque.
void Plot(DragCursorBitmaps& bitmaps, int x, int y, uint32_t value)
{
    if (x < 0 || y < 0 || x >= kDragCursorSide || y >= kDragCursorSide)
        return;
    const size_t at = size_t(y) * kDragCursorSide + size_t(x);
    bitmaps.colour[at] = value;
    bitmaps.mask[at] = value;
}

// Integer line stepping with dy held negative; both end pixels are plotted. For (14, 27) to (17,
// 24), dx is 3, dy is -3 and error starts at 0, so both tests pass on each turn and the line runs
// through (15, 26) and (16, 25).
void Line(DragCursorBitmaps& bitmaps, const Segment& s)
{
    const int dx = std::abs(s.x1 - s.x0), dy = -std::abs(s.y1 - s.y0);
    const int sx = s.x0 < s.x1 ? 1 : -1, sy = s.y0 < s.y1 ? 1 : -1;
    int x = s.x0, y = s.y0, error = dx + dy;
    for (;;) {
        Plot(bitmaps, x, y, kBlack);
        if (x == s.x1 && y == s.y1)
            return;
        // Taken once before the two tests: the first changes error, and the second must still
        // judge the old value for a diagonal step to come out right.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Even-odd test of a pixel's centre against the arrow's corners.
bool InsideArrow(int x, int y)
{
    // The corners are whole numbers, so a centre at .5 never lies level with one and no crossing
    // is counted twice.
    const double px = x + 0.5, py = y + 0.5;
    bool inside = false;
    const size_t count = std::size(kArrowCorners);
    // j trails i and starts at the last corner, so the first edge tested is the one that closes
    // the polygon. Pixel (15, 20) crosses only that edge to its right, at x = 20.5, and is inside.
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const double xi = kArrowCorners[i][0], yi = kArrowCorners[i][1];
        const double xj = kArrowCorners[j][0], yj = kArrowCorners[j][1];
        // The first test also guards the division: it fails for a horizontal edge, where yj equals
        // yi.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

}  // namespace

DragCursorBitmaps DrawDragCursor(const uint8_t* iconBgra, int iconWidth, int iconHeight)
{
    DragCursorBitmaps bitmaps;
    // Black colour under a white mask is the transparent pair, so whatever is not drawn later
    // stays see-through.
    bitmaps.colour.assign(size_t(kDragCursorSide) * kDragCursorSide, kBlack);
    bitmaps.mask.assign(size_t(kDragCursorSide) * kDragCursorSide, kWhite);
    // A null icon skips the loop and leaves the arrow alone on a transparent ground.
    for (int y = 0; iconBgra && y < iconHeight && y + kIconAt < kDragCursorSide; ++y)
        for (int x = 0; x < iconWidth && x + kIconAt < kDragCursorSide; ++x) {
            const uint8_t* p = iconBgra + (size_t(y) * size_t(iconWidth) + size_t(x)) * 4;
            if (p[3] < 128)
                continue;
            const size_t at = size_t(y + kIconAt) * kDragCursorSide + size_t(x + kIconAt);
            // The bytes come blue first: 10, 20, 30 become 0x1E140A.
            bitmaps.colour[at] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            // The black mask is what keeps a black icon pixel from reading as transparent.
            bitmaps.mask[at] = kBlack;
        }
    // The outline is also drawn on a blank copy, because the icon may have black pixels of its own
    // under the arrow; testing the real bitmap would leave those unfilled.
    DragCursorBitmaps outline;
    outline.colour.assign(bitmaps.colour.size(), kWhite);
    outline.mask.assign(bitmaps.mask.size(), kWhite);
    for (const Segment& segment : kArrow) {
        Line(bitmaps, segment);
        Line(outline, segment);
    }
    // The inside, column by column, wherever the outline left a pixel free.
    for (int x = 0; x < kDragCursorSide; ++x)
        for (int y = 0; y < kDragCursorSide; ++y)
            if (outline.colour[size_t(y) * kDragCursorSide + size_t(x)] != kBlack && InsideArrow(x, y))
                Plot(bitmaps, x, y, kArrowInside);
    return bitmaps;
}

std::vector<uint8_t> ComposeCursorPixels(const DragCursorBitmaps& bitmaps)
{
    std::vector<uint8_t> bgra(bitmaps.colour.size() * 4, 0);
    for (size_t i = 0; i < bitmaps.colour.size() && i < bitmaps.mask.size(); ++i) {
        const uint32_t colour = bitmaps.colour[i];
        if (bitmaps.mask[i] == kWhite && colour == kBlack)
            continue;
        bgra[i * 4] = uint8_t(colour);
        bgra[i * 4 + 1] = uint8_t(colour >> 8);
        bgra[i * 4 + 2] = uint8_t(colour >> 16);
        bgra[i * 4 + 3] = 255;
    }
    return bgra;
}

int ItemImageOf(Cy_Object* object) { return CyObjectAs<Cy_NormalDataset>(object) ? 1 : 0; }

const ViewStyle* ViewStyleOfCommand(UINT command)
{
    for (const ViewStyle& style : kViewStyles)
        if (style.command == command)
            return &style;
    return nullptr;
}

DWORD ListModeOfStyleName(const char* name)
{
    if (name)
        for (const ViewStyle& style : kViewStyles)
            if (std::strcmp(style.name, name) == 0)
                return style.mode;
    return LVS_LIST;
}

int SelectionChangeOf(UINT oldState, UINT newState)
{
    // Only the selected bit is compared, so an item that merely gains or loses the focus gives 0.
    const bool was = (oldState & LVIS_SELECTED) != 0;
    const bool is = (newState & LVIS_SELECTED) != 0;
    return was == is ? 0 : (is ? 1 : -1);
}

int ReselectAfterDelete(const std::vector<int>& selected, const std::vector<bool>& removed)
{
    if (selected.empty() || removed.size() != selected.size() ||
        !std::all_of(removed.begin(), removed.end(), [](bool gone) { return gone; }))
        return -1;
    const int lowest = *std::min_element(selected.begin(), selected.end());
    // Items above the lowest removed one keep their index, so {3, 5} both removed gives 2. The
    // item count is not known here: 0 is returned even if the list is now empty.
    return lowest > 0 ? lowest - 1 : 0;
}

int RekeyInvisibleObject(Cy_FormBase* form, Cy_Object* object, const char* oldName)
{
    if (!form || !object || !oldName)
        return 0;
    Cy_ObjectHashArray& table = form->GetObjectList();
    // The entry must be this very object; another object stored under the old name is left in
    // place.
    if (table.Lookup(oldName) != object)
        return 0;
    // The table may hold the only count of the object between the two steps.
    Cy_ObjectPtr held(object);
    (void)table.Remove(oldName);
    // The object must already carry its new name when this is called. Removing before adding also
    // lets an unchanged name work: the entry is taken out and put back.
    const char* name = object->GetName();
    return name && table.SetAt(name, object) >= 0 ? 1 : 0;
}

bool IsDatasetEntryKind(int itemType) { return itemType == 13 || itemType == 14; }

}  // namespace lumide::invisible
