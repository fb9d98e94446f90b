// The object list view (CObjectListView.h).
#include "lumide/views/objlist/view/CObjectListView.h"

#include "lumide/core/NoSite.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/adl/AdlViewCommands.h"

#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lummfc/frame/FrameIds.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportInplaceControls.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "lumuikit/report/CXTPReportRecordItemEditOptions.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lumuikit/report/XTPReportDefines.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <algorithm>
#include <string>
#include <vector>

using lumide::objlist::CellEdit;
using lumide::objlist::ColumnRecord;
using lumide::objlist::ObjectListEditor;
using lumide::objlist::ObjectListViewSite;
using lumide::objlist::ObjectRow;

namespace {

// Shows an ObjectListEditor in a report grid with Add, Del and Template buttons, and ties it to
// the project through the site. OpenList attaches the site, makes the editor and builds columns
// before rows; the later steps depend on that order. User changes arrive as grid notifications, go
// through the editor's EditCell, and the text it answers is written back to the cell. Changes from
// buttons, the project explorer or undo update the editor's rows first and then refill the grid.
// Grid rows and editor rows share their numbers, and m_shownRow remembers which row the property
// pane was last given.
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 4;
// The in-place drop-down button; the browse button is any other.
constexpr UINT kDropDownButton = 101;
// A column whose property has an editor of its own in the property pane.
constexpr int kKindPropertyEditor = 108;
// An icon: a keyword or a file; a screen's theme: the project's themes to
// choose from, or a file.
constexpr int kKindIcon = 33;
constexpr int kKindTheme = 123;
// Posted after a click in the grid: the grid has moved its focus by then.
constexpr UINT kMsgFocusRowCheck = WM_APP + 0x132;

// The editor and the XML hold UTF-8, the grid wide text; this is the way in, and ToUtf8 the way
// back.
CString Wide(const std::string& text) { return CString::FromUtf8(text.c_str()); }

// The grid cell of an editor kind: booleans choose from two words,
// keyword lists from their texts (several at once for a multiple-choice
// property), files through a button, and icons and themes from their lists
// or through a button. Numbers stay text cells: a size cell's checks read
// what was typed.
int CellTypeOf(const ColumnRecord& column)
{
    switch (column.kind) {
    case 2: return TIG_CELL_COMBOLIST;
    // Without choices there is nothing to drop down, so the cell stays free text. The
    // multiple-choice kind below follows the same rule.
    case 21: return column.choices.empty() ? TIG_CELL_TEXT : TIG_CELL_COMBOLIST;
    case 35: return column.choices.empty() ? TIG_CELL_TEXT : TIG_CELL_MULTIENUM;
    case 108: return TIG_CELL_BUTTON;
    case kKindIcon:
    case kKindTheme: return TIG_CELL_COMBOEXPAND;
    default: return TIG_CELL_TEXT;
    }
}

// Numbers and booleans are narrow; several keywords and theme names wide.
int ColumnWidthOf(const ColumnRecord& column)
{
    switch (column.kind) {
    case 0:
    case 2: return 80;
    case 35:
    case kKindTheme: return 140;
    default: return 100;
    }
}

// Gives the comma-joined form that ColumnRecord::choices also has: "Light" and "Dark" become
// "Light,Dark".
std::u16string JoinChoices(const std::vector<std::string>& choices)
{
    std::u16string joined;
    for (const std::string& choice : choices) {
        if (!joined.empty())
            joined += u',';
        joined += Wide(choice).GetString();
    }
    return joined;
}

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CObjectListView, CQDMDIView)
LUM_BEGIN_MESSAGE_MAP(CObjectListView, CQDMDIView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_COMMAND(CObjectListView::kAddId, OnAdd)
    LUM_ON_COMMAND(CObjectListView::kDeleteId, OnDelete)
    LUM_ON_COMMAND(CObjectListView::kTemplateId, OnTemplate)
    LUM_ON_MESSAGE(CQDMDIView::kMsgPropertyEdited, OnGridPropertyEdited)
    LUM_ON_MESSAGE(CObjectListView::kMsgIsIdUsed, OnIsIdUsed)
    LUM_ON_MESSAGE(CObjectListView::kMsgIsNameTaken, OnIsNameTaken)
    LUM_ON_MESSAGE(kMsgFocusRowCheck, OnFocusRowCheck)
LUM_END_MESSAGE_MAP()

CObjectListView::CObjectListView() = default;
CObjectListView::~CObjectListView() = default;

ObjectListViewSite& CObjectListView::Site()
{
    if (!m_site)
        if (lumide::objlist::ObjectListViews* views = GetViewHost().ObjectListViews())
            m_site = views->MakeSite(*this);
    return m_site ? *m_site : lumide::NoSite<ObjectListViewSite>();
}

// ---- creation and layout ----

void CObjectListView::InitControls()
{
    // Needs the view's own window and runs once: an existing grid means that the controls are
    // there.
    if (m_grid.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_grid.Create(client, this, kGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, TIR_CONTROL_GRID);
    struct Button {
        CTiButtonControl& button;
        UINT id;
        const char16_t* caption;
    } buttons[] = {{m_add, kAddId, u"Add"}, {m_delete, kDeleteId, u"Del"}, {m_template, kTemplateId, u"Template"}};
    for (Button& entry : buttons) {
        // The one-pixel size is a placeholder; LayOut gives the buttons their places.
        entry.button.Create(entry.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(0, 0, 1, 1), this,
                            entry.id);
        if (HICON icon = Site().ButtonIcon(entry.id, false)) {
            entry.button.SetIcon(icon, CSize(16, 16));
            if (HICON disabled = Site().ButtonIcon(entry.id, true))
                entry.button.SetDisableIcon(disabled);
        }
    }
    // The editor is not made yet on the first opening, so this pass hides Template; OpenList lays
    // out again once the element type is known.
    LayOut(client.Width(), client.Height());
}

// Below the grid stays a strip of 22 + 2 * 4 = 30 pixels. The buttons are placed from the right
// edge leftwards, and a hidden Template takes no room. At a width of 400, Template starts at 324,
// Del at 248 and Add at 172; without Template, Del takes 324 and Add 248.
void CObjectListView::LayOut(int cx, int cy)
{
    if (m_grid.GetSafeHwnd() == nullptr)
        return;
    const int bottom = kButtonHeight + 2 * kButtonGap;
    // The height is held at 0 when the view is lower than the button strip.
    m_grid.MoveWindow(0, 0, cx, std::max(0, cy - bottom));
    // The buttons keep their place at the bottom right.
    const bool screens = m_editor && m_editor->ElementType() == lumide::objlist::kElementScreen;
    int x = cx - kButtonGap;
    for (CTiButtonControl* button : {&m_template, &m_delete, &m_add}) {
        if (button == &m_template && !screens) {
            button->ShowWindow(SW_HIDE);
            continue;
        }
        x -= kButtonWidth;
        button->MoveWindow(x, cy - kButtonHeight - kButtonGap, kButtonWidth, kButtonHeight);
        button->ShowWindow(SW_SHOW);
        x -= kButtonGap;
    }
}

void CObjectListView::OnSize(UINT nType, int cx, int cy)
{
    CQDMDIView::OnSize(nType, cx, cy);
    // Size messages can come before the controls exist; LayOut then returns without doing
    // anything.
    LayOut(cx, cy);
}

// The view hands the focus on, so that keys reach the grid, where PreTranslateMessage looks for
// them.
void CObjectListView::OnSetFocus(CWnd* old)
{
    CQDMDIView::OnSetFocus(old);
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.SetFocus();
}

// The command handlers test IsReadOnly themselves as well, since a command can come from elsewhere
// than a button.
void CObjectListView::UpdateControlState()
{
    if (m_grid.GetSafeHwnd() == nullptr)
        return;
    const bool writable = !IsReadOnly();
    m_grid.SetReadOnly(!writable);
    m_add.EnableWindow(writable);
    m_delete.EnableWindow(writable);
    m_template.EnableWindow(writable);
}

BOOL CObjectListView::OnCloseView()
{
    const BOOL closed = CQDMDIView::OnCloseView();
    if (m_editor)
        m_editor->SetColumns({});
    return closed;
}

// ---- opening ----

void CObjectListView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDMDIView::InitialiseView(args);
    // The grid has to exist before OpenList, because building columns and filling rows skip the
    // grid without its window.
    InitControls();
    (void)OpenList(args.fileItem, args.number, args.object);
}

// A view that is already open is not loaded again; only the row of the given object is selected.
void CObjectListView::ShowAgain(const QDViewOpenArgs& args)
{
    CQDMDIView::ShowAgain(args);
    if (args.object != nullptr)
        SelectObject(args.object);
}

// With create, a missing section is made through the site and becomes the view's object. Without
// it, the answer is null while there is no section.
CTiObject* CObjectListView::GetListObject(BOOL create)
{
    if (GetViewObject() == nullptr && create && Site().ListElement(true) != nullptr) {
        SetItemObject(Site().ListObject());
        SetViewKind(m_listType);
    }
    return GetViewObject();
}

// Returns 0 without a file and 1 otherwise. The section is found through the object, so opening
// without one starts with an empty list, and the section is made on the first Add.
int CObjectListView::OpenList(CTiFileItem* file, int listType, CTiObject* object)
{
    if (file == nullptr)
        return 0;
    ObjectListViewSite& site = Site();
    CTiObject* section = object != nullptr ? site.SectionOf(object, listType) : nullptr;
    m_listType = listType;
    SetViewKind(listType);
    SetViewObject(file, section);
    SetViewKind(listType);
    // The site must know the file and section before the editor asks it for rows and columns.
    site.Attach(file, listType, section);
    m_editor = std::make_unique<ObjectListEditor>(site, listType);
    m_editor->SetRows(section != nullptr ? site.ListRows() : std::vector<ObjectRow>());
    BuildColumns();
    // The object may be the section itself, which has no row; Find then gives -1, and neither the
    // focus nor the property pane is set.
    const int focus = object != nullptr ? m_editor->Find(object) : -1;
    RefillGrid(focus);
    if (focus >= 0)
        site.ShowInPropertyPane(object);
    // Laid out again because the Template button depends on the element type of the new editor.
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    UpdateControlState();
    GetViewHost().UpdatePositionPanes(this);
    return 1;
}

// The editor's columns are set even without a grid window. Grid columns follow in the same order,
// so a cell's column number is also the index into Columns().
void CObjectListView::BuildColumns()
{
    m_editor->SetColumns(Site().ColumnsFor(m_listType));
    if (m_grid.GetSafeHwnd() == nullptr)
        return;
    // Clear keeps the grid's own row-number column first.
    m_grid.Clear(TRUE);
    for (const ColumnRecord& column : m_editor->Columns()) {
        m_grid.AddColumn(Wide(column.name).GetString(), ColumnWidthOf(column), CellTypeOf(column), column.kind);
        // The column just added is the last one, so its list is set on that index.
        const int index = m_grid.GetColCount() - 1;
        if (column.kind == 2)
            m_grid.SetCellList(-1, index, u"true,false");
        else if (column.kind == kKindTheme)
            m_grid.SetCellList(-1, index, JoinChoices(Site().ThemeChoices()).c_str());
        else if (column.kind == kKindIcon || !column.choices.empty())
            m_grid.SetCellList(-1, index, Wide(column.choices).GetString());
    }
}

// RowTexts may store a default in the project while it reads, so filling a row is not purely a
// display step.
void CObjectListView::FillRow(int row)
{
    const std::vector<std::string> texts = m_editor->RowTexts(row);
    for (size_t column = 0; column < texts.size(); ++column)
        m_grid.SetCellData(row, int(column), Wide(texts[column]).GetString());
}

// Rebuilds the grid's rows from the editor's; columns are left alone. A focus of -1, or one past
// the last row, sets no current cell.
void CObjectListView::RefillGrid(int focus)
{
    if (m_grid.GetSafeHwnd() == nullptr || !m_editor)
        return;
    // While this is set, OnNotify does not take a value change for an edit by the user.
    m_filling = true;
    // Recorded as shown already, so callers that want the property pane to follow have to tell the
    // site themselves.
    m_shownRow = focus;
    m_grid.ResetContent(FALSE);
    for (size_t row = 0; row < m_editor->Rows().size(); ++row)
        m_grid.AddRow(nullptr, FALSE);
    // The empty rows are populated before the texts go in, since FillRow addresses cells by row
    // number.
    m_grid.Populate();
    for (size_t row = 0; row < m_editor->Rows().size(); ++row)
        FillRow(int(row));
    m_grid.RefreshRowNumber(0);
    if (focus >= 0 && focus < m_grid.GetRowCount()) {
        m_grid.SetCurCell(focus, 0);
        m_grid.EnsureVisible(focus, 0);
    }
    m_filling = false;
    m_grid.Invalidate();
}

// Gives row numbers in rising order without repeats: cells selected in rows 2, 0 and 2 give 0 and
// 2. With nothing selected, the focused row stands in, and without a focus the result is empty.
std::vector<int> CObjectListView::SelectedRows()
{
    std::vector<int> rows;
    for (CXTPReportRecordItem* item : m_grid.GetSelectedItems())
        if (item != nullptr && item->GetRecord() != nullptr)
            rows.push_back(item->GetRecord()->GetIndex());
    if (rows.empty() && m_grid.GetFocusRow() >= 0)
        rows.push_back(m_grid.GetFocusRow());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Null without a window, an editor or a focused row that the editor knows.
CTiObject* CObjectListView::GetSelectedObject() const
{
    auto& grid = const_cast<CTiReportControl&>(m_grid);
    const int row = m_grid.GetSafeHwnd() != nullptr ? grid.GetFocusRow() : -1;
    return m_editor && row >= 0 && row < int(m_editor->Rows().size()) ? m_editor->Rows()[size_t(row)].object : nullptr;
}

// An object without a row leaves the selection and the property pane as they are.
void CObjectListView::SelectObject(CTiObject* object)
{
    const int row = m_editor ? m_editor->Find(object) : -1;
    if (row < 0)
        return;
    m_grid.SetCurCell(row, 0);
    m_grid.EnsureVisible(row, 0);
    Site().ShowInPropertyPane(object);
}

// ---- what the project explorer tells the view ----

void CObjectListView::OnObjectAdded(CTiObject* object, int row)
{
    // An object that already has a row is ignored, so a repeated notice adds no second row.
    if (!m_editor || object == nullptr || m_editor->Find(object) >= 0)
        return;
    // The editor returns the position it really used, which becomes the focused row.
    RefillGrid(m_editor->OnObjectAdded(object, object->GetNode(), row));
    Site().ShowInPropertyPane(object);
}

void CObjectListView::OnObjectRemoved(CTiObject* object, int row)
{
    // When the row is already gone the editor answers -1, and the grid is not rebuilt for nothing.
    if (m_editor && m_editor->OnObjectRemoved(object, row) >= 0)
        RefillGrid(-1);
}

// Only the object's own row is read again, so the other rows and the selection need no refill.
void CObjectListView::OnObjectChanged(CTiObject* object)
{
    const int row = m_editor ? m_editor->Find(object) : -1;
    if (row >= 0) {
        FillRow(row);
        m_grid.Populate();
        m_grid.SetFocus();
    }
}

// ---- commands ----

void CObjectListView::OnAdd()
{
    if (IsReadOnly() || !m_editor)
        return;
    // Asked before Add, which makes the section when it is missing; afterwards the difference
    // could not be seen.
    const bool hadSection = GetViewObject() != nullptr;
    const int row = m_editor->Add();
    if (row < 0)
        return;
    if (!hadSection) {
        SetItemObject(Site().ListObject());
        SetViewKind(m_listType);
    }
    // With one column or none the columns are asked for again, now that the section and an element
    // exist.
    if (m_editor->Columns().size() <= 1)
        BuildColumns();
    // The editor's Add leaves the undo point to its caller, while its Delete sets one of its own.
    Site().UndoPoint();
    RefillGrid(row);
    Site().ShowInPropertyPane(m_editor->Rows()[size_t(row)].object);
}

void CObjectListView::OnDelete()
{
    if (IsReadOnly() || !m_editor)
        return;
    const int focus = m_editor->Delete(SelectedRows());
    // The editor has the empty Variables section removed with its last variable, so the view must
    // let go of that object too. Other sections stay, even when empty.
    if (m_editor->Rows().empty() && m_editor->ElementType() == lumide::objlist::kElementVariable) {
        SetItemObject(nullptr);
        SetViewKind(m_listType);
    }
    RefillGrid(focus);
    // With no row left the property pane is given null.
    Site().ShowInPropertyPane(focus >= 0 ? m_editor->Rows()[size_t(focus)].object : nullptr);
}

void CObjectListView::OnTemplate()
{
    if (IsReadOnly() || !m_editor || m_editor->ElementType() != lumide::objlist::kElementScreen)
        return;
    // The picked templates live in this local document. Add copies what it needs from them, so
    // nothing in the project points here after the return.
    Cy_XmlDoc templates;
    if (!templates.CreateLibXml2() || !Site().PickScreenTemplates(templates.GetRootNode()))
        return;
    int last = -1;
    // A template that is not added, for example because its identifier dialog was cancelled, is
    // passed over and the rest go on. The focus ends on the last one added.
    for (_xmlNode* child = xmlFirstElementChild(templates.GetRootNode()); child; child = xmlNextElementSibling(child))
        if (const int row = m_editor->Add(child); row >= 0)
            last = row;
    if (GetViewObject() == nullptr)
        SetItemObject(Site().ListObject());
    // One undo point after the loop, so that all the picked screens are undone together.
    Site().UndoPoint();
    RefillGrid(last);
}

BOOL CObjectListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kGridId && header->code == XTP_NM_REPORT_VALUECHANGED && m_editor &&
        !m_filling) {
        auto* item = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
        if (item->pItem != nullptr && item->pItem->GetRecord() != nullptr) {
            const int row = item->pItem->GetRecord()->GetIndex();
            // Item indexes count the grid's fixed columns, editor columns do not: with one fixed
            // column, item 3 is column 2.
            const int column = item->pItem->GetIndex() - m_grid.GetFixedColumnCount();
            CString text;
            m_grid.GetCellData(row, column, text);
            const CellEdit edit = m_editor->EditCell(row, column, text.ToUtf8());
            // Written back whether the edit was stored or not: a refused text gives way to the old
            // one, and a size typed as "12abc" becomes "12".
            m_grid.SetCellData(row, column, Wide(edit.text).GetString());
            if (edit.stored)
                Site().ShowInPropertyPane(m_editor->Rows()[size_t(row)].object);
            m_grid.Invalidate();
        }
        *pResult = 0;
        return TRUE;
    }
    if (header != nullptr && header->idFrom == kGridId && header->code == XTP_NM_REPORT_INPLACEBUTTONDOWN && m_editor) {
        *pResult = OnCellButton(*reinterpret_cast<XTP_NM_REPORTINPLACEBUTTON*>(lParam)) ? 1 : 0;
        return TRUE;
    }
    return CQDMDIView::OnNotify(wParam, lParam, pResult);
}

