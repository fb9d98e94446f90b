// CTiReportControl: creation, columns, rows, cells, drop-down lists and the
// check tree. Copy and paste are in CTiReportClipboard.cpp, the grid's own
// selection in CTiReportSelect.cpp and its mouse and keys in
// CTiReportInput.cpp; the items the cell types make in CTiReportItems.cpp.
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include "lumdesignkit/controls/report/CTiReportItems.h"
#include "lumdesignkit/util/TiWindowHelpers.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lummfc/object/AfxThrow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

// Keeps four things in step: the kit's columns, the descriptions in m_headerInfo, the caption
// texts those descriptions point to, and the items of the records. A column's cell type decides
// which item MakeItem creates, how SetCellData and GetCellData convert text, and which buttons
// SetCellList adds. Callers mostly count columns without the fixed leading ones, so methods add
// m_nFixedColumns to reach the item index; columns must therefore be defined before rows are made.
// Item pointers kept for selection, editing and dragging have to be dropped before their records
// go. The check tree stores its state as the icon of item 0 and passes changes down to children
// first, then up to parents.
LUM_IMPLEMENT_DYNAMIC(CTiReportControl, CXTPReportControl)

namespace ti_report_control {

// The kit's paint-manager colour the row-number cells take.
COLORREF RowNumberColour(CXTPReportControl* control)
{
    return control->GetPaintManager()->m_clrIndentControl;
}

// The double as the engine prints it.
CString EngineNumberText(double value)
{
    Cy_Variant number;
    number.Set(value);
    const Cy_XString text = number.ToString();
    // The length is passed along, so the copy does not depend on finding a terminating zero.
    return CString(text.GetString(), text.GetLength());
}

}  // namespace ti_report_control

CTiReportControl::CTiReportControl() = default;

CTiReportControl::~CTiReportControl()
{
    m_headerInfo.clear();
    m_headerCaptions.clear();
    // In a destructor this resolves to this class's ResetContent, which ends a pending edit and
    // forgets the cached items before the kit frees the records.
    ResetContent(TRUE);
    // A window that is still open is destroyed here, while this class's overrides can still take
    // its messages; in the base destructor they no longer could.
    if (m_hWnd)
        DestroyWindow();
}

// ---- creation ----

BOOL CTiReportControl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle, int nReportType)
{
    // Applies the look common to the report types, then the settings of the given type. Only the
    // kit's own creation can make it fail: without the check strip the images are just not
    // registered, and an unknown type keeps the common look.
    if (!CXTPReportControl::Create(dwStyle, rect, pParentWnd, nID, nullptr))
        return FALSE;
    // Takes the frames off after creation, whatever border the caller's dwStyle asked for.
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, 0);
    SetTheme(3, FALSE);
    CXTPReportPaintManager* paint = GetPaintManager();
    paint->SetColumnStyle(xtpReportColumnExplorer);
    paint->SetGridColor(RGB(199, 199, 199));
    SetGridColor(RGB(199, 199, 199));
    SetGridStyle(TRUE, xtpReportGridSolid);
    SetGridStyle(FALSE, xtpReportGridSolid);
    SetScrollMode(xtpReportOrientationAll, xtpReportScrollModeSmooth);
    EnableDoubleBuffering(TRUE);
    EditOnClick(FALSE);
    CXTPReportHeader* header = GetReportHeader();
    // The user may resize columns but not sort, remove or reorder them: the code below uses one
    // number both as a column's position and as its item index, which holds only while the columns
    // keep their order.
    header->AllowColumnSort(FALSE);
    header->AllowColumnRemove(FALSE);
    header->AllowColumnResize(TRUE);
    header->AllowColumnReorder(FALSE);
    m_nReportType = nReportType;
    switch (nReportType) {
    case TIR_CONTROL_GRID:
        header->SetAutoColumnSizing(FALSE);
        AllowEdit(TRUE);
        SetMultipleSelection(TRUE);
        paint->SetInvertColumnOnClick(FALSE);
        // From here on a caller's column 0 is item 1, because item 0 holds the row number.
        m_nFixedColumns = 1;
        SetFreezeColumnsCount(1, FALSE);
        paint->SetFreezeColsDividerStyle(4);
        // Must be the first column added, since AddColumn takes the next free position and the row
        // number has to land on item 0. Columns from InitHeader then follow from item 1.
        AddColumn(u"No", 25, TIG_CELL_ROWNUMBER, 0);
        if (MakeIcon(m_checkImages, kTiCheckStripResource, CLR_NONE, 16, 16))
            SetImageList(&m_checkImages);
        break;
    case TIR_CONTROL_EDITLIST:
        AllowEdit(TRUE);
        SetMultipleSelection(FALSE);
        break;
    case TIR_CONTROL_READONLYLIST:
        header->SetAutoColumnSizing(FALSE);
        AllowEdit(FALSE);
        SetMultipleSelection(FALSE);
        paint->SetInvertColumnOnClick(FALSE);
        // The strip is loaded either way but registered only when check boxes are shown, so
        // m_bShowCheckBox must be set before Create for it to count here.
        if (MakeIcon(m_checkImages, kTiCheckStripResource, CLR_NONE, 16, 16) && m_bShowCheckBox)
            SetImageList(&m_checkImages);
        break;
    default:
        break;
    }
    // The further paint-manager switch: editors take the cell's alignment.
    paint->m_bUseEditTextAlignment = TRUE;
    return TRUE;
}

// Registers image i of the list under icon id i. The check states used as icon ids further down
// rely on this numbering, so the order of the strip's images matters. A null list changes nothing.
void CTiReportControl::SetImageList(CImageList* pImageList)
{
    if (!pImageList)
        return;
    CXTPImageManager* images = GetImageManager();
    for (int i = 0; i < pImageList->GetImageCount(); ++i) {
        HICON icon = pImageList->ExtractIcon(i);
        if (!icon)
            continue;
        images->SetIcon(icon, static_cast<UINT>(i));
        // ExtractIcon makes a new icon that the caller has to destroy; without this each call
        // would leak one handle per image.
        DestroyIcon(icon);
    }
}

// m_bPopulating is TRUE just while the kit rebuilds its rows, so code reached from inside that
// call can tell a rebuild from a change by the user.
void CTiReportControl::Populate()
{
    m_bPopulating = TRUE;
    CXTPReportControl::Populate();
    m_bPopulating = FALSE;
}

