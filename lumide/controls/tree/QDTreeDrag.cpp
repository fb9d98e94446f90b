// CQDTreeCtrl's drag half (QDTreeCtrl.h): a form or script dragged from
// the tree onto one of its services, with the main frame's drag image
// following the pointer, the service under it highlighted and the tree
// scrolled near its top and bottom edges. The drag record is a record of
// this process only, so a drag that started in another IDE is never read.
#include "lumide/controls/tree/QDTreeCtrl.h"

#include "lumide/project/model/tree/ClipboardRecords.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/ole/COleDataSource.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <memory>

namespace {

// These two type numbers are the only ones that can be dropped on a service. OnBeginDrag,
// OnTreeDragOver and OnTreeDrop all ask here, so a type added here starts, hovers and drops alike.
bool IsDraggedFile(int type) { return type == 38 || type == 47; }

// A hit on the indent, the expand button or the space right of the label does not count as being
// on the item.
constexpr UINT kOnItem = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;

// The drag image goes away with its slot.
void DeleteDragImage(CQDTreeDragHost& host)
{
    // The slot is taken by reference so that the null reaches the host. OnMouseMove and
    // OnLButtonUp read a non-null slot as a drag under way.
    CImageList*& slot = host.DragImageSlot();
    delete slot;
    slot = nullptr;
}

}  // namespace

CQDTreeCtrl::StandaloneDragHost::~StandaloneDragHost()
{
    delete m_image;
}

// The drop target keeps no drag state; the tree answers each call. When the tree is dragged onto
// itself, these calls arrive while OnStartDrag is still inside DoDragDrop, so m_hDragItem is still
// set.
DROPEFFECT _QdTreeDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_tree.OnTreeDragOver(pDataObject, dwKeyState, point);
}

BOOL _QdTreeDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return m_tree.OnTreeDrop(pDataObject, dropEffect, point);
}

void _QdTreeDropTarget::OnDragLeave(CWnd* pWnd)
{
    COleDropTarget::OnDragLeave(pWnd);
    m_tree.OnTreeDragLeave();
}

SCODE CQdDropSource::GiveFeedback(DROPEFFECT)
{
    CRect desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    // The left, top and bottom edge pixels count as outside. On a 1920 by 1080 desktop the
    // rectangle becomes 1, 1, 1920, 1079, and as PtInRect leaves out the right and bottom sides, x
    // from 1 to 1919 and y from 1 to 1078 are inside.
    desktop.DeflateRect(1, 1, 0, 1);
    POINT cursor;
    ::GetCursorPos(&cursor);
    // The flag lives in the host, next to the image, and makes DragEnter and DragLeave run only
    // when the pointer crosses the border, not at each feedback call.
    BOOL& hidden = m_host.DragImageHidden();
    if (desktop.PtInRect(cursor)) {
        if (hidden) {
            hidden = FALSE;
            if (m_host.DragImageSlot() != nullptr)
                CImageList::DragEnter(static_cast<HWND>(nullptr), cursor);
        }
        CImageList::DragMove(cursor);
    } else if (!hidden) {
        hidden = TRUE;
        CImageList::DragLeave(static_cast<HWND>(nullptr));
    }
    return m_bDragStarted ? DRAGDROP_S_USEDEFAULTCURSORS : S_OK;
}

// A mirror tree passes the question on to its source, so both work on one image slot and one
// hidden flag. Otherwise the host that was set is used, or the tree's own when there is none.
CQDTreeDragHost& CQDTreeCtrl::DragHost()
{
    if (m_pMirrorSource != nullptr)
        return m_pMirrorSource->DragHost();
    return m_pDragHost != nullptr ? *m_pDragHost : m_ownDragHost;
}

// The item is mapped to the full tree before its type is read. Null gives -1, which matches none
// of the types tested here.
int CQDTreeCtrl::FullItemType(HTREEITEM item)
{
    return item != nullptr ? FullTree().GetItemType(FullItemOf(item)) : -1;
}

// Only records the drag and posts kMsgStartDrag. DoDragDrop runs a message loop of its own until
// the drag ends, so it is left to OnStartDrag, after this notification has returned.
void CQDTreeCtrl::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Registration waits for the first drag, and a failed one is tried again at the next.
    if (!m_bDropRegistered)
        m_bDropRegistered = m_dropTarget.Register(this);
    const HTREEITEM item = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR)->itemNew.hItem;
    const int type = FullItemType(item);
    // Columns and datasets are not dragged onto a layout other than the
    // default one.
    const bool starts =
        IsDraggedFile(type) || ((type == 13 || type == 14) && !DragHost().IsNonDefaultLayoutShown());
    if (!starts)
        return;
    m_hDragItem = item;
    m_nDragItemType = type;
    m_nDragTimer = SetTimer(kDragTimerId, kDragStartDelay);
    PostMessage(kMsgStartDrag, reinterpret_cast<WPARAM>(item), 0);
}

