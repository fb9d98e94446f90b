// The menu bar's pointer, keys and hot keys, its drop-down and its script
// methods.
//
// A left press on a top item selects it; an item with a drop-down opens it
// below itself and stays selected while it is open, a leaf is selected for
// the press only and reports onmenuclick on the release. While a drop-down
// is open, moving onto another top item opens that item's drop-down in its
// place, the pointer messages reach the drop-down first, and the keys go
// to it before the bar:
//
//   Left, Right    the drop-down's own (a child to close or open), else
//                  the top item before or after opens in its place
//   Up, Down       step through the drop-down; without one open, open the
//                  hot item's
//   Enter          choose in the drop-down; without one, open the first
//                  top item
//
// A click reported by the drop-down, a press elsewhere in the frame, the
// application going to the background, a system command and the bar
// losing the focus close the drop-down and clear the selection.
#include "lumwidgets/Menu/Cy_Menu.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuDragEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"
#include "lumwidgets/Menu/Cy_MenuStyle.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ActivateEventInfo.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"

#include <cstring>
#include <utility>

using cy_widget_events::CanFire;
using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;
using cy_widget_events::VirtualKeyOf;

namespace {

enum : int { kKeyEnter = 13, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };
enum : uint32_t { kEventMenuStart = 4, kEventMenuEnd = 5, kEventFocus = 0x8005, kEventStateChange = 0x800A };
constexpr int kPopupCanvasFlags = 0x2004;
// ShowSubMenu acts on these two values; any other leaves the drop-down where it was placed against
// the item.
constexpr int kPopupTypeNone = 0, kPopupTypeCenter = 2;

// The row under the message's pointer, its cell in cell; -1 without one.
int RowAt(Cy_Menu& menu, Cy_WinMsgEventInfo* info, Cy_Rect& cell)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    return mouse ? menu.Pos2Index(Cy_Point(mouse->x, mouse->y), cell) : -1;
}

// The nearest top item from start on, stepping by step (-1 or 1) and
// wrapping at either end; -1 when there is none or start lies past the
// last row.
int FindTopItem(const Cy_Menu& menu, int start, int step)
{
    // With levels 0,1,1,0,1 a start of 2 stepping by 1 gives row 3, and stepping by -1 gives row
    // 0. A start below 0 counts as the last row, but one past the end gives -1, so callers moving
    // right pass 0 themselves. The try count ends the search when no row has level 0.
    const int count = menu.GetDataCount();
    if (count <= 0 || start >= count)
        return -1;
    int at = start;
    for (int tries = 0; tries < count; ++tries, at += step) {
        if (at < 0)
            at = count - 1;
        else if (at >= count)
            at = 0;
        if (menu.GetLevel(at) == 0)
            return at;
    }
    return -1;
}

}  // namespace

// --- firing ---------------------------------------------------------------------------------------

int Cy_Menu::FireMouse(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_WinMsgEventInfo* info, int row)
{
    return Cy_MenuMouseEventInfo::Fire(*this, event, RecordOf(info), row);
}

int Cy_Menu::FireMenuClick(int row, Cy_WinMsgEventInfo* info)
{
    // A row of -1, as a pointer off the items gives, reports nothing.
    if (row < 0 || !CanFire(*this, onmenuclick))
        return 0;
    // The handlers may replace or drop the bar's event object while it fires, so a counted
    // reference holds it until FireEvent returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(onmenuclick);
    const Cy_ObjectPtrT<Cy_MenuClickEventInfo> click(new Cy_MenuClickEventInfo(RecordOf(info)));
    if (!click)
        return 0;
    // The texts are stored before firing, so the handlers see the item as it was chosen even if
    // they change the dataset.
    click->SetItem(GetInnerString(row, cy_menu_items::kId), GetInnerString(row, cy_menu_items::kUserdata));
    return hold->FireEvent(this, click.Get(), 0);
}

void Cy_Menu::OnMenuClick(const Cy_XString& id)
{
    // Only the first row with this id counts. The search ends there even if that row is disabled,
    // so a later row with the same id is not tried.
    const int count = GetDataCount();
    for (int row = 0; row < count; ++row) {
        if (GetInnerString(row, cy_menu_items::kId) != id)
            continue;
        // The same rule as on a button release: while the selected item has a drop-down of its
        // own, the bar reports no click.
        if (IsItemEnabled(row) && !(selectedRow >= 0 && HasSubItem(selectedRow)))
            (void)FireMenuClick(row, nullptr);
        return;
    }
}

// --- the drop-down --------------------------------------------------------------------------------

int Cy_Menu::IsPopupShown() const
{
    // m_popup outlives a closing, so a non-null pointer alone does not mean that the drop-down is
    // on screen.
    return m_popup && m_popup->IsPopup() ? 1 : 0;
}