void CTiReportControl::AdjustScrollBars()
{
    CXTPReportControl::AdjustScrollBars();
}

// Draws nothing, in place of the kit's notice for a report without rows.
void CTiReportControl::DrawNoItems(CDC*, const CRect&) {}

// ---- columns ----

int CTiReportControl::CellIndex(int nColumn) const
{
    // Turns a caller's column number into an item index and checks it against the descriptions.
    // With 1 fixed column and 4 descriptions, columns 0 to 2 give 1 to 3, -1 gives 0 (the row
    // number), and 3 gives 4, which is out of range. That is reported as an invalid argument;
    // should the report return, the result is -1, which CellItem turns into no item.
    const int index = nColumn + m_nFixedColumns;
    if (index < 0 || index >= static_cast<int>(m_headerInfo.size())) {
        AfxThrowInvalidArgException();
        return -1;
    }
    return index;
}

// The quiet counterpart of CellIndex: it takes an item index, fixed columns included, and answers
// null when there is no description. The pointer leads into a vector, so it must not be kept
// across adding, inserting or clearing columns.
const tig_header_info_* CTiReportControl::GetHeaderInfo(int nItemIndex) const
{
    if (nItemIndex < 0 || nItemIndex >= static_cast<int>(m_headerInfo.size()))
        return nullptr;
    return &m_headerInfo[static_cast<size_t>(nItemIndex)];
}

// An item index without a description counts as text, for which SetCellList adds no buttons.
int CTiReportControl::CellTypeOf(int nItemIndex) const
{
    const tig_header_info_* info = GetHeaderInfo(nItemIndex);
    return info ? info->type : TIG_CELL_TEXT;
}

// The new item belongs to whoever receives it, so callers must hand it straight to a record. The
// classes chosen here have to match the casts in SetCellData and GetCellData: a number cell needs
// the number item, and text cells get the text item through the default branch, as do unknown
// types.
CXTPReportRecordItem* CTiReportControl::MakeItem(int nCellType) const
{
    switch (nCellType) {
    case TIG_CELL_PLAIN:
    case TIG_CELL_READONLY: {
        auto* item = new CXTPReportRecordItem();
        item->SetEditable(FALSE);
        return item;
    }
    // The three combo types share one item class; what sets them apart are the column's edit
    // options, filled in by SetCellList.
    case TIG_CELL_COMBO:
    case TIG_CELL_COMBOLIST:
    case TIG_CELL_COMBOEXPAND:
        return new CTiReportRecordItemCombo();
    case TIG_CELL_CHECKBOX: {
        auto* item = new CXTPReportRecordItem();
        // A two-state box: the second argument turns off the third, undetermined state.
        item->HasCheckbox(TRUE, FALSE);
        item->SetChecked(FALSE);
        return item;
    }
    case TIG_CELL_BUTTON:
        return new CTiReportRecordItemButton();
    case TIG_CELL_NUMBER:
        return new CXTPReportRecordItemNumber(0.0);
    case TIG_CELL_ROWNUMBER: {
        auto* item = new CTiRecordNumberItem();
        item->SetEditable(FALSE);
        return item;
    }
    case TIG_CELL_IMAGECOMBO:
        return new CTiReportRecordItemImageCombo();
    case TIG_CELL_MULTIENUM:
        return new CTiReportRecordItemMultiEnum();
    default:
        return new CXTPReportRecordItemText(u"");
    }
}

// Binds the column to item nItemIndex of the records, with no header icon (-1) and no sorting. It
// is only created here; the caller must add it to the kit's columns, which then own it.
CXTPReportColumn* CTiReportControl::MakeColumn(int nItemIndex, LPCWSTR caption, int nWidth) const
{
    auto* column = new CXTPReportColumn(nItemIndex, caption, nWidth, TRUE, -1, FALSE, TRUE);
    column->SetAlignment(xtpReportAlignVCenter);
    column->SetBestFitMode(1);
    return column;
}

// The button sits in the column's edit options, so it serves the column's cells in all rows.
// Editing is switched on with it, because the button belongs to the cell's editor.
BOOL CTiReportControl::AddExpandButtonFor(CXTPReportColumn* pColumn)
{
    CXTPReportRecordItemEditOptions* options = pColumn ? pColumn->GetEditOptions() : nullptr;
    if (!options)
        return FALSE;
    options->m_bAllowEdit = TRUE;
    options->AddExpandButton(TRUE);
    return TRUE;
}

// Appends the columns in order and stops at the first that fails, leaving those before it in
// place.
BOOL CTiReportControl::InitHeader(const tig_header_info_* pInfo, int nCount)
{
    if (!pInfo || nCount < 1)
        return FALSE;
    for (int i = 0; i < nCount; ++i) {
        if (!AddColumn(pInfo[i]))
            return FALSE;
        // The new column is the last one, hence count - 1. Only this path gives a check box column
        // its header picture; AddColumn called directly leaves the header without one until the
        // check-all code sets it.
        if (pInfo[i].type == TIG_CELL_CHECKBOX)
            GetColumns()->GetAt(GetColumns()->GetCount() - 1)->SetIconID(kTiCheckUnchecked);
    }
    AdjustScrollBars();
    RedrawControl();
    return TRUE;
}

BOOL CTiReportControl::AddColumn(const tig_header_info_& info)
{
    return AddColumn(info.caption, info.width, info.type, info.data);
}

// Appends a column at the position equal to the present count, then records its description and
// gives existing records an item of its type. A FALSE at the records test or later comes after the
// column has already been added.
BOOL CTiReportControl::AddColumn(LPCWSTR caption, int nWidth, int nCellType, int nData)
{
    const int index = GetColumns()->GetCount();
    // Qualified because the overloads of this class hide the kit's AddColumn.
    CXTPReportColumn* column = CXTPReportControl::AddColumn(MakeColumn(index, caption, nWidth));
    if (!column)
        return FALSE;
    column->SetHeaderAlignment(xtpReportAlignVCenter);
    // The description holds only a pointer to its caption, so the text is kept here, and must be
    // stored before the next line takes its address. Each string lives in its own heap object:
    // when the vector grows only the owning pointers move, and the addresses in m_headerInfo stay
    // valid. Strings stored directly in the vector could move their short texts and leave those
    // addresses dangling.
    m_headerCaptions.push_back(std::make_unique<const std::u16string>(caption ? caption : u""));
    m_headerInfo.push_back(tig_header_info_{m_headerCaptions.back()->c_str(), nCellType, nWidth, nData});
    CXTPReportRecords* records = GetRecords();
    if (!records)
        return FALSE;
    // Rows that already exist get an item too; otherwise their item indexes would no longer match
    // the columns.
    for (int r = 0; r < records->GetCount(); ++r)
        records->GetAt(r)->AddItem(MakeItem(nCellType));
    if (nCellType == TIG_CELL_BUTTON && !AddExpandButtonFor(column))
        return FALSE;
    return TRUE;
}

