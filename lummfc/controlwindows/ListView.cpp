// "SysListView32": the list view's messages. Rows keep the item and its
// subitems' texts; columns live here and are mirrored into the header
// child, whose notifications come back to this window (a drag of a
// divider changes a column's width, a click on an item becomes
// LVN_COLUMNCLICK) and go on to the parent.
//
// State changes tell the parent per item: LVN_ITEMCHANGING (nonzero
// refuses the change), then LVN_ITEMCHANGED with the old and new state.
// A click selects on the press; NM_CLICK follows at release.
#include "controlwindows/ListView_p.h"

#include "controlwindows/CommonControlDraw_p.h"

#include "controlwindows/Header_p.h"

#include <algorithm>
#include <numeric>

namespace lummfc::controls {

namespace {

// Implements a list view window: rows with one cell per subitem, a list of columns, and geometry
// worked out on demand from the view style, font, image lists and scroll position. Messages enter
// through the table in Handle, whose members unpack the parameters and call the methods that do
// the work. Changes of selection and focus go through ChangeState, which notifies the parent and
// keeps the selected count and focus index in step with the rows. The parent may delete items or
// destroy the window during a notification, so indexes and the window are tested again after many
// of them.
constexpr UINT_PTR kListEditTimer = 0x4C4C;
constexpr int kIconCellWidth = 75;
constexpr int kStateIconWidth = 16;
constexpr int kStateMargin = 4;

} // namespace

ListView::ListView(HWND hwnd) : ControlBase(hwnd) {}

ListView::~ListView() = default;

// Takes the text height plus 4 or the small image height plus 1, whichever is greater. Text of 13
// pixels with 16-pixel images gives 17 both ways; 32-pixel images give 33. Scrolling, paging and
// hit testing divide by this value.
int ListView::RowHeight()
{
    const int small = m_images[LVSIL_SMALL] ? ImageHeightOf(m_images[LVSIL_SMALL]) : 0;
    return std::max(TextHeight(m_font) + 4, small + 1);
}

// Measures the live header window, so the header must be laid out before row positions are
// computed. Outside report view, or with the header hidden, rows start at the top of the client
// area.
int ListView::HeaderHeight()
{
    if (View() != LVS_REPORT || !m_header || !IsWindowVisible(m_header))
        return 0;
    RECT rect{};
    GetWindowRect(m_header, &rect);
    return rect.bottom - rect.top;
}

// Gives the width of one cell in the icon, small icon and list views. With 16-pixel images and a
// widest label of 50 the result is 18 + 50 + 12 = 80. The sum is capped at 300, and the added 12
// keeps it above zero for the divisions in PerRow and HitTest.
int ListView::CellWidth()
{
    if (View() == LVS_ICON)
        return kIconCellWidth;
    // The widest label, measured once until the items or the font change.
    if (m_widestLabel < 0) {
        // Leaves the unmeasured state (-1) before the loop, because TextOf may ask the parent for
        // a text. If the parent then causes another CellWidth call, that call uses the value so
        // far instead of starting a second measurement.
        m_widestLabel = 0;
        for (int i = 0; i < Count(); ++i)
            m_widestLabel = std::max(m_widestLabel, TextWidth(m_font, TextOf(i, 0)));
    }
    const int icon = m_images[LVSIL_SMALL] ? ImageWidthOf(m_images[LVSIL_SMALL]) + 2 : 0;
    return std::min(icon + m_widestLabel + 12, 300);
}

// An icon cell has room for the image and two lines of label: without an image list and with
// 13-pixel text, 32 + 6 + 26 + 4 = 68.
int ListView::CellHeight()
{
    if (View() != LVS_ICON)
        return RowHeight();
    const int icon = m_images[LVSIL_NORMAL] ? ImageHeightOf(m_images[LVSIL_NORMAL]) : 32;
    return icon + 6 + 2 * TextHeight(m_font) + 4;
}

// Counts whole rows only, and at least one, since ItemBounds and MaxScroll divide by the result
// even when the window is lower than a row.
int ListView::PerColumn()
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    return std::max(1, static_cast<int>(client.bottom / RowHeight()));
}

// At least one cell per row, however narrow the window is, because the result is used as a
// divisor.
int ListView::PerRow()
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    return std::max(1, static_cast<int>(client.right / CellWidth()));
}

// Returns column indexes from left to right as the header shows them. The header is asked only
// when it has as many items as there are columns; while SyncHeader is rebuilding it, the counts
// can differ and the plain index order is used.
std::vector<int> ListView::ColumnOrder()
{
    std::vector<int> order(m_columns.size());
    std::iota(order.begin(), order.end(), 0);
    if (m_header && order.size() == static_cast<size_t>(SendMessageW(m_header, HDM_GETITEMCOUNT, 0, 0)))
        SendMessageW(m_header, HDM_GETORDERARRAY, order.size(), reinterpret_cast<LPARAM>(order.data()));
    return order;
}

// Adds up widths in display order, not index order, starting left of the client area by the
// horizontal scroll. With order 2, 0, 1 the left edge of column 0 is the width of column 2. A
// column that is not found gives the right end of all columns.
int ListView::ColumnLeft(int column)
{
    int x = -m_scroll.x;
    for (int at : ColumnOrder()) {
        if (at == column)
            return x;
        x += m_columns[at].width;
    }
    return x;
}

// Gives an item's whole cell in client coordinates, so the result can lie partly or wholly outside
// the window. The index is not checked.
RECT ListView::ItemBounds(int index)
{
    switch (View()) {
    case LVS_REPORT: {
        const int height = RowHeight();
        const int top = HeaderHeight() + index * height - m_scroll.y;
        int width = 0;
        for (const Column& column : m_columns)
            width += column.width;
        return RECT{-m_scroll.x, top, -m_scroll.x + width, top + height};
    }
    case LVS_LIST: {
        const int per = PerColumn(), width = CellWidth(), height = RowHeight();
        // List view fills downwards, then to the right, and scrolls sideways: with 5 per column,
        // item 12 is in column 2, row 2.
        const int x = (index / per) * width - m_scroll.x, y = (index % per) * height;
        return RECT{x, y, x + width, y + height};
    }
    default: {
        const int per = PerRow(), width = CellWidth(), height = CellHeight();
        // Icon views fill to the right, then downwards: with 3 per row, item 7 is in column 1, row
        // 2. They scroll vertically only.
        const int x = (index % per) * width, y = (index / per) * height - m_scroll.y;
        return RECT{x, y, x + width, y + height};
    }
    }
}

// Cuts an item's cell into parts. In the report and list views they follow each other from left to
// right: indent, check box or state image, small image, label. Code 0x100 is a private one of this
// file, beside the LVIR codes. The index must be valid, as m_rows is read without a test.
RECT ListView::ItemPart(int index, int code)
{
    RECT bounds = ItemBounds(index);
    const DWORD view = View();
    if (view == LVS_ICON) {
        const int icon = m_images[LVSIL_NORMAL] ? ImageWidthOf(m_images[LVSIL_NORMAL]) : 32;
        const int cx = (bounds.left + bounds.right) / 2;
        RECT iconRect{cx - icon / 2 - 2, bounds.top + 2, cx + icon / 2 + 2, bounds.top + 4 + icon};
        const int textWidth = std::min<int>(TextWidth(m_font, TextOf(index, 0)) + 4, bounds.right - bounds.left - 2);
        RECT label{cx - textWidth / 2, iconRect.bottom + 2, cx + textWidth / 2 + 1,
                   iconRect.bottom + 2 + 2 * TextHeight(m_font)};
        if (code == LVIR_ICON)
            return iconRect;
        if (code == LVIR_LABEL)
            return label;
        // Other codes get the union of image and label here, not the whole cell, so the gaps
        // between neighbouring icons belong to no item.
        return RECT{std::min(iconRect.left, label.left), bounds.top, std::max(iconRect.right, label.right), label.bottom};
    }
    int x = bounds.left;
    int right = bounds.right;
    if (view == LVS_REPORT) {
        x = ColumnLeft(0);
        // Column 0 limits the label in report view. It need not be the leftmost column, so its
        // place comes from ColumnLeft and not from the row's bounds.
        right = x + (m_columns.empty() ? 0 : m_columns[0].width);
        x += m_rows[index].indent * ImageWidthOf(m_images[LVSIL_SMALL]);
    }
    // The check box column: 16 pixels after a margin of 4, so the box
    // covers x 5 to 17 of the row, where the IDE's check lists look.
    const bool stateColumn = (m_exStyle & LVS_EX_CHECKBOXES) || m_images[LVSIL_STATE];
    const int stateLeft = x + (stateColumn ? kStateMargin : 0);
    // Without check boxes or state images this rectangle has no width, and the image starts where
    // the indent ends.
    const RECT stateIcon{stateLeft, bounds.top, stateLeft + (stateColumn ? kStateIconWidth : 0), bounds.bottom};
    x = stateIcon.right;
    const int iconWidth = m_images[LVSIL_SMALL] ? ImageWidthOf(m_images[LVSIL_SMALL]) : 0;
    const RECT icon{x, bounds.top, x + iconWidth, bounds.bottom};
    x = icon.right + (iconWidth ? 2 : 0);
    RECT label{x, bounds.top, right, bounds.bottom};
    if (view != LVS_REPORT)
        label.right = std::min<LONG>(right, x + TextWidth(m_font, TextOf(index, 0)) + 6);
    switch (code) {
    case LVIR_ICON: return icon;
    case LVIR_LABEL: return label;
    case LVIR_SELECTBOUNDS:
        if (view == LVS_REPORT && (m_exStyle & LVS_EX_FULLROWSELECT))
            return RECT{icon.left, bounds.top, bounds.right, bounds.bottom};
        return RECT{icon.left, bounds.top, label.right, bounds.bottom};
    case 0x100: return stateIcon; // the check box, for painting and hits
    default: return bounds;
    }
}