// Makes the drop-down on first use and returns 1 at once when there is one. Every failure returns
// before m_popup is set, so the next opening starts afresh.
int Cy_Menu::MakePopup()
{
    if (m_popup)
        return 1;
    Cy_ObjectPtrT<Cy_PopupMenu> made(
        static_cast<Cy_PopupMenu*>(Cy_PopupMenu::GetClassObject()->CreateInstanceObject()));
    Cy_Canvas* container = canvas ? canvas->ContainerCanvas() : nullptr;
    if (!made || !container)
        return 0;
    made->SetName(Cy_XString("popupmenu"));
    made->SetStyleUseType(2);
    (void)made->OnCreate(this, nullptr, nullptr, 0);
    made->SetBaseFormObject(GetBaseForm());
    if (made->CreateCanvas(made.Get(), container, this, Cy_Rect(0, 0, 17, 17), 0, kPopupCanvasFlags) != 0)
        return 0;
    (void)AddControl(made.Get());
    if (!IsInit())
        (void)made->RunOnCreated();
    // The drop-down looks as the bar's popup* values say.
    for (Cy_StyleProperty* holder :
         {&made->color, &made->font, &made->border, &made->bordertype, &made->background, &made->gradation,
          &made->padding, &made->itemheight, &made->itempadding, &made->itemborder, &made->itembordertype,
          &made->itembackground, &made->itemgradation, &made->expandimage, &made->checkboximage})
        (void)holder->InitRefComponent(this);
    // DestroyPopup takes the bar off these same three events by name, so a hook added here needs
    // its name added there.
    const std::pair<const char*, CY_EVENT_HANDLER> hooks[] = {
        {"onmenuclick", CyEventHandler(&Cy_Menu::OnPopupMenuClick)},
        {"onlbuttondown", CyEventHandler(&Cy_Menu::OnPopupLButtonDown)},
        {"onlbuttonup", CyEventHandler(&Cy_Menu::OnPopupLButtonUp)},
    };
    for (const auto& [name, handler] : hooks)
        if (Cy_EventObject* event = made->GetEventObject(Cy_XString(name)))
            (void)event->SetHandler(this, handler);
    m_popup = made;
    return 1;
}

// Fills the one drop-down with the rows from firstChildRow on, measures it, places it in screen
// coordinates and shows it. The result is nonzero when it was shown; without a dataset or a
// drop-down it is 0.
int Cy_Menu::ShowSubMenu(int firstChildRow, const Cy_Rect& itemRect)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    if (!m_dataset || !MakePopup())
        return 0;
    const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
    // Opened by key, the drop-down starts with its first row current, so the next arrow has a
    // place to step from. After a press on the bar, keyboard is 0 and currentRow is left alone.
    if (keyboard)
        popup->currentRow = firstChildRow;
    popup->SetMenuInfo(m_dataset.Get(), firstChildRow, m_columnIndex);

    // Below the item; flipped to the other side where it leaves the
    // monitor holding its bottom left corner.
    Cy_Rect bar;
    GetClientRect(bar, CY_COORD_SCREEN);
    Cy_Size size;
    // The size depends on the rows, so measuring has to follow SetMenuInfo.
    popup->MeasureMenu(size, MeasuringPainter());
    const int w = size.cx, h = size.cy;
    // Only the cell's left edge enters. With the bar's left at 100 and bottom at 50, a cell
    // starting at 40 and a size of 120 by 200, the rectangle is 140,50 to 260,250.
    Cy_Rect rect(bar.left + itemRect.left, bar.bottom, bar.left + itemRect.left + w, bar.bottom + h);
    const Cy_Rect screen = Cy_PopupMenu::MonitorAt(rect.left, rect.bottom);
    if (rect.left < screen.left)
        rect.Offset(w, 0);
    // The shift is the whole width, not just the part that sticks out: 1900 to 2020 on a monitor
    // ending at 1920 becomes 1780 to 1900, so the right edge lands where the left edge was.
    if (rect.right > screen.right)
        rect.Offset(-w, 0);
    if (rect.top < screen.top)
        rect.Offset(0, h);
    // Above means ending at the bar's top: with the top at 960 and a height of 200 the drop-down
    // covers 760 to 960.
    if (rect.bottom > screen.bottom)
        rect = Cy_Rect(rect.left, bar.top - h, rect.right, bar.top);

    Cy_Variant keepType;
    // This comes after the placing because both handled types replace the rectangle outright: one
    // with an empty one, the other with one in the middle of the monitor found above. A width of
    // 120 on a monitor from 0 to 1920 gives 900 to 1020.
    if (auto* type = cy_menu_style::ValueIn<Cy_Enum>(*this, popuptype, "popuptype", kPseudoNormal, keepType)) {
        if (type->GetCurValue() == kPopupTypeNone) {
            rect = Cy_Rect(0, 0, 0, 0);
        } else if (type->GetCurValue() == kPopupTypeCenter) {
            const int left = screen.left + screen.Width() / 2 - w / 2;
            const int top = screen.top + screen.Height() / 2 - h / 2;
            rect = Cy_Rect(left, top, left + w, top + h);
        }
    }
    return popup->ShowPopup(rect);
}

