// Cy_Grid: the key maps while the grid itself holds the focus. A key
// press raises "onkeydown", then moves the current cell, toggles a check
// box, selects everything or, under autoenter "key", opens the editor and
// types the key into it; a typed character opens the editor (Enter) or
// goes on into the editor a key press just opened. Tab is taken before
// the form sees it: it steps between the editable cells and moves the
// focus out of the grid past the last (or, with Shift, the first) one.
//
// The order of checks for a key press on the grid's own canvas:
//   1. "onkeydown" (its answer is the press's answer);
//   2. nothing more while an editor is open: its control has the keys;
//      Escape while a column or row border is dragged abandons the resize;
//   3. the arrow, page, Home and End keys move the current cell (Left and
//      Right close and open a tree node on the tree cell instead, with
//      "treeuseexpandkey");
//   4. Tab: nothing (the pre-translation already took it);
//   5. autoenter "key" without Ctrl or Alt: every key but the modifier,
//      lock, function and moving keys opens the editor;
//   6. otherwise Space toggles (check box, tree check) and Ctrl+A selects
//      all.
//
// The characters of a key press go to the canvas that took the press, so
// the character of the key that opened the editor reaches the grid, which
// hands it to the control's edit part: that is how a typed "7" replaces
// the cell's text. An IME's composition goes to the focused canvas, which
// by then is the control.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include <algorithm>

using cy_widget_events::RecordOf;
using cy_widget_events::VirtualKeyOf;

namespace {

constexpr uint32_t kVkTab = 0x09, kVkLineFeed = 0x0A, kVkEnter = 0x0D, kVkSpace = 0x20, kVkPageUp = 0x21,
                   kVkPageDown = 0x22, kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25, kVkUp = 0x26,
                   kVkRight = 0x27, kVkDown = 0x28, kVkA = 0x41, kVkEscape = 0x1B;
// A tree row's status with this bit has no children to open or close.
constexpr int32_t kTreeLeafBit = 0x02, kTreeClosed = 0, kTreeOpen = 1;

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// The keys that never open the editor under autoenter "key": modifiers,
// locks, Esc, the moving keys, Print, the Windows and menu keys and the
// function keys.
bool KeepsEditorClosed(uint32_t key)
{
    switch (key) {
    case 0x10:  // Shift
    case 0x11:  // Ctrl
    case 0x12:  // Alt
    case 0x13:  // Pause
    case 0x14:  // Caps Lock
    case 0x17:  // Junja
    case 0x1B:  // Esc
    case 0x2A:  // Print
    case 0x5B:  // left Windows key
    case 0x5C:  // right Windows key
    case 0x5D:  // Apps
    case 0x90:  // Num Lock
    case 0x91:  // Scroll Lock
        return true;
    default: break;
    }
    return (key >= kVkPageUp && key <= kVkDown) || (key >= 0x70 && key <= 0x87) || (key >= 0xA0 && key <= 0xA5);
}

CY_WINMSG_KEY_ARG* KeyOf(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(CY_WINMSG_KEY_ARG) ? static_cast<CY_WINMSG_KEY_ARG*>(record) : nullptr;
}

CY_WINMSG_CHARCHANGE_ARG* CharChangeOf(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(CY_WINMSG_CHARCHANGE_ARG) && record->code == CYWM_CHARCHANGE
               ? static_cast<CY_WINMSG_CHARCHANGE_ARG*>(record)
               : nullptr;
}

}  // namespace

// --- key presses ------------------------------------------------------------------------------------

int Cy_Grid::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    const int answer = Cy_ContainerNcComponent::OnKeyDown(target, info);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !IsOwnCanvas(record->target) || m_cellEdit.IsEditing())
        return answer;
    const auto key = static_cast<uint32_t>(VirtualKeyOf(record));
    if (AbandonSizingByKey(key))
        return answer;
    if (MoveByKey(key) || key == kVkTab)
        return answer;
    if (m_nAutoEnter == 2 && !Held(VK_CONTROL) && !Held(VK_MENU)) {
        if (!KeepsEditorClosed(key))
            TypeIntoNewEditor(key, record);
        return answer;
    }
    if (key == kVkSpace)
        (void)SelectCellKey(key, 0, 1, 1);
    else if (key == kVkA && Held(VK_CONTROL))
        (void)SelectAll();
    return answer;
}