// For subitem 0, and in views without columns, the parts are the item's own. Other cells have no
// image area of their own, so LVIR_ICON gives an empty-width rectangle at the cell's left edge.
// The subitem must be below the column count.
RECT ListView::SubItemRect(int index, int subItem, int code)
{
    if (subItem == 0 || View() != LVS_REPORT)
        return ItemPart(index, code);
    const RECT bounds = ItemBounds(index);
    const int left = ColumnLeft(subItem);
    RECT cell{left, bounds.top, left + m_columns[subItem].width, bounds.bottom};
    if (code == LVIR_ICON)
        cell.right = cell.left;
    return cell;
}

// Fills in the structure and returns the item index, or -1. A point outside the client area only
// gets direction flags, which may combine, such as above and left. Inside, the index is computed
// from the scroll position and cell size, then confirmed against the item's own rectangles.
int ListView::HitTest(LVHITTESTINFO* info, bool subItems)
{
    info->iItem = -1;
    info->iSubItem = 0;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const POINT pt = info->pt;
    UINT flags = 0;
    if (pt.y < 0)
        flags |= LVHT_ABOVE;
    else if (pt.y >= client.bottom)
        flags |= LVHT_BELOW;
    if (pt.x < 0)
        flags |= LVHT_TOLEFT;
    else if (pt.x >= client.right)
        flags |= LVHT_TORIGHT;
    if (flags) {
        info->flags = flags;
        return -1;
    }
    info->flags = LVHT_NOWHERE;
    int index = -1;
    const DWORD view = View();
    if (view == LVS_REPORT) {
        if (pt.y < HeaderHeight())
            return -1;
        index = (pt.y - HeaderHeight() + m_scroll.y) / RowHeight();
    } else if (view == LVS_LIST) {
        const int column = (pt.x + m_scroll.x) / CellWidth(), row = pt.y / RowHeight();
        // The strip below the last whole row belongs to no item. With 5 rows per column, row 5 of
        // column 0 would otherwise come out as index 5, the top item of column 1.
        if (row < PerColumn())
            index = column * PerColumn() + row;
    } else {
        const int column = pt.x / CellWidth(), row = (pt.y + m_scroll.y) / CellHeight();
        // In the same way, the leftover strip at the right would otherwise give the first item of
        // the next row.
        if (column < PerRow())
            index = row * PerRow() + column;
    }
    if (index < 0 || index >= Count())
        return -1;
    const RECT bounds = ItemBounds(index);
    if (!InRect(bounds, pt))
        return -1;
    if (InRect(ItemPart(index, 0x100), pt))
        flags = LVHT_ONITEMSTATEICON;
    else if (InRect(ItemPart(index, LVIR_ICON), pt))
        flags = LVHT_ONITEMICON;
    else if (InRect(ItemPart(index, LVIR_LABEL), pt))
        flags = LVHT_ONITEMLABEL;
    else if (view == LVS_REPORT && (subItems || (m_exStyle & LVS_EX_FULLROWSELECT)))
        flags = LVHT_ONITEMLABEL;
    else
        return -1;
    info->flags = flags;
    info->iItem = index;
    // iSubItem is the column's index, not its place on the screen, as ColumnLeft already takes the
    // display order into account. It stays 0 when the point is right of the columns.
    if (subItems && view == LVS_REPORT)
        for (size_t column = 0; column < m_columns.size(); ++column) {
            const int left = ColumnLeft(static_cast<int>(column));
            if (pt.x >= left && pt.x < left + m_columns[column].width)
                info->iSubItem = static_cast<int>(column);
        }
    return index;
}

// Answers an empty text for a bad index or a cell never set. For a callback cell the parent is
// asked on each call and nothing is stored, so painting, measuring and searching can all send
// LVN_GETDISPINFOW.
std::u16string ListView::TextOf(int index, int subItem)
{
    if (index < 0 || index >= Count() || subItem < 0)
        return {};
    Row& row = m_rows[index];
    if (static_cast<size_t>(subItem) >= row.cells.size())
        return {};
    const Cell& cell = row.cells[subItem];
    if (!cell.callback)
        return cell.text;
    NMLVDISPINFOW info{};
    char16_t buffer[260] = {};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = index;
    info.item.iSubItem = subItem;
    info.item.lParam = row.lParam;
    info.item.pszText = buffer;
    info.item.cchTextMax = 260;
    SendNotify(m_hwnd, LVN_GETDISPINFOW, &info.hdr);
    // Reads through pszText and not from buffer, because the parent may point it at a text of its
    // own. The copy is made before the buffer goes out of scope.
    return std::u16string(TextIn(info.item.pszText));
}

// The index must be valid. Reading cells[0] relies on InsertItem giving every row a first cell and
// on DeleteColumn leaving that cell alone.
int ListView::ImageOf(int index)
{
    const Row& row = m_rows[index];
    if (row.cells[0].image != I_IMAGECALLBACK)
        return row.cells[0].image;
    NMLVDISPINFOW info{};
    info.item.mask = LVIF_IMAGE;
    info.item.iItem = index;
    info.item.lParam = row.lParam;
    SendNotify(m_hwnd, LVN_GETDISPINFOW, &info.hdr);
    return info.item.iImage;
}

UINT ListView::ItemState(int index, UINT mask)
{
    return index >= 0 && index < Count() ? m_rows[index].state & mask : 0;
}

// Does nothing while redrawing is off.
void ListView::InvalidateItem(int index)
{
    if (index < 0 || index >= Count() || !m_redraw.IsOn())
        return;
    RECT rect = ItemBounds(index);
    RECT client{};
    GetClientRect(m_hwnd, &client);
    // In report view the whole line is repainted, including the part right of the last column.
    if (View() == LVS_REPORT) {
        rect.left = client.left;
        rect.right = client.right;
    }
    m_redraw.Invalidate(m_hwnd, &rect);
}

// Fills the common notification record and returns the parent's answer. An index of -1, as used
// for LVN_COLUMNCLICK and LVN_DELETEALLITEMS, carries an lParam of 0.
LRESULT ListView::NotifyList(UINT code, int index, int subItem, UINT oldState, UINT newState, UINT changed, POINT point)
{
    NMLISTVIEW info{};
    info.iItem = index;
    info.iSubItem = subItem;
    info.uOldState = oldState;
    info.uNewState = newState;
    info.uChanged = changed;
    info.ptAction = point;
    info.lParam = index >= 0 && index < Count() ? m_rows[index].lParam : 0;
    return SendNotify(m_hwnd, code, &info.hdr);
}

// Uses the longer record of the click and activation notifications, which also reports the
// modifier keys held now.
LRESULT ListView::NotifyActivate(UINT code, int index, int subItem, POINT point)
{
    NMITEMACTIVATE info{};
    info.iItem = index;
    info.iSubItem = subItem;
    info.ptAction = point;
    info.lParam = index >= 0 && index < Count() ? m_rows[index].lParam : 0;
    info.uKeyFlags = ModifierKeyFlags();
    return SendNotify(m_hwnd, code, &info.hdr);
}

// Makes a row from the fields named in the mask and returns its index, or -1 for a subitem or a
// negative index. An index past the end appends. With a sort style the requested index is ignored.
int ListView::InsertItem(const LVITEMW* in)
{
    if (!in || in->iSubItem != 0 || in->iItem < 0)
        return -1;
    Row row;
    Cell cell;
    if (in->mask & LVIF_TEXT) {
        cell.callback = IsTextCallback(in->pszText);
        cell.text = TextIn(in->pszText);
    }
    if (in->mask & LVIF_IMAGE)
        cell.image = in->iImage;
    row.cells.push_back(std::move(cell));
    if (in->mask & LVIF_PARAM)
        row.lParam = in->lParam;
    if (in->mask & LVIF_INDENT)
        row.indent = std::max(in->iIndent, 0);
    // Selection and focus are kept out of the new row so that ChangeState can set them below.
    // Stored here, they would bypass m_selectedCount, m_focus and the notifications.
    if (in->mask & LVIF_STATE)
        row.state = in->state & in->stateMask & ~(LVIS_SELECTED | LVIS_FOCUSED);
    if ((m_exStyle & LVS_EX_CHECKBOXES) && !(row.state & LVIS_STATEIMAGEMASK))
        row.state |= INDEXTOSTATEIMAGEMASK(1);
    int at = std::min(in->iItem, Count());
    const DWORD style = Style();
    if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        const bool down = (style & LVS_SORTDESCENDING) != 0;
        at = 0;
        while (at < Count()) {
            const int order = CompareNoCase(row.cells[0].text, m_rows[at].cells[0].text);
            // Stops at the first row that must come after the new one, so equal texts keep their
            // order of insertion: b into a, b, c goes to 2. This relies on the rows already being
            // in order.
            if (down ? order > 0 : order < 0)
                break;
            ++at;
        }
    }
    m_rows.insert(m_rows.begin() + at, std::move(row));
    m_widestLabel = -1;
    // Focus and mark stay with their items: after an insertion at 2, a focus on 3 becomes 4.
    if (m_focus >= at)
        ++m_focus;
    if (m_mark >= at)
        ++m_mark;
    Invalidate();
    NotifyList(LVN_INSERTITEM, at, 0, 0, 0, 0);
    // Selection and focus asked for at insertion are changes like others.
    if ((in->mask & LVIF_STATE) && (in->stateMask & (LVIS_SELECTED | LVIS_FOCUSED)) && IsWindow(m_hwnd) && at < Count())
        ChangeState(at, in->state, in->stateMask & (LVIS_SELECTED | LVIS_FOCUSED));
    return at;
}