// An item's children follow it directly in the rows, hence row + 1. The callers set selectedRow
// themselves, whatever this returns.
int Cy_Menu::OpenItem(int row, const Cy_Rect& cell)
{
    // A disabled item is how an application withholds its commands: it
    // is selected but shows none.
    return IsItemEnabled(row) ? ShowSubMenu(row + 1, cell) : 0;
}

// Hides the drop-down but keeps the object for the next opening; DestroyPopup is what gives it up.
// Having nothing to close counts as success.
int Cy_Menu::ClosePopupMenu()
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    // The capture is released only if the bar's own canvas holds it, so another component's
    // capture is left alone.
    if (window && window->GetCapture() == canvas.Get())
        (void)canvas->ReleaseCapture();
    if (!m_popup)
        return 1;
    const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
    return popup->ClosePopup();
}

void Cy_Menu::DropSelection()
{
    if (IsPopupShown())
        (void)ClosePopupMenu();
    hotRow = selectedRow = -1;
    Redraw(1);
    // With pressed cleared, a button release that still arrives reports no click, since
    // OnLButtonUp asks for it.
    pressed = 0;
}

// --- the pointer ------------------------------------------------------------------------------------

int Cy_Menu::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // Scripts run from here on and may drop the last reference to the bar; this one keeps the
    // members valid until the method returns. The other handlers hold the bar for the same reason.
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    Cy_Rect cell;
    const int row = RowAt(*this, info, cell);
    pressed = 1;
    // Tells ShowSubMenu that the pointer opens the drop-down, so no row in it is made current.
    keyboard = 0;
    const int result = FireMouse(onlbuttondown, info, row);
    Notify(kEventMenuStart, 0);
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // The script event and the notification have gone out by now; a press aimed at another canvas,
    // or a record marked in this way, changes no selection.
    if (target != canvas.Get() || (record && record->reserved == 1))
        return result;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    // When the bar cannot take the focus and the capture, the press ends here with the selection
    // as it was.
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && !SetFocusCapture(0, 1))
        return result;
    if (row != selectedRow) {
        selectedRow = row;
        Redraw(1);
    }
    // A press on the bar beside its items closes the drop-down; selectedRow is already -1 by the
    // lines above.
    if (row < 0) {
        (void)ClosePopupMenu();
        return result;
    }
    if (HasSubItem(row)) {
        (void)OpenItem(row, cell);
    } else {
        // A leaf gives up the selection at once. Were it kept, TrackHotItem would take the bar for
        // open and bring up the drop-down of the next item the pointer crosses.
        selectedRow = -1;
        Redraw(1);
    }
    return 1;
}

int Cy_Menu::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    Cy_Rect cell;
    const int row = RowAt(*this, info, cell);
    const int result = FireMouse(onlbuttonup, info, row);
    if (target != canvas.Get())
        return result;
    // A selected item with children means that the press opened a drop-down, so this release
    // belongs to the opening and is no choice.
    const bool openItem = selectedRow >= 0 && HasSubItem(selectedRow);
    // The row under the release is the one reported, and pressed ties it to a press that the bar
    // saw first.
    if (row >= 0 && IsItemEnabled(row) && CanFire(*this, onmenuclick) && !openItem && pressed) {
        // Cleared before firing, so a handler that leads to another release does not report the
        // click twice.
        pressed = 0;
        (void)FireMenuClick(row, info);
    }
    Notify(kEventMenuEnd, 0);
    return result;
}

int Cy_Menu::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Cy_Rect cell;
    return info ? FireMouse(onrbuttondown, info, RowAt(*this, info, cell)) : 0;
}

int Cy_Menu::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Cy_Rect cell;
    return info ? FireMouse(onrbuttonup, info, RowAt(*this, info, cell)) : 0;
}

int Cy_Menu::OnMouseDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireMouse(onmousedown, info, -1) : 0;
}

int Cy_Menu::OnMouseUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireMouse(onmouseup, info, -1) : 0;
}

int Cy_Menu::OnMouseEnter(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    const int result = FireMouse(onmouseenter, info, -1);
    // TrackHotItem compares the old status with the new one to notice the pointer leaving, so both
    // have to be set before it is called.
    mouseStatusPrev = mouseStatus;
    mouseStatus = kMouseOver;
    (void)TrackHotItem(info);
    return result;
}

int Cy_Menu::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    const int result = FireMouse(onmousemove, info, -1);
    // A move over another canvas still fires the event but leaves the pointer status and the hot
    // item alone.
    if (target == canvas.Get()) {
        mouseStatusPrev = mouseStatus;
        mouseStatus = kMouseOver;
        (void)TrackHotItem(info);
    }
    return result;
}

