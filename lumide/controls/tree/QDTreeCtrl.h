// CQDTreeCtrl: the project explorer's tree window over the project tree
// model. It tells its notify owner about activation (1057), selection
// (1058) and expansion (1060) with posted messages, renames items through
// the project pane when a label edit ends, and copies, cuts and pastes
// forms and scripts through the clipboard as the model's text records
// under the IDE's own format. On the filtered copy of a filter tree the
// three item hooks (caret, label, object) forward to the full tree.
//
// The project pane is reached through CQDTreeProjectPort, so the tree runs
// before and without the pane.
//
// Every tree stands on the filter model, so that the filter tree
// (CQDFilterTree) is one of them; a tree never filtered leaves the
// model's own copy empty, and the filtered copy itself tells the filter
// tree of the items it deletes.
#pragma once

#include "lumide/controls/edit/QDValidEdit.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/ole/COleDropSource.h"
#include "lummfc/ole/COleDropTarget.h"
#include "lumide/project/model/tree/CQDFilterTreeModel.h"
#include "lumstrings/strings/CString.h"

#include <string>

class CQDTreeCtrl;
class CTiFile;
class CImageList;
class CDC;

// What the tree asks of the project pane.
class CQDTreeProjectPort {
public:
    virtual ~CQDTreeProjectPort() = default;
    virtual BOOL CanRenameSelected() = 0;
    // item is always a full-tree item.
    virtual void OnLabelEdited(HTREEITEM item, const CString& text) = 0;
    virtual void CopyFileItemToService(HTREEITEM item, HTREEITEM target, int type, BOOL move) = 0;
    virtual void MoveFileIntoService(HTREEITEM parent, HTREEITEM target, const CString& path, int type) = 0;
};

// What a drag from the tree asks of the main frame and the open views.
class CQDTreeDragHost {
public:
    virtual ~CQDTreeDragHost() = default;
    // The main frame's slot for the IDE's one drag image (owned there),
    // and its flag set while the image is hidden outside the desktop.
    virtual CImageList*& DragImageSlot() = 0;
    virtual BOOL& DragImageHidden() = 0;
    // Whether the active view is a form design view showing a layout
    // other than the default one.
    virtual bool IsNonDefaultLayoutShown() = 0;
};

// The source-control manager, as the tree draws file status icons.
class CQDTreeSourceControl {
public:
    virtual ~CQDTreeSourceControl() = default;
    virtual bool IsActive() = 0;
    // The file's status; false for a file without source-control
    // information.
    virtual bool GetFileStatus(const CTiFile& file, int& status) = 0;
    virtual void DrawStatusIcon(CDC* pDC, const CRect& rect, int status) = 0;
};

class CQDTreeCtrl;

// The tree's drop target: drag-over and drop go to the tree.
class _QdTreeDropTarget : public COleDropTarget {
public:
    explicit _QdTreeDropTarget(CQDTreeCtrl& tree) : m_tree(tree) {}
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

private:
    CQDTreeCtrl& m_tree;
};

// The source of a drag from the tree: the drag image follows the pointer
// over the desktop and hides outside it.
class CQdDropSource : public COleDropSource {
public:
    explicit CQdDropSource(CQDTreeDragHost& host) : m_host(host) {}
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;

private:
    CQDTreeDragHost& m_host;
};

// The clipboard format of project items, "_QDS_Copy_Clip_Component_",
// registered on first use; and the format of the same record as one of
// this process only ("_QDS_Copy_Clip_Component_Process_"), which a paste
// needs beside the text.
UINT QdsComponentClipboardFormat();
UINT QdsComponentOwnerClipboardFormat();

class CQDTreeCtrl : public lumide::project::CQDFilterTreeModel {
    LUM_DECLARE_DYNCREATE(CQDTreeCtrl)
public:
    static constexpr UINT kMsgActivate = WM_USER + 33;   // 1057
    static constexpr UINT kMsgSelChanged = WM_USER + 34; // 1058
    static constexpr UINT kMsgExpanded = WM_USER + 36;   // 1060
    static constexpr UINT kMsgStartDrag = WM_USER + 16;  // 1040, to itself
    static constexpr UINT_PTR kDragTimerId = 0x5154;
    static constexpr UINT kDragStartDelay = 120, kDragScrollDelay = 500;
    // The band at the top and bottom of the client area that scrolls.
    static constexpr int kScrollBand = 10;
    static constexpr UINT kMarkerBitmapId = 310;

    CQDTreeCtrl();
    ~CQDTreeCtrl() override;

    // The model's selection record, and the window's selection.
    using CQDFilterTreeModel::SelectItem;
    using CTiTreeCtrl::SelectItem;