// Cancels a label edit first, since the edited index could shift. The parent is told while the row
// still exists, so it can read the item and free what its lParam refers to.
BOOL ListView::DeleteItem(int index)
{
    if (index < 0 || index >= Count())
        return FALSE;
    if (m_editIndex >= 0)
        EndEditLabel(true);
    NotifyList(LVN_DELETEITEM, index, 0, 0, 0, 0);
    // The parent may have removed rows itself during the notification.
    if (index >= Count())
        return FALSE;
    // The row leaves without passing through ChangeState, so the count is corrected here.
    if (m_rows[index].state & LVIS_SELECTED)
        --m_selectedCount;
    m_rows.erase(m_rows.begin() + index);
    m_widestLabel = -1;
    // After deleting row 3, an index of 3 becomes -1, 5 becomes 4 and 2 stays.
    for (int* at : {&m_focus, &m_mark, &m_hot, &m_pressIndex})
        if (*at == index)
            *at = -1;
        else if (*at > index)
            --*at;
    Invalidate();
    return TRUE;
}

// Tells the parent first, then drops the rows in one go and resets everything that referred to
// them, including the scroll position. No state change is reported for the items that were
// selected.
BOOL ListView::DeleteAllItems()
{
    if (m_editIndex >= 0)
        EndEditLabel(true);
    // A parent answering TRUE needs no LVN_DELETEITEM per item.
    const bool each = NotifyList(LVN_DELETEALLITEMS, -1, 0, 0, 0, 0) == 0;
    if (each)
        for (int i = 0; i < Count(); ++i)
            NotifyList(LVN_DELETEITEM, i, 0, 0, 0, 0);
    m_rows.clear();
    m_widestLabel = -1;
    m_selectedCount = 0;
    m_focus = m_mark = m_hot = m_pressIndex = -1;
    m_scroll = POINT{};
    Invalidate();
    return TRUE;
}

// Changes the fields named in the mask. The lParam, indent and state belong to the whole row and
// are ignored for other subitems. A subitem must have a column; subitem 0 is accepted even without
// columns.
BOOL ListView::SetItem(const LVITEMW* in)
{
    if (!in || in->iItem < 0 || in->iItem >= Count() || in->iSubItem < 0)
        return FALSE;
    if (in->iSubItem > 0 && static_cast<size_t>(in->iSubItem) >= std::max<size_t>(m_columns.size(), 1))
        return FALSE;
    Row& row = m_rows[in->iItem];
    // Rows hold only as many cells as were set: writing subitem 3 to a row with one cell grows it
    // to four, with blank cells between.
    if (row.cells.size() <= static_cast<size_t>(in->iSubItem))
        row.cells.resize(in->iSubItem + 1);
    Cell& cell = row.cells[in->iSubItem];
    if (in->mask & LVIF_TEXT) {
        cell.callback = IsTextCallback(in->pszText);
        cell.text = TextIn(in->pszText);
        m_widestLabel = -1;
    }
    if (in->mask & LVIF_IMAGE)
        cell.image = in->iImage;
    if (in->iSubItem == 0) {
        if (in->mask & LVIF_PARAM)
            row.lParam = in->lParam;
        if (in->mask & LVIF_INDENT)
            row.indent = std::max(in->iIndent, 0);
    }
    InvalidateItem(in->iItem);
    // State comes last because it notifies the parent, which may change the rows and make the
    // references above invalid. A refused change makes the answer FALSE, although the other fields
    // are already stored.
    if (in->iSubItem == 0 && (in->mask & LVIF_STATE))
        return ChangeState(in->iItem, in->state, in->stateMask);
    return TRUE;
}

BOOL ListView::GetItem(LVITEMW* out)
{
    if (!out || out->iItem < 0 || out->iItem >= Count() || out->iSubItem < 0)
        return FALSE;
    const Row& row = m_rows[out->iItem];
    // Stands in for a cell that was never set, so reading it gives the defaults and does not grow
    // the row.
    const Cell empty;
    const Cell& cell = static_cast<size_t>(out->iSubItem) < row.cells.size() ? row.cells[out->iSubItem] : empty;
    if (out->mask & LVIF_TEXT) {
        // Reports the callback marker itself. LVM_GETITEMTEXTW goes through TextOf instead and
        // gets the text from the parent.
        if (cell.callback)
            out->pszText = LPSTR_TEXTCALLBACKW;
        else
            CopyOut(cell.text, out->pszText, out->cchTextMax);
    }
    if (out->mask & LVIF_IMAGE)
        out->iImage = cell.image;
    if (out->mask & LVIF_PARAM)
        out->lParam = row.lParam;
    if (out->mask & LVIF_STATE)
        out->state = row.state & out->stateMask;
    if (out->mask & LVIF_INDENT)
        out->iIndent = row.indent;
    return TRUE;
}

// One item's state change, told before and after; false when refused.
BOOL ListView::ChangeState(int index, UINT state, UINT mask)
{
    if (index < 0 || index >= Count())
        return FALSE;
    // In a single-selection list the other selected items give way first, each with its own
    // notifications.
    if ((Style() & LVS_SINGLESEL) && (mask & state & LVIS_SELECTED))
        for (int i = 0; i < Count(); ++i)
            if (i != index && (m_rows[i].state & LVIS_SELECTED))
                ChangeState(i, 0, LVIS_SELECTED);
    if (index >= Count())
        return FALSE;
    const UINT old = m_rows[index].state;
    // Only bits in the mask change: old 3, state 0 and mask 1 give 2. An unchanged result ends
    // here with success and without notifications.
    const UINT now = (old & ~mask) | (state & mask);
    if (now == old)
        return TRUE;
    if (NotifyList(LVN_ITEMCHANGING, index, 0, old, now, LVIF_STATE) != 0 || index >= Count())
        return FALSE;
    // The focus is on one item at most.
    if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED) && m_focus >= 0 && m_focus != index)
        ChangeState(m_focus, 0, LVIS_FOCUSED);
    if (index >= Count())
        return FALSE;
    // The row is looked up and its state read again, because the notifications since the first
    // reading may have moved rows or changed bits.
    Row& row = m_rows[index];
    const UINT before = row.state;
    row.state = (before & ~mask) | (state & mask);
    // The count moves only when the selected bit really flips, so setting it twice cannot count an
    // item twice.
    if ((before ^ row.state) & LVIS_SELECTED)
        m_selectedCount += (row.state & LVIS_SELECTED) ? 1 : -1;
    // m_focus follows the bit in the row. It is cleared only if it still names this item, so a
    // focus already given to another one survives.
    if (row.state & LVIS_FOCUSED)
        m_focus = index;
    else if (m_focus == index)
        m_focus = -1;
    InvalidateItem(index);
    NotifyList(LVN_ITEMCHANGED, index, 0, before, row.state, LVIF_STATE);
    return TRUE;
}

// For index -1 the change is tried on each item, and the answer is TRUE only if none of them
// refused.
BOOL ListView::SetState(int index, UINT state, UINT mask)
{
    if (index != -1)
        return ChangeState(index, state, mask);
    // Every item; the focus goes to no more than one.
    BOOL all = TRUE;
    for (int i = 0; i < Count(); ++i)
        all &= ChangeState(i, state, (state & LVIS_FOCUSED) ? mask & ~LVIS_FOCUSED : mask);
    return all;
}

// Looks for the next item that has all the wanted state bits; with none wanted, any item matches.
// The start item itself is skipped, and a negative start begins at the end the direction comes
// from.
int ListView::GetNextItem(int start, UINT flags)
{
    const UINT wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED | LVNI_CUT | LVNI_DROPHILITED);
    auto matches = [&](int i) {
        UINT state = m_rows[i].state;
        return (state & wanted) == wanted;
    };
    int step = 1;
    if (flags & (LVNI_ABOVE | LVNI_TOLEFT)) {
        // The step follows the layout. In an icon view with 4 per row, above is -4 and to the left
        // is -1; in list view, above is -1 and to the left is a whole column.
        step = View() == LVS_REPORT || View() == LVS_LIST || (flags & LVNI_TOLEFT) ? -1 : -PerRow();
        if (View() == LVS_LIST && (flags & LVNI_TOLEFT))
            step = -PerColumn();
    } else if (flags & (LVNI_BELOW | LVNI_TORIGHT)) {
        step = View() == LVS_REPORT || View() == LVS_LIST || (flags & LVNI_TORIGHT) ? 1 : PerRow();
        if (View() == LVS_LIST && (flags & LVNI_TORIGHT))
            step = PerColumn();
    }
    for (int i = start < 0 ? (step > 0 ? 0 : Count() - 1) : start + step; i >= 0 && i < Count(); i += step)
        if (matches(i))
            return i;
    return -1;
}

// Searches from the item after start, or from the first for a negative start, and returns -1 if
// nothing fits. Texts are compared without regard to case, as a whole unless a partial search is
// asked for.
int ListView::FindItem(int start, const LVFINDINFOW* find)
{
    if (!find)
        return -1;
    const int count = Count();
    const std::u16string_view wanted = TextIn(find->psz);
    const int first = start < 0 ? 0 : start + 1;
    // With wrapping all items are tried, the start last: of 5 items with start 3 the order is 4,
    // 0, 1, 2, 3. Without it, only item 4 is tried.
    const int span = (find->flags & LVFI_WRAP) ? count : count - first;
    for (int n = 0; n < span; ++n) {
        const int i = (first + n) % std::max(count, 1);
        if (find->flags & LVFI_PARAM) {
            if (m_rows[i].lParam == find->lParam)
                return i;
            // A search by lParam ignores the text completely.
            continue;
        }
        const std::u16string text = TextOf(i, 0);
        const bool prefix = (find->flags & (LVFI_PARTIAL | LVFI_SUBSTRING)) != 0;
        if (prefix ? StartsWithNoCase(text, wanted) : EqualsNoCase(text, wanted))
            return i;
    }
    return -1;
}