int Cy_Menu::OnMouseLeave(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    const int result = FireMouse(onmouseleave, info, -1);
    mouseStatusPrev = mouseStatus;
    mouseStatus = kMouseOut;
    (void)TrackHotItem(info);
    return result;
}

int Cy_Menu::TrackHotItem(Cy_WinMsgEventInfo* info)
{
    if (mouseStatus != kMouseOver) {
        // Only the step from over to out clears the hot item, so a second leave message causes no
        // redraw. selectedRow stays, which keeps an open item marked while the pointer is in its
        // drop-down.
        if (mouseStatusPrev == kMouseOver && mouseStatus == kMouseOut) {
            hotRow = -1;
            Redraw(1);
        }
        return 0;
    }
    Cy_Rect cell;
    const int row = RowAt(*this, info, cell);
    // A disabled item never becomes hot; moving onto one changes nothing.
    if (row == hotRow || !IsItemEnabled(row))
        return 0;
    hotRow = row;
    Redraw(1);
    Notify(kEventFocus, row >= 0 ? GetAccessibleChildIndex(row) : 0);
    // A selected row is what marks the bar as open; without one, moving only changes the hot item.
    if (m_popup && row >= 0 && selectedRow >= 0) {
        if (IsPopupShown())
            (void)ClosePopupMenu();
        // A leaf is selected here too, although it has nothing to show. If the pointer goes from
        // an open item to a leaf and on to an item with children, the bar still counts as open and
        // that drop-down appears.
        selectedRow = row;
        if (HasSubItem(row))
            (void)ShowSubMenu(row + 1, cell);
    }
    return 0;
}

int Cy_Menu::OnMouseWheel(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // The base handling runs in either case; an open drop-down only turns the answer into 1.
    const int result = Cy_ContainerComponent::OnMouseWheel(target, info);
    // The wheel is the open drop-down's.
    return IsPopupShown() ? 1 : result;
}

// Offers a pointer message to the open drop-down first, rewritten as if sent to it, and falls back
// to the bar's own handling when the drop-down leaves it unhandled.
int32_t Cy_Menu::ProcessMessageMap(void* message, int& handled)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    // The size is checked along with the code because the record is cast to the larger mouse
    // record below.
    const bool pointer = record && record->code >= 0x400 && record->code <= 0x4FF &&
                         record->size >= sizeof(CY_WINMSG_MOUSE_ARG);
    if (pointer && IsPopupShown() && m_popup->GetComponentCanvas()) {
        const Cy_ObjectPtrT<Cy_Menu> keep(this);
        const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
        auto* mouse = static_cast<CY_WINMSG_MOUSE_ARG*>(record);
        // Window to screen by the bar's window, screen to window by the
        // drop-down's.
        Cy_Rect barScreen, barWindow, popupScreen, popupWindow;
        GetClientRect(barScreen, CY_COORD_SCREEN);
        GetClientRect(barWindow, CY_COORD_ROOTWINDOW);
        popup->GetClientRect(popupScreen, CY_COORD_SCREEN);
        popup->GetClientRect(popupWindow, CY_COORD_ROOTWINDOW);
        // The same record serves both menus, so the fields about to be changed are saved first.
        const int x = mouse->x, y = mouse->y;
        Cy_Canvas* const target = record->target;
        Cy_Canvas* const bubble = record->bubbleCanvas;
        // With the bar at 300 on the screen and 10 in its window, and the drop-down at 340 on the
        // screen and 0 in its own, an x of 60 is 350 on the screen and becomes 10.
        mouse->x = x + barScreen.left - barWindow.left + popupWindow.left - popupScreen.left;
        mouse->y = y + barScreen.top - barWindow.top + popupWindow.top - popupScreen.top;
        record->target = popup->GetComponentCanvas();
        record->bubbleCanvas = nullptr;
        int popupHandled = 0;
        (void)popup->ProcessMessageMap(message, popupHandled);
        // Put back whether or not the drop-down took the message; the bar's handling below and the
        // caller read the same record and would otherwise find the drop-down's coordinates and
        // canvas.
        mouse->x = x, mouse->y = y;
        record->target = target;
        record->bubbleCanvas = bubble;
        if (popupHandled) {
            handled = popupHandled;
            return popupHandled;
        }
    }
    return Cy_ContainerComponent::ProcessMessageMap(message, handled);
}

// --- keys -----------------------------------------------------------------------------------------------

int Cy_Menu::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    // The base handling sees every key first, but its result is returned only for keys the bar
    // does not use.
    const int result = Cy_ContainerComponent::OnKeyDown(target, info);
    // Set before the switch, because the key may open a drop-down and ShowSubMenu then makes its
    // first row current.
    keyboard = 1;
    switch (VirtualKeyOf(RecordOf(info))) {
    case kKeyEnter: return OnEnterKey(target, info);
    case kKeyLeft: return OnArrowLeft(target, info);
    case kKeyRight: return OnArrowRight(target, info);
    case kKeyUp:
    case kKeyDown: return OnArrowUpDown(target, info);
    default: return result;
    }
}