// Returns the item index, not the column number passed in: inserting at column 2 with one fixed
// column returns 3. The result is -1 when the kit has no columns or records, and 0 when a button
// column's expand button could not be added, although the column is then in place.
int CTiReportControl::InsertColumn(LPCWSTR caption, int nColumn, int nWidth, int nCellType, int nData)
{
    CXTPReportColumns* columns = GetColumns();
    CXTPReportRecords* records = GetRecords();
    if (!columns || !records)
        return -1;
    const int index = nColumn + m_nFixedColumns;
    CXTPReportColumn* column = MakeColumn(index, caption, nWidth);
    columns->InsertAt(index, column);
    auto copy = std::make_unique<const std::u16string>(caption ? caption : u"");
    const tig_header_info_ info{copy->c_str(), nCellType, nWidth, nData};
    // vector::insert must not be given a position past the end, so an index outside the list
    // appends the description instead. An index equal to the size is still valid and appends as
    // well.
    if (index < 0 || index > static_cast<int>(m_headerInfo.size())) {
        m_headerInfo.push_back(info);
        m_headerCaptions.push_back(std::move(copy));
    } else {
        m_headerInfo.insert(m_headerInfo.begin() + index, info);
        m_headerCaptions.insert(m_headerCaptions.begin() + index, std::move(copy));
    }
    // The items behind the new one move up by one in each record, as their descriptions just did.
    for (int r = 0; r < records->GetCount(); ++r)
        records->GetAt(r)->InsertItem(index, MakeItem(nCellType));
    if (nCellType == TIG_CELL_BUTTON && !AddExpandButtonFor(column))
        return 0;
    return index;
}

BOOL CTiReportControl::DeleteColumn(int nColumn)
{
    CXTPReportColumn* column = GetColumns()->GetAt(nColumn + m_nFixedColumns);
    if (!column)
        return FALSE;
    // Ends any open edit first, since the editor may stand in a cell of the column about to go.
    EditItem(nullptr);
    return GetColumns()->Remove(column);
}

// The first parameter is not used. Only the kit's caption changes; the caption in m_headerInfo
// stays as it was at creation. GetColumnIndex searches the kit's captions and so finds the new
// text.
BOOL CTiReportControl::SetHeaderData(int, int nColumn, LPCWSTR text)
{
    CXTPReportColumn* column = GetColumns()->GetAt(nColumn + m_nFixedColumns);
    if (!column)
        return FALSE;
    column->SetCaption(text);
    return TRUE;
}

BOOL CTiReportControl::GetHeaderData(int, int nColumn, CString& text)
{
    CXTPReportColumn* column = GetColumns()->GetAt(nColumn + m_nFixedColumns);
    if (!column)
        return FALSE;
    text = column->GetCaption();
    return TRUE;
}

// The count in callers' numbering: 5 kit columns with 1 fixed give 4, numbered 0 to 3.
int CTiReportControl::GetColCount()
{
    return GetColumns()->GetCount() - m_nFixedColumns;
}

int CTiReportControl::GetColumnIndex(CXTPReportColumn* pColumn)
{
    // In the grid -1 already stands for the row-number column, so null gives -2 there: adding the
    // fixed columns back then yields -1, which is no item.
    if (!pColumn)
        return -1 - m_nFixedColumns;
    return pColumn->GetIndex() - m_nFixedColumns;
}

// Ignores case, takes the first match and passes over the fixed columns, so the row-number column
// is not found by its caption. A null caption is looked up as an empty one.
int CTiReportControl::GetColumnIndex(LPCWSTR caption)
{
    const CString wanted(caption ? caption : u"");
    CXTPReportColumns* columns = GetColumns();
    for (int i = m_nFixedColumns; i < columns->GetCount(); ++i)
        if (columns->GetAt(i)->GetCaption().CompareNoCase(wanted.GetString()) == 0)
            return i - m_nFixedColumns;
    return -1;
}

// The fixed columns are left out; the row-number column gets its width in RefreshRowNumber.
void CTiReportControl::AutoSizeColumns()
{
    CXTPReportColumns* columns = GetColumns();
    for (int i = m_nFixedColumns; i < columns->GetCount(); ++i)
        GetReportHeader()->BestFit(columns->GetAt(i));
}

// Unlike its neighbours, nPosition counts the fixed columns: in the grid the first data column is
// 1.
BOOL CTiReportControl::SetTreeColumn(int nPosition, BOOL bTree)
{
    CXTPReportColumn* column = GetColumns()->GetAt(nPosition);
    if (!column)
        return FALSE;
    column->SetTreeColumn(bTree);
    return TRUE;
}

int CTiReportControl::GetFixedColumnWidth()
{
    int width = 0;
    // Before the first layout a column's rectangle is still empty, so its set width stands in,
    // such as the 25 of the row-number column.
    for (int i = 0; i < m_nFixedColumns; ++i)
        if (CXTPReportColumn* column = GetColumns()->GetAt(i))
            width += column->GetRect().Width() > 0 ? column->GetRect().Width() : column->GetWidth();
    return width;
}

int CTiReportControl::GetFixedRowHeight()
{
    return GetHeaderRect().Height();
}

// ---- drop-down lists ----

BOOL CTiReportControl::AddCellList(int, int nColumn, LPCWSTR text)
{
    // The row is not used: choices belong to the column's edit options and so serve its cells in
    // all rows.
    CXTPReportColumn* column = GetColumns()->GetAt(nColumn + m_nFixedColumns);
    if (!column)
        return FALSE;
    column->GetEditOptions()->AddConstraint(text, 0);
    return TRUE;
}

