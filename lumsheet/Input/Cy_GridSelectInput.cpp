// Cy_Grid: the selection as the pointer and the navigation keys move it,
// with the small actions that belong to the same press or key: a check
// box cell or a tree check toggled, a tree node opened or closed, the
// vertical bar's listeners told that the selection reached (or pushed
// against) the first or last row, and the editor opened.
//
// Where the modifiers come from:
//   - a press or drag step takes them from its message (CY_KEY_CTRL,
//     CY_KEY_SHIFT, CY_KEY_ALT), since a queued click means what was held
//     when it was made;
//   - a key reads the keyboard at the time it is handled.
//
// The selection mode handed to ChangeSelect: 1 Shift, 2 Ctrl, 3 both.
// Tab never extends: it moves back with Shift but keeps the Shift bit out.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Format/Cy_CellProps.h"
#include "Paint/Cy_GridPaint_p.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

using namespace cy_grid_paint;

namespace {

constexpr uint32_t kVkTab = 0x09, kVkEnter = 0x0D, kVkSpace = 0x20, kVkPageUp = 0x21, kVkPageDown = 0x22,
                   kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
constexpr int32_t kEditTextArea = 2, kEditTree = 8, kEditCheckBox = 10, kEditNormal = 15, kEditReadOnlyArea = 16;
constexpr int32_t kRowType = 1, kMultiRow = 17;
// The tree button's states: an open node closes, a closed one opens.
constexpr int32_t kTreeOpen = 1, kTreeClosed = 0;

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

bool IsRowBased(int32_t type) { return type == kRowType || type == kMultiRow; }

// "suppressedit" set and true.
bool SuppressEditOn(const Cy_RawCell& cell)
{
    const auto* flag = dynamic_cast<const Cy_Boolean*>(cell.GetValueObject(kSuppressedit));
    return flag && !flag->GetValue().IsEmpty() && flag->GetValue().ToBoolean();
}

// The bar's range and position, or a disabled range without a bar.
Cy_ScrollEventInfo ReadBar(Cy_ScrollBar* bar)
{
    Cy_ScrollEventInfo info;
    if (bar)
        (void)bar->GetScrollInfo(info);
    return info;
}

}  // namespace

// --- shared steps ---------------------------------------------------------------------------------

int32_t Cy_Grid::VScrollPos()
{
    const Cy_ScrollEventInfo info = ReadBar(GetVScrollBar());
    return info.pos;
}

void Cy_Grid::FireSelectScroll(int32_t code, const char* type)
{
    const Cy_ObjectPtrT<Cy_ScrollBar> bar(GetVScrollBar());
    if (!bar)
        return;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> info(new Cy_ScrollEventInfo());
    if (!info)
        return;
    (void)bar->GetScrollInfo(*info);
    info->SetType(code, type);
    FireBarScroll(bar.Get(), *info);
}

// After a move that scrolled: "selectfirst" at the bar's minimum,
// "selectlast" at its maximum (both when they coincide), only while the
// bar is active.
void Cy_Grid::NotifySelectScrolled(int32_t before)
{
    const Cy_ScrollEventInfo now = ReadBar(GetVScrollBar());
    if (!now.enabled || now.pos == before)
        return;
    if (now.pos == now.min)
        FireSelectScroll(CY_SCROLLCODE_selectfirst, __scrolltype_selectfirst);
    if (now.pos == now.max)
        FireSelectScroll(CY_SCROLLCODE_selectlast, __scrolltype_selectlast);
}

// A selection change names the cell it moved to; the view follows it
// here, so that the ends a move reaches can be told to the bar's
// listeners. A cell in view only repaints.
void Cy_Grid::BringCurrentIntoView()
{
    if (m_current.m_nRow >= 0)
        (void)ChangeScroll(m_current.m_nCell, m_current.m_nRow, m_current.m_nPivot, 0);
}

bool Cy_Grid::EditCommitRefused()
{
    int32_t committed = 0;
    return EndCellEdit(committed, 1) != 0;
}