// Rebuilds the header child from m_columns: deletes item 0 until none is left, then inserts the
// columns by index, so header item and column numbers agree. OnHeaderNotify relies on that.
void ListView::SyncHeader()
{
    if (!m_header)
        return;
    while (SendMessageW(m_header, HDM_GETITEMCOUNT, 0, 0) > 0)
        SendMessageW(m_header, HDM_DELETEITEM, 0, 0);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        HDITEMW item{};
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
        item.cxy = m_columns[i].width;
        item.pszText = m_columns[i].text.data();
        item.fmt = (m_columns[i].format & LVCFMT_JUSTIFYMASK) | HDF_STRING;
        SendMessageW(m_header, HDM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
}

// Creates the header the first time report view needs it, then hides or places it. A header no
// longer wanted is kept, hidden, and shown again later. Must run after changes of size, font, view
// or horizontal scroll, since row positions depend on the header's height.
void ListView::LayoutHeader()
{
    const bool wanted = View() == LVS_REPORT && !(Style() & LVS_NOCOLUMNHEADER);
    if (wanted && !m_header) {
        const DWORD style = static_cast<DWORD>(WS_CHILD) | HDS_HORZ | HDS_FULLDRAG |
                            ((Style() & LVS_NOSORTHEADER) ? 0 : static_cast<DWORD>(HDS_BUTTONS));
        m_header = CreateWindowExW(0, WC_HEADERW, u"", style, 0, 0, 0, 0, m_hwnd, nullptr, nullptr, nullptr);
        if (m_header) {
            SendMessageW(m_header, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
            SyncHeader();
        }
    }
    if (!m_header)
        return;
    if (!wanted) {
        ShowWindow(m_header, SW_HIDE);
        return;
    }
    RECT client{};
    GetClientRect(m_hwnd, &client);
    // The header is moved left by the scroll distance, so that its items stay above their columns,
    // and is widened below to still reach the right edge.
    client.left -= m_scroll.x;
    WINDOWPOS place{};
    HDLAYOUT layout{&client, &place};
    SendMessageW(m_header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    SetWindowPos(m_header, nullptr, place.x, place.y, std::max(place.cx, 0) + m_scroll.x, place.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Returns the index the column got, or -1 for a null record or negative index. An index past the
// end appends. Without LVCF_SUBITEM the column takes its own index as subitem.
int ListView::InsertColumn(int at, const LVCOLUMNW* in)
{
    if (!in || at < 0)
        return -1;
    at = std::min(at, static_cast<int>(m_columns.size()));
    Column column;
    if (in->mask & LVCF_FMT)
        column.format = in->fmt;
    if (in->mask & LVCF_WIDTH)
        column.width = std::max(in->cx, 0);
    if (in->mask & LVCF_TEXT)
        column.text = TextIn(in->pszText);
    if (in->mask & LVCF_SUBITEM)
        column.subItem = in->iSubItem;
    else
        column.subItem = at;
    if (in->mask & LVCF_IMAGE)
        column.image = in->iImage;
    m_columns.insert(m_columns.begin() + at, std::move(column));
    // Subitem texts move with their columns.
    if (at > 0 || m_columns.size() == 1)
        for (Row& row : m_rows)
            if (row.cells.size() > static_cast<size_t>(at))
                row.cells.insert(row.cells.begin() + at, Cell{});
    SyncHeader();
    LayoutHeader();
    Invalidate();
    return at;
}

BOOL ListView::DeleteColumn(int column)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return FALSE;
    m_columns.erase(m_columns.begin() + column);
    // Later cells move down with their columns. The cells of column 0 stay when it is deleted,
    // because they hold the items' labels and images and a row must keep a first cell.
    if (column > 0)
        for (Row& row : m_rows)
            if (row.cells.size() > static_cast<size_t>(column))
                row.cells.erase(row.cells.begin() + column);
    SyncHeader();
    Invalidate();
    return TRUE;
}

BOOL ListView::SetColumn(int column, const LVCOLUMNW* in)
{
    if (!in || column < 0 || column >= static_cast<int>(m_columns.size()))
        return FALSE;
    Column& c = m_columns[column];
    if (in->mask & LVCF_FMT)
        c.format = in->fmt;
    if (in->mask & LVCF_WIDTH)
        c.width = std::max(in->cx, 0);
    if (in->mask & LVCF_TEXT)
        c.text = TextIn(in->pszText);
    if (in->mask & LVCF_IMAGE)
        c.image = in->iImage;
    SyncHeader();
    Invalidate();
    return TRUE;
}

BOOL ListView::GetColumn(int column, LVCOLUMNW* out)
{
    if (!out || column < 0 || column >= static_cast<int>(m_columns.size()))
        return FALSE;
    const Column& c = m_columns[column];
    if (out->mask & LVCF_FMT)
        out->fmt = c.format;
    if (out->mask & LVCF_WIDTH)
        out->cx = c.width;
    if (out->mask & LVCF_TEXT)
        CopyOut(c.text, out->pszText, out->cchTextMax);
    if (out->mask & LVCF_SUBITEM)
        out->iSubItem = c.subItem;
    if (out->mask & LVCF_IMAGE)
        out->iImage = c.image;
    if (out->mask & LVCF_ORDER) {
        const std::vector<int> order = ColumnOrder();
        // Turns the order list round: with order 2, 0, 1, column 0 is at position 1.
        out->iOrder = static_cast<int>(std::find(order.begin(), order.end(), column) - order.begin());
    }
    return TRUE;
}

// Sets a fixed width, or measures one for the two LVSCW values. Measuring reads the text of every
// item in the column, which asks the parent for each callback text.
BOOL ListView::SetColumnWidth(int column, int width)
{
    if (View() == LVS_LIST) {
        // The list view's one column width: kept for callers.
        return width > 0;
    }
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return FALSE;
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        int widest = 0;
        for (int i = 0; i < Count(); ++i)
            widest = std::max(widest, TextWidth(m_font, TextOf(i, column)));
        // Column 0 holds the check box and icon before its text too.
        if (column == 0 && Count() > 0)
            widest += ItemPart(0, LVIR_LABEL).left - ColumnLeft(0);
        widest += 12;
        if (width == LVSCW_AUTOSIZE_USEHEADER) {
            widest = std::max(widest, TextWidth(m_font, m_columns[column].text) + 12);
            // The last column takes what is left of the window.
            if (column + 1 == static_cast<int>(m_columns.size())) {
                RECT client{};
                GetClientRect(m_hwnd, &client);
                // ColumnLeft includes the scroll, so adding it back gives the unscrolled position:
                // a column at 250 in a window 400 wide gets at least 150.
                widest = std::max<int>(widest, client.right - (ColumnLeft(column) + m_scroll.x));
            }
        }
        width = widest;
    }
    // The new width is stored before the header is told. When the header reports the change back,
    // OnHeaderNotify finds the same width and does not repaint again.
    m_columns[column].width = std::max(width, 0);
    if (m_header) {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        item.cxy = m_columns[column].width;
        SendMessageW(m_header, HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
    }
    Invalidate();
    return TRUE;
}

// Applies what the user did in the header to the columns, then passes the notification to the
// parent and returns its answer, so the parent can still refuse what the header asks.
LRESULT ListView::OnHeaderNotify(NMHDR* header)
{
    const auto* info = reinterpret_cast<NMHEADERW*>(header);
    switch (header->code) {
    case HDN_ITEMCHANGEDW:
        if (info->pitem && (info->pitem->mask & HDI_WIDTH) && info->iItem >= 0 &&
            info->iItem < static_cast<int>(m_columns.size()) && m_columns[info->iItem].width != info->pitem->cxy) {
            m_columns[info->iItem].width = info->pitem->cxy;
            Invalidate();
        }
        break;
    case HDN_ITEMCLICKW: NotifyList(LVN_COLUMNCLICK, -1, info->iItem, 0, 0, 0); break;
    case HDN_DIVIDERDBLCLICKW: SetColumnWidth(info->iItem, LVSCW_AUTOSIZE); break;
    default: break;
    }
    // The parent hears of the header too, as the header's own.
    HWND parent = IsWindow(m_hwnd) ? GetParent(m_hwnd) : nullptr;
    // The window is tested above because the LVN_COLUMNCLICK handler may have destroyed the list.
    return parent ? SendMessageW(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header)) : 0;
}

// Gives the furthest scroll position in pixels for both directions, zero where the contents fit.
// ScrollBy clamps to it and UpdateScrollBars derives the ranges from it.
POINT ListView::MaxScroll()
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const DWORD view = View();
    POINT most{};
    const int count = Count();
    if (view == LVS_REPORT) {
        int width = 0;
        for (const Column& column : m_columns)
            width += column.width;
        most.x = std::max<int>(0, width - client.right);
        // Only whole rows count, so that the last row can be shown completely. A client height of
        // 200, a header of 20 and rows of 17 show 10 rows; 25 items then give 15 * 17 = 255.
        const int rows = (client.bottom - HeaderHeight()) / RowHeight();
        most.y = std::max(0, (count - rows) * RowHeight());
    } else if (view == LVS_LIST) {
        const int columns = (count + PerColumn() - 1) / PerColumn();
        most.x = std::max<int>(0, columns * CellWidth() - client.right);
    } else {
        const int rows = (count + PerRow() - 1) / PerRow();
        most.y = std::max<int>(0, rows * CellHeight() - client.bottom);
    }
    return most;
}

// Moves by pixels within the limits of MaxScroll. Callers may pass distances far too large, or
// zero to bring the position back into range after the limits changed.
void ListView::ScrollBy(int dx, int dy)
{
    const POINT most = MaxScroll();
    POINT to{std::clamp<LONG>(m_scroll.x + dx, 0, most.x), std::clamp<LONG>(m_scroll.y + dy, 0, most.y)};
    // A report view always starts at a whole row: with rows of 17, position 37 becomes 34. Small
    // downward moves can therefore have no effect.
    if (View() == LVS_REPORT)
        to.y = to.y / RowHeight() * RowHeight();
    if (to.x == m_scroll.x && to.y == m_scroll.y)
        return;
    const bool movedX = to.x != m_scroll.x;
    m_scroll = to;
    // Only sideways movement shifts the header.
    if (movedX)
        LayoutHeader();
    Invalidate();
}

void ListView::UpdateScrollBars()
{
    // Pixels on both bars, except a report view's vertical bar, which
    // counts rows; kept where GetScrollInfo reads them.
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const POINT most = MaxScroll();
    const bool rows = View() == LVS_REPORT;
    const int pageY = std::max<int>(client.bottom - HeaderHeight(), 0);
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        if (bar == SB_VERT && rows) {
            // Range and page count rows here, so OnVScroll has to multiply the thumb position by
            // the row height.
            info.nMax = std::max(Count() - 1, 0);
            info.nPage = static_cast<UINT>(pageY / RowHeight());
            info.nPos = m_scroll.y / RowHeight();
        } else {
            const int page = bar == SB_HORZ ? client.right : pageY;
            // Windows lets the thumb go up to nMax - nPage + 1. With a furthest position of 100
            // and a page of 200, nMax is 299 and the thumb stops at exactly 100.
            info.nMax = std::max((bar == SB_HORZ ? most.x : most.y) + page - 1, 0);
            info.nPage = static_cast<UINT>(page);
            info.nPos = bar == SB_HORZ ? m_scroll.x : m_scroll.y;
        }
        SetScrollInfo(m_hwnd, bar, &info, FALSE);
    }
}

// Scrolls just far enough to bring the item inside; an item already visible causes no movement.
// With partialOk, an item cut off at the far edge counts as visible. List view moves sideways, the
// others vertically.
BOOL ListView::EnsureVisible(int index, bool partialOk)
{
    if (index < 0 || index >= Count())
        return FALSE;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    client.top += HeaderHeight();
    const RECT bounds = ItemBounds(index);
    if (View() == LVS_LIST) {
        if (bounds.left < 0)
            ScrollBy(bounds.left, 0);
        else if (bounds.right > client.right && !(partialOk && bounds.left < client.right))
            ScrollBy(bounds.right - client.right, 0);
        return TRUE;
    }
    if (bounds.top < client.top)
        ScrollBy(0, bounds.top - client.top);
    else if (bounds.bottom > client.bottom && !(partialOk && bounds.top < client.bottom)) {
        const int step = View() == LVS_REPORT ? RowHeight() : 1;
        // Rounds up to whole rows, since ScrollBy rounds down in report view: 5 pixels missing
        // with rows of 17 become 17.
        ScrollBy(0, (bounds.bottom - client.bottom + step - 1) / step * step);
    }
    return TRUE;
}

// Sorts an index list first and moves the rows afterwards, so the parent's function sees the old
// order throughout, which matters when it is given indexes. Items that compare equal keep their
// order, and selection and check states travel inside the rows.
BOOL ListView::Sort(PFNLVCOMPARE compare, LPARAM data, bool byIndex)
{
    if (!compare)
        return FALSE;
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return byIndex ? compare(a, b, data) < 0 : compare(m_rows[a].lParam, m_rows[b].lParam, data) < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> where(m_rows.size());
    // where maps old positions to new ones: for order 2, 0, 1, old row 0 is now at 1, and so are a
    // focus or mark that named it.
    for (size_t i = 0; i < order.size(); ++i) {
        where[order[i]] = static_cast<int>(i);
        sorted.push_back(std::move(m_rows[order[i]]));
    }
    m_rows = std::move(sorted);
    for (int* at : {&m_focus, &m_mark})
        if (*at >= 0)
            *at = where[*at];
    m_hot = m_pressIndex = -1;
    Invalidate();
    return TRUE;
}

// Starts editing an item's label and returns the edit window, or null if the index is bad or the
// parent refuses. A running edit is completed first, which notifies the parent, so the index is
// tested only after that.
HWND ListView::EditLabel(int index)
{
    if (m_editIndex >= 0)
        EndEditLabel(false);
    if (index < 0 || index >= Count())
        return nullptr;
    KillTimer(m_hwnd, kListEditTimer);
    EnsureVisible(index, false);
    std::u16string text = TextOf(index, 0);
    NMLVDISPINFOW info{};
    info.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    info.item.iItem = index;
    info.item.pszText = text.data();
    info.item.cchTextMax = static_cast<int>(text.size() + 1);
    info.item.lParam = m_rows[index].lParam;
    info.item.state = m_rows[index].state;
    if (SendNotify(m_hwnd, LVN_BEGINLABELEDITW, &info.hdr) != 0 || index >= Count())
        return nullptr;
    m_editIndex = index;
    RECT place = ItemPart(index, LVIR_LABEL);
    place.top -= 1;
    place.bottom += 1;
    // The callback finds the list again from its window instead of keeping a pointer to it, and
    // does nothing if there is none.
    return m_labelEdit.Begin(m_hwnd, place, TextOf(index, 0), m_font, [](HWND owner, bool cancel) {
        if (ListView* self = ControlOf<ListView>(owner))
            self->EndEditLabel(cancel);
    });
}

BOOL ListView::EndEditLabel(bool cancel)
{
    const int index = m_editIndex;
    if (index < 0)
        return FALSE;
    // Cleared before the edit is finished and the parent told, so a nested call during either
    // returns at once and the end is reported only once.
    m_editIndex = -1;
    const bool hadWindow = m_labelEdit.Window() != nullptr;
    std::u16string text = m_labelEdit.Finish(m_hwnd);
    // With no edit window left to read, the item's present text is offered.
    if (!hadWindow && !cancel)
        text = TextOf(index, 0);
    NMLVDISPINFOW info{};
    info.item.mask = LVIF_TEXT | LVIF_PARAM;
    info.item.iItem = index;
    info.item.pszText = cancel ? nullptr : text.data();
    info.item.cchTextMax = cancel ? 0 : static_cast<int>(text.size() + 1);
    info.item.lParam = index < Count() ? m_rows[index].lParam : 0;
    const LRESULT accepted = SendNotify(m_hwnd, LVN_ENDLABELEDITW, &info.hdr);
    // The text is stored only if the parent accepts with a nonzero answer and the item still
    // exists. It is taken from the record, which the parent may have altered, and it replaces a
    // callback text for good.
    if (!cancel && accepted && index < Count()) {
        m_rows[index].cells[0].text = TextIn(info.item.pszText);
        m_rows[index].cells[0].callback = false;
        m_widestLabel = -1;
        InvalidateItem(index);
    }
    return TRUE;
}

// Deselects the others before selecting the one item. An item losing both selection and focus gets
// one combined change instead of two. A negative index clears the selection and leaves the focus
// alone.
void ListView::SelectOnly(int index)
{
    for (int i = 0; i < Count(); ++i)
        if (i != index && (m_rows[i].state & LVIS_SELECTED))
            ChangeState(i, 0, LVIS_SELECTED | (i == m_focus && index >= 0 ? UINT{LVIS_FOCUSED} : 0u));
    if (index >= 0 && index < Count())
        ChangeState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Accepts the ends in either order and touches only items whose state differs, so extending a long
// range sends few notifications. The mark is left alone, so the next extension starts from the
// same item.
void ListView::SelectRange(int from, int to)
{
    if (from > to)
        std::swap(from, to);
    for (int i = 0; i < Count(); ++i) {
        const bool inside = i >= from && i <= to;
        if (inside != ((m_rows[i].state & LVIS_SELECTED) != 0))
            ChangeState(i, inside ? UINT{LVIS_SELECTED} : 0u, LVIS_SELECTED);
    }
}

// Moves the keyboard focus and clamps the target into the list, so callers can pass positions past
// either end. Extending selects from the mark; focusOnly leaves the selection as it is; a plain
// move selects one item and sets a new mark.
void ListView::MoveFocus(int index, bool extend, bool focusOnly)
{
    if (Count() == 0)
        return;
    index = std::clamp(index, 0, Count() - 1);
    // In a single-selection list the selection always follows the focus.
    if (Style() & LVS_SINGLESEL)
        extend = focusOnly = false;
    if (focusOnly) {
        ChangeState(index, LVIS_FOCUSED, LVIS_FOCUSED);
    } else if (extend && m_mark >= 0) {
        SelectRange(m_mark, index);
        ChangeState(index, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        SelectOnly(index);
        m_mark = index;
    }
    EnsureVisible(index, false);
}

// Handles presses of both buttons and the left double click. The selection changes here, on the
// press; the click is reported by OnButtonUp from the values stored at the end.
void ListView::OnButtonDown(WPARAM keys, POINT point, int button, bool doubleClick)
{
    if (m_editIndex >= 0)
        EndEditLabel(false);
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    LVHITTESTINFO hit{};
    hit.pt = point;
    const int index = HitTest(&hit, true);
    if (doubleClick && button == VK_LBUTTON) {
        // Stops the pending label edit that the first click may have started, so a double click
        // activates the item instead of editing it.
        KillTimer(m_hwnd, kListEditTimer);
        NotifyActivate(NM_DBLCLK, index, hit.iSubItem, point);
        if (index >= 0 && IsWindow(m_hwnd))
            NotifyActivate(LVN_ITEMACTIVATE, index, hit.iSubItem, point);
        return;
    }
    const bool ctrl = (keys & MK_CONTROL) != 0, shift = (keys & MK_SHIFT) != 0;
    // Must be read before the selection changes below. OnButtonUp starts a label edit only for an
    // item that already had selection and focus.
    m_pressWasSelected = index >= 0 && (m_rows[index].state & LVIS_SELECTED) && index == m_focus;
    if (index >= 0 && button == VK_LBUTTON && (hit.flags & LVHT_ONITEMSTATEICON) && (m_exStyle & LVS_EX_CHECKBOXES)) {
        // State image numbers sit from bit 12 upwards, 1 for unchecked and 2 for checked. A 2
        // turns into 1 and anything else into 2.
        const UINT next = ((m_rows[index].state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 2;
        ChangeState(index, INDEXTOSTATEIMAGEMASK(next), LVIS_STATEIMAGEMASK);
    } else if (index < 0) {
        // A press on empty space clears the selection but not the focus. With Ctrl or Shift held
        // the selection stays.
        if (!ctrl && !shift)
            for (int i = 0; i < Count(); ++i)
                if (m_rows[i].state & LVIS_SELECTED)
                    ChangeState(i, 0, LVIS_SELECTED);
    } else if (button == VK_RBUTTON) {
        // A right press on a selected item keeps the whole selection, so a menu or drag can apply
        // to all of it.
        if (!(m_rows[index].state & LVIS_SELECTED))
            SelectOnly(index);
        else
            ChangeState(index, LVIS_FOCUSED, LVIS_FOCUSED);
    } else if (ctrl && !(Style() & LVS_SINGLESEL)) {
        // Ctrl toggles the item's selection and gives it the focus in either case.
        ChangeState(index, (m_rows[index].state & LVIS_SELECTED) ? LVIS_FOCUSED : LVIS_SELECTED | LVIS_FOCUSED,
                    LVIS_SELECTED | LVIS_FOCUSED);
        m_mark = index;
    } else if (shift && m_mark >= 0 && !(Style() & LVS_SINGLESEL)) {
        SelectRange(m_mark, index);
        ChangeState(index, LVIS_FOCUSED, LVIS_FOCUSED);
    } else if (!(m_rows[index].state & LVIS_SELECTED) || m_selectedCount > 1 || index != m_focus) {
        // Reached unless the item is already the only selected one and has the focus; such a press
        // changes nothing.
        SelectOnly(index);
        m_mark = index;
    }
    if (!IsWindow(m_hwnd))
        return;
    // Stored even for an index of -1: OnMouseMove then starts no drag, but OnButtonUp still
    // reports a click on empty space.
    m_pressIndex = index;
    m_pressButton = button;
    m_pressPoint = point;
    SetCapture(m_hwnd);
}

void ListView::OnMouseMove(WPARAM, POINT point)
{
    if (m_pressIndex < 0 || !m_pressButton)
        return;
    const int dx = std::max(GetSystemMetrics(SM_CXDRAG), 2), dy = std::max(GetSystemMetrics(SM_CYDRAG), 2);
    // Movement up to the system's drag distance still counts as a click: with a distance of 4, 4
    // pixels are ignored and 5 start a drag.
    if (std::abs(point.x - m_pressPoint.x) <= dx && std::abs(point.y - m_pressPoint.y) <= dy)
        return;
    const int index = m_pressIndex;
    const int button = m_pressButton;
    // Clearing the press makes the drag start only once and keeps the later release from being
    // reported as a click.
    m_pressIndex = -1;
    m_pressButton = 0;
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    NotifyList(button == VK_RBUTTON ? LVN_BEGINRDRAG : LVN_BEGINDRAG, index, 0, 0, 0, 0, m_pressPoint);
}

void ListView::OnButtonUp(WPARAM, POINT point, int button)
{
    // Read the press first: letting the capture go clears it.
    const int index = m_pressIndex;
    const bool pressed = m_pressButton == button;
    m_pressIndex = -1;
    m_pressButton = 0;
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    // No press of this button is on record, for instance after a drag or a double click, so there
    // is no click to report.
    if (!pressed)
        return;
    LVHITTESTINFO hit{};
    hit.pt = point;
    HitTest(&hit, true);
    if (button == VK_LBUTTON) {
        NotifyActivate(NM_CLICK, hit.iItem, hit.iSubItem, point);
        // A second, slower click on the label starts editing. The timer waits for the double-click
        // time, so that a double click can still cancel it.
        if (IsWindow(m_hwnd) && index >= 0 && index == hit.iItem && m_pressWasSelected && (Style() & LVS_EDITLABELS) &&
            (hit.flags & LVHT_ONITEMLABEL))
            SetTimer(m_hwnd, kListEditTimer, GetDoubleClickTime(), nullptr);
        return;
    }
    // A nonzero answer to NM_RCLICK means the parent has dealt with the click, and no menu request
    // follows.
    if (NotifyActivate(NM_RCLICK, hit.iItem, hit.iSubItem, point) == 0 && IsWindow(m_hwnd)) {
        POINT screen = point;
        ClientToScreen(m_hwnd, &screen);
        if (HWND parent = GetParent(m_hwnd))
            SendMessageW(parent, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hwnd),
                         MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    }
}

// Reports the key first and only then reads the focus, because the parent may change items, move
// the focus or destroy the list in its handler.
void ListView::OnKeyDown(UINT key)
{
    NMLVKEYDOWN info{};
    info.wVKey = static_cast<WORD>(key);
    SendNotify(m_hwnd, LVN_KEYDOWN, &info.hdr);
    if (!IsWindow(m_hwnd) || Count() == 0)
        return;
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    const int focus = m_focus;
    const DWORD view = View();
    const int across = view == LVS_LIST ? PerColumn() : 1;
    const int down = view == LVS_ICON || view == LVS_SMALLICON ? PerRow() : 1;
    int page = 1;
    if (view == LVS_REPORT) {
        RECT client{};
        GetClientRect(m_hwnd, &client);
        // One row less than fits, so a row of the old page stays in view: 10 visible rows give
        // steps of 9.
        page = std::max(1, static_cast<int>((client.bottom - HeaderHeight()) / RowHeight()) - 1);
    }
    int target = -1;
    switch (key) {
    case VK_UP: target = focus < 0 ? 0 : focus - down; break;
    case VK_DOWN: target = focus < 0 ? 0 : focus + down; break;
    case VK_LEFT:
        if (view == LVS_REPORT)
            ScrollBy(-TextHeight(m_font), 0);
        else
            target = focus < 0 ? 0 : focus - across;
        break;
    case VK_RIGHT:
        if (view == LVS_REPORT)
            ScrollBy(TextHeight(m_font), 0);
        else
            target = focus < 0 ? 0 : focus + across;
        break;
    case VK_HOME: target = 0; break;
    case VK_END: target = Count() - 1; break;
    case VK_PRIOR: target = std::max(focus, 0) - page; break;
    case VK_NEXT: target = std::max(focus, 0) + page; break;
    case VK_SPACE:
        if (focus < 0)
            break;
        if (m_exStyle & LVS_EX_CHECKBOXES) {
            const UINT next = ((m_rows[focus].state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 2;
            // The focused item decides, and the selected items take its new check state, whatever
            // theirs was.
            for (int i = 0; i < Count(); ++i)
                if (i == focus || (m_rows[i].state & LVIS_SELECTED))
                    ChangeState(i, INDEXTOSTATEIMAGEMASK(next), LVIS_STATEIMAGEMASK);
        } else if (ctrl) {
            ChangeState(focus, m_rows[focus].state & LVIS_SELECTED ? 0u : UINT{LVIS_SELECTED}, LVIS_SELECTED);
        }
        break;
    case VK_F2:
        if ((Style() & LVS_EDITLABELS) && focus >= 0)
            EditLabel(focus);
        break;
    case VK_RETURN:
        if (focus >= 0) {
            NMHDR header{};
            SendNotify(m_hwnd, NM_RETURN, &header);
            if (IsWindow(m_hwnd))
                NotifyActivate(LVN_ITEMACTIVATE, focus, 0, POINT{});
        }
        break;
    case 'A':
        if (ctrl && !(Style() & LVS_SINGLESEL))
            SetState(-1, LVIS_SELECTED, LVIS_SELECTED);
        break;
    default: break;
    }
    if (target >= 0 || key == VK_UP || key == VK_PRIOR || key == VK_LEFT)
        if (target != -1 || focus >= 0)
            MoveFocus(target, shift, ctrl && !shift);
}

// Finds items by their first letters as the user types. Control characters are ignored, and so is
// a space that would begin a search, as Space has its own use in OnKeyDown.
void ListView::OnChar(char16_t unit)
{
    if (unit < 0x20 || Count() == 0 || (unit == u' ' && m_search.empty()))
        return;
    const LONG now = GetMessageTime();
    // A pause longer than twice the double-click time starts a new search text.
    if (now - m_searchTime > static_cast<LONG>(GetDoubleClickTime() * 2))
        m_search.clear();
    m_searchTime = now;
    // Typing the same letter again leaves the search text at one letter, so that each press moves
    // on to the next item beginning with it.
    const bool repeat = m_search.size() == 1 && m_search[0] == unit;
    if (!repeat)
        m_search.push_back(unit);
    const int count = Count();
    // A single letter starts after the focused item. A longer text starts at it, so the item found
    // so far stays if it still matches.
    const int start = m_focus < 0 ? 0 : m_search.size() == 1 ? m_focus + 1 : m_focus;
    for (int i = 0; i < count; ++i) {
        const int at = (start + i) % count;
        if (StartsWithNoCase(TextOf(at, 0), m_search)) {
            MoveFocus(at, false, false);
            return;
        }
    }
}

LRESULT ListView::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Some handlers serve two messages and tell them apart by the message number: both hit tests,
    // both scroll directions, and gaining and losing the focus. Messages not listed go to
    // DefWindowProcW.
    static const MessageRow<ListView> kRows[] = {
        {LVM_GETITEMCOUNT, &ListView::OnGetItemCount},
        {LVM_INSERTITEMW, &ListView::OnInsertItemW},
        {LVM_DELETEITEM, &ListView::OnDeleteItem},
        {LVM_DELETEALLITEMS, &ListView::OnDeleteAllItems},
        {LVM_SETITEMW, &ListView::OnSetItemW},
        {LVM_GETITEMW, &ListView::OnGetItemW},
        {LVM_SETITEMTEXTW, &ListView::OnSetItemTextW},
        {LVM_GETITEMTEXTW, &ListView::OnGetItemTextW},
        {LVM_SETITEMSTATE, &ListView::OnSetItemsTate},
        {LVM_GETITEMSTATE, &ListView::OnGetItemsTate},
        {LVM_GETNEXTITEM, &ListView::OnGetNextItem},
        {LVM_GETSELECTEDCOUNT, &ListView::OnGetSelectEdcount},
        {LVM_GETSELECTIONMARK, &ListView::OnGetSelectionMark},
        {LVM_SETSELECTIONMARK, &ListView::OnSetSelectionMark},
        {LVM_FINDITEMW, &ListView::OnFindItemW},
        {LVM_SORTITEMS, &ListView::OnSortItems},
        {LVM_SORTITEMSEX, &ListView::OnSortItemsEx},
        {LVM_ENSUREVISIBLE, &ListView::OnEnsureVisible},
        {LVM_SCROLL, &ListView::OnScroll},
        {LVM_GETTOPINDEX, &ListView::OnGetTopIndex},
        {LVM_GETCOUNTPERPAGE, &ListView::OnGetCountPerpage},
        {LVM_GETITEMRECT, &ListView::OnGetItemRect},
        {LVM_GETSUBITEMRECT, &ListView::OnGetSubItemRect},
        {LVM_HITTEST, &ListView::OnHitTest},
        {LVM_SUBITEMHITTEST, &ListView::OnHitTest},
        {LVM_INSERTCOLUMNW, &ListView::OnInsertColumnW},
        {LVM_DELETECOLUMN, &ListView::OnDeleteColumn},
        {LVM_SETCOLUMNW, &ListView::OnSetColumnW},
        {LVM_GETCOLUMNW, &ListView::OnGetColumnW},
        {LVM_SETCOLUMNWIDTH, &ListView::OnSetColumnWidth},
        {LVM_GETCOLUMNWIDTH, &ListView::OnGetColumnWidth},
        {LVM_GETHEADER, &ListView::OnGetHeader},
        {LVM_SETIMAGELIST, &ListView::OnSetImageList},
        {LVM_GETIMAGELIST, &ListView::OnGetImageList},
        {LVM_SETEXTENDEDLISTVIEWSTYLE, &ListView::OnSetExtendedListViewStyle},
        {LVM_GETEXTENDEDLISTVIEWSTYLE, &ListView::OnGetExtendedListViewStyle},
        {LVM_SETBKCOLOR, &ListView::OnSetBkColor},
        {LVM_GETBKCOLOR, &ListView::OnGetBkColor},
        {LVM_SETTEXTCOLOR, &ListView::OnSetTextColor},
        {LVM_GETTEXTCOLOR, &ListView::OnGetTextColor},
        {LVM_SETTEXTBKCOLOR, &ListView::OnSetTextBkColor},
        {LVM_GETTEXTBKCOLOR, &ListView::OnGetTextBkColor},
        {LVM_EDITLABELW, &ListView::OnEditLabelW},
        {LVM_GETEDITCONTROL, &ListView::OnGetEditControl},
        {LVM_REDRAWITEMS, &ListView::OnRedrawItems},
        {LVM_GETSTRINGWIDTHW, &ListView::OnGetStringWidthW},
        {LVM_SETITEMCOUNT, &ListView::OnSetItemCount},
        {WM_CREATE, &ListView::OnCreate},
        {WM_NOTIFY, &ListView::OnNotify},
        {WM_SETREDRAW, &ListView::OnSetRedraw},
        {WM_SETFONT, &ListView::OnSetFont},
        {WM_GETFONT, &ListView::OnGetFont},
        {WM_PAINT, &ListView::OnPaint},
        {WM_ERASEBKGND, &ListView::OnEraseBackground},
        {WM_SIZE, &ListView::OnSize},
        {WM_STYLECHANGED, &ListView::OnSize},
        {WM_VSCROLL, &ListView::OnVScroll},
        {WM_HSCROLL, &ListView::OnVScroll},
        {WM_MOUSEWHEEL, &ListView::OnMouseWheel},
        {WM_LBUTTONDOWN, &ListView::OnLButtonDown},
        {WM_LBUTTONDBLCLK, &ListView::OnLButtonDoubleClick},
        {WM_RBUTTONDOWN, &ListView::OnRButtonDown},
        {WM_LBUTTONUP, &ListView::OnLButtonUp},
        {WM_RBUTTONUP, &ListView::OnRButtonUp},
        {WM_MOUSEMOVE, &ListView::OnMouseMoveMessage},
        {WM_CAPTURECHANGED, &ListView::OnCaptureChanged},
        {WM_TIMER, &ListView::OnTimer},
        {WM_KEYDOWN, &ListView::OnKeyDownMessage},
        {WM_CHAR, &ListView::OnCharMessage},
        {WM_GETDLGCODE, &ListView::OnGetDlgCode},
        {WM_SETFOCUS, &ListView::OnSetFocus},
        {WM_KILLFOCUS, &ListView::OnSetFocus},
        {WM_DESTROY, &ListView::OnDestroy},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

LRESULT ListView::OnGetItemCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Count();
}

LRESULT ListView::OnInsertItemW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return InsertItem(reinterpret_cast<const LVITEMW*>(lParam));
}

LRESULT ListView::OnDeleteItem(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DeleteItem(static_cast<int>(wParam));
}

LRESULT ListView::OnDeleteAllItems(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DeleteAllItems();
}

LRESULT ListView::OnSetItemW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SetItem(reinterpret_cast<const LVITEMW*>(lParam));
}

LRESULT ListView::OnGetItemW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return GetItem(reinterpret_cast<LVITEMW*>(lParam));
}

LRESULT ListView::OnSetItemTextW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* in = reinterpret_cast<LVITEMW*>(lParam);
    if (!in)
        return FALSE;
    // Works on a copy, because the item index comes from wParam and only the text may be changed,
    // whatever the caller's index and mask say.
    LVITEMW set = *in;
    set.mask = LVIF_TEXT;
    set.iItem = static_cast<int>(wParam);
    return SetItem(&set);
}

LRESULT ListView::OnGetItemTextW(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* out = reinterpret_cast<LVITEMW*>(lParam);
    const int index = static_cast<int>(wParam);
    if (!out || index < 0 || index >= Count())
        return 0;
    return CopyOut(TextOf(index, out->iSubItem), out->pszText, out->cchTextMax);
}

LRESULT ListView::OnSetItemsTate(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* in = reinterpret_cast<const LVITEMW*>(lParam);
    return in ? SetState(static_cast<int>(wParam), in->state, in->stateMask) : FALSE;
}

LRESULT ListView::OnGetItemsTate(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ItemState(static_cast<int>(wParam), static_cast<UINT>(lParam));
}

LRESULT ListView::OnGetNextItem(UINT message, WPARAM wParam, LPARAM lParam)
{
    return GetNextItem(static_cast<int>(wParam), static_cast<UINT>(lParam));
}

LRESULT ListView::OnGetSelectEdcount(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_selectedCount;
}

LRESULT ListView::OnGetSelectionMark(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_mark;
}

LRESULT ListView::OnSetSelectionMark(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int previous = m_mark;
    // A mark past the end becomes none; -1 passes through with the same meaning.
    m_mark = static_cast<int>(lParam) < Count() ? static_cast<int>(lParam) : -1;
    return previous;
}

LRESULT ListView::OnFindItemW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return FindItem(static_cast<int>(wParam), reinterpret_cast<const LVFINDINFOW*>(lParam));
}

LRESULT ListView::OnSortItems(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam), false);
}

