// CBarInvisibleObject: the invisible-object pane of a design canvas: one
// list item for each of the form's datasets, animations, gesture sets and
// other objects without a place on the form. The canvas tells the pane of
// objects added (2036), removed (2037) and of a new form (3025); the pane
// tells the canvas, the dataset pane and the query pane of every selection
// change (2035) and asks the canvas to edit an object (2038). An object
// dragged out of the list onto a component binds it; a dataset entry of the
// project explorer dropped on the list becomes a dataset of the form.
//
// Status bit 0x10 means "the list is loaded": until the first 3025 (and
// after a reload with no form) the list's selection, drag and focus
// notifications are ignored.
//
// Its files: CBarInvisibleObject.cpp (opening, messages, the list's calls,
// view styles and the context menu), CBarInvisibleObjectSelect.cpp
// (selection, clicks, focus, insert mode and keys),
// CBarInvisibleObjectDelete.cpp (the delete walk),
// CBarInvisibleObjectDrag.cpp (dragging onto components) and
// CBarInvisibleObjectDrop.cpp (drops from the project explorer).
#pragma once

#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/controls/pane/QDPane.h"
#include "lumide/formdesigner/invisible/InvisibleObjectOwner.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/ole/COleDropTarget.h"


class CMenu;

// The messages between the pane and its canvas.
enum : UINT {
    QDINV_MSG_SELECTION = 2035,
    QDINV_MSG_ADDED = 2036,
    QDINV_MSG_REMOVED = 2037,
    QDINV_MSG_EDIT = 2038,
    QDINV_MSG_RELOAD = 3025,
};

class CBarInvisibleObject : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarInvisibleObject)
public:
    static constexpr UINT kStatusLoaded = 0x10;
    // The selection list's second parameter in 2035.
    static constexpr LPARAM kSelectionKind = 40;

    // Accepts drops from the project explorer for its pane.
    class _QdInvObjectDropTarget : public COleDropTarget {
    public:
        explicit _QdInvObjectDropTarget(CBarInvisibleObject* pane) : m_pPane(pane) {}
        DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
        DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
        BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
        void OnDragLeave(CWnd* pWnd) override;

    private:
        CBarInvisibleObject* m_pPane;
    };

    // The owner counts only when its canvas window is a resize dialog.
    CBarInvisibleObject(CWnd* pParentWnd, InvisibleObjectOwner* owner);
    ~CBarInvisibleObject() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // --- the canvas's calls ------------------------------------------------
    // Empties the selection list and the list.
    void ClearItems();
    void ClearSelection();
    // Selects and focuses the object's item and scrolls it into view.
    void SelectItemByData(Cy_Object* object);
    int FindItemByData(Cy_Object* object) const;
    // After a rename: the item shows the object's name and the form's table
    // finds it under it.
    void UpdateItem(Cy_Object* object);
    // Non-zero disables the list, zero enables it.
    void EnableList(int flag);
    // 28001-28004: icon, list, small icon, report, stored for every pane
    // opened afterwards; any other command changes nothing.
    void SetViewStyle(UINT command);
    // The canvas's delete while the list has the focus.
    void DeleteSelectedObjects();

    // The context menu as it is shown; the caller destroys it.
    HMENU BuildContextMenu() const;

    CListCtrl& List() { return m_list; }
    COleDropTarget& DropTarget() { return m_dropTarget; }
    InvisibleObjectOwner* Owner() const { return m_pOwner; }
    // The selection list (the design form's), null without a form.
    CTiObjectList* SelectionList();

protected:
    LRESULT OnObjectAdded(WPARAM wParam, LPARAM lParam);
    LRESULT OnObjectRemoved(WPARAM wParam, LPARAM lParam);
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnEdit();
    void OnViewStyle(UINT command);
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListSetFocus(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class _QdInvObjectDropTarget;

    CQDPIDFormBase* Form() const { return m_pOwner ? m_pOwner->GetDesignForm() : nullptr; }
    bool IsLoaded() const { return (GetStatus() & kStatusLoaded) != 0; }
    int AddObjectItem(Cy_Object* object);
    Cy_Object* ObjectAt(int item) const;
    // 2035 to the canvas, the dataset pane and the query pane.
    void NotifySelection();
    void RefreshDatasetPane();
    // The selected object asked to be edited (2038).
    void EditSelected();
    // Insert mode: whether a click in the list belongs to the form's pick.
    bool IsInsertMode() const;
    bool PlaceInsertedObject();
    // The drag out of the list (CBarInvisibleObjectDrag.cpp).
    bool BeginObjectDrag(int item);
    // The drag cursor of the object's class (the owner's icon, else the
    // row's image); made says whether the pane must destroy it. Null when
    // the object has no component class.
    HCURSOR MakeDragCursor(Cy_Object* object, int item, bool& made) const;
    HCURSOR MakeDragCursorFrom(HICON icon, bool& made) const;
    void EndObjectDrag(CPoint screenPoint, bool drop);
    // The drops of the project explorer (CBarInvisibleObjectDrop.cpp).
    CTiObject* DroppedEntry(COleDataObject* pDataObject) const;
    DROPEFFECT DragEffect(COleDataObject* pDataObject) const;
    BOOL DropEntry(COleDataObject* pDataObject);

    InvisibleObjectOwner* m_pOwner = nullptr;
    CListCtrl m_list;
    _QdInvObjectDropTarget m_dropTarget{this};
    int m_bDragging = 0;
    Cy_Object* m_pDragObject = nullptr;  // not counted: the drag ends before a reload
    HCURSOR m_hDragCursor = nullptr;
    bool m_bDragCursorMade = false;
};