// Adds the pieces of a comma-separated list to the column's choices, then sets typing and buttons
// by cell type. Choices already there stay, so a list is replaced by calling ClearCellList first.
// The row is not used.
BOOL CTiReportControl::SetCellList(int, int nColumn, LPCWSTR list)
{
    const int index = nColumn + m_nFixedColumns;
    CXTPReportColumn* column = GetColumns()->GetAt(index);
    CXTPReportRecordItemEditOptions* options = column ? column->GetEditOptions() : nullptr;
    if (!options)
        return FALSE;
    // Empty pieces ("a,,b") add nothing.
    const std::u16string_view all(list ? list : u"");
    // For "x,yy" the first piece runs from 0 to 1 and the next search starts at 2; no comma
    // follows, so the end becomes 4, "yy" is added, and start 5 ends the loop. Spaces are kept:
    // "a, b" gives "a" and " b".
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find(u',', start);
        if (end == std::u16string_view::npos)
            end = all.size();
        // The piece is copied into a string first, because a view into the list has no terminating
        // zero of its own.
        if (end > start)
            options->AddConstraint(CString(std::u16string(all.substr(start, end - start)).c_str()).GetString(), 0);
        start = end + 1;
    }
    // m_bAllowEdit says whether text may be typed, m_bConstraintEdit whether it is held to the
    // choices. A COMBO cell thus takes free text, a COMBOLIST cell only a pick from the list, and
    // a COMBOEXPAND cell typed text from the list.
    switch (CellTypeOf(index)) {
    case TIG_CELL_COMBO:
        options->m_bAllowEdit = TRUE;
        options->m_bConstraintEdit = FALSE;
        options->AddComboButton(FALSE);
        break;
    case TIG_CELL_COMBOLIST:
        options->m_bAllowEdit = FALSE;
        options->AddComboButton(FALSE);
        break;
    case TIG_CELL_COMBOEXPAND:
        options->m_bAllowEdit = TRUE;
        options->m_bConstraintEdit = TRUE;
        options->AddComboButton(FALSE);
        options->AddExpandButton(FALSE);
        break;
    case TIG_CELL_IMAGECOMBO:
        options->m_bAllowEdit = FALSE;
        options->AddComboButton(FALSE);
        options->AddExpandButton(FALSE);
        break;
    case TIG_CELL_MULTIENUM:
        options->m_bAllowEdit = FALSE;
        options->m_bConstraintEdit = TRUE;
        options->AddComboButton(FALSE);
        break;
    default:
        break;
    }
    // Runs after the switch so that the buttons just added are covered along with earlier ones.
    for (CXTPReportInplaceButton* button : options->arrInplaceButtons)
        button->SetInsideCellButton(TRUE);
    RedrawControl();
    return TRUE;
}

BOOL CTiReportControl::SetCellList(int nRow, LPCWSTR caption, LPCWSTR list)
{
    const int column = GetColumnIndex(caption);
    if (column < 0)
        return FALSE;
    return SetCellList(nRow, column, list);
}

// Removes the buttons along with the choices; SetCellList adds the buttons for list types again.
BOOL CTiReportControl::ClearCellList(int nColumn)
{
    CXTPReportColumn* column = GetColumns()->GetAt(nColumn + m_nFixedColumns);
    if (!column)
        return FALSE;
    column->GetEditOptions()->GetConstraints()->RemoveAll();
    column->GetEditOptions()->RemoveButtons();
    return TRUE;
}

// The position among the choices in the order they were added, or -1. The comparison is exact,
// case included, unlike the search for a caption.
int CTiReportControl::GetComboStrIndex(int, int nColumn, LPCWSTR text)
{
    CXTPReportColumn* column = GetColumns()->GetAt(nColumn + m_nFixedColumns);
    if (!column)
        return -1;
    CXTPReportRecordItemConstraints* constraints = column->GetEditOptions()->GetConstraints();
    const CString wanted(text ? text : u"");
    for (int i = 0; i < constraints->GetCount(); ++i)
        if (constraints->GetAt(i)->m_strConstraint == wanted)
            return i;
    return -1;
}

// ---- rows and records ----

int CTiReportControl::GetRowCount()
{
    // Counts top-level records: child records are not included, whether expanded or not.
    return GetRecords()->GetCount();
}

// Makes one item per column in column order, so that item i belongs to column i; the text is not
// used. Columns have to exist by now, as a record made earlier would stay without items until
// AddColumn adds them.
BOOL CTiReportControl::AddRecordItems(LPCWSTR, CXTPReportRecord* pRecord)
{
    if (!pRecord)
        return FALSE;
    for (int i = 0; i < GetColumns()->GetCount(); ++i) {
        const tig_header_info_* info = GetHeaderInfo(i);
        pRecord->AddItem(info ? MakeItem(info->type) : new CXTPReportRecordItem());
    }
    return TRUE;
}

// Fills the record before inserting it and returns the index the record itself reports. Populate
// is not called, so the caller must do that for the row to show. Renumbering walks from the new
// row to the end and fits the column again; when adding many rows, pass FALSE and call
// RefreshRowNumber once afterwards.
int CTiReportControl::InsertRow(LPCWSTR text, int nIndex, BOOL bRenumber)
{
    auto* record = new CXTPReportRecord();
    AddRecordItems(text, record);
    GetRecords()->InsertAt(nIndex, record);
    const int index = record->GetIndex();
    if (bRenumber)
        RefreshRowNumber(index);
    return index;
}

int CTiReportControl::AddRow(LPCWSTR text, BOOL bRenumber)
{
    return InsertRow(text, GetRecords()->GetCount(), bRenumber);
}

CXTPReportRecord* CTiReportControl::AddRow2(BOOL bRenumber)
{
    const int index = AddRow(nullptr, bRenumber);
    return GetRecords()->GetAt(index);
}

// The result is the index among the parent's children, not a row number, or -1 when there is no
// parent or child list.
int CTiReportControl::AddChildRow(CXTPReportRecord* pParent)
{
    CXTPReportRecords* children = pParent ? pParent->GetChilds() : nullptr;
    if (!children)
        return -1;
    auto* record = new CXTPReportRecord();
    AddRecordItems(nullptr, record);
    children->Add(record);
    return record->GetIndex();
}

// Null for pRecords means the top-level records. nRow is a record index, which in an expanded tree
// differs from the row on screen.
CXTPReportRecord* CTiReportControl::RecordAt(int nRow, CXTPReportRecords* pRecords)
{
    CXTPReportRecords* records = pRecords ? pRecords : GetRecords();
    return records ? records->GetAt(nRow) : nullptr;
}