bool Cy_Grid::AbandonSizingByKey(uint32_t key)
{
    const uint16_t drag = m_wMouseDragStatus.current;
    if (key != kVkEscape || (drag != kDragColSizing && drag != kDragRowSizing))
        return false;
    // As onchange_capture: the push closes without a point, so the sizing
    // is not carried out, then the drag word clears.
    m_wMousePushStatus.Change(kMouseReleased);
    (void)onchange_mousepush(nullptr);
    m_wMouseDragStatus.Change(kDragNone);
    (void)onchange_mousedrag(nullptr);
    m_nMouseAction = 0;
    if (canvas && GetCapture() == canvas.Get())
        (void)ReleaseCapture();
    SetMouseCursor(kCursorDefault, nullptr);
    Redraw(4);
    return true;
}

// The arrow, page, Home and End keys; false for any other key.
bool Cy_Grid::MoveByKey(uint32_t key)
{
    const int32_t row = m_current.m_nRow;
    switch (key) {
    case kVkDown:
    case kVkPageDown:
        // Only from a body row: the head and summary have no rows to step.
        if (row >= 0 && row < m_nRowCount)
            (void)SelectCellKey(key, 0, 1, 0);
        return true;
    case kVkUp:
    case kVkPageUp:
        if (row >= 0)
            (void)SelectCellKey(key, 0, 1, 0);
        return true;
    case kVkLeft:
    case kVkRight:
        if (ToggleTreeByKey(key == kVkRight))
            return true;
        [[fallthrough]];
    case kVkHome:
    case kVkEnd: {
        int handled = 1;
        (void)SelectCellKeyUpdate(handled, key, 0, 1, 0);
        return true;
    }
    default: return false;
    }
}

// Left closes and Right opens the current row's node when the current
// cell is the tree cell and "treeuseexpandkey" is on; the current cell
// stays. A node already in that state is left alone (no status events for
// a change that changes nothing). False when the key is to move instead:
// no such cell, or a row without children.
bool Cy_Grid::ToggleTreeByKey(bool open)
{
    const Current& c = m_current;
    if (!m_bTreeGrid || !m_bTreeUseExpandKey || !m_pTreeCell || c.m_nCell != m_nTreeCellIndex || c.m_nRow < 0)
        return false;
    const int32_t status = GetTreeRowStatus(GetRealRow(c.m_nRow), GetRealPvt(c.m_nPivot));
    if (status & kTreeLeafBit)
        return false;
    if (open && status == kTreeClosed)
        (void)OpenTreeRow(c.m_nRow, c.m_nPivot, 1);
    else if (!open && status == kTreeOpen)
        (void)CloseTreeRow(c.m_nRow, c.m_nPivot, 1);
    return true;
}

// The edit type of the current body cell, "normal" as its column's
// default.
int32_t Cy_Grid::CurrentEditType()
{
    const Current& c = m_current;
    Cy_CellBand* body = GetBodyBand();
    Cy_Cell* cell = body && c.m_nRow >= 0 ? body->Get(c.m_nCell) : nullptr;
    if (!cell)
        return Cy_CellEdit::kEditNone;
    const int32_t type = GetCellEditType(cell, c.m_nRow, c.m_nPivot, 0);
    return type == Cy_CellEdit::kEditNormal ? GetDefEditType(cell) : type;
}

// Under autoenter "key": the editor opens at the current cell with its
// text gone, so that the key's character, which follows, replaces it;
// Enter opens it as it is. Space on a check box cell toggles the box
// instead, as no editor opens there.
void Cy_Grid::TypeIntoNewEditor(uint32_t key, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    (void)StartCellEdit(nullptr);
    int32_t kind = 0;
    if (Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind)) {
        if (key == kVkEnter)
            return;
        const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
        (void)context->Method_SetSelect(0, -1);
        (void)context->OnDelete();
        if (CY_WINMSG_KEY_ARG* press = KeyOf(record))
            (void)context->OnKeyDown(press);
        return;
    }
    if (key == kVkSpace && CurrentEditType() == Cy_CellEdit::kEditCheckBox)
        (void)SelectCellKey(kVkSpace, 0, 1, 1);
}

// --- typed characters -------------------------------------------------------------------------------

void Cy_Grid::OnCharChange(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHARCHANGE_ARG* change = CharChangeOf(RecordOf(info));
    if (!change)
        return;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    const Cy_XString typed = change->resultText ? *change->resultText : Cy_XString();
    const char first = typed.GetLength() > 0 ? typed.GetString()[0] : 0;
    if (m_cellEdit.IsEditing())
        KeepEditCellInView();
    if (first == char(kVkEnter) || first == char(kVkLineFeed)) {
        // Enter commits a running edit and leaves it open; it never types
        // a line into the control it may have just opened.
        if (m_cellEdit.IsEditing()) {
            (void)m_cellEdit.UpdateValue();
        } else if (!StartCellEdit(nullptr) && CurrentEditType() == Cy_CellEdit::kEditCheckBox) {
            const Current& c = m_current;
            Cy_RawCell* edit = m_pBody ? GetEditCell(m_pBody->Get(c.m_nCell), c.m_nRow, c.m_nPivot, 1) : nullptr;
            (void)FireEditEvent(m_evtOnEnterDown, edit ? edit->CurrentValue() : Cy_Variant(), 0);
        } else {
            KeepEditCellInView();
        }
        return;
    }
    int32_t kind = 0;
    Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
    // The component the context belongs to takes the character as typed
    // into it: the combo's edit part, or the control itself.
    Cy_Component* owner = context ? context->GetComponent() : nullptr;
    if (!owner)
        return;
    const Cy_ObjectPtrT<Cy_Component> hold(owner);
    owner->OnCharChange(owner->GetComponentCanvas(), info);
}

