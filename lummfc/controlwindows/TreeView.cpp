// "SysTreeView32": the tree view window class's messages. Items live in
// tree::Items; this file answers the TVM_ messages, mouse and keys, and
// sends the notifications in Win32's order (TVN_SELCHANGING before the
// caret moves, TVN_SELCHANGED after; TVN_ITEMEXPANDING before an item
// opens or closes, TVN_ITEMEXPANDED after; TVN_DELETEITEM for every item
// that goes, deepest first).
#include "controlwindows/TreeView_p.h"

#include "controlwindows/CommonControlDraw_p.h"

#include <algorithm>
#include <cstring>

namespace lummfc::controls {

using tree::Item;

namespace {

// Answers the tree view's messages. Handle finds a message in a table and calls a small On method,
// which turns handles into live items through the store and passes them to the working methods.
// Selection, expansion, deletion and label edits notify the parent window on the way, and the
// parent's handler may change the tree before returning, so pointers are checked again with IsLive
// at many of those points. Scrolling is held as the item at the top, m_top, and changes on screen
// go through InvalidateItem and InvalidateFrom. m_deleting bars inserts and further deletes while
// a subtree is being taken apart.
constexpr UINT_PTR kTreeEditTimer = 0x4C42; // a click on the caret's label

// The item after `at` in a walk over root's subtree, children first.
Item* NextBelow(Item* at, const Item* root)
{
    if (at->firstChild)
        return at->firstChild;
    // Climbs until an ancestor has a next sibling and stops at root, so root's own siblings are
    // not visited. A root without children ends the walk at once.
    for (; at && at != root; at = at->parent)
        if (at->next)
            return at->next;
    return nullptr;
}

UINT StateImageOf(const Item* item)
{
    // The image index sits in bits 12 to 15: a state of 0x2000 gives 2, and 0 means no state
    // image.
    return (item->state & TVIS_STATEIMAGEMASK) >> 12;
}

} // namespace

TreeView::TreeView(HWND hwnd) : ControlBase(hwnd) {}

TreeView::~TreeView() = default;

int TreeView::ItemHeight()
{
    // A height set by message wins. Otherwise the font's height is measured once and kept until
    // OnSetFont sets it back to -1. Text 15 high gives rows of 18; text 12 high gives 15, raised
    // to 16.
    if (m_itemHeight > 0)
        return m_itemHeight;
    if (m_textHeight < 0)
        m_textHeight = TextHeight(m_font);
    return std::max(16, m_textHeight + 3);
}

// Returns the row at the top of the window. It can also change m_top: when that item is hidden by
// a collapse, its nearest shown ancestor takes its place, so later calls find a visible item
// straight away.
int TreeView::TopRow()
{
    if (!m_top)
        return 0;
    int row = m_items.RowOf(m_top);
    if (row < 0) {
        // The top item went out of sight under a collapsed ancestor.
        Item* shown = m_top;
        while (shown && !tree::Items::IsShown(shown))
            shown = shown->parent;
        m_top = shown;
        row = shown ? m_items.RowOf(shown) : 0;
    }
    return row;
}

int TreeView::RowsPerPage()
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    // Counts whole rows, so a partly visible last row is left out: 100 pixels at 18 each give 5.
    // The minimum of 1 keeps paging and scrolling moving in a very low window.
    return std::max(1, static_cast<int>((client.bottom - client.top) / ItemHeight()));
}

int TreeView::LabelWidth(std::u16string_view text, bool bold)
{
    return TextWidth(bold ? BoldFont() : m_font, text);
}

// Gives the stored text, or asks the parent for it when the item was set up with callback text.
// Asking runs the parent's code, so callers holding other items or rows must expect the tree to
// have changed.
std::u16string TreeView::TextOf(Item* item)
{
    if (!(item->flags & Item::kTextCallback))
        return std::u16string(item->Text());
    NMTVDISPINFOW info{};
    char16_t buffer[260] = {};
    info.item.mask = TVIF_TEXT;
    info.item.hItem = item->Handle();
    info.item.state = item->state;
    info.item.lParam = item->lParam;
    info.item.pszText = buffer;
    info.item.cchTextMax = 260;
    SendNotify(m_hwnd, TVN_GETDISPINFOW, &info.hdr);
    // The handler may have deleted the item while answering; nothing may be read from it or stored
    // in it then.
    if (!m_items.IsLive(item))
        return {};
    // Read through the pointer, not from buffer, because the handler may have pointed it at a
    // string of its own.
    std::u16string text(TextIn(info.item.pszText));
    // The parent asks for its answer to be kept. SetText also clears the callback flag, so the
    // next call returns the stored text without a notification.
    if (info.item.mask & TVIF_DI_SETITEM)
        m_items.SetText(item, text, false);
    return text;
}

int TreeView::ImageOf(Item* item, bool selected)
{
    // The normal and selected images are separate fields, and either may be the callback value.
    // The parent's answer is used for this call and not stored, so it is asked again next time.
    const int image = selected ? item->selectedImage : item->image;
    if (image != I_IMAGECALLBACK)
        return image;
    NMTVDISPINFOW info{};
    info.item.mask = selected ? TVIF_SELECTEDIMAGE : TVIF_IMAGE;
    info.item.hItem = item->Handle();
    info.item.state = item->state;
    info.item.lParam = item->lParam;
    SendNotify(m_hwnd, TVN_GETDISPINFOW, &info.hdr);
    return selected ? info.item.iSelectedImage : info.item.iImage;
}

bool TreeView::ShowsButton(Item* item)
{
    // children holds -2 for automatic, -1 for ask the parent, or 0 or 1 as set. HasChildrenShown
    // settles the rest, so an item can show a button before it has any child.
    if (item->children != I_CHILDRENCALLBACK)
        return item->HasChildrenShown();
    NMTVDISPINFOW info{};
    info.item.mask = TVIF_CHILDREN;
    info.item.hItem = item->Handle();
    info.item.lParam = item->lParam;
    SendNotify(m_hwnd, TVN_GETDISPINFOW, &info.hdr);
    return info.item.cChildren != 0;
}

// Lays one row out from left to right: button, state image, icon, label. x is carried along and
// each part present moves it on; a part that is absent keeps its all-zero rectangle. Painting
// positions and hit tests agree as long as both take their rectangles from here.
TreeView::RowParts TreeView::PartsOf(Item* item, int row)
{
    const DWORD style = Style();
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const int height = ItemHeight();
    RowParts parts{};
    // Counted from the top row, so rows scrolled off above get a negative top.
    const int top = (row - TopRow()) * height;
    parts.row = RECT{client.left, top, client.right, top + height};
    // The extra column left of the top-level items exists only when there are lines or buttons to
    // put in it.
    const bool rootColumn = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
    // A level 2 item with the root column and an indent of 19 starts at 57 when not scrolled
    // sideways. Its button is centred 9 to the left, at 48, and covers 44 up to but not including
    // 53.
    int x = (item->level + (rootColumn ? 1 : 0)) * m_indent - m_scrollX;
    if ((style & TVS_HASBUTTONS) && (item->level > 0 || rootColumn) && ShowsButton(item)) {
        const int cx = x - m_indent / 2, cy = top + height / 2;
        parts.button = RECT{cx - 4, cy - 4, cx + 5, cy + 5};
    }
    const bool checkBoxes = (style & TVS_CHECKBOXES) != 0;
    if (m_stateImages || checkBoxes) {
        const int w = m_stateImages ? ImageWidthOf(m_stateImages) : 16;
        // An item with no state image takes no space, except with check boxes, where the column is
        // kept so that labels line up.
        if (StateImageOf(item) > 0 || checkBoxes) {
            parts.stateIcon = RECT{x, top, x + w, top + height};
            x += w;
        }
    }
    if (m_normalImages) {
        const int w = ImageWidthOf(m_normalImages);
        parts.icon = RECT{x, top, x + w, top + height};
        x += w + 3;
    }
    const std::u16string text = TextOf(item);
    const int width = LabelWidth(text, (item->state & TVIS_BOLD) != 0) + 4;
    parts.label = RECT{x, top, x + width, top + height};
    return parts;
}