LRESULT ListView::OnSortItemsEx(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam), true);
}

LRESULT ListView::OnEnsureVisible(UINT message, WPARAM wParam, LPARAM lParam)
{
    return EnsureVisible(static_cast<int>(wParam), lParam != 0);
}

LRESULT ListView::OnScroll(UINT message, WPARAM wParam, LPARAM lParam)
{
    ScrollBy(static_cast<int>(wParam), static_cast<int>(lParam));
    return TRUE;
}

// In report view the scroll position gives the row: 51 with rows of 17 is item 3. In list view it
// gives whole columns: 160 with cells of 80 and 10 per column is item 20. Icon views answer 0.
LRESULT ListView::OnGetTopIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (View() == LVS_REPORT)
        return Count() ? std::min(m_scroll.y / RowHeight(), static_cast<LONG>(Count() - 1)) : 0;
    if (View() == LVS_LIST)
        return Count() ? std::min<LRESULT>(m_scroll.x / CellWidth() * PerColumn(), Count() - 1) : 0;
    return 0;
}

LRESULT ListView::OnGetCountPerpage(UINT message, WPARAM wParam, LPARAM lParam)
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    if (View() == LVS_REPORT)
        return std::max<LRESULT>(0, (client.bottom - HeaderHeight()) / RowHeight());
    if (View() == LVS_LIST)
        return PerColumn() * std::max(1, static_cast<int>(client.right / CellWidth()));
    return Count();
}