CXTPReportRow* CTiReportControl::RowOfRecord(int nRow)
{
    CXTPReportRecord* record = RecordAt(nRow);
    return record ? RowOf(record) : nullptr;
}

CXTPReportRow* CTiReportControl::RowOf(CXTPReportRecord* pRecord)
{
    // A flat list shows record i in row i: a look there first, so that
    // walks over every record stay linear; a tree falls back to the search.
    CXTPReportRow* row = pRecord ? GetRows()->GetAt(pRecord->GetIndex()) : nullptr;
    // The row found must really show this record. If record 0 has two expanded children, row 1
    // shows the first child while record 1 is in row 3, and only the search finds it.
    if (row && row->GetRecord() == pRecord)
        return row;
    return pRecord ? GetRows()->Find(pRecord) : nullptr;
}

// First drops the selection's references to the row, then removes it, renumbers, and in the grid
// selects a neighbour. The references have to go while the record still exists, as finding them
// reads its items.
BOOL CTiReportControl::DeleteRow(int nIndex)
{
    CXTPReportRow* row = GetRows()->GetAt(nIndex);
    if (!row)
        return FALSE;
    // The row's items go with it: no selection may keep them, whatever
    // the report's type.
    if (CXTPReportRecord* record = row->GetRecord())
        for (int i = 0; i < record->GetItemCount(); ++i)
            if (record->GetItem(i)->IsItemSelected())
                RemoveSelectedItem(record->GetItem(i));
    if (m_pSelectItem && m_pSelectItem->GetRecord() == row->GetRecord())
        m_pSelectItem = nullptr;
    // Selected row numbers after it move up with their rows.
    for (auto at = m_selectedRows.begin(); at != m_selectedRows.end();) {
        // Deleting row 3 from the selected rows 1, 3, 5 leaves 1 and 4. erase already returns the
        // next position, so that branch must skip the increment below.
        if (*at == nIndex) {
            at = m_selectedRows.erase(at);
            continue;
        }
        if (*at > nIndex)
            --*at;
        ++at;
    }
    const BOOL removed = RemoveRowEx(row, TRUE);
    // Rows before nIndex keep their numbers, so renumbering starts at the row that moved into the
    // gap.
    if (removed)
        RefreshRowNumber(nIndex);
    if (m_nReportType != TIR_CONTROL_GRID)
        return removed;
    const int last = GetRecords()->GetCount() - 1;
    // The row that moved up is selected, or the new last one when the last was deleted: deleting
    // row 4 of 5 gives target 3. With no rows left the target is -1 and nothing is selected.
    const int target = std::min(nIndex, last);
    if (target >= 0) {
        if (m_bRowSelectMode) {
            RemoveSelectedItemAll();
            // The block's anchor may be unset (-1) or now lie past the end, so it is brought into
            // 0 to last before the block is drawn from it to the target.
            m_nRowBlockAnchor = std::min(std::max(m_nRowBlockAnchor, 0), last);
            SetSelectedBlockRow(target);
        } else {
            // The anchor is kept as an item index while SetCurCell takes a caller's column, hence
            // the subtraction. An unset anchor or one on a fixed column becomes column 0.
            SetCurCell(target, m_nAnchorColumn < m_nFixedColumns ? 0 : m_nAnchorColumn - m_nFixedColumns);
        }
    }
    SetFocus();
    return removed;
}

void CTiReportControl::MoveRecord(CXTPReportRecords* pRecords, int nTo, int nFrom)
{
    CXTPReportRecords* records = pRecords ? pRecords : GetRecords();
    if (!records)
        return;
    records->MoveRecord(nTo, nFrom, TRUE);
    // Only rows from the smaller of the two positions on can change their number: a move from 5 to
    // 2 renumbers from 2. Populate then rebuilds the rows in the new record order.
    RefreshRowNumber(std::min(nTo, nFrom));
    Populate();
}

// The order matters: the pending edit is cancelled while its item still exists, then the kept
// pointers, the selection and the anchors are cleared, and only then does the kit free the
// records. A pointer left over would lead to a freed item at the next mouse or key event.
void CTiReportControl::ResetContent(BOOL bResetColumns)
{
    if (m_pSelectItem)
        m_pSelectItem->OnCancelEdit(this, FALSE);
    m_pSelectItem = nullptr;
    m_pLastDragItem = nullptr;
    m_pLastDragColumn = nullptr;
    m_pMouseRow = nullptr;
    RemoveSelectedItemAll();
    m_nAnchorRow = m_nAnchorColumn = m_nRowBlockAnchor = m_nColumnBlockAnchor = -1;
    CXTPReportControl::ResetContent(bResetColumns);
}

void CTiReportControl::Clear(BOOL bColumns)
{
    ResetContent(TRUE);
    if (!bColumns)
        return;
    GetColumns()->Clear();
    m_headerInfo.clear();
    m_headerCaptions.clear();
    // Puts the row number back on item 0, which the grid's one fixed column counts on.
    AddColumn(u"No", 25, TIG_CELL_ROWNUMBER, 0);
}

// Renumbers the grid's records from nFrom to the end, with record 0 showing 1; other report types
// are left alone, and a negative start counts as 0.
void CTiReportControl::RefreshRowNumber(int nFrom)
{
    if (m_nReportType != TIR_CONTROL_GRID)
        return;
    CXTPReportRecords* records = GetRecords();
    const COLORREF ground = ti_report_control::RowNumberColour(this);
    for (int r = std::max(nFrom, 0); r < records->GetCount(); ++r) {
        CXTPReportRecordItem* item = records->GetAt(r)->GetItem(0);
        if (!item)
            break;
        CString number;
        number.Format(u"%d", r + 1);
        item->SetCaption(number.GetString());
        // MakeItem sets neither alignment nor colour, so a row-number cell gets its look here. A
        // row inserted without renumbering stays plain until a later call reaches it.
        item->SetAlignment(xtpReportAlignCenter | xtpReportAlignVCenter);
        item->SetEditable(FALSE);
        item->SetFocusable(FALSE);
        item->SetBackgroundColor(ground);
    }
    // The numbers may have gained a digit, as from 99 to 100, so the width is fitted again.
    if (CXTPReportColumn* column = GetColumns()->GetAt(0))
        GetReportHeader()->BestFit(column);
}

CXTPReportRecord* CTiReportControl::GetParentRecord(CXTPReportRecord* pRecord)
{
    return pRecord ? pRecord->GetParentRecord() : nullptr;
}