// Returns true when the press has been dealt with here, and false to let the grid carry on with
// it.
bool CObjectListView::OnCellButton(const XTP_NM_REPORTINPLACEBUTTON& press)
{
    if (press.pItem == nullptr || press.pItem->GetRecord() == nullptr || press.pButton == nullptr)
        return false;
    const int row = press.pItem->GetRecord()->GetIndex();
    const int column = press.pItem->GetIndex() - m_grid.GetFixedColumnCount();
    if (row < 0 || row >= int(m_editor->Rows().size()) || column < 0 || column >= int(m_editor->Columns().size()))
        return false;
    // The row's object goes to the property pane first, because PressPropertyBrowse below is told
    // only the property's name and not the object.
    Site().ShowInPropertyPane(m_editor->Rows()[size_t(row)].object);
    const ColumnRecord& record = m_editor->Columns()[size_t(column)];
    // The drop-down opens its list once this answers; a theme column's
    // list is the project's themes as they are now.
    if (press.pButton->GetID() == kDropDownButton) {
        if (record.kind == kKindTheme)
            RefillChoices(column, Site().ThemeChoices());
        return false;
    }
    // Tested after the drop-down branch, so a read-only view still refreshes the theme list but
    // starts no editor and no file choice.
    if (IsReadOnly())
        return false;
    if (record.kind == kKindPropertyEditor)
        return Site().PressPropertyBrowse(record.name);
    // An empty path means that nothing was chosen, and the cell keeps its value.
    const std::string path = Site().ChooseCellFile(record.kind);
    if (path.empty())
        return false;
    // A chosen file takes the same way as typed text, with the same checks, storing and undo
    // point.
    const CellEdit edit = m_editor->EditCell(row, column, path);
    if (!edit.stored)
        return false;
    FillRow(row);
    m_grid.Populate();
    m_grid.SetFocus();
    Site().RefreshPropertyPane();
    return true;
}