    virtual void SetNotifyOwner(CWnd* pOwner) { m_pNotifyOwner = pOwner; }
    virtual DWORD GetDropEffect(DWORD keyState) const;
    // Forwarded to the full tree on a filtered copy.
    virtual HTREEITEM GetCaretItem();
    virtual void SetItemLabel(HTREEITEM item, const CString& text);
    virtual CTiObject* GetItemObject(HTREEITEM item);

    void SetProjectPort(CQDTreeProjectPort* port) { m_pProject = port; }
    // Without a host the tree keeps the drag image itself and never sees
    // a non-default layout.
    void SetDragHost(CQDTreeDragHost* host) { m_pDragHost = host; }
    void SetSourceControl(CQDTreeSourceControl* sourceControl) { m_pSourceControl = sourceControl; }

    // The drag from this tree (Algorithms of the drag: see QDTreeDrag.cpp).
    virtual DROPEFFECT OnTreeDragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point);
    virtual BOOL OnTreeDragLeave();
    virtual BOOL OnTreeDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    HTREEITEM GetDragItem() const { return m_hDragItem; }
    int GetDragItemType() const { return m_nDragItemType; }

    // Starts editing the item's label with the validating label edit; the
    // edit, or null when none began.
    CQDValidLabelEdit* EditItemLabel(HTREEITEM item);
    // 0 when done or nothing to do, the object type when it is no form or
    // script (nothing changed); a file item without a file gives non-zero.
    int CopyItemToClipboard();
    int CutItemToClipboard();
    void PasteFromClipboard();
    // The tree item record on the clipboard when this process put it
    // there, else empty.
    std::u16string ClipboardRecord();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CQDValidLabelEdit& GetLabelEdit() { return m_labelEdit; }
    CWnd* GetNotifyOwner() const { return m_pNotifyOwner; }

    // Set on the filtered copy: the filter tree that owns it.
    CQDTreeCtrl* m_pMirrorSource = nullptr;

protected:
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeletingItem(HTREEITEM item) override;
    void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnStartDrag(WPARAM wParam, LPARAM lParam);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    // The markers of the reserved bits and the file's source-control icon.
    void DrawItem(CDC* pDC, HTREEITEM hItem, const CRect& rcItem) override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The item's object and its own type, or -1 without one.
    int ObjectTypeOf(HTREEITEM item);
    // The full-tree caret item; -1 when it is a form or script, else what
    // copy and cut answer (0 without an object, the object type).
    int FormOrScriptCaret(HTREEITEM& caret);
    // Puts a record on the clipboard under the IDE's format; false when
    // the clipboard could not be opened.
    bool PutRecord(const std::u16string& record);
    void Post(UINT message, WPARAM wParam, LPARAM lParam) const;
    // The full-tree item for an item of this tree.
    HTREEITEM FullItemOf(HTREEITEM item);
    // The project pane: a filtered copy's is its filter tree's.
    CQDTreeProjectPort* Port() const { return m_pMirrorSource != nullptr ? m_pMirrorSource->m_pProject : m_pProject; }

    CQDTreeDragHost& DragHost();
    // The full tree (this one unless a filtered copy) and an item's type
    // there.
    CQDTreeCtrl& FullTree() { return m_pMirrorSource != nullptr ? *m_pMirrorSource : *this; }
    int FullItemType(HTREEITEM item);
    // Highlights the service under a client point; whether one is there.
    bool HighlightDropTarget(CPoint point);
    // Restarts the scroll timer when the point lies in a band.
    void TrackDragPoint(CPoint point);
    // -1 in the top band, 1 in the bottom band, else 0.
    int ScrollBandOf(CPoint point) const;
    void EnsureMarkers();

    class StandaloneDragHost : public CQDTreeDragHost {
    public:
        CImageList*& DragImageSlot() override { return m_image; }
        BOOL& DragImageHidden() override { return m_hidden; }
        bool IsNonDefaultLayoutShown() override { return false; }
        ~StandaloneDragHost() override;

    private:
        CImageList* m_image = nullptr;
        BOOL m_hidden = FALSE;
    };

    _QdTreeDropTarget m_dropTarget{*this};
    BOOL m_bDropRegistered = FALSE;
    CBitmap m_bmpMarkers;
    bool m_bMarkersTried = false;
    HTREEITEM m_hDragItem = nullptr;
    int m_nDragItemType = -1;
    UINT_PTR m_nDragTimer = 0;
    CQDTreeDragHost* m_pDragHost = nullptr;
    StandaloneDragHost m_ownDragHost;
    CQDTreeSourceControl* m_pSourceControl = nullptr;
    CWnd* m_pNotifyOwner = nullptr;
    CQDTreeProjectPort* m_pProject = nullptr;
    CQDValidLabelEdit m_labelEdit;
    CString m_strLabelBeforeEdit;
    CString m_strEditName;
    HTREEITEM m_hEditItem = nullptr;
};
