// The invisible-object pane's rules that need no window: the image of an
// object's item, the list modes of the view styles and their stored names,
// what a state change of an item means for the selection, which item is
// selected after a delete, the re-keying of the form's table after a
// rename, the project entries a drop accepts and the pixels of the drag
// cursor. CBarInvisibleObject applies them to its list.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

class Cy_FormBase;
class Cy_Object;

namespace lumide::invisible {

// Image 1 for a normal dataset, 0 for any other object.
int ItemImageOf(Cy_Object* object);

// One view style: its "&View" command, the list's mode and the name the
// "invarea_viewstyle" option stores.
struct ViewStyle {
    UINT command;
    DWORD mode;
    const char* name;
};
inline constexpr UINT kViewBig = 28001;
inline constexpr UINT kViewList = 28002;
inline constexpr UINT kViewSmall = 28003;
inline constexpr UINT kViewReport = 28004;
// The style of a command; null for any other command.
const ViewStyle* ViewStyleOfCommand(UINT command);
// The list mode of a stored name; the list mode for an unknown or empty one.
DWORD ListModeOfStyleName(const char* name);

// What an item's state change does to the selection list: +1 the item
// became selected, -1 it stopped being selected, 0 the selection bit did
// not move.
int SelectionChangeOf(UINT oldState, UINT newState);

// The item to select after a delete walk: selected are the indices that
// were selected (ascending), removed says for each whether its object went.
// When at least one went and all of them did, the item above the lowest
// removed one (the first when that was the first); else -1.
int ReselectAfterDelete(const std::vector<int>& selected, const std::vector<bool>& removed);

// After a rename: the form's invisible-object table drops the entry under
// oldName and holds the object under its current name. 1 when the table
// holds the object under the new name, 0 when it did not hold the old
// entry (the table is then left alone).
int RekeyInvisibleObject(Cy_FormBase* form, Cy_Object* object, const char* oldName);

// The drag cursor: 32 x 32 with its hot spot at the arrow's tip (14, 14).
inline constexpr int kDragCursorSide = 32;
inline constexpr int kDragCursorHotSpot = 14;
// Its two bitmaps as the cursor is drawn, 0xRRGGBB a pixel, rows top down:
// the colour bitmap black and the mask white, the class icon's colour and
// mask at (4, 4) (a pixel of alpha 128 or more is the icon's), then on
// both the arrow's black outline and its inside of RGB (250, 250, 250).
struct DragCursorBitmaps {
    std::vector<uint32_t> colour;
    std::vector<uint32_t> mask;
};
DragCursorBitmaps DrawDragCursor(const uint8_t* iconBgra, int iconWidth, int iconHeight);
// The cursor's pixels (blue, green, red, alpha): transparent where the mask
// is white and the colour black, the colour everywhere else.
std::vector<uint8_t> ComposeCursorPixels(const DragCursorBitmaps& bitmaps);

// The project entries the pane takes: a dataset entry (13) or an entry
// under one (14).
bool IsDatasetEntryKind(int itemType);

}  // namespace lumide::invisible