// The kit's column list counts the fixed columns, while AddCellList takes the grid's own number:
// with one fixed column, column 2 is the kit's 3. Empty choices are left out.
void CObjectListView::RefillChoices(int column, const std::vector<std::string>& choices)
{
    // Only the entries change: the column's buttons stay, one of them
    // being pressed now.
    CXTPReportColumn* kitColumn = m_grid.GetColumns()->GetAt(column + m_grid.GetFixedColumnCount());
    if (kitColumn == nullptr)
        return;
    kitColumn->GetEditOptions()->GetConstraints()->RemoveAll();
    for (const std::string& choice : choices)
        if (!choice.empty())
            (void)m_grid.AddCellList(-1, column, Wide(choice).GetString());
}

BOOL CObjectListView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Save is offered to the project explorer first; if it does not take the command, the usual
    // routing goes on.
    if (nID == ID_FILE_SAVE && nCode == CN_COMMAND && Site().RouteToProjectExplorer(nID))
        return TRUE;
    bool undone = false;
    if (lumide::views::RouteFileUndo(*this, nID, nCode, pExtra, pHandlerInfo, &undone)) {
        // The flag tells a step that was carried out from a command that was merely handled; only
        // the former makes the rows stale.
        if (undone)
            AfterUndoStep();
        return TRUE;
    }
    return CQDMDIView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// An undo step can replace elements and objects, so the section is looked up again and the rows