// Invalidation never rebuilds the row index (invariant 2 of the store):
// while it is stale, the whole window is invalidated instead.
void TreeView::InvalidateItem(Item* item)
{
    // With redrawing off there is nothing to mark, and the row lookup is saved during bulk
    // changes.
    if (!m_redraw.IsOn())
        return;
    if (!m_items.RowsFresh()) {
        InvalidateFrom(nullptr);
        return;
    }
    const int row = m_items.RowOf(item);
    // An item under a collapsed ancestor covers no pixels.
    if (row < 0)
        return;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const int top = (row - TopRow()) * ItemHeight();
    RECT rect{client.left, top, client.right, top + ItemHeight()};
    m_redraw.Invalidate(m_hwnd, &rect);
}

void TreeView::InvalidateFrom(Item* item)
{
    if (!m_redraw.IsOn())
        return;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    // With a null item, a stale index or a hidden item the whole client area is marked, which
    // costs more painting but leaves nothing out.
    if (item && m_items.RowsFresh()) {
        const int row = m_items.RowOf(item);
        if (row >= 0)
            client.top = std::max<LONG>(client.top, (row - TopRow()) * ItemHeight());
    }
    // A row below the window puts the top past the bottom, and nothing needs painting.
    if (client.top < client.bottom)
        m_redraw.Invalidate(m_hwnd, &client);
}

void TreeView::FillItem(TVITEMW* out, Item* item)
{
    out->mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    // A null item becomes a null handle with zero state and data, which is how notifications say
    // there is no old or new item.
    out->hItem = item ? item->Handle() : nullptr;
    out->state = item ? item->state : 0;
    out->stateMask = 0xFFFF;
    out->lParam = item ? item->lParam : 0;
}

// Sends a tree notification with both items filled in and returns the parent's answer. For the
// notifications sent before a change, callers take a nonzero answer as a refusal.
LRESULT TreeView::NotifyTree(UINT code, UINT action, Item* oldItem, Item* newItem, POINT point)
{
    NMTREEVIEWW info{};
    info.action = action;
    FillItem(&info.itemOld, oldItem);
    FillItem(&info.itemNew, newItem);
    info.ptDrag = point;
    return SendNotify(m_hwnd, code, &info.hdr);
}

LRESULT TreeView::InsertItem(const TVINSERTSTRUCTW* insert)
{
    // Refused while a subtree is being deleted, since a new record could be linked into the part
    // being taken apart.
    if (!insert || m_deleting)
        return 0;
    Item* parent = nullptr;
    if (insert->hParent && insert->hParent != TVI_ROOT) {
        // A stale parent handle fails the insert; it does not fall back to the top level.
        parent = m_items.Find(insert->hParent);
        if (!parent)
            return 0;
    }
    const TVITEMW& in = insert->item;
    const bool callback = (in.mask & TVIF_TEXT) && IsTextCallback(in.pszText);
    Item* item = m_items.Insert(parent, insert->hInsertAfter, in.mask & TVIF_TEXT ? TextIn(in.pszText) : std::u16string_view(),
                                callback);
    if (!item)
        return 0;
    if (in.mask & TVIF_IMAGE)
        item->image = in.iImage;
    if (in.mask & TVIF_SELECTEDIMAGE)
        item->selectedImage = in.iSelectedImage;
    if (in.mask & TVIF_PARAM)
        item->lParam = in.lParam;
    // Stored as -1, 0 or 1, so that any other count, such as 300, fits the 8-bit field.
    if (in.mask & TVIF_CHILDREN)
        item->children = static_cast<int8_t>(in.cChildren == I_CHILDRENCALLBACK ? I_CHILDRENCALLBACK : in.cChildren != 0);
    // The selected bit is dropped because SelectCaret sets it together with m_caret and the
    // notifications.
    if (in.mask & TVIF_STATE)
        item->state = (in.state & in.stateMask) & ~TVIS_SELECTED;
    // Image 1 is the unchecked box, given when the caller named no state image.
    if ((Style() & TVS_CHECKBOXES) && StateImageOf(item) == 0)
        item->state |= INDEXTOSTATEIMAGEMASK(1);
    if (item->state & TVIS_EXPANDED)
        m_items.NoteChangeUnder(parent);
    // What shows changed from the new row down, or the parent's button.
    if (m_redraw.IsOn()) {
        // A hidden item draws nothing itself, but the first child of a shown parent can make that
        // parent's button appear.
        if (tree::Items::IsShown(item))
            InvalidateFrom(item);
        else if (parent && !parent->firstChild->next)
            InvalidateItem(parent);
    }
    return reinterpret_cast<LRESULT>(item->Handle());
}

void TreeView::ForgetItem(Item* item)
{
    // Sent while the record is still whole, so the parent can read the item's data and free what
    // belongs to it. The pointers are cleared afterwards, before the store releases the record.
    NotifyTree(TVN_DELETEITEMW, 0, item, nullptr);
    if (item == m_caret)
        m_caret = nullptr;
    if (item == m_dropHilite)
        m_dropHilite = nullptr;
    if (item == m_hot)
        m_hot = nullptr;
    if (item == m_pressItem)
        m_pressItem = nullptr;
}

BOOL TreeView::DeleteItem(HTREEITEM handle)
{
    // A parent that deletes from its TVN_DELETEITEM would cut the subtree
    // being taken apart: refused, as inserting is then.
    if (m_deleting)
        return FALSE;
    // Ended first because the edit holds a pointer to its item. Its closing notification runs the
    // parent's code, so the handle is looked up only after this.
    if (m_editItem)
        EndEditLabel(true);
    if (!handle || handle == TVI_ROOT) {
        m_deleting = true;
        // Reads the first item again each time round, since the one before it has been freed.
        while (Item* first = m_items.FirstTop())
            m_items.Delete(first, [this](Item* gone) { ForgetItem(gone); });
        m_deleting = false;
        m_top = nullptr;
        InvalidateFrom(nullptr);
        return TRUE;
    }
    Item* item = m_items.Find(handle);
    if (!item)
        return FALSE;
    Item* parent = item->parent;
    // Worked out now because ForgetItem clears m_caret during the deletion, and the siblings
    // cannot be asked for once the item is gone.
    const bool caretBelow = m_caret && tree::Items::IsBelow(m_caret, item);
    // The next sibling is preferred, then the previous one, then the parent. When the last item
    // goes all three are null and nothing is selected.
    Item* successor = item->next ? item->next : item->prev ? item->prev : parent;
    // The view moves to the row above before the subtree goes. For the very first item that row is
    // null, which TopRow reads as row 0.
    if (m_top && tree::Items::IsBelow(m_top, item))
        m_top = m_items.PreviousShown(item);
    const bool wasShown = tree::Items::IsShown(item);
    // Marked before the deletion, while the item still has a row and the index has not yet gone
    // stale.
    if (wasShown)
        InvalidateFrom(item);
    else if (parent && parent->firstChild == parent->lastChild)
        InvalidateItem(parent);
    m_deleting = true;
    m_items.Delete(item, [this](Item* gone) { ForgetItem(gone); });
    m_deleting = false;
    // m_caret is already null here, so SelectCaret reports the change as coming from no item.
    if (caretBelow && successor && m_items.IsLive(successor))
        SelectCaret(successor, TVC_UNKNOWN);
    return TRUE;
}