// A null parent stands for the top level, so a walk over the tree can start with the same call it
// uses further down. A record without children gives null.
CXTPReportRecord* CTiReportControl::GetChildRecord(CXTPReportRecord* pRecord, int nIndex)
{
    if (!pRecord)
        return GetRecords()->GetAt(nIndex);
    return pRecord->HasChildren() ? pRecord->GetChilds()->GetAt(nIndex) : nullptr;
}

// nItemIndex is a plain item index: the fixed columns are not added here.
CXTPReportRecordItem* CTiReportControl::GetChildRecordItem(CXTPReportRecord* pRecord, int nIndex, int nItemIndex)
{
    CXTPReportRecord* child = GetChildRecord(pRecord, nIndex);
    return child ? child->GetItem(nItemIndex) : nullptr;
}

// Sibling means the neighbouring cell of the same record, not a record beside it in the tree.
// Fixed columns are not skipped, so from the grid's first data cell this leads to the row-number
// item.
CXTPReportRecordItem* CTiReportControl::GetPrevSiblingItem(CXTPReportRecordItem* pItem)
{
    if (!pItem || !pItem->GetRecord() || pItem->GetIndex() <= 0)
        return nullptr;
    return pItem->GetRecord()->GetItem(pItem->GetIndex() - 1);
}

CXTPReportRecordItem* CTiReportControl::GetNextSiblingItem(CXTPReportRecordItem* pItem)
{
    if (!pItem || !pItem->GetRecord() || pItem->GetIndex() < 0)
        return nullptr;
    return pItem->GetRecord()->GetItem(pItem->GetIndex() + 1);
}

// nRow is a row on screen, not a record index as in the cell methods; below an expanded parent the
// two differ.
void CTiReportControl::SetTreeExpand(int nRow, BOOL bExpand)
{
    if (nRow < 0)
        return;
    if (CXTPReportRow* row = GetRows()->GetAt(nRow)) {
        row->SetExpanded(bExpand);
        RedrawControl();
    }
}

// Colours the record's items, the row number among them, and does not redraw.
void CTiReportControl::SetRecordTextColor(int nRow, COLORREF colour)
{
    if (CXTPReportRecord* record = RecordAt(nRow))
        for (int i = 0; i < record->GetItemCount(); ++i)
            record->GetItem(i)->SetTextColor(colour);
}

// ---- cells ----

CXTPReportRecordItem* CTiReportControl::CellItem(CXTPReportRecord* pRecord, int nColumn, int& index) const
{
    // Hands back the index along with the item: when the item is not null, the index is valid for
    // m_headerInfo and callers use it unchecked. A null record is passed over quietly, while a
    // column out of range is reported by CellIndex.
    index = pRecord ? CellIndex(nColumn) : -1;
    return index >= 0 ? pRecord->GetItem(index) : nullptr;
}

// Writes the text in the form the column's type asks for; an item of another class than expected
// falls through to the plain caption. It neither redraws nor tells the parent, so callers do both
// themselves, as ClearItemText does.
BOOL CTiReportControl::SetCellData(CXTPReportRecord* pRecord, int nColumn, LPCWSTR text)
{
    int index = -1;
    CXTPReportRecordItem* item = CellItem(pRecord, nColumn, index);
    if (!item)
        return FALSE;
    const LPCWSTR value = text ? text : u"";
    switch (m_headerInfo[static_cast<size_t>(index)].type) {
    case TIG_CELL_TEXT:
    case TIG_CELL_TEXT2:
        if (auto* textItem = dynamic_cast<CXTPReportRecordItemText*>(item)) {
            textItem->SetValue(value);
            return TRUE;
        }
        break;
    case TIG_CELL_CHECKBOX:
        // A check box takes no text: the result is its present state, so FALSE here does not mean
        // that the cell is missing.
        return item->IsChecked();
    case TIG_CELL_NUMBER:
        if (auto* number = dynamic_cast<CXTPReportRecordItemNumber*>(item)) {
            // Parsed by the engine's rules, the counterpart of EngineNumberText, which prints the
            // value when it is read back.
            Cy_XString engineText;
            engineText.Set(value, -1);
            number->SetValue(engineText.ToDouble(0, 0));
            return TRUE;
        }
        break;
    case TIG_CELL_IMAGECOMBO:
        item->SetCaption(value);
        // The picture is derived from the text, so it has to be set with it; otherwise the old one
        // would stay beside the new text.
        item->SetIconIndex(CTiReportRecordItemImageCombo::IconOfText(value));
        return TRUE;
    default:
        break;
    }
    item->SetCaption(value);
    return TRUE;
}

BOOL CTiReportControl::SetCellData(int nRow, int nColumn, LPCWSTR text)
{
    CXTPReportRecord* record = RecordAt(nRow);
    // A column without an item ends here with a plain FALSE, before CellIndex could report it as
    // an invalid argument.
    if (!record || !record->GetItem(nColumn + m_nFixedColumns))
        return FALSE;
    return SetCellData(record, nColumn, text);
}

BOOL CTiReportControl::SetCellData(int nRow, LPCWSTR caption, LPCWSTR text)
{
    const int column = GetColumnIndex(caption);
    if (column < 0)
        return FALSE;
    return SetCellData(nRow, column, text);
}

BOOL CTiReportControl::SetChildCellData(CXTPReportRecord* pParent, int nRow, int nColumn, LPCWSTR text)
{
    CXTPReportRecord* record = GetChildRecord(pParent, nRow);
    if (!record || !record->GetItem(nColumn + m_nFixedColumns))
        return FALSE;
    return SetCellData(record, nColumn, text);
}

// Reads by column type, mirroring SetCellData. The text is left untouched when there is no item
// and for a check box, so callers should pass an empty string; a copied block thus shows a check
// box as an empty cell.
BOOL CTiReportControl::GetCellData(CXTPReportRecord* pRecord, int nColumn, CString& text)
{
    int index = -1;
    CXTPReportRecordItem* item = CellItem(pRecord, nColumn, index);
    if (!item)
        return FALSE;
    switch (m_headerInfo[static_cast<size_t>(index)].type) {
    case TIG_CELL_TEXT:
    case TIG_CELL_TEXT2:
        if (auto* textItem = dynamic_cast<CXTPReportRecordItemText*>(item)) {
            text = textItem->GetValue();
            return TRUE;
        }
        break;
    case TIG_CELL_CHECKBOX:
        return item->IsChecked();
    case TIG_CELL_NUMBER:
        if (auto* number = dynamic_cast<CXTPReportRecordItemNumber*>(item)) {
            text = ti_report_control::EngineNumberText(number->GetValue());
            return TRUE;
        }
        break;
    default:
        break;
    }
    text = item->GetCaption(nullptr);
    return TRUE;
}

