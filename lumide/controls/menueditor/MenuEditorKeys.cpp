// The editor's keys (see MenuEditorKeys.h).
#include "lumide/controls/menueditor/MenuEditorKeys.h"

namespace lumide::menueditor {

namespace {

// Routes one key press to an action on the editor's current item, which is read from the bars'
// drag control. HandleEditorKey deals with Enter, Escape and Delete itself and hands the arrows to
// Arrow, which turns the item's path into a depth and an index and picks the neighbour. Each move
// ends in SelectItem, so the next key starts from the item chosen there. No state is kept here
// between keys.
constexpr UINT kEnter = 13, kEscape = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kDelete = 46;

int Wrap(int index, int count)
{
    // The added count brings a negative remainder back into range: with 5 items, -1 gives 4 and 5
    // gives 0. An empty bar gives -1, which is no index.
    return count > 0 ? (index % count + count) % count : -1;
}

// The bar the control's drop-down owner lies in, and that owner.
CXTPControl* OwnerOf(const CXTPCommandBar* bar)
{
    auto* popupBar = dynamic_cast<const CXTPPopupBar*>(bar);
    return popupBar ? popupBar->GetControlPopup() : nullptr;
}

BOOL StepMenuBar(CXTPCommandBar* menuBar, int top, int step)
{
    return SelectItem(menuBar, Wrap(top + step, menuBar->GetControlCount()));
}

BOOL Arrow(CXTPCommandBar* menuBar, CXTPControl* current, UINT key)
{
    CXTPCommandBar* bar = current->GetParent();
    const MenuPath path = PathOf(current);
    if (!bar || path.empty())
        return FALSE;
    // Depth 0 is the menu bar itself, 1 its drop-downs, 2 and more the nested ones; path[0] stays
    // the menu bar index at any depth.
    const int depth = static_cast<int>(path.size()) - 1;
    const int index = path.back();
    const int count = bar->GetControlCount();
    CXTPCommandBar* sub = current->GetCommandBar();
    auto* item = dynamic_cast<CQDMEControlPopup*>(current);
    switch (key) {
    case kLeft:
        if (depth >= 2) {
            CXTPControl* owner = OwnerOf(bar);
            return SelectItem(owner->GetParent(), owner->GetIndex());
        }
        return StepMenuBar(menuBar, path[0], -1);
    case kRight:
        if (depth >= 1 && sub && sub->GetControlCount() > 0 && item && !item->IsSeparator())
            return SelectItem(sub, 0);
        return StepMenuBar(menuBar, path[0], 1);
    case kUp:
    case kDown: {
        const bool down = key == kDown;
        if (depth == 0)
            return sub && sub->GetControlCount() > 0 ? SelectItem(sub, down ? 0 : sub->GetControlCount() - 1) : TRUE;
        const int next = index + (down ? 1 : -1);
        if (next >= 0 && next < count)
            return SelectItem(bar, next);
        // A first-level drop-down does not wrap: stepping past either end clears its selection and
        // goes back to its menu bar item. Only deeper ones wrap, so Down on index 2 of 3 gives
        // next = 3 and then 0.
        if (depth == 1) {
            bar->SetSelected(-1);
            return SelectItem(menuBar, path[0]);
        }
        return SelectItem(bar, Wrap(next, count));
    }
    default:
        return FALSE;
    }
}

} // namespace

BOOL HandleEditorKey(CXTPCommandBar* menuBar, MenuDataset& dataset, UINT key)
{
    CXTPCommandBars* bars = menuBar ? menuBar->GetCommandBars() : nullptr;
    if (!bars)
        return FALSE;
    CXTPControl* current = bars->GetDragControl();
    const bool arrow = key == kLeft || key == kRight || key == kUp || key == kDown;
    if (!current) {
        if (arrow && menuBar->GetControlCount() > 0)
            SelectItem(menuBar, 0);
        return FALSE;
    }
    switch (key) {
    case kEnter:
        AddAtEntry(menuBar, dataset, current);
        return TRUE;
    case kEscape:
        bars->SetDragControl(nullptr);
        menuBar->SetPopuped(-1);
        menuBar->SetSelected(-1);
        return TRUE;
    case kDelete:
        if (auto* item = dynamic_cast<CQDMEControlPopup*>(current); item && !dataset.IsReadOnly())
            RemoveEditorItem(item);
        return TRUE;
    default:
        if (arrow) {
            // Arrow's result is dropped: with a current item an arrow key counts as taken even
            // when nothing moved.
            Arrow(menuBar, current, key);
            return TRUE;
        }
        return FALSE;
    }
}

} // namespace lumide::menueditor