LRESULT ListView::OnGetItemRect(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    const int index = static_cast<int>(wParam);
    if (!rect || index < 0 || index >= Count())
        return FALSE;
    *rect = ItemPart(index, rect->left);
    return TRUE;
}

LRESULT ListView::OnGetSubItemRect(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    const int index = static_cast<int>(wParam);
    // The caller's rectangle carries the question: top is the subitem and left the part wanted.
    // Both are read before the answer overwrites them. Subitem 0 is allowed without columns.
    if (!rect || index < 0 || index >= Count() || rect->top < 0 ||
        (rect->top > 0 && rect->top >= static_cast<int>(m_columns.size())))
        return FALSE;
    *rect = SubItemRect(index, rect->top, rect->left);
    return TRUE;
}

LRESULT ListView::OnHitTest(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
    return hit ? HitTest(hit, message == LVM_SUBITEMHITTEST) : -1;
}

LRESULT ListView::OnInsertColumnW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return InsertColumn(static_cast<int>(wParam), reinterpret_cast<const LVCOLUMNW*>(lParam));
}

LRESULT ListView::OnDeleteColumn(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DeleteColumn(static_cast<int>(wParam));
}

LRESULT ListView::OnSetColumnW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SetColumn(static_cast<int>(wParam), reinterpret_cast<const LVCOLUMNW*>(lParam));
}