// The check box sits where the cell painter puts it: in the content
// rectangle (inside line and padding), by the cell's alignment.
bool Cy_Grid::IsOnCheckBox(Cy_Cell* cell, Cy_Rect content, int32_t row, int32_t pivot)
{
    Cy_RawCell* shown = GetEditCell(cell, row, pivot, 1);
    if (!shown)
        return false;
    Cy_GridStyleInfo& body = m_styleBody;
    int32_t align = GetDefAlign(cell, row, pivot);
    if (Cy_AlignPtr own = Pick(*shown, kAlign, body.align))
        align = own->GetValue(align & kAlignHorz, align & kAlignVert);
    Cy_GridCheckInfo& info = GetCheckInfo(shown, align, CellTextFlags(*shown, body), row, pivot, 1);
    Cy_Rect box = Inclusive(content);
    return CheckCheckCell(shown, box, &info, row, pivot, m_ptMouse) >= 0;
}

Cy_Rect Cy_Grid::CheckContentRect(Cy_Cell* cell, int32_t row, int32_t pivot)
{
    Cy_Rect work;
    Cy_Rect content = GetCellRect(work, cell, nullptr, GetBand(row), row, pivot, 0, 0);
    (void)InsetSuppText(content, cell, row, pivot);
    return content;
}

int32_t Cy_Grid::ToggleCellCheck(Cy_Cell* cell, int32_t row, int32_t pivot)
{
    if (!cell || row < 0)
        return 0;
    const int32_t checked = GetCellCheck(cell, row, pivot, 1, 0);
    return cell->SetCheck(checked > 0 ? 0 : 1, GetRealRow(row), GetRealPvt(pivot));
}

// A check box cell at the current position toggled. A cell whose run is
// edited together toggles the run: every row of a vertical run (no hit
// test per row), every cell of a horizontal run when the press is on the
// box placed over the run. hit: whether the pointer must be on the box.
int32_t Cy_Grid::ToggleCheckRun(Cy_Cell* cell, int32_t index, int32_t row, int32_t pivot, bool hit)
{
    if (!cell || row < 0)
        return 0;
    const int32_t suppress = cell->GetScalarValue(kSuppress);
    const bool together = SuppressEditOn(*cell) && (suppress >= 2 || suppress <= -2);
    if (!together) {
        if (hit && !IsOnCheckBox(cell, CheckContentRect(cell, row, pivot), row, pivot))
            return 0;
        return ToggleCellCheck(cell, row, pivot);
    }
    const Cy_XString text = GetCellDispText(cell, row, pivot, 0, 0);
    const int32_t view = m_nSuppressView;
    if (suppress >= 2) {
        if (hit && m_wMouseDragStatus.current != kDragNone)
            return 0;
        const int32_t up = GetVSuppIdxForEdit(cell, text, row, pivot, 1, view);
        const int32_t down = GetVSuppIdxForEdit(cell, text, row, pivot, 0, view);
        for (int32_t r = row - up; r <= row + down; ++r)
            if (r >= 0 && r < m_nRowCount)
                (void)ToggleCellCheck(cell, r, pivot);
        return 1;
    }
    const int32_t left = GetHSuppIdxForEdit(cell, text, row, pivot, 1, view);
    const int32_t right = GetHSuppIdxForEdit(cell, text, row, pivot, 0, view);
    Cy_CellBand* body = GetBodyBand();
    if (!body)
        return 0;
    if (hit) {
        // The box of a run is placed over the run's cells as one.
        Cy_Rect run = CheckContentRect(cell, row, pivot);
        if (Cy_Cell* first = body->Get(index - left))
            run.left = CheckContentRect(first, row, pivot).left;
        if (Cy_Cell* last = body->Get(index + right))
            run.right = CheckContentRect(last, row, pivot).right;
        if (!IsOnCheckBox(cell, run, row, pivot))
            return 0;
    }
    for (int32_t i = index - left; i <= index + right; ++i)
        (void)ToggleCellCheck(body->Get(i), row, pivot);
    return 1;
}