// are read afresh instead of being patched.
void CObjectListView::AfterUndoStep()
{
    if (!m_editor)
        return;
    // The focused row's object is only compared: the step may have freed it.
    const int focusRow = m_grid.GetSafeHwnd() != nullptr ? m_grid.GetFocusRow() : -1;
    // Taken before SetRows, which drops the old pointers.
    const CTiObject* focused =
        focusRow >= 0 && focusRow < int(m_editor->Rows().size()) ? m_editor->Rows()[size_t(focusRow)].object : nullptr;
    ObjectListViewSite& site = Site();
    CTiObject* section = site.FindSection();
    SetItemObject(section);
    SetViewKind(m_listType);
    // The site is attached to the section found now, before ListRows reads from it.
    site.Attach(GetFileItem(), m_listType, section);
    m_editor->SetRows(section != nullptr ? site.ListRows() : std::vector<ObjectRow>());
    if (m_editor->Columns().size() <= 1)
        BuildColumns();
    const int focus = m_editor->Find(focused);
    // If the focused object is gone, the focus keeps its row number as far as the list reaches:
    // row 4 with three rows left becomes 2, and an empty list gives -1.
    RefillGrid(focus >= 0 ? focus : std::min(focusRow, int(m_editor->Rows().size()) - 1));
}

