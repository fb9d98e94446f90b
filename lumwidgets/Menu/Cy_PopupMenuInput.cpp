// The popup menu's pointer and key input and where a tracked menu opens.
//
// The pointer: moving over an item makes it the hot (and current) row;
// releasing the left button over an enabled item without a sub-menu fires
// onmenuclick with the item's id and userdata; a disabled item takes the
// release and does nothing else. The keys: Up and Down step through the
// enabled and disabled items of this popup's level (separators and empty
// captions included, as the keyboard counts them), Enter chooses the
// current item as a click does; an item with a sub-menu, a disabled item
// and a separator are not chosen. Right opens the current item's sub-menu
// with its first row selected, Left closes an open child; keys go to an
// open child first.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuDragEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"

#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumdata/Cy_Dataset.h"

#include <utility>

using cy_widget_events::CanFire;
using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;
using cy_widget_events::VirtualKeyOf;

namespace {

enum : int { kKeyEnter = 13, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };

// The row under the record's pointer; -1 without a pointer.
int RowAt(Cy_PopupMenu& menu, const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse ? menu.Pos2Index(Cy_Point(mouse->x, mouse->y)) : -1;
}

}  // namespace

Cy_EventObject* Cy_PopupMenu::GetEventObject(const Cy_XString& name)
{
    for (auto [own, slot] : {std::pair{"onmenuclick", &onmenuclick}, std::pair{"onpopup", &onpopup}}) {
        if (name != own)
            continue;
        if (!*slot) {
            *slot = new Cy_EventObject;
            if (*slot)
                (*slot)->SetName(own);
        }
        return slot->Get();
    }
    // The pointer events the menu fires with its own info.
    using Slot = Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*;
    for (auto [own, slot] : {std::pair<const char*, Slot>{"onlbuttonup", &Cy_Component::onlbuttonup},
                             {"onmousemove", &Cy_Component::onmousemove},
                             {"onmouseleave", &Cy_Component::onmouseleave}})
        if (name == own)
            return RequestEventObject(slot, own);
    return Cy_ContainerComponent::GetEventObject(name);
}

// --- firing ---------------------------------------------------------------------------------------

int Cy_PopupMenu::FireMenuClick(int row, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (row < 0 || !IsItemEnabled(row) || !CanFire(*this, onmenuclick))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(onmenuclick);
    const Cy_ObjectPtrT<Cy_MenuClickEventInfo> info(new Cy_MenuClickEventInfo(record));
    if (!info)
        return 0;
    info->SetItem(GetInnerString(row, kId), GetInnerString(row, kUserdata));
    return hold->FireEvent(this, info.Get(), 0);
}

namespace {

int FireMouse(Cy_PopupMenu& menu, const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record,
              int row)
{
    return Cy_MenuMouseEventInfo::Fire(menu, event, record, row);
}

}  // namespace

// --- the pointer ----------------------------------------------------------------------------------

int Cy_PopupMenu::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = FireMouse(*this, onmousemove, record, -1);
    keyboardHighlight = 0;
    const int row = RowAt(*this, record);
    if (row >= 0 && row != hotRow) {
        hotRow = currentRow = row;
        Redraw(1);
        // No timers: the child opens as the pointer rests on its item and
        // goes as it moves to another.
        (void)CloseChild();
        if (HasSubMenu(row))
            (void)ShowChild(row + 1);
    }
    return result;
}

int Cy_PopupMenu::OnMouseLeave(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    const int result = FireMouse(*this, onmouseleave, RecordOf(info), hotRow);
    keyboardHighlight = 0;
    return result;
}

int Cy_PopupMenu::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int row = RowAt(*this, record);
    if (row < 0)
        return 0;
    currentRow = row;
    if (!IsItemEnabled(row))
        return 0;
    const int result = FireMouse(*this, onlbuttonup, record, row);
    if (HasSubMenu(row)) {
        if (!IsChildPopup())
            (void)ShowChild(row + 1);
    } else {
        // Closed first, so that a handler may open the menu again.
        (void)ClosePopup();
        (void)FireMenuClick(row, record);
    }
    return result;
}

// --- keys -----------------------------------------------------------------------------------------

int Cy_PopupMenu::OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    const int result = Cy_ContainerComponent::OnKeyDown(canvas, info);
    keyboardHighlight = 1;
    if (IsChildPopup()) {
        const Cy_ObjectPtrT<Cy_PopupMenu> child(childPopup);
        if (child->OnKeyDown(canvas, info) == 1)
            return 1;
    }
    if (currentRow == -2) {
        currentRow = hotRow = NextItem(-1);
        Redraw(1);
        return 1;
    }
    if (currentRow == -1)
        return 0;
    switch (VirtualKeyOf(RecordOf(info))) {
    case kKeyEnter:
        hotRow = currentRow;
        Redraw(1);
        if (HasSubMenu(currentRow))
            return 0;
        // A separator is never chosen: the pointer cannot hit one either.
        if (IsItemEnabled(currentRow) && !IsSeparator(GetInnerString(currentRow, kCaption))) {
            (void)FireMenuClick(currentRow, RecordOf(info));
            (void)ClosePopup();
            currentRow = hotRow = -1;
            Redraw(1);
        }
        return 1;
    case kKeyUp:
    case kKeyDown: {
        int found = -1;
        if (VirtualKeyOf(RecordOf(info)) == kKeyDown) {
            found = NextItem(currentRow);
        } else {
            for (int row = NextItem(-1); row >= 0 && row < currentRow; row = NextItem(row))
                found = row;
        }
        if (found >= 0)
            currentRow = found;
        hotRow = currentRow;
        Redraw(1);
        return 1;
    }
    case kKeyLeft:
        if (!IsChildPopup())
            return 0;
        (void)CloseChild();
        return 1;
    case kKeyRight:
        if (!HasSubMenu(currentRow))
            return 0;
        if (!IsChildPopup() || childPopup->currentRow == -1) {
            if (ShowChild(currentRow + 1) != 1 || !childPopup)
                return 0;
            childPopup->hotRow = childPopup->currentRow = currentRow + 1;
            childPopup->keyboardHighlight = 1;
            childPopup->Redraw(1);
            return 1;
        }
        hotRow = -1;
        (void)CloseChild();
        return 0;
    default:
        return result;
    }
}