LRESULT ListView::OnGetColumnW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return GetColumn(static_cast<int>(wParam), reinterpret_cast<LVCOLUMNW*>(lParam));
}

LRESULT ListView::OnSetColumnWidth(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The width comes in the low word and must be read as signed, or the negative LVSCW values
    // would arrive as large widths: 0xFFFF is -1.
    return SetColumnWidth(static_cast<int>(wParam), static_cast<int>(static_cast<SHORT>(LOWORD(lParam))));
}

LRESULT ListView::OnGetColumnWidth(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int column = static_cast<int>(wParam);
    if (View() == LVS_LIST)
        return CellWidth();
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[column].width : 0;
}

LRESULT ListView::OnGetHeader(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Creates the header if report view needs it and it does not exist yet, so a caller can ask
    // for it early.
    LayoutHeader();
    return reinterpret_cast<LRESULT>(m_header);
}

LRESULT ListView::OnSetImageList(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam > LVSIL_STATE)
        return 0;
    // The previous list is handed back and not destroyed here. CellWidth needs no reset, as it
    // adds the image width outside its stored measurement.
    HIMAGELIST previous = m_images[wParam];
    m_images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
    Invalidate();
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT ListView::OnGetImageList(UINT message, WPARAM wParam, LPARAM lParam)
{
    return wParam <= LVSIL_STATE ? reinterpret_cast<LRESULT>(m_images[wParam]) : 0;
}