// Takes over some keys while the grid itself has the focus. During an in-place edit the message
// belongs to the editor's window, so the window comparison lets those keys through.
BOOL CObjectListView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        if ((pMsg->wParam == VK_RETURN || pMsg->wParam == VK_F2) && m_grid.GetSafeHwnd() != nullptr &&
            pMsg->hwnd == m_grid.GetSafeHwnd()) {
            // The grid's own translation begins or ends an edit; what it
            // leaves goes straight to it.
            if (!m_grid.PreTranslateMessage(pMsg))
                ::SendMessageW(m_grid.GetSafeHwnd(), pMsg->message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        if ((pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN) && m_grid.GetSafeHwnd() != nullptr &&
            pMsg->hwnd == m_grid.GetSafeHwnd()) {
            ::SendMessageW(m_grid.GetSafeHwnd(), pMsg->message, pMsg->wParam, pMsg->lParam);
            // SendMessage returns after the grid has handled the key, so the focused row read here
            // is already the new one.
            ShowFocusedRow();
            return TRUE;
        }
        if (pMsg->wParam == VK_DELETE && pMsg->hwnd == m_grid.GetSafeHwnd()) {
            // Rows chosen by their numbers go; chosen cells are emptied.
            if (!IsReadOnly()) {
                // SelectedRows also reports rows of which only single cells are chosen. One such
                // row is enough to make this a clearing of cells and not a deletion of rows.
                const std::vector<int> rows = SelectedRows();
                if (!rows.empty() && std::all_of(rows.begin(), rows.end(), [this](int row) {
                        return m_grid.IsRowSelected(row) != FALSE;
                    }))
                    OnDelete();
                else
                    m_grid.ClearItemText();
            }
            // The key is used up in a read-only view too, where it changes nothing.
            return TRUE;
        }
    }
    if (pMsg->message == WM_LBUTTONDOWN && m_grid.GetSafeHwnd() != nullptr && pMsg->hwnd == m_grid.GetSafeHwnd())
        (void)PostMessage(kMsgFocusRowCheck);
    return CQDMDIView::PreTranslateMessage(pMsg);
}