// The editor at the current cell: in the run's row for a cell whose run
// is edited together.
int32_t Cy_Grid::StartEditAtCurrent()
{
    Cy_CellBand* body = GetBodyBand();
    Cy_Cell* cell = body ? body->Get(m_current.m_nCell) : nullptr;
    if (!cell)
        return 0;
    Cy_RawCell* edit = GetEditCell(cell, m_current.m_nRow, m_current.m_nPivot, 0);
    return edit && SuppressEditOn(*edit) ? StartCellEditInGroup(nullptr) : StartCellEdit(nullptr);
}

// --- the pointer ----------------------------------------------------------------------------------

int32_t Cy_Grid::SelectCellMouse(int press, int keyFlags)
{
    const int32_t mode = ((keyFlags & CY_KEY_SHIFT) ? 1 : 0) | ((keyFlags & CY_KEY_CTRL) ? 2 : 0);
    const bool alt = (keyFlags & CY_KEY_ALT) != 0;
    const bool design = IsDesignMode();
    const bool dragging = m_wMouseDragStatus.current == kDragSelect;
    const int32_t before = !alt && m_nRowCount > 0 ? VScrollPos() : -1;

    Cy_RawCell* found = nullptr;
    Cy_Rect rect;
    int32_t row = kNoRow, pivot = kNoPivot, index = -1, band = kNoBand;
    (void)CheckBoundCell(&found, &rect, row, pivot, index, band, m_ptMouse, design ? 0 : 1,
                         !design && !press && dragging ? 1 : 0);
    if (EditCommitRefused())
        return 0;
    if (design && !found)
        return ChangeSelect(-1, kNoRow, kNoRow, mode, 0, kNoRow, kNoRow);
    const int32_t headRows = m_pRows ? m_pRows->CountHead() : 0;
    if (!found || row < -headRows || row >= m_nRowCount || pivot >= m_nPivotCount)
        return 0;
    if (press) {
        m_nDragAnchorRow = row;
        m_nDragAnchorPivot = pivot;
        m_nDragAnchorBand = band;
    }
    int32_t result = ChangeSelect(index, row, pivot, mode, 0, kNoRow, kNoRow);
    if (result)
        (void)ClearSubSelect();
    m_nSelectMouseFlag = alt && Cy_DesignMode::IsOn() ? 1 : 0;

    auto* cell = static_cast<Cy_Cell*>(found);  // the format holds Cy_Cell objects only
    if (alt) {
        if (found->SubCount() == 0)
            return result;
        Cy_RawCell* sub = nullptr;
        int32_t subRow = -9, subCol = -9, subIndex = -1;
        const int32_t hit = CheckBoundSubCell(found, &sub, nullptr, row, pivot, subRow, subCol, subIndex, m_ptMouse, 0);
        if (EditCommitRefused())
            return 0;
        return hit && sub ? ChangeSubSelect(subIndex, subRow, subCol, mode, 0) : ChangeSubSelect(-1, -9, -9, mode, 0);
    }
    if (result && m_nRowCount > 0) {
        BringCurrentIntoView();
        NotifySelectScrolled(before);
    }
    if (m_current.m_nRow < 0 && m_current.m_nPivot < 0)
        return 0;

    const int32_t curRow = m_current.m_nRow, curPivot = m_current.m_nPivot;
    int32_t editType = GetCellEditType(cell, curRow, curPivot, 0);
    if (editType == kEditNormal)
        editType = GetDefEditType(cell);
    Cy_RawCell* shown = GetEditCell(cell, curRow, curPivot, 1);
    if (editType == kEditTree && shown) {
        Cy_GridTreeInfo* info = GetTreeInfo(shown, GetDefAlign(cell, curRow, curPivot), 0, curRow, curPivot, 1);
        Cy_Rect area;
        const int32_t state = CheckTreeButton(shown, area, info, curRow, curPivot, m_ptMouse);
        if (state >= 0) {
            if (EditCommitRefused())
                return 0;
            if (state == kTreeOpen)
                (void)CloseTreeRow(curRow, curPivot, 1);
            else if (state == kTreeClosed)
                (void)OpenTreeRow(curRow, curPivot, 1);
            return 1;
        }
        if (info && info->useCheckBox && CheckTreeCheck(shown, area, info, curRow, curPivot, m_ptMouse) >= 0) {
            int32_t at = curRow;
            (void)ToggleTreeCheck(shown, &at, nullptr);
        }
    } else if (editType == kEditCheckBox && !m_bReadOnly) {
        (void)ToggleCheckRun(cell, m_current.m_nCell, curRow, curPivot, true);
    }

    if (press && !dragging && (m_nAutoEnter == 1 || !result) && StartEditAtCurrent())
        PutCaretAtPress();
    return result;
}

