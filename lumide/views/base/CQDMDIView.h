// CQDMDIView, the base of the views that show one item (the main frame, a
// menu, a script, the global datasets, an object list, the source) of a
// shared application-definition or global-variables file. The modified
// state and the save belong to the shared file item, so several such
// views may be open on one file; the view keeps the file's lock while the
// item has unsaved changes, since those must outlive the view (the project
// explorer's close lets go of it).
//
// A property edit (message 3024 from the property pane, the edited row in
// the second parameter) is applied to the view's selected object:
// 1. no row: -1; no selected object or no file item: 0, nothing changed;
// 2. a file-path row's value is made relative to the folder of the file
//    that owns the object, in the row as well;
// 3. on the main frame the value in effect for the pane's pseudo state is
//    copied into the object's own style first;
// 4. the property is set with the file item's undo and the item type's
//    undo area, then an undo point and OnObjectChanged.
#pragma once

#include "lumide/views/base/CQDView.h"

#include <vector>

class CCmdUI;

class CQDMDIView : public CQDView {
    LUM_DECLARE_DYNCREATE(CQDMDIView)
public:
    static constexpr UINT kMsgPropertyEdited = 3024;

    BOOL IsModified() const override;
    CTiFileItem* GetFileItem() const override { return m_fileItem; }
    int GetItemType() const override { return m_itemType; }
    void GetTitle(CString& out, BOOL decorate) const override;
    BOOL CanCloseWithoutSaving() const override;
    BOOL SaveToFile(const CString& path, BOOL replace) override;
    BOOL OnCloseView() override;
    BOOL GetText(Cy_XString& out) override;

    virtual CTiObject* GetViewObject() const { return m_viewObject; }
    virtual CTiObject* GetSelectedObject() const { return nullptr; }
    virtual void SelectObject(CTiObject*) {}
    virtual int GetObjectList(std::vector<CTiObject*>&) { return -1; }
    virtual void OnObjectAdded(CTiObject*, int) {}
    virtual void OnObjectRemoved(CTiObject*, int) {}
    virtual void OnObjectChanged(CTiObject*) {}
    virtual int SetViewObject(CTiFileItem* file, CTiObject* object);
    void SetItemObject(CTiObject* object);

    // The view manager matches application-definition views by item type.
    int GetViewKind() const override { return m_itemType; }
    void SetViewKind(int kind) { m_itemType = kind; }

protected:
    void OnUpdateFileSave(CCmdUI* ui);
    LRESULT OnPropertyEdited(WPARAM, LPARAM row);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CTiFileItem* m_fileItem = nullptr;
    CTiObject* m_viewObject = nullptr;
    int m_itemType = -1;
};
