// CTiReportControl's clipboard: copying the grid's selected block (or the
// kit's selected rows) as text, and pasting text into the grid from the
// focused cell. Cells are separated by tabs and rows by line feeds, so a
// block goes to and from a spreadsheet unchanged.
//
// The clipboard's text is outside input: a paste reads at most the
// block's size (never looking for a zero past it), cuts lines at the last
// column and adds no rows.
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include "lummfc/object/CCmdUI.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/ole/COleDataSource.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace ti_report_clipboard {

// The clipboard block grows in steps of this many bytes.
constexpr size_t kBlockStep = 4096;

// The text as UTF-16 with one zero unit in a shared, zero-filled block cut
// to that length; null when the memory cannot be had.
HGLOBAL TextBlock(const CString& text)
{
    const size_t bytes = (static_cast<size_t>(text.GetLength()) + 1) * sizeof(char16_t);
    const size_t reserved = (bytes + kBlockStep - 1) / kBlockStep * kBlockStep;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, reserved);
    if (!block)
        return nullptr;
    auto* units = static_cast<char16_t*>(GlobalLock(block));
    if (!units) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(units, text.GetString(), static_cast<size_t>(text.GetLength()) * sizeof(char16_t));
    GlobalUnlock(block);
    // Cut to the text and its zero; the bytes stay where they are.
    std::string copy;
    if (!plat::CopyGlobalBlock(block, copy) || !plat::StoreGlobalBlock(block, copy.data(), bytes)) {
        GlobalFree(block);
        return nullptr;
    }
    return block;
}

std::u16string_view Trimmed(std::u16string_view piece)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (!piece.empty() && blank(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back()))
        piece.remove_suffix(1);
    return piece;
}

// The -57 of each pasted cell, sent straight to the owner found once.
class ValueChanged {
public:
    explicit ValueChanged(CTiReportControl& report)
    {
        const HWND owner = ::GetWindow(report.m_hWnd, GW_OWNER);
        m_owner = owner ? owner : ::GetParent(report.m_hWnd);
        m_record.hdr.hwndFrom = report.m_hWnd;
        m_record.hdr.idFrom = static_cast<UINT_PTR>(report.GetDlgCtrlID());
        m_record.hdr.code = XTP_NM_REPORT_VALUECHANGED;
        m_record.nHyperlink = -1;
    }

    void Send(CXTPReportRow* row, CXTPReportRecordItem* item, CXTPReportColumn* column)
    {
        if (!m_owner)
            return;
        XTP_NM_REPORTRECORDITEM record = m_record;
        record.pRow = row;
        record.pItem = item;
        record.pColumn = column;
        ::SendMessageW(m_owner, WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
    }

private:
    HWND m_owner = nullptr;
    XTP_NM_REPORTRECORDITEM m_record{};
};

// The block a paste grows from the anchor over every cell it sets. The
// union of the blocks from the anchor to each cell of a line is the block
// to the line's column range widened to the anchor; over the lines it is
// every row from the anchor to the line, over the widest range yet. Each
// row is widened only by the columns it lacks, so a paste selects in time
// linear in the cells it selects.
class BlockGrowth {
public:
    explicit BlockGrowth(CTiReportControl& report)
        : m_report(report), m_anchorRow(report.GetAnchorRow()), m_anchorColumn(report.GetAnchorColumn())
    {
    }

    void Extend(int row, int first, int last)
    {
        if (m_anchorRow < 0 || m_anchorColumn < 0 || row < m_anchorRow) {
            // A paste above its anchor: the plain block, cell by cell.
            m_report.SetSelectedBlock(row, first);
            m_report.SetSelectedBlock(row, last);
            return;
        }
        const int lo = std::min({m_anchorColumn, first, last});
        const int hi = std::max({m_anchorColumn, first, last});
        // Rows already covered take the columns they lack.
        if (m_doneRow >= m_anchorRow && (lo < m_lo || hi > m_hi))
            for (int r = m_anchorRow; r <= m_doneRow; ++r) {
                Select(r, lo, m_lo - 1);
                Select(r, m_hi + 1, hi);
            }
        if (m_doneRow < m_anchorRow) {
            m_lo = lo;
            m_hi = hi;
        } else {
            m_lo = std::min(m_lo, lo);
            m_hi = std::max(m_hi, hi);
        }
        for (int r = std::max(m_doneRow + 1, m_anchorRow); r <= row; ++r)
            Select(r, m_lo, m_hi);
        m_doneRow = std::max(m_doneRow, row);
    }

private:
    void Select(int row, int from, int to)
    {
        if (from > to)
            return;
        CXTPReportRecord* record = m_report.GetRecords()->GetAt(row);
        if (!record)
            return;
        for (int i = from; i <= to; ++i)
            m_report.SetSelectedBlockColItems(record->GetItem(i));
        if (CXTPReportRow* shown = m_report.GetRows()->GetAt(row); shown && shown->GetRecord() == record &&
                                                                   !shown->IsSelected())
            m_report.GetSelectedRows()->Add(shown);
    }