LRESULT CObjectListView::OnFocusRowCheck(WPARAM, LPARAM)
{
    ShowFocusedRow();
    return 0;
}

// Tells the property pane only when the focus has reached another row, so repeated clicks in one
// row do not load it again.
void CObjectListView::ShowFocusedRow()
{
    const int row = m_grid.GetSafeHwnd() != nullptr ? m_grid.GetFocusRow() : -1;
    if (row == m_shownRow || !m_editor || row < 0 || row >= int(m_editor->Rows().size()))
        return;
    m_shownRow = row;
    Site().ShowInPropertyPane(m_editor->Rows()[size_t(row)].object);
}

// ---- messages ----

LRESULT CObjectListView::OnGridPropertyEdited(WPARAM wParam, LPARAM lParam)
{
    // The edit is handled before the refill, so the cells are read after the new value has been
    // dealt with. The focused row is kept.
    const LRESULT result = OnPropertyEdited(wParam, lParam);
    RefillGrid(m_grid.GetFocusRow());
    return result;
}

// lParam carries the property row whose value is tested, and wParam must not be zero. The answer
// is 1 for an identifier borne by an element of this section, otherwise 0.
LRESULT CObjectListView::OnIsIdUsed(WPARAM wParam, LPARAM lParam)
{
    const auto* row = reinterpret_cast<const CTiPropGridItem*>(lParam);
    if (wParam == 0 || row == nullptr || !m_editor)
        return 0;
    return m_editor->IsIdentifierTaken(row->GetValue().ToUtf8()) ? 1 : 0;
}

// Here wParam points to the name itself, as zero-terminated wide text. A null name or a view
// without an open list answers 0, the same as for a free name.
LRESULT CObjectListView::OnIsNameTaken(WPARAM wParam, LPARAM)
{
    const auto* name = reinterpret_cast<const char16_t*>(wParam);
    return name != nullptr && m_editor && m_editor->IsIdentifierTaken(CString(name).ToUtf8()) ? 1 : 0;
}