int Cy_Menu::OnKeyUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return Cy_ContainerComponent::OnKeyUp(target, info);
}

// The last step of Left and Right once a drop-down has been made: selects row and opens it if it
// has children. Its callers have just closed the old drop-down, which may have released the
// capture, so the focus and capture are taken again at the end.
int Cy_Menu::MoveOpenItem(int row)
{
    // No top item to move to; the key still counts as used.
    if (row < 0)
        return 1;
    selectedRow = row;
    hotRow = -1;
    Redraw(1);
    if (HasSubItem(row)) {
        Cy_Rect cell;
        (void)GetItemRect(row, cell);
        (void)OpenItem(row, cell);
    } else {
        // A leaf shows no drop-down, so it becomes the hot item. It is selected as well, and the
        // next Left or Right goes on from it.
        if (m_popup)
            m_popup->currentRow = row;
        hotRow = row;
    }
    Redraw(1);
    (void)SetFocusCapture(0, 1);
    return 1;
}

int Cy_Menu::OnArrowLeft(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // As long as no drop-down has been made, only the hot item moves. From the first row the start
    // is -1, which FindTopItem turns into the last row.
    if (!m_popup) {
        const int row = FindTopItem(*this, hotRow < 0 ? GetDataCount() - 1 : hotRow - 1, -1);
        if (row >= 0) {
            hotRow = row;
            Redraw(1);
        }
        return 1;
    }
    const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
    // The drop-down may use the key itself; only a key it turns down moves the bar.
    if (IsPopupShown() && popup->OnKeyDown(target, info))
        return 1;
    (void)ClosePopupMenu();
    // From the row before the open item (the drop-down, when it shows
    // that item's rows, starts right after it).
    return MoveOpenItem(FindTopItem(*this, selectedRow - 1, -1));
}

int Cy_Menu::OnArrowRight(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!m_popup) {
        // FindTopItem finds nothing from a start past the end, so the wrap is done here: with 5
        // rows, a hot row of 4 starts again at 0, and so does -1.
        const int row = FindTopItem(*this, hotRow + 1 >= GetDataCount() ? 0 : hotRow + 1, 1);
        if (row >= 0) {
            hotRow = row;
            Redraw(1);
        }
        return 1;
    }
    const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
    if (IsPopupShown() && popup->OnKeyDown(target, info))
        return 1;
    (void)ClosePopupMenu();
    // The search steps over the open item's own children because they are not at level 0: from row
    // 0 with children 1 and 2 it starts at 1 and ends at 3.
    return MoveOpenItem(FindTopItem(*this, selectedRow + 1 >= GetDataCount() ? 0 : selectedRow + 1, 1));
}

int Cy_Menu::OnArrowUpDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // With an item selected the key is the drop-down's, and it counts as used even if no drop-down
    // exists.
    if (selectedRow >= 0) {
        if (m_popup) {
            const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
            (void)popup->OnKeyDown(target, info);
        }
        return 1;
    }
    if (hotRow >= 0 && HasSubItem(hotRow)) {
        Cy_Rect cell;
        (void)GetItemRect(hotRow, cell);
        // hotRow may change while the drop-down opens, so the row is kept for the selection below.
        const int row = hotRow;
        (void)OpenItem(row, cell);
        selectedRow = row;
        hotRow = -1;
        Redraw(1);
    }
    return 1;
}

int Cy_Menu::OnEnterKey(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // With an item selected, Enter goes to the drop-down. An answer of 1 clears the bar's
    // selection; any other leaves it, and the key counts as used either way.
    if (selectedRow >= 0) {
        if (!m_popup)
            return 0;
        const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
        if (popup->OnKeyDown(target, info) == 1) {
            selectedRow = hotRow = -1;
            Redraw(1);
        }
        return 1;
    }
    // Enter opens the first top item, whichever is hot.
    const int first = NextTopItem(-1);
    Cy_Rect cell;
    if (first < 0 || GetItemRect(first, cell) != 0)
        return 0;
    if (!SetFocusCapture(0, 1))
        return 1;
    selectedRow = first;
    Redraw(1);
    if (HasSubItem(first) && OpenItem(first, cell)) {
        hotRow = -1;
        // ShowSubMenu made the first child current because keyboard is set. This replaces it
        // before the same Enter is passed on below, so the drop-down does not meet the key with
        // that child current.
        m_popup->currentRow = -2;
        Redraw(1);
    } else {
        // A leaf, a disabled item or a failed opening leaves nothing selected, and the key is then
        // reported as unused unless a drop-down is showing.
        selectedRow = -1;
    }
    if (!IsPopupShown())
        return 0;
    const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
    (void)popup->OnKeyDown(target, info);
    return 1;
}

// --- focus ------------------------------------------------------------------------------------------------