// Opens, closes or toggles an item. notifyAlways is set for mouse and keyboard actions; a request
// by message notifies just until the item has been opened once. Returns TRUE even if the item was
// already in the wanted state, and FALSE for a refusal or an item that has nothing to open.
BOOL TreeView::Expand(Item* item, UINT action, UINT cause, bool notifyAlways)
{
    if (!item)
        return FALSE;
    // The low two bits hold the action and the higher ones are flags: 0x8001 is a collapse (1)
    // with the reset flag, tested further down.
    UINT what = action & 0x3;
    if (what == TVE_TOGGLE)
        what = item->IsExpanded() ? TVE_COLLAPSE : TVE_EXPAND;
    if (what != TVE_EXPAND && what != TVE_COLLAPSE)
        return FALSE;
    const bool expand = what == TVE_EXPAND;
    // An item whose children value was set by the parent may go on without any child, so the
    // parent can insert them while handling TVN_ITEMEXPANDING.
    if (expand && !item->firstChild && item->children == Item::kChildrenAuto)
        return FALSE;
    // Decided once, before the flag below changes, so the notifications before and after are sent
    // as a pair or not at all.
    const bool notify = notifyAlways || !(item->state & TVIS_EXPANDEDONCE);
    if (notify && NotifyTree(TVN_ITEMEXPANDINGW, what, nullptr, item) != 0)
        return FALSE;
    if (!m_items.IsLive(item))
        return FALSE;
    // The caret would vanish with the closing branch, so it moves to the item being closed, and
    // does so while the old caret's row can still be found.
    if (!expand && m_caret && m_caret != item && tree::Items::IsBelow(m_caret, item))
        SelectCaret(item, cause);
    const bool changed = m_items.SetExpanded(item, expand);
    if (expand)
        item->state |= TVIS_EXPANDEDONCE;
    // A collapse with reset also deletes the children. Clearing the opened-once flag makes the
    // next expansion notify again, giving the parent the chance to refill the item.
    if (!expand && (action & TVE_COLLAPSERESET) && !m_deleting) {
        m_deleting = true;
        while (item->firstChild)
            m_items.Delete(item->firstChild, [this](Item* gone) { ForgetItem(gone); });
        m_deleting = false;
        item->state &= ~TVIS_EXPANDEDONCE;
    }
    if (changed && tree::Items::IsShown(item))
        InvalidateFrom(item);
    if (notify)
        NotifyTree(TVN_ITEMEXPANDEDW, what, nullptr, item);
    return TRUE;
}

HTREEITEM TreeView::GetNextItem(UINT kind, HTREEITEM handle)
{
    Item* item = handle && handle != TVI_ROOT ? m_items.Find(handle) : nullptr;
    const bool needsItem = kind == TVGN_NEXT || kind == TVGN_PREVIOUS || kind == TVGN_PARENT ||
                           kind == TVGN_NEXTVISIBLE || kind == TVGN_PREVIOUSVISIBLE;
    // These relations start from an item, and the cases below use it without a further check.
    if (needsItem && !item)
        return nullptr;
    Item* found = nullptr;
    switch (kind) {
    case TVGN_ROOT: found = m_items.FirstTop(); break;
    case TVGN_NEXT: found = item->next; break;
    case TVGN_PREVIOUS: found = item->prev; break;
    case TVGN_PARENT: found = item->parent; break;
    case TVGN_CHILD:
        // A stale handle must not be taken for the top level, which FirstChild would do with the
        // null item.
        if (handle && handle != TVI_ROOT && !item)
            return nullptr;
        found = m_items.FirstChild(item);
        break;
    // TopRow is called for its effect on m_top, which it moves to a shown ancestor when needed. A
    // null m_top stands for the first item.
    case TVGN_FIRSTVISIBLE: TopRow(); found = m_top ? m_top : m_items.FirstTop(); break;
    case TVGN_NEXTVISIBLE: found = tree::Items::IsShown(item) ? tree::Items::NextShown(item) : nullptr; break;
    case TVGN_PREVIOUSVISIBLE: found = tree::Items::IsShown(item) ? m_items.PreviousShown(item) : nullptr; break;
    case TVGN_LASTVISIBLE: found = m_items.LastShown(); break;
    case TVGN_CARET: found = m_caret; break;
    case TVGN_DROPHILITE: found = m_dropHilite; break;
    default: return nullptr;
    }
    return found ? found->Handle() : nullptr;
}

// Moves the caret, the single selected item, to `item`, or to nothing when it is null. The parent
// may refuse beforehand; a caret already there counts as success and sends nothing.
BOOL TreeView::SelectCaret(Item* item, UINT cause)
{
    if (item == m_caret)
        return TRUE;
    if (NotifyTree(TVN_SELCHANGINGW, cause, m_caret, item) != 0)
        return FALSE;
    // The handler of TVN_SELCHANGING may have deleted the new item.
    if (item && !m_items.IsLive(item))
        return FALSE;
    // Read after the notification, because a deletion in the handler would have cleared m_caret.
    Item* old = m_caret;
    if (old) {
        old->state &= ~TVIS_SELECTED;
        InvalidateItem(old);
    }
    m_caret = item;
    if (item) {
        item->state |= TVIS_SELECTED;
        EnsureVisible(item);
        InvalidateItem(item);
    }
    // Scrolling into view can expand ancestors and so run the parent's code. The old item is
    // checked again, and m_caret is passed as it now stands.
    NotifyTree(TVN_SELCHANGEDW, cause, old && m_items.IsLive(old) ? old : nullptr, m_caret);
    return TRUE;
}

BOOL TreeView::Select(UINT kind, Item* item, UINT cause)
{
    // Flag bits above the low byte are dropped, so they do not hide the kind of selection asked
    // for.
    switch (kind & 0xFF) {
    case TVGN_CARET: return SelectCaret(item, cause);
    case TVGN_DROPHILITE:
        // The old highlight is removed first, so at most one item carries the drop mark. A null
        // item just clears it.
        if (m_dropHilite) {
            m_dropHilite->state &= ~TVIS_DROPHILITED;
            InvalidateItem(m_dropHilite);
        }
        m_dropHilite = item;
        if (item) {
            item->state |= TVIS_DROPHILITED;
            InvalidateItem(item);
        }
        return TRUE;
    case TVGN_FIRSTVISIBLE:
        if (!item)
            return FALSE;
        // A hidden item has no row, so its ancestors are opened first. ScrollTo limits the result:
        // with 50 rows and 10 to a page, row 45 leaves row 40 at the top.
        EnsureVisible(item);
        ScrollTo(m_items.RowOf(item));
        return TRUE;
    default: return FALSE;
    }
}

BOOL TreeView::GetItem(TVITEMW* out)
{
    Item* item = out ? m_items.Find(out->hItem) : nullptr;
    if (!item)
        return FALSE;
    if (out->mask & TVIF_TEXT) {
        // Callback text is reported by its marker and the parent is not asked, so reading an item
        // back sends no notification.
        if (item->flags & Item::kTextCallback)
            out->pszText = LPSTR_TEXTCALLBACKW;
        else
            CopyOut(item->Text(), out->pszText, out->cchTextMax);
    }
    if (out->mask & TVIF_IMAGE)
        out->iImage = item->image;
    if (out->mask & TVIF_SELECTEDIMAGE)
        out->iSelectedImage = item->selectedImage;
    if (out->mask & TVIF_STATE)
        out->state = item->state & out->stateMask;
    if (out->mask & TVIF_PARAM)
        out->lParam = item->lParam;
    // The automatic setting is turned into 1 or 0 from the real children. A value of -1 goes out
    // as stored, meaning the parent answers for it.
    if (out->mask & TVIF_CHILDREN)
        out->cChildren = item->children == Item::kChildrenAuto ? (item->firstChild ? 1 : 0) : item->children;
    return TRUE;
}

