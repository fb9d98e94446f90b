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
#include "lumide/project/model/tree/CQDFilterTreeModel.h"
#include "lummfc/strings/CString.h"

class CQDTreeCtrl;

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

// The clipboard format of project items, "_QDS_Copy_Clip_Component_",
// registered on first use.
UINT QdsComponentClipboardFormat();

class CQDTreeCtrl : public lumide::project::CQDFilterTreeModel {
    LUM_DECLARE_DYNCREATE(CQDTreeCtrl)
public:
    static constexpr UINT kMsgActivate = WM_USER + 33;   // 1057
    static constexpr UINT kMsgSelChanged = WM_USER + 34; // 1058
    static constexpr UINT kMsgExpanded = WM_USER + 36;   // 1060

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

    // Starts editing the item's label with the validating label edit; the
    // edit, or null when none began.
    CQDValidLabelEdit* EditItemLabel(HTREEITEM item);
    // 0 when done or nothing to do, the object type when it is no form or
    // script (nothing changed); a file item without a file gives non-zero.
    int CopyItemToClipboard();
    int CutItemToClipboard();
    void PasteFromClipboard();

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

    CWnd* m_pNotifyOwner = nullptr;
    CQDTreeProjectPort* m_pProject = nullptr;
    CQDValidLabelEdit m_labelEdit;
    CString m_strLabelBeforeEdit;
    CString m_strEditName;
    HTREEITEM m_hEditItem = nullptr;
};