void Cy_Menu::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    // Gives the arrow keys a starting point, but keeps an item that is already hot, for example
    // under the pointer.
    if (hotRow < 0) {
        hotRow = NextTopItem(-1);
        Redraw(1);
    }
    Cy_ContainerComponent::OnSetFocus(target, info);
    Notify(kEventStateChange, 0);
}

void Cy_Menu::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    // The next opening makes a new drop-down.
    if (IsPopupShown()) {
        (void)ClosePopupMenu();
        // Only a drop-down that was showing is destroyed; one that was already closed is kept for
        // reuse.
        DestroyPopup();
    }
    hotRow = selectedRow = -1;
    Redraw(1);
    Cy_ContainerComponent::OnKillFocus(target, info);
    Notify(kEventStateChange, 0);
}

int32_t Cy_Menu::onchange_focus(void*)
{
    // Losing the focus does not always lead back to the normal look: a bar disabled in the
    // meantime goes to the disabled one. Any other focus status changes nothing.
    if (focusStatus == CY_STATUS_FOCUSED)
        (void)ApplyPseudoClass(kPseudoFocused);
    else if (focusStatus == CY_STATUS_UNFOCUSED)
        (void)ApplyPseudoClass(IsEnabled() ? 0 : kPseudoDisabled);
    return 0;
}

// --- hot keys ---------------------------------------------------------------------------------------------

void Cy_Menu::RegisterHotKey()
{
    // The items' keys need all three: automatic hot keys switched on, a dataset, and a column
    // bound for the key texts. The base registration below runs regardless.
    if (AutoHotKeyOn() && m_dataset && m_columnIndex[cy_menu_items::kHotkey] >= 0) {
        if (!hotKey)
            hotKey = new Cy_HotKey(this);
        const int count = GetDataCount();
        for (int row = 0; hotKey && row < count; ++row) {
            const Cy_XString text = GetInnerString(row, cy_menu_items::kHotkey);
            const int code = text.IsEmpty() ? -1 : Cy_HotKey::ConvToKeyCode(text);
            // Two items with the same key add it once; OnHotKeyDown then picks the first of them
            // by row order.
            if (code != -1 && hotKey->Find(code) == -1)
                (void)hotKey->Add(code);
        }
    }
    // Called last, when hotKey already holds the items' keys; UnRegisterHotKey goes the opposite
    // way and clears them after the base call.
    Cy_ContainerComponent::RegisterHotKey();
}

// The form lets go of the bar's keys too, so that it keeps no
// registration of a bar whose keys are gone.
void Cy_Menu::UnRegisterHotKey()
{
    Cy_ContainerComponent::UnRegisterHotKey();
    if (hotKey)
        hotKey->Clear();
}

int Cy_Menu::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // The record has to be large enough for the key record it is cast to below.
    if (!record || record->size < sizeof(CY_WINMSG_KEY_ARG))
        return info ? 1 : 0;
    // This local is a key code and hides the member of the same name, which tells whether a button
    // press is under way.
    const int pressed = Cy_HotKey::ConvToKeyCode(*static_cast<const CY_WINMSG_KEY_ARG*>(record));
    if (CanFire(*this, onmenuclick) && m_dataset) {
        const int count = GetDataCount();
        // The texts are read and converted again on each key, so the row found follows the dataset
        // as it is now. The first match ends the search, disabled or not.
        for (int row = 0; row < count; ++row) {
            const Cy_XString text = GetInnerString(row, cy_menu_items::kHotkey);
            if (text.IsEmpty() || Cy_HotKey::ConvToKeyCode(text) != pressed)
                continue;
            // A disabled command is how an application withholds it: its
            // key does nothing, as its click does nothing.
            if (IsItemEnabled(row))
                (void)FireMenuClick(row, info);
            return 1;
        }
    }
    // A key that belongs to no item moves the focus to the bar. This is also reached when
    // onmenuclick has nobody to fire to, as the items are not searched then.
    if (pressed != -1)
        (void)SetFocus();
    return 1;
}

// --- listening to the drop-down and the frames ------------------------------------------------------------

namespace {

// A frame's or form's event the bar listens to, made when missing; null
// for one the frame does not publish. onactivateapp is no form event: it
// lives in the frame.
Cy_EventObject* FrameEvent(Cy_FormBase& form, const char* name)
{
    // The button event is a member of every component, so it is requested by member; names not
    // handled here are looked up among the form's own events.
    if (std::strcmp(name, "onlbuttondown") == 0)
        return form.RequestEventObject(&Cy_Component::onlbuttondown, name);
    if (std::strcmp(name, "onactivateapp") == 0)
        return form.IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase&>(form).GetActivateAppEvent(1)
                                                             : nullptr;
    return form.GetFormEvent(name, 1);
}

}  // namespace