BOOL TreeView::SetItem(const TVITEMW* in)
{
    Item* item = in ? m_items.Find(in->hItem) : nullptr;
    if (!item)
        return FALSE;
    if (in->mask & TVIF_TEXT)
        m_items.SetText(item, TextIn(in->pszText), IsTextCallback(in->pszText));
    if (in->mask & TVIF_IMAGE)
        item->image = in->iImage;
    if (in->mask & TVIF_SELECTEDIMAGE)
        item->selectedImage = in->iSelectedImage;
    if (in->mask & TVIF_PARAM)
        item->lParam = in->lParam;
    if (in->mask & TVIF_CHILDREN)
        item->children = static_cast<int8_t>(in->cChildren == I_CHILDRENCALLBACK ? I_CHILDRENCALLBACK : in->cChildren != 0);
    if (in->mask & TVIF_STATE) {
        // Bits outside the mask keep their value; state bits above the low 16 cannot be changed
        // here.
        const UINT mask = in->stateMask & 0xFFFF;
        const bool wasExpanded = item->IsExpanded();
        item->state = (item->state & ~mask) | (in->state & mask);
        // The expanded bit was written directly and not through SetExpanded, so the row index has
        // to be marked here. No expanding notifications are sent on this path.
        if (wasExpanded != item->IsExpanded() && item->firstChild && tree::Items::IsShown(item)) {
            m_items.MarkRowsStale();
            InvalidateFrom(item);
        }
    }
    InvalidateItem(item);
    return TRUE;
}

BOOL TreeView::GetItemRect(WPARAM textOnly, RECT* rect)
{
    if (!rect)
        return FALSE;
    // The caller passes the item's handle in the first bytes of the rectangle that receives the
    // answer, so it must be copied out before anything is written there.
    HTREEITEM handle = nullptr;
    std::memcpy(&handle, rect, sizeof(handle));
    Item* item = m_items.Find(handle);
    if (!item)
        return FALSE;
    const int row = m_items.RowOf(item);
    // Fails for items under a collapsed ancestor. A shown item that is scrolled away succeeds,
    // with a rectangle outside the client area.
    if (row < 0)
        return FALSE;
    const RowParts parts = PartsOf(item, row);
    *rect = textOnly ? parts.label : parts.row;
    return TRUE;
}

HTREEITEM TreeView::HitTest(TVHITTESTINFO* info)
{
    if (!info)
        return nullptr;
    info->hItem = nullptr;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const POINT pt = info->pt;
    UINT flags = 0;
    // Outside the window a sideways and a vertical flag can be combined, as for a point above and
    // to the left, and no item is reported.
    if (pt.x < client.left)
        flags |= TVHT_TOLEFT;
    else if (pt.x >= client.right)
        flags |= TVHT_TORIGHT;
    if (pt.y < client.top)
        flags |= TVHT_ABOVE;
    else if (pt.y >= client.bottom)
        flags |= TVHT_BELOW;
    if (flags) {
        info->flags = flags;
        return nullptr;
    }
    const auto& rows = m_items.Rows();
    // With row 10 at the top and rows of 18, y = 40 gives 10 + 2, row 12. Space below the last row
    // is reported as nowhere.
    const int row = TopRow() + static_cast<int>(pt.y / ItemHeight());
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        info->flags = TVHT_NOWHERE;
        return nullptr;
    }
    Item* item = rows[row];
    const RowParts parts = PartsOf(item, row);
    // The drawn parts are tested first; whatever is left is indent when left of the label and the
    // empty right side otherwise.
    if (InRect(parts.button, pt))
        flags = TVHT_ONITEMBUTTON;
    else if (InRect(parts.stateIcon, pt))
        flags = TVHT_ONITEMSTATEICON;
    else if (InRect(parts.icon, pt))
        flags = TVHT_ONITEMICON;
    else if (InRect(parts.label, pt))
        flags = TVHT_ONITEMLABEL;
    else if (pt.x < parts.label.left)
        flags = TVHT_ONITEMINDENT;
    else
        flags = TVHT_ONITEMRIGHT;
    info->flags = flags;
    info->hItem = item->Handle();
    return item->Handle();
}

BOOL TreeView::EnsureVisible(Item* item)
{
    if (!item)
        return FALSE;
    // Open every closed ancestor, the outermost first.
    std::vector<Item*> closed;
    for (Item* at = item->parent; at; at = at->parent)
        if (!at->IsExpanded())
            closed.push_back(at);
    for (auto it = closed.rbegin(); it != closed.rend(); ++it)
        Expand(*it, TVE_EXPAND, TVC_UNKNOWN, false);
    if (!m_items.IsLive(item))
        return FALSE;
    // Still hidden when the parent refused to let an ancestor open.
    const int row = m_items.RowOf(item);
    if (row < 0)
        return FALSE;
    // Scrolls no further than needed. With row 5 at the top and 10 to a page, row 20 becomes the
    // last full row by making row 11 the top.
    const int top = TopRow(), page = RowsPerPage();
    if (row < top)
        ScrollTo(row);
    else if (row >= top + page)
        ScrollTo(row - page + 1);
    return TRUE;
}

void TreeView::ScrollTo(int topRow)
{
    const auto& rows = m_items.Rows();
    // The last top row that still fills the page: 50 rows at 10 to a page give 40. Fewer rows than
    // a page give 0, so such a tree stays unscrolled.
    const int last = std::max(0, static_cast<int>(rows.size()) - RowsPerPage());
    topRow = std::clamp(topRow, 0, last);
    // Null stands for the first row, whatever item comes to stand there.
    Item* top = rows.empty() || topRow == 0 ? nullptr : rows[topRow];
    if (top == m_top)
        return;
    // Holding the item and not its number keeps the same item at the top when rows above it come
    // or go.
    m_top = top;
    InvalidateFrom(nullptr);
}

BOOL TreeView::SortChildren(Item* parent, bool recurse, const TVSORTCB* callback)
{
    if (callback) {
        // The caller's function gets the two items' data values, not their handles, and a negative
        // result puts the first one ahead. Items that compare equal keep their order, as the store
        // sorts stably.
        const PFNTVCOMPARE compare = callback->lpfnCompare;
        if (!compare)
            return FALSE;
        const LPARAM data = callback->lParam;
        m_items.SortChildren(parent, recurse,
                             [&](const Item* a, const Item* b) { return compare(a->lParam, b->lParam, data) < 0; });
    } else {
        // Reading callback text asks the parent, possibly many times for one item in the course of
        // a sort.
        m_items.SortChildren(parent, recurse, [&](Item* a, Item* b) { return CompareNoCase(TextOf(a), TextOf(b)) < 0; });
    }
    if (!parent || tree::Items::IsShown(parent))
        InvalidateFrom(nullptr);
    return TRUE;
}

HWND TreeView::EditLabel(Item* item)
{
    // A running edit is ended as accepted, not cancelled, and this happens even when no new item
    // was given.
    if (m_editItem)
        EndEditLabel(false);
    if (!item)
        return nullptr;
    // Drops the start still pending from a click, which would otherwise open an edit again later.
    KillTimer(m_hwnd, kTreeEditTimer);
    EnsureVisible(item);
    std::u16string text = TextOf(item);
    NMTVDISPINFOW info{};
    FillItem(&info.item, item);
    info.item.mask |= TVIF_TEXT;
    info.item.pszText = text.data();
    info.item.cchTextMax = static_cast<int>(text.size() + 1);
    // A nonzero answer refuses the edit, and the handler may also have deleted the item.
    if (SendNotify(m_hwnd, TVN_BEGINLABELEDITW, &info.hdr) != 0 || !m_items.IsLive(item))
        return nullptr;
    m_editItem = item;
    // Looked up after the notification, since the parent may have moved rows about.
    const int row = m_items.RowOf(item);
    RECT place = row >= 0 ? PartsOf(item, row).label : RECT{};
    RECT client{};
    GetClientRect(m_hwnd, &client);
    place.left -= 2;
    place.top -= 1;
    place.bottom += 1;
    // Leaves room to type: 16 past the label and at least 60 wide, cut at the window's right side.
    // A label from 50 to 90 has its left at 48 by now and gets max(106, 108) = 108 as its right.
    place.right = std::min<LONG>(std::max<LONG>(place.right + 16, place.left + 60), client.right);
    // The callback keeps no pointer to this object; it finds the control from the owner window
    // when the edit ends and does nothing if there is none.
    return m_labelEdit.Begin(m_hwnd, place, TextOf(item), m_font, [](HWND owner, bool cancel) {
        if (TreeView* self = ControlOf<TreeView>(owner))
            self->EndEditLabel(cancel);
    });
}