BOOL CTiReportControl::GetCellData(int nRow, int nColumn, CString& text, LPCWSTR)
{
    CXTPReportRecord* record = RecordAt(nRow);
    if (!record || !record->GetItem(nColumn + m_nFixedColumns))
        return FALSE;
    return GetCellData(record, nColumn, text);
}

BOOL CTiReportControl::GetCellData(int nRow, LPCWSTR caption, CString& text, LPCWSTR)
{
    const int column = GetColumnIndex(caption);
    if (column < 0)
        return FALSE;
    return GetCellData(nRow, column, text);
}

// Attaches a number to the cell and leaves its text alone; the type of the third argument alone
// selects this overload.
BOOL CTiReportControl::SetCellData(int nRow, int nColumn, int32_t data, CXTPReportRecords* pRecords)
{
    CXTPReportRecord* record = RecordAt(nRow, pRecords);
    CXTPReportRecordItem* item = record ? record->GetItem(nColumn + m_nFixedColumns) : nullptr;
    if (!item)
        return FALSE;
    // Going through the unsigned type keeps the upper half zero on 64-bit: -1 is stored as
    // 0xFFFFFFFF, and the getter's cast back to 32 bits gives -1 again.
    item->SetItemData(static_cast<DWORD_PTR>(static_cast<uint32_t>(data)));
    return TRUE;
}

int32_t CTiReportControl::GetCellData(CXTPReportRecord* pRecord, int nColumn)
{
    CXTPReportRecordItem* item = pRecord ? pRecord->GetItem(nColumn + m_nFixedColumns) : nullptr;
    // A missing cell reads as 0, just like a cell whose stored number is 0.
    return item ? static_cast<int32_t>(static_cast<uint32_t>(item->GetItemData())) : 0;
}

int32_t CTiReportControl::GetCellData(int nRow, int nColumn)
{
    return GetCellData(RecordAt(nRow), nColumn);
}

CXTPReportRecordItem* CTiReportControl::GetRecordItem(int nRow, int nColumn)
{
    CXTPReportRecord* record = RecordAt(nRow);
    return record ? record->GetItem(nColumn + m_nFixedColumns) : nullptr;
}

CXTPReportRecordItem* CTiReportControl::GetCellItem(int nRow, int nColumn)
{
    // GetRecordItem would take column -1 in the grid as the row-number item; this variant refuses
    // negative numbers.
    if (nRow < 0 || nColumn < 0)
        return nullptr;
    return GetRecordItem(nRow, nColumn);
}

BOOL CTiReportControl::SetItemImage(int nRow, int nColumn, int nIcon, CXTPReportRecords* pRecords)
{
    CXTPReportRecord* record = RecordAt(nRow, pRecords);
    CXTPReportRecordItem* item = record ? record->GetItem(nColumn + m_nFixedColumns) : nullptr;
    if (!item)
        return FALSE;
    item->SetIconIndex(nIcon);
    return TRUE;
}

BOOL CTiReportControl::SetItemImageAlignment(int nRow, int nColumn, int nAlignment)
{
    CXTPReportRecordItem* item = GetRecordItem(nRow, nColumn);
    if (!item)
        return FALSE;
    item->SetAlignment(nAlignment);
    return TRUE;
}

BOOL CTiReportControl::IsCellSelected(int nRow, int nColumn)
{
    CXTPReportRecordItem* item = GetRecordItem(nRow, nColumn);
    return item ? item->IsItemSelected() : FALSE;
}

void CTiReportControl::EnsureVisible(int nRow, int nColumn)
{
    // Row and column are handled separately, so a missing one does not keep the other from being
    // scrolled into view.
    if (CXTPReportRow* row = RowOfRecord(nRow))
        CXTPReportControl::EnsureVisible(row);
    if (CXTPReportColumn* column = GetColumns()->GetAt(nColumn + m_nFixedColumns))
        CXTPReportControl::EnsureVisible(column);
}

// Finds a name not yet used in the column, ignoring case, by adding a counter. With "Item" and
// "Item_00" present, "Item" clashes and becomes "Item_00", which clashes too, and "Item_01" is
// returned.
void CTiReportControl::MakeNewName(int nColumn, CString& name)
{
    const int count = GetRecords()->GetCount();
    const CString base = name;
    CString candidate = base;
    int counter = 0;
    for (int r = 0; r < count; ++r) {
        CString cell;
        GetCellData(r, nColumn, cell);
        if (cell.CompareNoCase(candidate.GetString()) == 0) {
            // Built from the base, not from the last candidate, so suffixes do not pile up.
            candidate.Format(u"%s_%02d", base.GetString(), counter++);
            // The loop's increment makes this 0, so a new candidate is compared with the rows
            // already passed as well.
            r = -1;
        }
    }
    name = candidate;
}

void CTiReportControl::ClearItemText()
{
    CWnd* owner = GetOwner();
    if (!owner || GetColumns()->GetCount() == 0 || GetRecords()->GetCount() == 0)
        return;
    // Works on a copy, because the parent is notified inside the loop and may change the
    // selection, which would invalidate an iteration over the member itself.
    const std::vector<CXTPReportRecordItem*> items = m_selectedItems;
    for (CXTPReportRecordItem* item : items) {
        CXTPReportRecord* record = item->GetRecord();
        if (!record || !IsAllowEdit() || !item->IsEditable())
            continue;
        const int column = item->GetIndex() - m_nFixedColumns;
        CString text;
        GetCellData(record, column, text);
        // A cell that is already empty sends no notice. Check boxes also end here, since
        // GetCellData leaves their text empty.
        if (text.IsEmpty())
            continue;
        SetCellData(record, column, u"");
        item->SetIconIndex(-1);
        SendMessageToParent(RowOf(record), item, GetColumns()->Find(item->GetIndex()),
                            XTP_NM_REPORT_VALUECHANGED, nullptr);
    }
    RedrawControl();
}

// ---- check tree ----