// Sets or removes the bar's handlers on one frame, and on its main form's button event if asked.
// Removal has to pass the same withMainForm as the hooking did, or the form keeps a handler to the
// bar. A null frame is accepted, so callers can pass a reference that was never set.
void Cy_Menu::HookFrame(Cy_FrameBase* frame, bool withMainForm, bool on)
{
    if (!frame)
        return;
    const std::pair<const char*, CY_EVENT_HANDLER> hooks[] = {
        {"onlbuttondown", CyEventHandler(&Cy_Menu::OnFrameLButtonDown)},
        {"onactivateapp", CyEventHandler(&Cy_Menu::OnFrameActivateApp)},
        {"onsyscommand", CyEventHandler(&Cy_Menu::OnFrameSysCommand)},
    };
    for (const auto& [name, handler] : hooks) {
        Cy_EventObject* event = FrameEvent(*frame, name);
        if (event && on)
            (void)event->SetHandler(this, handler);
        else if (event)
            (void)event->RemoveHandler(this, handler);
    }
    Cy_FormBase* form = withMainForm ? frame->GetMainForm() : nullptr;
    if (Cy_EventObject* event = form ? FrameEvent(*form, "onlbuttondown") : nullptr) {
        if (on)
            (void)event->SetHandler(this, CyEventHandler(&Cy_Menu::OnFrameLButtonDown));
        else
            (void)event->RemoveHandler(this, CyEventHandler(&Cy_Menu::OnFrameLButtonDown));
    }
}

int32_t Cy_Menu::OnCreateSubCanvas(Cy_Object* created, Cy_Object* parent)
{
    const int32_t result = Cy_ContainerComponent::OnCreateSubCanvas(created, parent);
    Cy_Object* form = GetParentForm();
    if (form && form->IsInstanceOf(Cy_FormBase::_TypeCode())) {
        Cy_FrameBase* frame = static_cast<Cy_FormBase*>(form)->GetOwnerFrame(1);
        // The comparison keeps a second canvas creation from hooking the same frame again. On a
        // change the old frame is let go before the reference to it is overwritten.
        if (frame && frame->IsInstanceOf(Cy_FrameBase::_TypeCode()) && frame != m_ownerFrame.Get()) {
            HookFrame(m_ownerFrame.Get(), true, false);
            m_ownerFrame = frame;
            HookFrame(frame, true, true);
        }
    }
    const Cy_FrameState* frames = Cy_FrameStateOf(GetPlatformGlobal());
    Cy_FrameBase* mainFrame = frames ? frames->GetMainFrame() : nullptr;
    // The application's main frame is followed besides the owner frame, but without its main form.
    if (mainFrame && mainFrame != m_mainFrame.Get()) {
        HookFrame(m_mainFrame.Get(), false, false);
        m_mainFrame = mainFrame;
        HookFrame(mainFrame, false, true);
    }
    return result;
}

int32_t Cy_Menu::OnDestroyCanvas(Cy_Object* destroyed)
{
    // Only the click hook is removed here; the other two and the drop-down itself are left to
    // DestroyPopup.
    if (m_popup)
        if (Cy_EventObject* event = m_popup->GetEventObject(Cy_XString("onmenuclick")))
            (void)event->RemoveHandler(this, CyEventHandler(&Cy_Menu::OnPopupMenuClick));
    (void)Cy_ContainerComponent::OnDestroyCanvas(destroyed);
    return 0;
}

void Cy_Menu::DestroyPopup()
{
    if (m_popup) {
        // m_popup is released halfway through, so this reference keeps the drop-down alive for the
        // remaining steps.
        const Cy_ObjectPtrT<Cy_PopupMenu> popup(m_popup);
        (void)ClosePopupMenu();
        for (const char* name : {"onmenuclick", "onlbuttondown", "onlbuttonup"})
            if (Cy_EventObject* event = popup->GetEventObject(Cy_XString(name)))
                event->RemoveHandler(this);
        // The drop-down and its children refer to the bar for their
        // styles: not any more.
        for (Cy_StyleProperty* holder :
             {&popup->color, &popup->font, &popup->border, &popup->bordertype, &popup->background,
              &popup->gradation, &popup->padding, &popup->itemheight, &popup->itempadding, &popup->itemborder,
              &popup->itembordertype, &popup->itembackground, &popup->itemgradation, &popup->expandimage,
              &popup->checkboximage})
            (void)holder->InitRefComponent(nullptr);
        (void)DelControl(popup.Get());
        // Emptied before Destroy, so that anything calling back into the bar meanwhile finds no
        // drop-down, and the next opening makes a new one.
        m_popup.Release();
        popup->Destroy();
        popup->SetParentObject(nullptr);
    }
}

void Cy_Menu::ReleaseListeners()
{
    // The drop-down goes first, while the bar is still whole. Each frame is unhooked before its
    // reference is released, because HookFrame needs the frame to find the events.
    DestroyPopup();
    HookFrame(m_ownerFrame.Get(), true, false);
    m_ownerFrame.Release();
    HookFrame(m_mainFrame.Get(), false, false);
    m_mainFrame.Release();
}