// Runs the whole drag, from image to cleanup. A second posted message that arrives after the first
// drag has ended finds m_hDragItem null and does nothing.
LRESULT CQDTreeCtrl::OnStartDrag(WPARAM, LPARAM)
{
    if (m_hDragItem == nullptr)
        return 0;
    CQDTreeDragHost& host = DragHost();
    DeleteDragImage(host);
    host.DragImageSlot() = CreateDragImage(m_hDragItem);
    POINT cursor;
    ::GetCursorPos(&cursor);
    if (CImageList* image = host.DragImageSlot()) {
        image->BeginDrag(0, CPoint(8, 8));
        // Locking to the desktop window makes the image's positions screen coordinates, which is
        // why OnMouseMove converts its point before DragMove.
        CImageList::DragEnter(::GetDesktopWindow(), cursor);
    }
    const std::u16string record = FullTree().MakeDragRecordOf(FullItemOf(m_hDragItem));
    auto source = std::make_unique<COleDataSource>();
    // The size is in bytes, without a terminator: a record of 10 characters is passed as 20.
    source->CacheProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), record.data(),
                               record.size() * sizeof(char16_t));
    CQdDropSource dropSource(host);
    // Blocks until the drop or the cancel, so the cleanup below serves both. The returned effect
    // is not needed, as OnTreeDrop has already asked the port for the copy or move.
    source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, nullptr, &dropSource);
    source.reset();
    CImageList::DragLeave(::GetDesktopWindow());
    CImageList::EndDrag();
    SelectDropTarget(nullptr);
    DeleteDragImage(host);
    m_hDragItem = nullptr;
    m_nDragItemType = -1;
    KillTimer(kDragTimerId);
    m_nDragTimer = 0;
    return 0;
}

// Gives -1 in the top band, 1 in the bottom one and 0 elsewhere, including above and below the
// window. With a band of 10 and a height of 200, y from 0 to 10 gives -1 and 190 to 200 gives 1.
// The top wins where the bands overlap.
int CQDTreeCtrl::ScrollBandOf(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    if (point.y >= 0 && point.y <= kScrollBand)
        return -1;
    if (point.y >= client.Height() - kScrollBand && point.y <= client.Height())
        return 1;
    return 0;
}

bool CQDTreeCtrl::HighlightDropTarget(CPoint point)
{
    UINT flags = 0;
    HTREEITEM hit = HitTest(point, &flags);
    // Only an item of type 2 can be a target. Anything else becomes null, which also clears an
    // earlier highlight.
    if (hit != nullptr && ((flags & kOnItem) == 0 || FullItemType(hit) != 2))
        hit = nullptr;
    if (hit != GetDropHilightItem()) {
        // The image is hidden while the highlight changes, or the tree would paint under it and
        // leave traces. Nothing is redrawn while the target stays the same, which avoids flicker.
        CImageList::DragShowNolock(FALSE);
        SelectDropTarget(hit);
        CImageList::DragShowNolock(TRUE);
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
    return hit != nullptr;
}

// Each move restarts the timer, so scrolling begins only once the pointer has rested in a band for
// kDragScrollDelay.
void CQDTreeCtrl::TrackDragPoint(CPoint point)
{
    KillTimer(kDragTimerId);
    m_nDragTimer = 0;
    if (ScrollBandOf(point) != 0)
        m_nDragTimer = SetTimer(kDragTimerId, kDragScrollDelay);
}

void CQDTreeCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // The slot can belong to a host shared with another tree, so m_hDragItem is tested as well:
    // only the tree that started the drag follows the pointer.
    if (DragHost().DragImageSlot() != nullptr && m_hDragItem != nullptr) {
        CPoint screen = point;
        ClientToScreen(&screen);
        CImageList::DragMove(screen);
        HighlightDropTarget(point);
        TrackDragPoint(point);
    }
    Default();
}

void CQDTreeCtrl::OnLButtonUp(UINT, CPoint)
{
    if (DragHost().DragImageSlot() != nullptr) {
        KillTimer(kDragTimerId);
        m_nDragTimer = 0;
    }
    Default();
}

void CQDTreeCtrl::OnTimer(UINT_PTR nIDEvent)
{
    Default();
    if (nIDEvent != kDragTimerId || m_hDragItem == nullptr)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The timer is not stopped here, so the tree goes on scrolling a line a tick while the pointer
    // rests in the band.
    if (const int band = ScrollBandOf(point)) {
        CImageList::DragShowNolock(FALSE);
        SendMessage(WM_VSCROLL, band < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        CImageList::DragShowNolock(TRUE);
    }
    // After a scroll another item lies under the unmoved pointer, so the target is looked up
    // again.
    HighlightDropTarget(point);
}

DROPEFFECT CQDTreeCtrl::OnTreeDragOver(COleDataObject*, DWORD keyState, CPoint point)
{
    const bool overService = HighlightDropTarget(point);
    TrackDragPoint(point);
    // Only this tree's own drags of forms and scripts.
    if (!overService || !IsDraggedFile(m_nDragItemType))
        return DROPEFFECT_NONE;
    return GetDropEffect(keyState);
}

BOOL CQDTreeCtrl::OnTreeDragLeave()
{
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return TRUE;
}

BOOL CQDTreeCtrl::OnTreeDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    std::string record;
    // Only the presence of the record matters, as proof that the drag comes from this process; the
    // items themselves come from m_hDragItem and the hit test.
    if (pDataObject == nullptr || !pDataObject->GetProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), &record))
        return TRUE;
    UINT flags = 0;
    const HTREEITEM target = HitTest(point, &flags);
    // Handles are mapped to the full tree before they reach the port. Any effect other than a
    // plain copy passes true as the last argument.
    if (target != nullptr && m_hDragItem != nullptr && IsDraggedFile(FullItemType(m_hDragItem)) && Port() != nullptr)
        Port()->CopyFileItemToService(FullItemOf(m_hDragItem), FullItemOf(target), FullItemType(m_hDragItem),
                                      dropEffect != DROPEFFECT_COPY);
    return TRUE;
}