// --- placement ------------------------------------------------------------------------------------

Cy_Rect Cy_PopupMenu::PlaceTracked(int x, int y, int w, int h, int hcode, int vcode, const Cy_Rect& screen,
                                   int itemHeight)
{
    const int left = hcode == 0 ? x - w : hcode == 4 ? x - w / 2 : x;
    const int top = vcode == 0 ? y - h : vcode == 1 ? y - h / 2 : y;
    Cy_Rect rect(left, top, left + w, top + h);
    const bool inside = rect.left >= screen.left && rect.top >= screen.top && rect.right <= screen.right &&
                        rect.bottom <= screen.bottom;
    if (inside)
        return rect;
    if (hcode != 4) {
        if (rect.left < screen.left)
            rect.Offset(w, 0);
        if (rect.right > screen.right)
            rect.Offset(-w, 0);
    }
    if (vcode != 1) {
        if (rect.top < screen.top)
            rect.Offset(0, h);
        if (rect.bottom > screen.bottom) {
            rect.bottom = rect.top + itemHeight;
            rect.top = rect.bottom - h;
        }
    }
    return rect;
}

// --- hot keys -------------------------------------------------------------------------------------

int32_t Cy_PopupMenu::get_autohotkey(Cy_Variant& out)
{
    out.Set(m_autohotkey ? true : false);
    return 0;
}

int32_t Cy_PopupMenu::set_autohotkey(const Cy_Variant& value)
{
    const int32_t on = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (on == m_autohotkey)
        return 0;
    m_autohotkey = on;
    UnRegisterHotKey();
    RegisterHotKey();
    return 0;
}

void Cy_PopupMenu::RegisterHotKey()
{
    if (!m_autohotkey || !m_dataset || m_columnIndex[kHotkey] < 0)
        return;
    if (!hotKey)
        hotKey = new Cy_HotKey(this);
    if (!hotKey)
        return;
    const int count = GetDataCount();
    for (int row = 0; row < count; ++row) {
        const Cy_XString text = GetInnerString(row, kHotkey);
        const int code = text.IsEmpty() ? -1 : Cy_HotKey::ConvToKeyCode(text);
        if (code != -1 && hotKey->Find(code) == -1)
            (void)hotKey->Add(code);
    }
    Cy_ContainerComponent::RegisterHotKey();
}

void Cy_PopupMenu::UnRegisterHotKey()
{
    Cy_ContainerComponent::UnRegisterHotKey();
    if (hotKey)
        hotKey->Clear();
}

int Cy_PopupMenu::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || record->size < sizeof(CY_WINMSG_KEY_ARG))
        return 1;
    const int pressed = Cy_HotKey::ConvToKeyCode(*static_cast<CY_WINMSG_KEY_ARG*>(record));
    const int count = GetDataCount();
    for (int row = 0; row < count; ++row) {
        const Cy_XString text = GetInnerString(row, kHotkey);
        if (text.IsEmpty() || Cy_HotKey::ConvToKeyCode(text) != pressed)
            continue;
        // A disabled command is how an application withholds it: its key
        // does nothing, as its click does nothing.
        if (IsItemEnabled(row) && !HasSubMenu(row)) {
            (void)FireMenuClick(row, record);
            (void)ClosePopup();
        }
        break;
    }
    return 1;
}

// --- drag and drop ------------------------------------------------------------------------------
// The component's own drag handling (the menu's text as the drag data, the
// drag manager's state) fires with an info that names the item.

namespace {

Cy_DragEventInfo* MakeMenuDragInfo(Cy_Component& menu, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return new Cy_MenuDragEventInfo(record, &menu);
}

}  // namespace

int Cy_PopupMenu::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return StartDrag(info, *this, &MakeMenuDragInfo);
}

int Cy_PopupMenu::OnDrop(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return Drop(target, info, &MakeMenuDragInfo);
}

int Cy_PopupMenu::OnDragMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragMove(target, info, &MakeMenuDragInfo);
}

int Cy_PopupMenu::OnDragEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragEnter(target, info, &MakeMenuDragInfo);
}

int Cy_PopupMenu::OnDragLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragLeave(target, info, &MakeMenuDragInfo);
}