    CTiReportControl& m_report;
    const int m_anchorRow;
    const int m_anchorColumn;
    int m_doneRow = -1;
    int m_lo = 0;
    int m_hi = -1;
};

}  // namespace ti_report_clipboard

// ---- permissions ----

BOOL CTiReportControl::CanCopy()
{
    if (!m_bCopyAndPaste)
        return FALSE;
    if (m_nReportType == TIR_CONTROL_GRID)
        return !m_selectedItems.empty();
    return CXTPReportControl::CanCopy();
}

BOOL CTiReportControl::CanCut()
{
    if (!m_bCopyAndPaste)
        return FALSE;
    if (m_nReportType == TIR_CONTROL_GRID)
        return IsAllowEdit() && !m_selectedItems.empty();
    return CXTPReportControl::CanCut();
}

BOOL CTiReportControl::CanPaste()
{
    if (!m_bCopyAndPaste)
        return FALSE;
    return CXTPReportControl::CanPaste();
}

void CTiReportControl::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanCopy());
}

void CTiReportControl::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CTiReportControl::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    CXTPReportRecordItem* item = GetRecordItem(GetFocusRow(), GetFocusCol());
    const int focusColumn = GetFocusCol();
    pCmdUI->Enable(focusColumn >= 0 && item && item->IsEditable() && IsClipboardFormatAvailable(CF_TEXT));
}

// ---- copy ----

CString CTiReportControl::GetSelectedBlockText()
{
    CString text;
    if (m_selectedItems.empty())
        return text;
    int firstRow = INT32_MAX, lastRow = -1, firstItem = INT32_MAX, lastItem = -1;
    for (CXTPReportRecordItem* item : m_selectedItems) {
        const int row = item->GetRecord() ? item->GetRecord()->GetIndex() : -1;
        if (row < 0)
            continue;
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
        firstItem = std::min(firstItem, item->GetIndex());
        lastItem = std::max(lastItem, item->GetIndex());
    }
    for (int r = firstRow; r <= lastRow; ++r) {
        CXTPReportRecord* record = GetRecords()->GetAt(r);
        CString line;
        bool anyText = false;
        for (int i = firstItem; record && i <= lastItem; ++i) {
            CXTPReportRecordItem* item = record->GetItem(i);
            if (!item || !item->IsItemSelected())
                continue;
            CString cell;
            GetCellData(record, i - m_nFixedColumns, cell);
            anyText = anyText || !cell.IsEmpty();
            line += cell;
            if (i != lastItem)
                line += u'\t';
        }
        // A row of empty cells keeps its tabs but no line break, so the
        // next row follows on its line.
        if (r != lastRow && anyText)
            line += u'\n';
        text += line;
    }
    return text;
}

void CTiReportControl::OnEditCopy()
{
    const CString text = m_nReportType == TIR_CONTROL_GRID ? GetSelectedBlockText() : _GetSelectedRowsVisibleColsText();
    HGLOBAL block = ti_report_clipboard::TextBlock(text);
    if (!block)
        return;
    auto* source = new COleDataSource();
    source->CacheGlobalData(CF_UNICODETEXT, block);
    source->SetClipboard();
}

