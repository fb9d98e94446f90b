// The items of the menu dataset on the editor's bars and back (see
// MenuEditorBarModel.h).
#include "lumide/controls/menueditor/MenuEditorBarModel.h"

#include "lummfc/controls/CMenu.h"

#include <algorithm>

namespace lumide::menueditor {

namespace {

// The popup menu of an item's children, closed by the add entry; its
// handle goes to the parent menu, which destroys it with itself.
HMENU MenuOf(const std::vector<MenuItem>& items)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (const MenuItem& item : items)
        menu.AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(MenuOf(item.children)),
                        CString::FromUtf8(item.caption));
    menu.AppendMenu(MF_STRING, kClickToAddId, CString::FromUtf8(kClickToAdd));
    return menu.Detach();
}

std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

} // namespace

BOOL LoadBarFromItems(CXTPCommandBar* bar, const std::vector<MenuItem>& items)
{
    if (!bar)
        return FALSE;
    CMenu top;
    top.Attach(MenuOf(items));
    const BOOL loaded = bar->LoadMenu(&top, TRUE);
    ApplyItems(bar, items);
    return loaded;
}

void ApplyItems(CXTPCommandBar* bar, const std::vector<MenuItem>& items)
{
    if (!bar)
        return;
    const int n = std::min(static_cast<int>(items.size()), bar->GetControlCount());
    for (int i = 0; i < n; ++i) {
        auto* control = dynamic_cast<CQDMEControlPopup*>(bar->GetControl(i));
        if (!control)
            break;
        const MenuItem& item = items[i];
        control->SetItemId(CString::FromUtf8(item.id));
        control->SetIcon(CString::FromUtf8(item.icon));
        control->SetEnable(item.enable ? 1 : 0);
        control->SetCheckbox(item.checkbox ? 1 : 0);
        control->SetChecked(item.checkbox ? TRUE : FALSE);
        control->SetHotkey(CString::FromUtf8(item.hotkey));
        control->SetUserdata(CString::FromUtf8(item.userdata));
        control->SetLevel(item.level);
        ApplyItems(control->GetCommandBar(), item.children);
    }
}

std::vector<MenuItem> ItemsOfBar(const CXTPCommandBar* bar, int depth)
{
    std::vector<MenuItem> items;
    if (!bar || depth > kMaxMenuDepth)
        return items;
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        auto* control = dynamic_cast<const CQDMEControlPopup*>(bar->GetControl(i));
        if (!control || control->GetCaption() == CString::FromUtf8(kClickToAdd))
            continue;
        MenuItem item;
        item.id = Utf8(control->GetItemId());
        item.caption = Utf8(control->GetCaption());
        item.icon = Utf8(control->GetIcon());
        item.hotkey = Utf8(control->GetHotkey());
        item.userdata = Utf8(control->GetUserdata());
        item.enable = control->GetEnable() != 0;
        item.checkbox = control->GetCheckbox() != 0;
        item.level = depth;
        item.children = ItemsOfBar(control->GetCommandBar(), depth + 1);
        items.push_back(std::move(item));
    }
    return items;
}

BOOL RemoveEditorItem(CQDMEControlPopup* item)
{
    CXTPCommandBar* bar = item ? item->GetParent() : nullptr;
    if (!bar || !bar->GetCommandBars())
        return FALSE;
    CXTPCommandBars* bars = bar->GetCommandBars();
    if (bars->GetDragControl() == item)
        bars->SetDragControl(nullptr);
    bar->SetPopuped(-1);
    const int index = item->GetIndex();
    bar->GetControls()->Remove(item);
    bar->DelayLayout();
    SelectAfterRemoval(bar, index);
    return TRUE;
}

MenuPath PathOf(const CXTPControl* control)
{
    MenuPath path;
    while (control && control->GetParent()) {
        path.insert(path.begin(), control->GetIndex());
        auto* popupBar = dynamic_cast<const CXTPPopupBar*>(control->GetParent());
        control = popupBar ? popupBar->GetControlPopup() : nullptr;
    }
    return path;
}

} // namespace lumide::menueditor

namespace lumide::menueditor {

CXTPControl* AddAtEntry(CXTPCommandBar* menuBar, MenuDataset& dataset, CXTPControl* entry)
{
    if (dataset.IsReadOnly() || !dynamic_cast<CQDMEControlButton*>(entry) || !menuBar)
        return nullptr;
    const MenuPath path = PathOf(entry);
    dataset.SetItems(ItemsOfBar(menuBar));
    if (!dataset.AddItem(path))
        return nullptr;
    LoadBarFromItems(menuBar, dataset.Items());
    // The bar of the entry, reached again through the new controls.
    CXTPCommandBar* bar = menuBar;
    for (size_t i = 0; i + 1 < path.size() && bar; ++i) {
        CXTPControl* owner = bar->GetControl(path[i]);
        bar = owner ? owner->GetCommandBar() : nullptr;
    }
    if (!bar)
        return nullptr;
    SelectItem(bar, path.back());
    return bar->GetControl(path.back());
}

} // namespace lumide::menueditor
