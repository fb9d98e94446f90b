// Between the menu dataset's items and the editor's bars: the menu a bar
// loads from the items, the item data applied to the loaded controls, the
// items read back from the bars (what is written), and the selection,
// removal, addition and key moves the editor frame runs on the bars.
// Nothing here needs a window, so the frame's behaviour runs headless.
#pragma once

#include "lumide/controls/menueditor/MenuDataset.h"
#include "lumide/controls/menueditor/MenuEditorBars.h"

#include <vector>

namespace lumide::menueditor {

// Loads the bar from the items: every item a CQDMEControlPopup with its
// drop-down, every bar closed by "[Click here To Add]", then the item data
// applied.
BOOL LoadBarFromItems(CXTPCommandBar* bar, const std::vector<MenuItem>& items);
// Pairs the items with the bar's controls by position, into the drop-downs,
// stopping at the first missing side.
void ApplyItems(CXTPCommandBar* bar, const std::vector<MenuItem>& items);
// The bar's items in order, levels counted from depth (closing entries left
// out).
std::vector<MenuItem> ItemsOfBar(const CXTPCommandBar* bar, int depth = 0);

// Removes the item from its bar and selects the control now at its index
// (the item before, when that is the closing entry): 1031 with it to the
// site. FALSE when the item lies in no bar of a bar set.
BOOL RemoveEditorItem(CQDMEControlPopup* item);
// The path of a control from the menu bar: its index in each bar, top
// first, through the drop-downs' owning items.
MenuPath PathOf(const CXTPControl* control);

// Adds an item at the closing entry through the dataset (its unique id,
// its notification 1032), reloads the bars and selects the new item, which
// it answers; null, nothing changed, when read-only or entry is no
// closing entry.
CXTPControl* AddAtEntry(CXTPCommandBar* menuBar, MenuDataset& dataset, CXTPControl* entry);

} // namespace lumide::menueditor