BOOL TreeView::EndEditLabel(bool cancel)
{
    Item* item = m_editItem;
    if (!item)
        return FALSE;
    // Cleared before the edit window closes and the parent is told, so a second call arriving from
    // either returns FALSE and sends nothing twice.
    m_editItem = nullptr;
    // Asked before Finish. When there was no edit window to take text from, an accepted edit falls
    // back on the item's current text.
    const bool hadWindow = m_labelEdit.Window() != nullptr;
    std::u16string text = m_labelEdit.Finish(m_hwnd);
    if (!hadWindow && !cancel)
        text = TextOf(item);
    NMTVDISPINFOW info{};
    FillItem(&info.item, item);
    info.item.mask |= TVIF_TEXT;
    // A null text tells the parent that the edit was cancelled.
    info.item.pszText = cancel ? nullptr : text.data();
    info.item.cchTextMax = cancel ? 0 : static_cast<int>(text.size() + 1);
    const LRESULT accepted = SendNotify(m_hwnd, TVN_ENDLABELEDITW, &info.hdr);
    // The new text is stored just when the parent answers nonzero. It is read back through the
    // structure, as the handler may have replaced it, and an item with callback text holds its own
    // from then on.
    if (!cancel && accepted && m_items.IsLive(item)) {
        m_items.SetText(item, TextIn(info.item.pszText), false);
        InvalidateItem(item);
    }
    return TRUE;
}

void TreeView::OnButtonDown(WPARAM, POINT point, int button, bool doubleClick)
{
    // Ended before the hit test, because accepting the text can change the label and the tree.
    if (m_editItem)
        EndEditLabel(false);
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    TVHITTESTINFO hit{};
    hit.pt = point;
    HitTest(&hit);
    Item* item = m_items.Find(hit.hItem);
    const DWORD style = Style();
    // TVHT_ONITEM covers the icon, label and state image. With full row selection the rest of the
    // row counts too.
    const bool onItem = item && ((hit.flags & TVHT_ONITEM) || (style & TVS_FULLROWSELECT));
    if (button == VK_LBUTTON && doubleClick) {
        // The first click of the pair may have set the timer for a label edit, which a double
        // click must not start.
        KillTimer(m_hwnd, kTreeEditTimer);
        NMHDR header{};
        // A nonzero answer to NM_DBLCLK keeps the item from being toggled.
        if (SendNotify(m_hwnd, NM_DBLCLK, &header) == 0 && item && m_items.IsLive(item) && onItem)
            Expand(item, TVE_TOGGLE, TVC_BYMOUSE, true);
        return;
    }
    // A press on the button opens or closes without selecting, and returns before a press is
    // recorded, so it cannot begin a drag or count as a click.
    if (button == VK_LBUTTON && item && (hit.flags & TVHT_ONITEMBUTTON)) {
        Expand(item, TVE_TOGGLE, TVC_BYMOUSE, true);
        return;
    }
    if (button == VK_LBUTTON && item && (hit.flags & TVHT_ONITEMSTATEICON) && (style & TVS_CHECKBOXES)) {
        // Image 2 is checked and goes to 1; anything else goes to 2. The press is still recorded
        // below, so the item is also selected at release.
        const UINT next = StateImageOf(item) == 2 ? 1 : 2;
        item->state = (item->state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(next);
        InvalidateItem(item);
    }
    m_pressItem = onItem ? item : nullptr;
    m_pressPoint = point;
    // Holds the button's key code, made negative when the release may start a label edit. Readers
    // compare std::abs of it, and 0 means no press.
    m_pressButton = button;
    SetCapture(m_hwnd);
    // A press on the caret's own label may start a label edit at release.
    if (button == VK_LBUTTON && item == m_caret && item && (hit.flags & TVHT_ONITEMLABEL) && (style & TVS_EDITLABELS))
        m_pressButton = -VK_LBUTTON;
}

void TreeView::OnMouseMove(WPARAM, POINT point)
{
    const DWORD style = Style();
    if (style & TVS_TRACKSELECT) {
        TVHITTESTINFO hit{};
        hit.pt = point;
        Item* hot = m_items.Find(HitTest(&hit));
        // The indent, the button and the space to the right do not make an item hot.
        if (!(hit.flags & TVHT_ONITEM))
            hot = nullptr;
        // Repaints the old and the new hot item, and only when the item changes, not at each move.
        if (hot != m_hot) {
            if (m_hot)
                InvalidateItem(m_hot);
            m_hot = hot;
            if (hot)
                InvalidateItem(hot);
        }
    }
    if (!m_pressItem || (style & TVS_DISABLEDRAGDROP))
        return;
    const int dx = GetSystemMetrics(SM_CXDRAG), dy = GetSystemMetrics(SM_CYDRAG);
    // Moving up to the system's drag distance, or 2 if that is less, is still a click: with a
    // distance of 4, 4 pixels do nothing and 5 start the drag.
    if (std::abs(point.x - m_pressPoint.x) <= std::max(dx, 2) && std::abs(point.y - m_pressPoint.y) <= std::max(dy, 2))
        return;
    // Copied and cleared before the capture goes, since losing it brings WM_CAPTURECHANGED, which
    // clears the press. With the press gone, further moves send no second drag and the release is
    // not a click.
    Item* item = m_pressItem;
    const int button = std::abs(m_pressButton);
    m_pressItem = nullptr;
    m_pressButton = 0;
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    NotifyTree(button == VK_RBUTTON ? TVN_BEGINRDRAGW : TVN_BEGINDRAGW, 0, nullptr, item, m_pressPoint);
}

void TreeView::OnButtonUp(POINT point, int button)
{
    // Read the press first: letting the capture go clears it.
    const bool pressed = std::abs(m_pressButton) == button;
    // Read from the sign, so it has to be taken before m_pressButton is reset.
    const bool editClick = m_pressButton == -VK_LBUTTON;
    Item* item = pressed ? m_pressItem : nullptr;
    m_pressItem = nullptr;
    m_pressButton = 0;
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    if (!pressed) {
        // A right press a subclass took for itself (to select the item
        // under the cursor) still ends in the context menu, as the
        // default handling of the release gives one.
        if (button == VK_RBUTTON && IsWindow(m_hwnd)) {
            // Context menu positions are in screen coordinates, packed as two 16-bit halves. The
            // casts keep the low bits, so a negative position on a second monitor survives as a
            // signed 16-bit value.
            POINT screen = point;
            ClientToScreen(m_hwnd, &screen);
            SendMessageW(m_hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hwnd),
                         static_cast<LPARAM>((static_cast<WORD>(screen.y) << 16) | static_cast<WORD>(screen.x)));
        }
        return;
    }
    if (button == VK_LBUTTON) {
        // Selection happens at the release, so pressing and dragging an item leaves the caret
        // where it was.
        if (item)
            SelectCaret(item, TVC_BYMOUSE);
        NMHDR header{};
        SendNotify(m_hwnd, NM_CLICK, &header);
        // Waits a full double click time so that a second click can still stop the edit. The caret
        // is compared again because the parent may have moved it while handling the click.
        if (editClick && item && item == m_caret)
            SetTimer(m_hwnd, kTreeEditTimer, GetDoubleClickTime(), nullptr);
        return;
    }
    NMHDR header{};
    // A right click does not move the caret. Unless the parent answers nonzero, it is sent
    // WM_CONTEXTMENU with this window as the source.
    if (SendNotify(m_hwnd, NM_RCLICK, &header) == 0 && IsWindow(m_hwnd)) {
        POINT screen = point;
        ClientToScreen(m_hwnd, &screen);
        if (HWND parent = GetParent(m_hwnd))
            SendMessageW(parent, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hwnd),
                         static_cast<LPARAM>((static_cast<WORD>(screen.y) << 16) | static_cast<WORD>(screen.x)));
    }
}