// The caret of an editor a press opened goes where the press was, unless
// the cell selects its whole text on entry. Only the editors that type
// text take it.
void Cy_Grid::PutCaretAtPress()
{
    const Current& c = m_current;
    Cy_CellBand* body = GetBodyBand();
    Cy_RawCell* shown = body ? GetEditCell(body->Get(c.m_nCell), c.m_nRow, c.m_nPivot, 0) : nullptr;
    const auto* autoSelect = shown ? dynamic_cast<const Cy_Boolean*>(shown->GetValueObject(kEditautoselect)) : nullptr;
    if (autoSelect && !autoSelect->GetValue().IsEmpty() && autoSelect->GetValue().ToBoolean())
        return;
    int32_t kind = 0;
    Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
    Cy_Component* owner = context ? context->GetComponent() : nullptr;
    if (!owner)
        return;
    const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
    context->SetCaretPosFromComponentPoint(owner->Window2Component(Component2Window(m_ptMouse)));
}

// --- the keys -------------------------------------------------------------------------------------

namespace {

bool IsUpDown(uint32_t key) { return key == kVkUp || key == kVkDown; }
bool IsLeftRight(uint32_t key) { return key == kVkLeft || key == kVkRight; }

}  // namespace

// The editor's kind, when one is open, decides whether Tab belongs to it;
// without an editor the arrows with Ctrl or Alt scroll instead of moving.
int32_t Cy_Grid::SelectCellKeyUpdate(int& handled, uint32_t key, int tabDirection, int followRow, int followPivot)
{
    handled = 1;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    const bool ctrl = Held(VK_CONTROL), shift = Held(VK_SHIFT), alt = Held(VK_MENU);
    const bool editing = m_cellEdit.m_bEditing != 0;
    const Current& c = m_current;
    Cy_CellBand* body = GetBodyBand();
    Cy_Cell* current = body && c.m_nRow >= 0 ? body->Get(c.m_nCell) : nullptr;

    if (key == kVkTab) {
        const int32_t kind = m_cellEdit.m_nEditType;
        const bool inTextArea = editing && (kind == kEditTextArea || kind == kEditReadOnlyArea);
        bool acceptsTab = false;
        if (inTextArea && current)
            if (Cy_RawCell* shown = GetEditCell(current, c.m_nRow, c.m_nPivot, 0)) {
                const auto* flag = dynamic_cast<const Cy_Boolean*>(shown->GetValueObject(kEditacceptstab));
                acceptsTab = flag && !flag->GetValue().IsEmpty() && flag->GetValue().ToBoolean();
            }
        if (acceptsTab || ctrl) {
            handled = 0;
            return 0;
        }
    }
    if (IsLeftRight(key)) {
        if (editing && ctrl)
            return 1;
        if (!editing && IsRowBased(m_nSelectType) && (ctrl || alt)) {
            if (const Cy_ObjectPtrT<Cy_ScrollBar> bar{GetHScrollBar()})
                (void)(key == kVkLeft ? bar->ClickUp(nullptr) : bar->ClickDown(nullptr));
            return m_bUseControlKey;
        }
    }
    if (IsUpDown(key)) {
        if (editing && ctrl)
            return 1;
        if (!editing && (ctrl || alt)) {
            if (m_bUseControlKey && ctrl && !alt)
                if (const Cy_ObjectPtrT<Cy_ScrollBar> bar{GetVScrollBar()})
                    (void)(key == kVkUp ? bar->ClickUp(nullptr) : bar->ClickDown(nullptr));
            return m_bUseControlKey;
        }
    }
    if (key == kVkPageUp || key == kVkPageDown) {
        if (const Cy_ObjectPtrT<Cy_ScrollBar> bar{GetVScrollBar()})
            (void)(key == kVkPageUp ? bar->ClickPageUp(nullptr) : bar->ClickPageDown(nullptr));
        return 1;
    }

    const int32_t before = m_nRowCount > 0 ? VScrollPos() : -1;
    Cy_RawCell* target = nullptr;
    int32_t row = kNoRow, pivot = kNoPivot, cell = -1;
    if (key == kVkTab)
        (void)CheckNextEditCell(&target, nullptr, row, pivot, cell, tabDirection, 1);
    else
        (void)CheckNextCell(&target, nullptr, row, pivot, cell, static_cast<int32_t>(key), 1);
    bool moved = target && (cell != c.m_nCell || (followRow && row != c.m_nRow) ||
                            (followPivot && pivot != c.m_nPivot));
    if (moved && IsDesignMode()) {
        (void)CloseCellEdit();
        (void)ChangeSelect(cell, row, pivot, 0, 0, kNoRow, kNoRow);
    } else if (moved) {
        const int32_t headRows = m_pRows ? m_pRows->CountHead() : 0;
        moved = row >= -headRows && row < m_nRowCount && pivot < m_nPivotCount;
        if (moved) {
            if (EditCommitRefused()) {
                handled = 0;
                return 0;
            }
            const int32_t mode = (ctrl ? 2 : 0) | (shift && key != kVkTab ? 1 : 0);
            if (ChangeSelect(cell, row, pivot, mode, 0, kNoRow, kNoRow))
                BringCurrentIntoView();
        }
    }
    if (m_nRowCount > 0) {
        if (moved && VScrollPos() != before) {
            NotifySelectScrolled(before);
        } else if (!moved) {
            // Pushing against either end of the rows.
            if (key == kVkUp && c.m_nRow == 0)
                FireSelectScroll(CY_SCROLLCODE_selectfirstover, __scrolltype_selectfirstover);
            else if (key == kVkDown && c.m_nRow == m_nRowCount - 1)
                FireSelectScroll(CY_SCROLLCODE_selectlastover, __scrolltype_selectlastover);
        }
    }
    if (!target || row < 0)
        return 0;

    if (key == kVkSpace && !m_bReadOnly)
        ToggleByKey();
    if ((key == kVkEnter || (moved && m_nAutoEnter == 1)) && !IsDesignMode() && !m_bReadOnly && c.m_nRow >= 0 &&
        GetRowLevel(c.m_nRow) == 0 && c.m_nPivot >= kPivotRight)
        (void)StartEditAtCurrent();
    return moved ? 1 : 0;
}

// Space on a check box cell, or on a tree cell with check boxes, toggles
// without a hit test and without the editor.
void Cy_Grid::ToggleByKey()
{
    const Current& c = m_current;
    Cy_CellBand* body = GetBodyBand();
    Cy_Cell* cell = body ? body->Get(c.m_nCell) : nullptr;
    if (!cell)
        return;
    const int32_t disp = GetCellDispType(cell, c.m_nRow, c.m_nPivot, 0);
    if (disp == kDispCheckBox && GetCellEditType(cell, c.m_nRow, c.m_nPivot, 0) == kEditCheckBox) {
        (void)ToggleCheckRun(cell, c.m_nCell, c.m_nRow, c.m_nPivot, false);
    } else if (disp == kDispTree && m_bTreeUseCheckBox) {
        int32_t at = c.m_nRow;
        (void)ToggleTreeCheck(GetEditCell(cell, c.m_nRow, c.m_nPivot, 1), &at, nullptr);
    }
}

int32_t Cy_Grid::SelectCellKey(uint32_t key, int tabDirection, int followRow, int followPivot)
{
    int handled = 1;
    return SelectCellKeyUpdate(handled, key, tabDirection, followRow, followPivot);
}
