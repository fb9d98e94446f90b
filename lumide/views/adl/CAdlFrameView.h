// CAdlFrameView: the frame layout of an application definition, the
// MainFrame and the frames below it, as a tree that mirrors the project
// explorer's (each item carries the explorer's project object), with the
// Add, Insert, Change Type and Delete commands on the four buttons and the
// tree's context menu (FrameLayoutRules.h says which is allowed where).
//
// Every edit changes, in this order of ownership, the application file's
// XML, the explorer's items with their engine objects (through the site,
// AdlViewSite.h), and this tree; each is one undo step of the file item.
// The view writes nothing to disk: saving is the file item's.
//
// The explorer tells the view of objects added and removed (its own edits
// and undo's replays) by OnObjectAdded and OnObjectRemoved. Since undo
// relists a frame's children, which makes their objects anew, the view
// reads its tree again from the explorer on every addition rather than
// keeping the old items' objects.
#pragma once

#include "lumide/views/adl/FrameLayoutRules.h"
#include "lumide/views/base/CQDMDIView.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"

#include <vector>

class CMenu;
class CTiPropGridItem;

namespace lumide::views {
class AdlViewSite;
}

class CAdlFrameView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(CAdlFrameView)
public:
    static constexpr UINT kTreeId = 1075;
    static constexpr UINT kAddId = 1077;
    static constexpr UINT kInsertId = 1365;
    static constexpr UINT kChangeTypeId = 1726;
    static constexpr UINT kDeleteId = 1295;
    static constexpr UINT kDeleteCommand = 34367;
    static constexpr UINT kMsgCheckDuplicateId = 2325;
    // "Fail to set property '%s' of '%s'. Invalid value '%s'."
    static const char16_t* const kInvalidValueLine;

    // The commands of each frame kind (23-29), by kind - 23.
    static constexpr UINT kAddCommands[] = {34368, 34354, 34355, 34356, 34357, 34358, 34360};
    static constexpr UINT kInsertCommands[] = {122, 123, 124, 125, 126, 127, 128};
    static constexpr UINT kChangeTypeCommands[] = {34369, 34361, 34362, 34363, 34364, 34365, 34366};

    // The popups: a button's list, or the tree's context menu.
    enum class Popup { Add, Insert, ChangeType, Context };

    CAdlFrameView();
    ~CAdlFrameView() override;

    void InitControls() override;
    void UpdateControlState() override;
    void InitialiseView(const QDViewOpenArgs& args) override;
    void ShowAgain(const QDViewOpenArgs& args) override;

    // Attaches the view to the file item: the root is the object when it is
    // a MainFrame, else its nearest MainFrame; the tree is filled and the
    // object selected. 0 for a null argument, else 1.
    int SetViewObject(CTiFileItem* file, CTiObject* object) override;
    CTiObject* GetSelectedObject() const override;
    void SelectObject(CTiObject* object) override;
    int GetObjectList(std::vector<CTiObject*>& objects) override;
    void OnObjectAdded(CTiObject* object, int position) override;
    virtual void OnObjectInserted(CTiObject* object, int position);
    void OnObjectRemoved(CTiObject* object, int position) override;
    void OnObjectChanged(CTiObject* object) override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The view item of a dotted id (FrameLayoutRules.h), null for none.
    HTREEITEM FindTreeItem(const Cy_XString& dotted) const;
    CTiTreeCtrlBase& GetTree() { return m_tree; }
    CTiButtonControl& GetButton(UINT id);
    // What the rules look at for the tree's focused item and selection.
    lumide::views::frames::FrameFocus CurrentFocus() const;

    void AddFrame(int kind);
    void InsertFrame(int kind);
    void ChangeFrameType(int kind);
    void DeleteSelection();
    // The menu of a popup, built afresh with its entries' states (the
    // caller owns it); TrackPopup shows it at the screen point with the
    // view as the command target.
    void BuildPopup(Popup which, CMenu& menu) const;
    void TrackPopup(Popup which, CPoint screen);

    // The check the project pane makes on its own edits too: false only
    // for a TabFrame's "tabindex" outside its pages.
    static bool IsValidTabFrameTabIndex(CTiPropGridItem* row, CTiObject* object);

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* old);
    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnPropertyChanged(WPARAM, LPARAM row);
    LRESULT OnCheckDuplicateID(WPARAM object, LPARAM row);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::views::AdlViewSite& Site() const;
    void FillFrameTree();
    void FillChildren(HTREEITEM viewItem, CTiObject* object, int depth);
    HTREEITEM InsertViewItem(CTiObject* object, HTREEITEM parent, HTREEITEM after);
    CTiObject* ObjectOf(HTREEITEM item) const;
    int ItemTypeOf(HTREEITEM item) const;
    bool HoldsFrame(HTREEITEM item) const;
    void SelectSingle(HTREEITEM item);
    void OnSelectionChanged();
    void DeleteFrameItem(HTREEITEM item);
    void LayOut(int cx, int cy);
    void RunCommand(UINT id);
    bool IsCommandEnabled(UINT id) const;

    CTiTreeCtrlBase m_tree;
    CTiButtonControl m_add, m_insert, m_changeType, m_delete;
    CTiObject* m_root = nullptr;
};