void TreeView::OnKeyDown(UINT key)
{
    NMTVKEYDOWN info{};
    info.wVKey = static_cast<WORD>(key);
    // The parent hears of the key before it acts, and may destroy the window or change the caret,
    // so both are looked at afterwards.
    SendNotify(m_hwnd, TVN_KEYDOWN, &info.hdr);
    if (!IsWindow(m_hwnd))
        return;
    Item* caret = m_caret;
    const auto& rows = m_items.Rows();
    if (rows.empty())
        return;
    if (!caret) {
        // With no caret, a navigation key selects the first row whatever its direction; other keys
        // do nothing.
        if (key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_PRIOR || key == VK_NEXT)
            SelectCaret(rows.front(), TVC_BYKEYBOARD);
        return;
    }
    Item* target = nullptr;
    switch (key) {
    case VK_UP: target = m_items.PreviousShown(caret); break;
    case VK_DOWN: target = tree::Items::NextShown(caret); break;
    case VK_HOME: target = rows.front(); break;
    case VK_END: target = rows.back(); break;
    case VK_PRIOR:
    case VK_NEXT: {
        const int row = m_items.RowOf(caret);
        // One row less than a page, so a row of the old page stays in view: 10 visible rows move
        // the caret by 9. The clamp stops at the first and last row.
        const int page = std::max(1, RowsPerPage() - 1);
        const int to = std::clamp(key == VK_NEXT ? row + page : row - page, 0, static_cast<int>(rows.size()) - 1);
        target = m_items.Rows()[to];
        break;
    }
    case VK_LEFT:
        // An open item with children closes first; pressing again goes to the parent. A top-level
        // item has none, so the caret stays.
        if (caret->IsExpanded() && caret->firstChild)
            Expand(caret, TVE_COLLAPSE, TVC_BYKEYBOARD, true);
        else
            target = caret->parent;
        break;
    case VK_RIGHT:
        // The first press opens the item and the next one moves to its first child.
        if (!caret->IsExpanded() && ShowsButton(caret))
            Expand(caret, TVE_EXPAND, TVC_BYKEYBOARD, true);
        else if (caret->IsExpanded())
            target = caret->firstChild;
        break;
    case VK_ADD: Expand(caret, TVE_EXPAND, TVC_BYKEYBOARD, true); break;
    case VK_SUBTRACT: Expand(caret, TVE_COLLAPSE, TVC_BYKEYBOARD, true); break;
    case VK_MULTIPLY:
        // Everything below the caret, in order, without recursion.
        for (Item* at = caret; at; at = NextBelow(at, caret)) {
            // The walk takes its next step after the expansion, so children the parent adds while
            // being notified are opened as well.
            if (ShowsButton(at))
                Expand(at, TVE_EXPAND, TVC_BYKEYBOARD, true);
            if (!m_items.IsLive(caret) || !m_items.IsLive(at))
                return;
        }
        break;
    case VK_F2:
        if (Style() & TVS_EDITLABELS)
            EditLabel(caret);
        break;
    case VK_SPACE:
        if (Style() & TVS_CHECKBOXES) {
            const UINT next = StateImageOf(caret) == 2 ? 1 : 2;
            caret->state = (caret->state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(next);
            InvalidateItem(caret);
        }
        break;
    case VK_RETURN: {
        NMHDR header{};
        SendNotify(m_hwnd, NM_RETURN, &header);
        break;
    }
    default: break;
    }
    // Null when there is nowhere to go, such as up from the first row, and for keys that act on
    // the item itself.
    if (target)
        SelectCaret(target, TVC_BYKEYBOARD);
}

void TreeView::OnChar(char16_t unit)
{
    // Control characters such as backspace, tab and return are not part of a search.
    if (unit < 0x20)
        return;
    const LONG now = GetMessageTime();
    // A pause longer than two double click times starts a new search: over 1000 ms when that time
    // is 500.
    if (now - m_searchTime > static_cast<LONG>(GetDoubleClickTime() * 2))
        m_search.clear();
    m_searchTime = now;
    // A key pressed again steps through the items that start with it.
    const bool repeat = m_search.size() == 1 && m_search[0] == unit;
    if (!repeat)
        m_search.push_back(unit);
    const auto& rows = m_items.Rows();
    if (rows.empty())
        return;
    const int count = static_cast<int>(rows.size());
    const int caretRow = m_caret ? m_items.RowOf(m_caret) : -1;
    // One letter starts below the caret, so it moves on to the next match; a longer prefix starts
    // at the caret, which may still fit. With the caret on row 3, "b" tries row 4 first; if it
    // lands there, "be" tries row 4 again.
    const int start = caretRow < 0 ? 0 : m_search.size() == 1 ? caretRow + 1 : caretRow;
    for (int i = 0; i < count; ++i) {
        // Wraps round the end: from 8 in 10 rows it tries 8, 9, then 0 to 7. The rows are fetched
        // again each time because TextOf may have run the parent's code.
        Item* item = m_items.Rows()[(start + i) % count];
        if (StartsWithNoCase(TextOf(item), m_search)) {
            SelectCaret(item, TVC_BYKEYBOARD);
            return;
        }
    }
}

void TreeView::UpdateScrollBar()
{
    // The bar's numbers in rows, kept where GetScrollInfo reads them.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The index of the last row, not the count. 50 rows give 49, and with a page of 10 the thumb's
    // furthest position is 40, the same limit ScrollTo uses.
    info.nMax = std::max(static_cast<int>(m_items.Rows().size()) - 1, 0);
    info.nPage = static_cast<UINT>(RowsPerPage());
    info.nPos = TopRow();
    SetScrollInfo(m_hwnd, SB_VERT, &info, FALSE);
}

void TreeView::OnVScroll(WORD code)
{
    const int top = TopRow(), page = RowsPerPage();
    const int count = static_cast<int>(m_items.Rows().size());
    switch (code) {
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // Asks for the 32-bit track position, since the message itself carries just 16 bits and
        // long trees have more rows.
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        if (GetScrollInfo(m_hwnd, SB_VERT, &info))
            ScrollTo(info.nTrackPos);
        break;
    }
    // No limits are tested here or below; ScrollTo clamps, which also turns the row count given
    // for SB_BOTTOM into the last full page.
    case SB_LINEUP: ScrollTo(top - 1); break;
    case SB_LINEDOWN: ScrollTo(top + 1); break;
    case SB_PAGEUP: ScrollTo(top - page); break;
    case SB_PAGEDOWN: ScrollTo(top + page); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo(count); break;
    default: break;
    }
}