CString CTiReportControl::_GetSelectedRowsVisibleColsText()
{
    CString text;
    CXTPReportColumns* columns = GetColumns();
    if (columns->GetCount() == 0)
        return text;
    CXTPReportSelectedRows* selected = GetSelectedRows();
    for (int s = 0; s < selected->GetCount(); ++s) {
        CXTPReportRow* row = selected->GetAt(s);
        CXTPReportRecord* record = row ? row->GetRecord() : nullptr;
        if (!record)
            continue;
        CStringArray captions;
        for (int v = 0; v < columns->GetVisibleColumnsCount(); ++v) {
            CXTPReportColumn* column = columns->GetVisibleAt(v);
            CXTPReportRecordItem* item = record->GetItem(column);
            if (m_nReportType == TIR_CONTROL_GRID) {
                if (columns->IndexOf(column) < m_nFixedColumns || !item || !item->IsItemSelected())
                    continue;
            }
            captions.Add(item ? item->GetCaption(column) : CString());
        }
        if (OnBeforeCopyToText(record, captions))
            continue;
        for (INT_PTR i = 0; i < captions.GetSize(); ++i) {
            if (i > 0)
                text += u'\t';
            text += captions[i];
        }
        text += u"\r\n";
    }
    return text;
}

// ---- paste ----

void CTiReportControl::OnEditPaste()
{
    if (!IsAllowEdit())
        return;
    const int row = GetFocusRow();
    const int column = GetFocusCol();
    COleDataObject data;
    if (data.AttachClipboard())
        PasteTextToGrid(row, column, &data, TRUE);
}

BOOL CTiReportControl::PasteTextToGrid(int nRow, int nColumn, COleDataObject* pData, BOOL bSelect)
{
    if (nRow < 0 || nColumn < 0 || !pData)
        return FALSE;
    CXTPReportRecordItem* first = GetRecordItem(nRow, nColumn);
    if (!first || !first->IsEditable())
        return FALSE;
    HGLOBAL block = pData->GetGlobalData(CF_UNICODETEXT);
    if (!block)
        return FALSE;
    std::string bytes;
    const bool read = plat::CopyGlobalBlock(block, bytes);
    GlobalFree(block);
    if (!read)
        return FALSE;
    // Up to the first zero unit, within the block's size.
    const size_t units = bytes.size() / sizeof(char16_t);
    std::u16string text(units, u'\0');
    std::memcpy(text.data(), bytes.data(), units * sizeof(char16_t));
    const size_t end = text.find(u'\0');
    return PasteUnitsToGrid(nRow, nColumn, text.data(), end == std::u16string::npos ? units : end, bSelect);
}

BOOL CTiReportControl::PasteUnitsToGrid(int nRow, int nColumn, const char16_t* units, size_t count, BOOL bSelect)
{
    if (nRow < 0 || nColumn < 0 || !GetRecordItem(nRow, nColumn))
        return FALSE;
    std::u16string_view rest(units ? units : u"", units ? count : 0);
    const int rows = GetRecords()->GetCount();
    const int columns = GetColCount();
    BOOL result = TRUE;
    ti_report_clipboard::BlockGrowth grow(*this);
    ti_report_clipboard::ValueChanged changed(*this);
    std::u16string value;
    for (int row = nRow; !rest.empty(); ++row) {
        const size_t lineEnd = std::min(rest.find(u'\n'), rest.size());
        std::u16string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(std::min(lineEnd + 1, rest.size()));
        if (line.substr(0, std::min(line.find(u'\t'), line.size())).empty())
            break;
        if (row >= rows)
            break;  // beyond the last row: skipped, no rows are added
        CXTPReportRecord* record = GetRecords()->GetAt(row);
        CXTPReportRow* shown = RowOf(record);
        int lastSet = -1;
        for (int column = nColumn; !line.empty() && column < columns; ++column) {
            const size_t tab = line.find(u'\t');
            const std::u16string_view piece = ti_report_clipboard::Trimmed(line.substr(0, std::min(tab, line.size())));
            line.remove_prefix(tab == std::u16string_view::npos ? line.size() : tab + 1);
            // What follows a trailing tab ("\r" at most) is no cell.
            if (tab == std::u16string_view::npos && piece.empty() && column > nColumn)
                break;
            CXTPReportRecordItem* item = record->GetItem(column + m_nFixedColumns);
            if (!item)
                continue;
            if (!GetHeaderInfo(column + m_nFixedColumns)) {
                // A cell outside the header information: the invalid-argument
                // report, and the paste ends as failed.
                CellIndex(column);
                result = FALSE;
                break;
            }
            value.assign(piece);
            SetCellData(record, column, value.c_str());
            lastSet = column;
            changed.Send(shown, item, GetColumns()->GetAt(column + m_nFixedColumns));
        }
        if (bSelect && lastSet >= 0)
            grow.Extend(row, nColumn + m_nFixedColumns, lastSet + m_nFixedColumns);
        if (!result)
            break;
    }
    RedrawControl();
    return result;
}