// --- Tab and the focus leaving the grid ----------------------------------------------------------------

// A Tab anywhere in the grid, its editor's controls included, steps to the
// next (with Shift the previous) editable cell. Past the last one the
// focus moves on to the next (previous) component and the press is
// consumed.
// A key the selection leaves alone (Ctrl+Tab, or Tab in a text area that
// accepts it) goes on to the form and the control as usual.
int Cy_Grid::ProcessPreTranslateMsg(void* message)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (!record || record->code != CYWM_KEYDOWN || record->wParam != kVkTab)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    const bool backward = Held(VK_SHIFT);
    int handled = 1;
    if (SelectCellKeyUpdate(handled, kVkTab, backward ? 2 : 0, 1, 1) || !handled)
        return 0;
    const int result = Cy_Component::OperateAutoSkip(this, backward ? 0 : 1);
    // The Tab's key-up belongs to this press, not to the component the
    // focus moved to.
    SetLastAutoSkipResult(result);
    return result;
}

// An editor control whose text became full moves the edit on to the next
// editable cell; past the last one, or for a component that is not the
// grid's, the focus moves on from the grid.
int Cy_Grid::OperateAutoSkip(Cy_Component* from, int)
{
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    Cy_Canvas* own = canvas.Get();
    Cy_Canvas* fromCanvas = from ? from->GetComponentCanvas() : nullptr;
    if (m_cellEdit.IsEditing() && own && fromCanvas && Cy_Canvas::IsChild(own, fromCanvas)) {
        int handled = 1;
        if (SelectCellKeyUpdate(handled, kVkTab, 0, 1, 1) || !handled)
            return 1;
    }
    return Cy_Component::OperateAutoSkip(this, 1);
}

// Whether a canvas is the grid's own or one of its children's (the
// editor's controls, the bars).
bool Cy_Grid::IsInsideGrid(Cy_Canvas* other) const
{
    Cy_Canvas* own = canvas.Get();
    return own && other && (other == own || Cy_Canvas::IsChild(own, other));
}

// The focus arriving from another component by Tab lands on the first
// editable cell (with Shift the last); under autoenter "select" the
// editor opens there. A first focus, from no component, changes nothing.
void Cy_Grid::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const auto* focus = record && record->size >= sizeof(CY_WINMSG_FOCUS_ARG)
                            ? static_cast<const CY_WINMSG_FOCUS_ARG*>(record)
                            : nullptr;
    if (focus && focus->oldFocus && !IsInsideGrid(focus->oldFocus)) {
        if (Held(VK_TAB) && !Held(VK_MENU) && !Held(VK_CONTROL))
            (void)ChangeSelectFocusKey(Held(VK_SHIFT) ? 2 : 0, kVkTab);
        Current& c = m_current;
        if (m_nAutoEnter == 1 && !IsDesignMode() && !m_bReadOnly && c.m_nRow >= 0 && c.m_nRow < m_nRowCount &&
            c.m_nPivot >= kPivotRight && !m_cellEdit.IsEditing()) {
            c.m_nCell = std::max(c.m_nCell, 0);
            (void)StartEditAtCurrent();
        }
    }
    Cy_ContainerNcComponent::OnSetFocus(target, info);
}

// The focus leaving for a component outside the grid takes the edit's
// value along: the edit commits and stays open over its cell. A refused
// commit brings the focus back to the editor. The focus going nowhere (the
// window deactivated) leaves the edit as it is.
void Cy_Grid::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const auto* focus = record && record->size >= sizeof(CY_WINMSG_FOCUS_ARG)
                            ? static_cast<const CY_WINMSG_FOCUS_ARG*>(record)
                            : nullptr;
    Cy_Canvas* next = focus && focus->focusRequest ? focus->focusRequest : GetFocus();
    if (m_cellEdit.IsEditing() && m_cellEdit.m_bIdle && next && !IsInsideGrid(next) && !m_cellEdit.UpdateValue())
        (void)m_cellEdit.FocusControl();
    Cy_ContainerNcComponent::OnKillFocus(target, info);
}