// Looks the message up and calls its method, or the default window procedure when the table has no
// row for it. The table is built on the first call and shared by all tree views, so it can hold
// nothing that belongs to one window. The three colour setters share a method, as do gaining and
// losing the focus, and those methods tell them apart by `message`.
LRESULT TreeView::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    static const MessageRow<TreeView> kRows[] = {
        {TVM_INSERTITEMW, &TreeView::OnInsertItemW},
        {TVM_DELETEITEM, &TreeView::OnDeleteItem},
        {TVM_EXPAND, &TreeView::OnExpand},
        {TVM_GETNEXTITEM, &TreeView::OnGetNextItem},
        {TVM_SELECTITEM, &TreeView::OnSelectItem},
        {TVM_GETITEMW, &TreeView::OnGetItemW},
        {TVM_SETITEMW, &TreeView::OnSetItemW},
        {TVM_GETITEMSTATE, &TreeView::OnGetItemsTate},
        {TVM_GETCOUNT, &TreeView::OnGetCount},
        {TVM_GETVISIBLECOUNT, &TreeView::OnGetVisibleCount},
        {TVM_GETITEMRECT, &TreeView::OnGetItemRect},
        {TVM_HITTEST, &TreeView::OnHitTest},
        {TVM_ENSUREVISIBLE, &TreeView::OnEnsureVisible},
        {TVM_SORTCHILDREN, &TreeView::OnSortChildRen},
        {TVM_MOVEITEM, &TreeView::OnMoveItem},
        {TVM_SORTCHILDRENCB, &TreeView::OnSortChildRencb},
        {TVM_SETIMAGELIST, &TreeView::OnSetImageList},
        {TVM_GETIMAGELIST, &TreeView::OnGetImageList},
        {TVM_EDITLABELW, &TreeView::OnEditLabelW},
        {TVM_ENDEDITLABELNOW, &TreeView::OnEndeditlabelnow},
        {TVM_GETEDITCONTROL, &TreeView::OnGetEditControl},
        {TVM_SETINDENT, &TreeView::OnSetIndent},
        {TVM_GETINDENT, &TreeView::OnGetIndent},
        {TVM_SETITEMHEIGHT, &TreeView::OnSetItemHeight},
        {TVM_GETITEMHEIGHT, &TreeView::OnGetItemHeight},
        {TVM_SETBKCOLOR, &TreeView::OnSetBkColor},
        {TVM_SETTEXTCOLOR, &TreeView::OnSetBkColor},
        {TVM_SETLINECOLOR, &TreeView::OnSetBkColor},
        {TVM_GETBKCOLOR, &TreeView::OnGetBkColor},
        {TVM_GETTEXTCOLOR, &TreeView::OnGetTextColor},
        {TVM_GETLINECOLOR, &TreeView::OnGetLineColor},
        {TVM_CREATEDRAGIMAGE, &TreeView::OnCreatedragimage},
        {WM_SETREDRAW, &TreeView::OnSetRedraw},
        {WM_SETFONT, &TreeView::OnSetFont},
        {WM_GETFONT, &TreeView::OnGetFont},
        {WM_PAINT, &TreeView::OnPaint},
        {WM_ERASEBKGND, &TreeView::OnEraseBackground},
        {WM_SIZE, &TreeView::OnSize},
        {WM_VSCROLL, &TreeView::OnVScrollMessage},
        {WM_MOUSEWHEEL, &TreeView::OnMouseWheel},
        {WM_LBUTTONDOWN, &TreeView::OnLButtonDown},
        {WM_LBUTTONDBLCLK, &TreeView::OnLButtonDoubleClick},
        {WM_RBUTTONDOWN, &TreeView::OnRButtonDown},
        {WM_LBUTTONUP, &TreeView::OnLButtonUp},
        {WM_RBUTTONUP, &TreeView::OnRButtonUp},
        {WM_MOUSEMOVE, &TreeView::OnMouseMoveMessage},
        {WM_CAPTURECHANGED, &TreeView::OnCaptureChanged},
        {WM_TIMER, &TreeView::OnTimer},
        {WM_KEYDOWN, &TreeView::OnKeyDownMessage},
        {WM_CHAR, &TreeView::OnCharMessage},
        {WM_GETDLGCODE, &TreeView::OnGetDlgCode},
        {WM_SETFOCUS, &TreeView::OnSetFocus},
        {WM_KILLFOCUS, &TreeView::OnSetFocus},
        {WM_STYLECHANGED, &TreeView::OnStyleChanged},
        {WM_DESTROY, &TreeView::OnDestroy},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

LRESULT TreeView::OnInsertItemW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return InsertItem(reinterpret_cast<const TVINSERTSTRUCTW*>(lParam));
}

LRESULT TreeView::OnDeleteItem(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DeleteItem(reinterpret_cast<HTREEITEM>(lParam));
}

LRESULT TreeView::OnExpand(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Passes false for notifyAlways, so a request by message stops notifying once the item has
    // been opened.
    return Expand(m_items.Find(reinterpret_cast<HTREEITEM>(lParam)), static_cast<UINT>(wParam), TVC_UNKNOWN, false);
}

LRESULT TreeView::OnGetNextItem(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(GetNextItem(static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam)));
}

LRESULT TreeView::OnSelectItem(UINT message, WPARAM wParam, LPARAM lParam)
{
    HTREEITEM handle = reinterpret_cast<HTREEITEM>(lParam);
    Item* item = m_items.Find(handle);
    // A null handle is allowed and clears the selection or highlight; a handle that names no live
    // item fails.
    if (handle && !item)
        return FALSE;
    return Select(static_cast<UINT>(wParam), item, TVC_UNKNOWN);
}

LRESULT TreeView::OnGetItemW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return GetItem(reinterpret_cast<TVITEMW*>(lParam));
}

LRESULT TreeView::OnSetItemW(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SetItem(reinterpret_cast<const TVITEMW*>(lParam));
}

LRESULT TreeView::OnGetItemsTate(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This message carries the handle in wParam and the wanted state bits in lParam. An unknown
    // handle gives 0.
    Item* item = m_items.Find(reinterpret_cast<HTREEITEM>(wParam));
    return item ? static_cast<LRESULT>(item->state & static_cast<UINT>(lParam)) : 0;
}

LRESULT TreeView::OnGetCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_items.Count();
}

LRESULT TreeView::OnGetVisibleCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The number of rows that fit in the window, even when the tree has fewer.
    return RowsPerPage();
}

LRESULT TreeView::OnGetItemRect(UINT message, WPARAM wParam, LPARAM lParam)
{
    return GetItemRect(wParam, reinterpret_cast<RECT*>(lParam));
}

LRESULT TreeView::OnHitTest(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(HitTest(reinterpret_cast<TVHITTESTINFO*>(lParam)));
}

LRESULT TreeView::OnEnsureVisible(UINT message, WPARAM wParam, LPARAM lParam)
{
    return EnsureVisible(m_items.Find(reinterpret_cast<HTREEITEM>(lParam)));
}

LRESULT TreeView::OnSortChildRen(UINT message, WPARAM wParam, LPARAM lParam)
{
    HTREEITEM handle = reinterpret_cast<HTREEITEM>(lParam);
    Item* parent = handle && handle != TVI_ROOT ? m_items.Find(handle) : nullptr;
    // Null and TVI_ROOT both mean the top level. A stale handle is refused, or the wrong list
    // would be sorted.
    if (handle && handle != TVI_ROOT && !parent)
        return FALSE;
    return SortChildren(parent, wParam != 0, nullptr);
}

LRESULT TreeView::OnMoveItem(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* where = reinterpret_cast<const TVINSERTSTRUCTW*>(wParam);
    Item* item = m_items.Find(reinterpret_cast<HTREEITEM>(lParam));
    if (!where || !item)
        return FALSE;
    Item* parent = where->hParent && where->hParent != TVI_ROOT ? m_items.Find(where->hParent) : nullptr;
    if (where->hParent && where->hParent != TVI_ROOT && !parent)
        return FALSE;
    if (!m_items.Move(item, parent, where->hInsertAfter))
        return FALSE;
    // The item leaves one place and appears at another with its whole branch, so everything is
    // painted again.
    InvalidateFrom(nullptr);
    return TRUE;
}