LRESULT ListView::OnSetExtendedListViewStyle(UINT message, WPARAM wParam, LPARAM lParam)
{
    const DWORD previous = m_exStyle;
    // A mask of 0 means all style bits.
    const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
    m_exStyle = (m_exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
    // Turning check boxes on gives every item the unchecked box.
    if ((m_exStyle & LVS_EX_CHECKBOXES) && !(previous & LVS_EX_CHECKBOXES))
        for (Row& row : m_rows)
            if (!(row.state & LVIS_STATEIMAGEMASK))
                row.state |= INDEXTOSTATEIMAGEMASK(1);
    Invalidate();
    return previous;
}

LRESULT ListView::OnGetExtendedListViewStyle(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_exStyle;
}

LRESULT ListView::OnSetBkColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_bkColor = static_cast<COLORREF>(lParam); Invalidate();
    return TRUE;
}

LRESULT ListView::OnGetBkColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    // CLR_DEFAULT is resolved at the time of the question, so the answer follows changes of the
    // system colours.
    return m_bkColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : m_bkColor;
}

LRESULT ListView::OnSetTextColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_textColor = static_cast<COLORREF>(lParam); Invalidate();
    return TRUE;
}

LRESULT ListView::OnGetTextColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : m_textColor;
}

LRESULT ListView::OnSetTextBkColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_textBkColor = static_cast<COLORREF>(lParam); Invalidate();
    return TRUE;
}

LRESULT ListView::OnGetTextBkColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_textBkColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : m_textBkColor;
}

LRESULT ListView::OnEditLabelW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(EditLabel(static_cast<int>(wParam)));
}

LRESULT ListView::OnGetEditControl(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(m_labelEdit.Window());
}

LRESULT ListView::OnRedrawItems(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (int i = std::max(0, static_cast<int>(wParam)); i <= static_cast<int>(lParam) && i < Count(); ++i)
        InvalidateItem(i);
    return TRUE;
}

LRESULT ListView::OnGetStringWidthW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return TextWidth(m_font, TextIn(reinterpret_cast<LPCWSTR>(lParam)));
}

LRESULT ListView::OnSetItemCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only reserves memory and adds no rows. The cap of 1,048,576 keeps a huge count from claiming
    // memory at once; more rows can still be inserted.
    m_rows.reserve(std::min<size_t>(wParam, 1 << 20));
    return TRUE;

}

LRESULT ListView::OnCreate(UINT message, WPARAM wParam, LPARAM lParam)
{
    LayoutHeader();
    return 0;
}

LRESULT ListView::OnNotify(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Only the header child is handled here; notifications from other children get the default
    // treatment.
    if (header && m_header && header->hwndFrom == m_header)
        return OnHeaderNotify(header);
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT ListView::OnSetRedraw(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_redraw.Set(m_hwnd, wParam != 0);
    if (m_header)
        SendMessageW(m_header, WM_SETREDRAW, wParam, 0);
    return 0;
}

LRESULT ListView::OnSetFont(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_font = reinterpret_cast<HANDLE>(wParam);
    // Labels have to be measured again in the new font, and the header laid out again, as its
    // height may change.
    m_widestLabel = -1;
    if (m_header)
        SendMessageW(m_header, WM_SETFONT, wParam, lParam);
    LayoutHeader();
    if (LOWORD(lParam))
        Invalidate();
    return 0;
}

LRESULT ListView::OnGetFont(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(m_font);
}

LRESULT ListView::OnPaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paint();
    return 0;
}

LRESULT ListView::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Reports the background as done, so that it is not erased separately before WM_PAINT.
    return 1;
}

LRESULT ListView::OnSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    LayoutHeader();
    // A larger window may have less to scroll. Moving by zero clamps the old position, after
    // LayoutHeader has set the header height that MaxScroll reads.
    ScrollBy(0, 0);
    Invalidate();
    return 0;
}

LRESULT ListView::OnVScroll(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool vertical = message == WM_VSCROLL;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const int line = vertical ? (View() == LVS_ICON ? CellHeight() : RowHeight()) : (View() == LVS_LIST ? CellWidth() : 16);
    // A page leaves one line of the old view visible: a client height of 200 less a header of 20
    // and a line of 17 gives 163.
    const int page = std::max(line, static_cast<int>(vertical ? client.bottom - HeaderHeight() : client.right) - line);
    int delta = 0;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: delta = -line; break;
    case SB_LINEDOWN: delta = line; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    // Far beyond any real position but small enough to add without overflow; ScrollBy clamps it to
    // the end.
    case SB_TOP: delta = -(1 << 28); break;
    case SB_BOTTOM: delta = 1 << 28; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        // The position in the message has only 16 bits, so the full value is fetched from the
        // scroll bar.
        info.fMask = SIF_TRACKPOS;
        const int unit = vertical && View() == LVS_REPORT ? RowHeight() : 1;
        if (GetScrollInfo(m_hwnd, vertical ? SB_VERT : SB_HORZ, &info))
            delta = info.nTrackPos * unit - (vertical ? m_scroll.y : m_scroll.x);
        break;
    }
    default: break;
    }
    ScrollBy(vertical ? 0 : delta, vertical ? delta : 0);
    return 0;
}

LRESULT ListView::OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int notches = static_cast<SHORT>(HIWORD(wParam));
    const int line = View() == LVS_ICON ? CellHeight() : RowHeight();
    if (View() == LVS_LIST)
        ScrollBy(-notches * CellWidth() / WHEEL_DELTA, 0);
    else
        ScrollBy(0, -notches * 3 * line / WHEEL_DELTA);
    return 0;
}

LRESULT ListView::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonDown(wParam, PointOf(lParam), VK_LBUTTON, false);
    return 0;
}

LRESULT ListView::OnLButtonDoubleClick(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonDown(wParam, PointOf(lParam), VK_LBUTTON, true);
    return 0;
}

LRESULT ListView::OnRButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonDown(wParam, PointOf(lParam), VK_RBUTTON, false);
    return 0;
}

LRESULT ListView::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonUp(wParam, PointOf(lParam), VK_LBUTTON);
    return 0;
}

LRESULT ListView::OnRButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonUp(wParam, PointOf(lParam), VK_RBUTTON);
    return 0;
}

LRESULT ListView::OnMouseMoveMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnMouseMove(wParam, PointOf(lParam));
    return 0;
}

LRESULT ListView::OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Another window took the capture or it was released, so the press is forgotten and a later
    // release makes no click.
    if (reinterpret_cast<HWND>(lParam) != m_hwnd) {
        m_pressIndex = -1;
        m_pressButton = 0;
    }
    return 0;
}

LRESULT ListView::OnTimer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam == kListEditTimer) {
        // Windows timers repeat, so this one is stopped on its first tick. The focus and style are
        // tested now because either may have changed during the wait.
        KillTimer(m_hwnd, kListEditTimer);
        if (m_focus >= 0 && (Style() & LVS_EDITLABELS))
            EditLabel(m_focus);
        return 0;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT ListView::OnKeyDownMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnKeyDown(static_cast<UINT>(wParam));
    return 0;
}

LRESULT ListView::OnCharMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnChar(static_cast<char16_t>(wParam));
    return 0;
}

LRESULT ListView::OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Keeps a dialog from using the arrow keys and characters for its own navigation, so that
    // OnKeyDown and OnChar receive them.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LRESULT ListView::OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_focused = message == WM_SETFOCUS;
    Invalidate();
    NMHDR header{};
    SendNotify(m_hwnd, m_focused ? NM_SETFOCUS : NM_KILLFOCUS, &header);
    return 0;
}

LRESULT ListView::OnDestroy(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Cancels a running edit while the parent can still be told that it ended.
    if (m_editIndex >= 0)
        EndEditLabel(true);
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

bool RegisterListViewClass()
{
    // The header class must exist before a list view is created, because LayoutHeader creates a
    // header child. CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive at all.
    RegisterHeaderClass();
    RegisterControlClass(WC_LISTVIEWW, &ControlProc<ListView>, CS_DBLCLKS);
    return true;
}

} // namespace lummfc::controls