namespace ti_report_control {

// The check tree's state is the icon index of item 0, independent of the kit's own check boxes; -1
// means there is no item 0 to hold one.
int CheckStateOf(CXTPReportRecord* record)
{
    CXTPReportRecordItem* item = record ? record->GetItem(0) : nullptr;
    return item ? item->GetIconIndex() : -1;
}

void SetCheckState(CXTPReportRecord* record, int state)
{
    if (CXTPReportRecordItem* item = record ? record->GetItem(0) : nullptr)
        item->SetIconIndex(state);
}

// 2 when every child with an item 0 is 2, 1 when every one is 1, else 3;
// 2 for no such child.
int StateFromChildren(CXTPReportRecords* children)
{
    // Both flags start true, and the checked one is tested first, which is why a list without
    // usable children gives 2. States 2 and 1 together clear both flags and give 3.
    bool allChecked = true;
    bool allUnchecked = true;
    for (int i = 0; i < children->GetCount(); ++i) {
        CXTPReportRecord* child = children->GetAt(i);
        if (!child->GetItem(0))
            continue;
        // A child that is itself partial (3) or has no state (-1) matches neither test, so the
        // parent becomes partial.
        const int state = CheckStateOf(child);
        allChecked = allChecked && state == kTiCheckChecked;
        allUnchecked = allUnchecked && state == kTiCheckUnchecked;
    }
    if (allChecked)
        return kTiCheckChecked;
    return allUnchecked ? kTiCheckUnchecked : kTiCheckPartial;
}

}  // namespace ti_report_control

// Sets the record and all its descendants, depth first, and leaves the parents alone; SetCheckItem
// adds that step.
void CTiReportControl::SetCheckChildItem(CXTPReportRecord* pRecord, int nState)
{
    if (!pRecord)
        return;
    ti_report_control::SetCheckState(pRecord, nState);
    if (!pRecord->HasChildren())
        return;
    CXTPReportRecords* children = pRecord->GetChilds();
    for (int i = 0; i < children->GetCount(); ++i)
        SetCheckChildItem(children->GetAt(i), nState);
}

// Climbs from the direct parent to the root, deriving each state from direct children only. That
// is enough because the level below has just been updated: one unchecked leaf among checked ones
// makes its parent 3, and so the grandparent 3.
void CTiReportControl::ApplyCheckToParents(CXTPReportRecord* pRecord)
{
    for (CXTPReportRecord* parent = pRecord ? pRecord->GetParentRecord() : nullptr; parent;
         parent = parent->GetParentRecord())
        ti_report_control::SetCheckState(parent, ti_report_control::StateFromChildren(parent->GetChilds()));
}

// Sets the record and brings its ancestors up to date, but does not touch its children.
void CTiReportControl::SetCheckParentItem(CXTPReportRecord* pRecord, int nState)
{
    if (!pRecord)
        return;
    ti_report_control::SetCheckState(pRecord, nState);
    ApplyCheckToParents(pRecord);
}

void CTiReportControl::SetCheckItem(CXTPReportRecord* pRecord, int nState)
{
    if (!pRecord)
        return;
    // Down before up: the parents are worked out from the record's new state. Redrawing is left to
    // the caller.
    SetCheckChildItem(pRecord, nState);
    ApplyCheckToParents(pRecord);
}

// Gives the selected rows one common state. A negative nState means toggle, judged by the last
// selected row alone.
void CTiReportControl::SetMultiCheckItem(int nState)
{
    CXTPReportSelectedRows* selected = GetSelectedRows();
    int state = nState;
    for (int i = selected->GetCount() - 1; i >= 0; --i) {
        CXTPReportRecord* record = selected->GetAt(i) ? selected->GetAt(i)->GetRecord() : nullptr;
        // A selected row without a record or item 0 ends the walk, so the selected rows before it
        // keep their state.
        if (!record || !record->GetItem(0))
            break;
        // Happens once, as the state is no longer negative afterwards. If the last row is partial
        // (3), it and the others become checked (2).
        if (state < 0)
            state = ti_report_control::CheckStateOf(record) == kTiCheckChecked ? kTiCheckUnchecked : kTiCheckChecked;
        SetCheckItem(record, state);
    }
    RedrawControl();
}

// Inverts the check-all state and applies it to the column's box in the top-level records. An
// index without a description is reported as an invalid argument; a column of another type only
// gives FALSE.
BOOL CTiReportControl::ToggleCheckAllHeader(int nItemIndex)
{
    const tig_header_info_* info = GetHeaderInfo(nItemIndex);
    if (!info) {
        AfxThrowInvalidArgException();
        return FALSE;
    }
    CXTPReportColumn* column = GetColumns()->Find(nItemIndex);
    if (!column || info->type != TIG_CELL_CHECKBOX)
        return FALSE;
    m_bCheckAll = !m_bCheckAll;
    RemoveSelectedItemAll();
    CXTPReportRecords* records = GetRecords();
    for (int r = 0; r < records->GetCount(); ++r) {
        CXTPReportRecordItem* item = records->GetAt(r)->GetItem(nItemIndex);
        if (!item)
            continue;
        item->SetChecked(m_bCheckAll);
        // Sent for each box, including those that already had the new state.
        SendMessageToParent(RowOf(records->GetAt(r)), item, column, XTP_NM_REPORT_CHECKED, nullptr);
    }
    column->SetIconID(m_bCheckAll ? kTiCheckChecked : kTiCheckUnchecked);
    RedrawControl();
    return TRUE;
}

// Sets the header's picture and m_bCheckAll for a press on one box, and must run before that box
// is inverted. With two boxes checked and the third one pressed while empty, the header becomes
// checked, so the next click on it clears them all.
void CTiReportControl::UpdateCheckAllHeader(int nItemIndex, CXTPReportRecord* pPressed)
{
    CXTPReportColumn* column = GetColumns()->Find(nItemIndex);
    if (!column || !pPressed)
        return;
    bool allSet = true;
    CXTPReportRecords* records = GetRecords();
    for (int r = 0; r < records->GetCount() && allSet; ++r) {
        CXTPReportRecordItem* item = records->GetAt(r)->GetItem(nItemIndex);
        // Another record without this item counts as unchecked, which keeps the header from
        // showing all checked.
        const bool checked = item && item->IsChecked();
        // The pressed box is about to be inverted.
        allSet = records->GetAt(r) == pPressed ? !checked : checked;
    }
    m_bCheckAll = allSet;
    column->SetIconID(allSet ? kTiCheckChecked : kTiCheckUnchecked);
}