LRESULT TreeView::OnSortChildRencb(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* sort = reinterpret_cast<const TVSORTCB*>(lParam);
    if (!sort)
        return FALSE;
    Item* parent = sort->hParent && sort->hParent != TVI_ROOT ? m_items.Find(sort->hParent) : nullptr;
    if (sort->hParent && sort->hParent != TVI_ROOT && !parent)
        return FALSE;
    return SortChildren(parent, wParam != 0, sort);
}

LRESULT TreeView::OnSetImageList(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Any kind other than the state list is taken as the normal list.
    HIMAGELIST& slot = wParam == TVSIL_STATE ? m_stateImages : m_normalImages;
    HIMAGELIST previous = slot;
    slot = reinterpret_cast<HIMAGELIST>(lParam);
    InvalidateFrom(nullptr);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT TreeView::OnGetImageList(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? m_stateImages : m_normalImages);
}

LRESULT TreeView::OnEditLabelW(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Labels can be edited just when the window has the style, even if the program asks for it.
    if (!(Style() & TVS_EDITLABELS))
        return 0;
    return reinterpret_cast<LRESULT>(EditLabel(m_items.Find(reinterpret_cast<HTREEITEM>(lParam))));
}

LRESULT TreeView::OnEndeditlabelnow(UINT message, WPARAM wParam, LPARAM lParam)
{
    return EndEditLabel(wParam != 0);
}

LRESULT TreeView::OnGetEditControl(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(m_labelEdit.Window());
}

LRESULT TreeView::OnSetIndent(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The lower limit leaves a column that the button can be placed in, as PartsOf centres it half
    // an indent to the left.
    m_indent = std::clamp(static_cast<int>(wParam), 4, 1000);
    InvalidateFrom(nullptr);
    return 0;
}

LRESULT TreeView::OnGetIndent(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_indent;
}

LRESULT TreeView::OnSetItemHeight(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int previous = ItemHeight();
    // Read as signed 16 bits, so -1 arrives as negative and becomes 0, which makes ItemHeight go
    // back to the font's height. The old height was taken before that change.
    const int height = static_cast<int>(static_cast<SHORT>(wParam));
    m_itemHeight = height <= 0 ? 0 : std::min(height, 1000);
    InvalidateFrom(nullptr);
    return previous;
}

LRESULT TreeView::OnGetItemHeight(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ItemHeight();
}

LRESULT TreeView::OnSetBkColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    COLORREF& slot = message == TVM_SETBKCOLOR ? m_bkColor : message == TVM_SETTEXTCOLOR ? m_textColor : m_lineColor;
    const COLORREF previous = slot;
    slot = static_cast<COLORREF>(lParam);
    InvalidateFrom(nullptr);
    // An unset colour is reported as -1, as the getters below do too, and not as the numeric value
    // of CLR_DEFAULT.
    return previous == CLR_DEFAULT ? -1 : static_cast<LRESULT>(previous);
}

LRESULT TreeView::OnGetBkColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_bkColor == CLR_DEFAULT ? -1 : static_cast<LRESULT>(m_bkColor);
}

LRESULT TreeView::OnGetTextColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_textColor == CLR_DEFAULT ? -1 : static_cast<LRESULT>(m_textColor);
}

LRESULT TreeView::OnGetLineColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_lineColor == CLR_DEFAULT ? -1 : static_cast<LRESULT>(m_lineColor);
}

LRESULT TreeView::OnCreatedragimage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(CreateDragImage(m_items.Find(reinterpret_cast<HTREEITEM>(lParam))));

}

LRESULT TreeView::OnSetRedraw(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_redraw.Set(m_hwnd, wParam != 0);
    return 0;
}

LRESULT TreeView::OnSetFont(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_font = reinterpret_cast<HANDLE>(wParam);
    // Makes ItemHeight measure the new font when next asked.
    m_textHeight = -1;
    if (LOWORD(lParam))
        InvalidateFrom(nullptr);
    return 0;
}

LRESULT TreeView::OnGetFont(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(m_font);
}

LRESULT TreeView::OnPaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paint();
    return 0;
}

LRESULT TreeView::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Claims the background as erased, leaving it to Paint and avoiding a flash between the two.
    return 1;
}

LRESULT TreeView::OnSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A taller window can show more than remains below the top row. With 50 rows and the page
    // growing from 10 to 20, a top of 40 is pulled back to 30.
    ScrollTo(TopRow()); InvalidateFrom(nullptr);
    return 0;
}

LRESULT TreeView::OnVScrollMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnVScroll(LOWORD(wParam));
    return 0;
}

LRESULT TreeView::OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int delta = static_cast<SHORT>(HIWORD(wParam));
    // Three rows for a full notch of 120, upwards when positive. Multiplying first lets finer
    // wheels count: 40 gives one row, while 30 gives 90 / 120, which is 0.
    ScrollTo(TopRow() - delta * 3 / WHEEL_DELTA);
    return 0;
}

LRESULT TreeView::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonDown(wParam, PointOf(lParam), VK_LBUTTON, false);
    return 0;
}

LRESULT TreeView::OnLButtonDoubleClick(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonDown(wParam, PointOf(lParam), VK_LBUTTON, true);
    return 0;
}

LRESULT TreeView::OnRButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonDown(wParam, PointOf(lParam), VK_RBUTTON, false);
    return 0;
}

LRESULT TreeView::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonUp(PointOf(lParam), VK_LBUTTON);
    return 0;
}

LRESULT TreeView::OnRButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnButtonUp(PointOf(lParam), VK_RBUTTON);
    return 0;
}

LRESULT TreeView::OnMouseMoveMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnMouseMove(wParam, PointOf(lParam));
    return 0;
}

LRESULT TreeView::OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Another window took the capture or it was released, so the release may never arrive here and
    // the press is dropped. Taking the capture for itself leaves the press alone.
    if (reinterpret_cast<HWND>(lParam) != m_hwnd) {
        m_pressItem = nullptr;
        m_pressButton = 0;
    }
    return 0;
}

LRESULT TreeView::OnTimer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam == kTreeEditTimer) {
        // Window timers repeat, so it is stopped at its first tick. The caret and the style are
        // tested now because both may have changed since the click.
        KillTimer(m_hwnd, kTreeEditTimer);
        if (m_caret && (Style() & TVS_EDITLABELS))
            EditLabel(m_caret);
        return 0;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT TreeView::OnKeyDownMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnKeyDown(static_cast<UINT>(wParam));
    return 0;
}

LRESULT TreeView::OnCharMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    OnChar(static_cast<char16_t>(wParam));
    return 0;
}

LRESULT TreeView::OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without this a dialog would use the arrow keys and characters for its own navigation.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LRESULT TreeView::OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_focused = message == WM_SETFOCUS;
    // Repainted because the caret can look different with and without the focus.
    if (m_caret)
        InvalidateItem(m_caret);
    NMHDR header{};
    SendNotify(m_hwnd, m_focused ? NM_SETFOCUS : NM_KILLFOCUS, &header);
    return 0;
}

LRESULT TreeView::OnStyleChanged(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Lines, buttons and check boxes move the parts of each row, so all of it is painted again.
    InvalidateFrom(nullptr);
    return 0;
}

LRESULT TreeView::OnDestroy(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_editItem)
        EndEditLabel(true);
    // Done while the window can still send, so the parent gets TVN_DELETEITEM for the items and
    // can free their data.
    DeleteItem(TVI_ROOT);
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

bool RegisterTreeViewClass()
{
    // Without CS_DBLCLKS Windows would send a second plain press, and WM_LBUTTONDBLCLK would not
    // arrive.
    RegisterControlClass(WC_TREEVIEWW, &ControlProc<TreeView>, CS_DBLCLKS);
    return true;
}

} // namespace lummfc::controls