int32_t Cy_Menu::OnDestroySubCanvas(Cy_Object* destroyed)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    // Runs before the base class takes the sub canvas down, so no frame or drop-down event reaches
    // the bar during that.
    ReleaseListeners();
    (void)Cy_ContainerComponent::OnDestroySubCanvas(destroyed);
    return 0;
}

int32_t Cy_Menu::OnPopupMenuClick(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    if (CanFire(*this, onmenuclick)) {
        // Fires the drop-down's own info again instead of building one, so the scripts of the bar
        // get the id and userdata of the item chosen there.
        const Cy_ObjectPtrT<Cy_EventObject> hold(onmenuclick);
        (void)hold->FireEvent(this, info, 0);
    }
    Notify(kEventMenuEnd, 0);
    // Cleared only after firing, so handlers still find the top item the choice came from in
    // selectedRow.
    selectedRow = -1;
    Redraw(1);
    return 0;
}

int32_t Cy_Menu::OnPopupLButtonDown(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    if (CanFire(*this, onlbuttondown)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onlbuttondown);
        (void)hold->FireEvent(this, info, 0);
    }
    // A press inside the drop-down is announced as if it were on the bar. The matching end comes
    // from OnPopupMenuClick, not from the release handler below.
    Notify(kEventMenuStart, 0);
    return 0;
}

int32_t Cy_Menu::OnPopupLButtonUp(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    if (CanFire(*this, onlbuttonup)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onlbuttonup);
        (void)hold->FireEvent(this, info, 0);
    }
    return 0;
}

int32_t Cy_Menu::OnFrameLButtonDown(const Cy_Object*, Cy_Object*)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    DropSelection();
    return 0;
}

int32_t Cy_Menu::OnFrameActivateApp(const Cy_Object*, Cy_Object* info)
{
    // Becoming the active application closes nothing. The main frame fires
    // the flag in an activate event information; a native message carries
    // it in its first parameter.
    if (const auto* activate = dynamic_cast<const Cy_ActivateEventInfo*>(info); activate && activate->GetState() != 0)
        return 0;
    // An info of neither kind, or one without a record, is treated as the application going to the
    // background.
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(dynamic_cast<Cy_WinMsgEventInfo*>(info));
    if (record && record->wParam != 0)
        return 0;
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    DropSelection();
    return 0;
}

int32_t Cy_Menu::OnFrameSysCommand(const Cy_Object*, Cy_Object*)
{
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    DropSelection();
    // The system command goes ahead.
    return 1;
}

// --- script methods ---------------------------------------------------------------------------------------

int32_t Cy_Menu::method_trackPopup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 3 || !args)
        return -1;
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    // The index counts top items, not rows. With levels 0,1,1,0,1 an index of 1 walks to row 3,
    // and the drop-down starts at row 4.
    const int index = args[0].Deref().ToInt32();
    const int x = args[1].Deref().ToInt32(), y = args[2].Deref().ToInt32();
    int row = NextTopItem(-1);
    for (int i = 0; row >= 0 && i < index; ++i)
        row = NextTopItem(row);
    bool shown = false;
    // The index is tested here because a negative one skips the loop and would leave the first top
    // item chosen. One past the last item ends with row at -1. Both give false as the result, not
    // an error.
    if (index >= 0 && row >= 0 && HasSubItem(row))
        shown = ShowSubMenu(row + 1, Cy_Rect(x, y, 0, 0)) != 0;
    result.Set(shown);
    return 0;
}

int32_t Cy_Menu::method_isPopup(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(IsPopupShown() ? true : false);
    return 0;
}

int32_t Cy_Menu::method_cancelPopup(const Cy_Variant*, int, Cy_Variant& result)
{
    // True also when no drop-down was ever made, since ClosePopupMenu counts that as closed.
    result.Set(ClosePopupMenu() != 0);
    return 0;
}

int32_t Cy_Menu::method_nothing(const Cy_Variant*, int, Cy_Variant&)
{
    // Accepts any arguments and leaves result untouched.
    return 0;
}

// --- drag and drop ------------------------------------------------------------------------------
// The component's own drag handling (the menu's text as the drag data, the
// drag manager's state) fires with an info that names the item.

namespace {

// The maker that the five drag handlers below hand to the shared drag code. Passing the menu as
// the source is what lets the info find the row under the point later, when a script asks.
Cy_DragEventInfo* MakeMenuDragInfo(Cy_Component& menu, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return new Cy_MenuDragEventInfo(record, &menu);
}

}  // namespace

int Cy_Menu::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return StartDrag(info, *this, &MakeMenuDragInfo);
}

int Cy_Menu::OnDrop(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return Drop(target, info, &MakeMenuDragInfo);
}

int Cy_Menu::OnDragMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragMove(target, info, &MakeMenuDragInfo);
}

int Cy_Menu::OnDragEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragEnter(target, info, &MakeMenuDragInfo);
}

int Cy_Menu::OnDragLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return DragLeave(target, info, &MakeMenuDragInfo);
}
