// CTiDlgEditCollection: what the two collection editors (CTiDlgEditChart,
// CTiDlgEditItems) share. The collection is a list on the left, the
// selected element's properties in an embedded property grid on the right
// and a split bar between them; Add and Delete below the list change a
// working copy of the collection, which OK writes back into the property
// through the project object (so the change reaches the form definition).
// Enter does nothing; Escape cancels.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/gdi/CImageList.h"
#include "lumuikit/resize/CXTPResizeDialog.h"

class CTiObject;
class CTiPropGridItem;

class CTiDlgEditCollection : public CXTPResizeDialog {
    LUM_DECLARE_DYNAMIC(CTiDlgEditCollection)

public:
    CTiDlgEditCollection(UINT templateId, CWnd* pParent);
    ~CTiDlgEditCollection() override;

    // ---- inputs, set before DoModal ----
    CTiPropGrid* m_pOwnerGrid = nullptr;
    CTiPropGridItem* m_pItem = nullptr;
    CTiObject* m_pTiObject = nullptr;
    bool m_bModeFlags[3] = {false, false, false};

    // The property's collection after OK (null when it was emptied).
    Cy_ObjectArrayObject* GetCollection() const { return m_pCollection.Get(); }
    Cy_ObjectArrayObject* GetWorking() const { return m_pWorking.Get(); }
    const Cy_XString& GetCollectionClass() const { return m_strCollectionClass; }
    const Cy_XString& GetElementClass() const { return m_strElementClass; }

    // The element a row stands for (the engine object, also for a row
    // whose data is a project object); null for none.
    Cy_Object* GetRowElement(int row) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Enter neither closes nor applies.
    void OnOK() override {}

    // Steps 1-5 of the opening: list column, grid, bar, buttons, anchors.
    void InitControls();
    // The edit type whose collection this dialog loads (120 or 108).
    virtual int CollectionEditType() const = 0;
    // The text of an unnamed row ("chartseries%02d", "item%02d").
    virtual const char16_t* UnnamedFormat() const = 0;
    // The row data for a loaded element that has a name.
    virtual Cy_Object* RowDataFor(Cy_Object* element) { return element; }
    // Whether the end of a label edit may take text (a row with it exists).
    virtual bool RefuseLabel(const CString& text) = 0;
    virtual void OnRowSelected(int row);
    // A changed grid row applied to the selected element: 1 when applied.
    virtual int ApplyChange(CTiPropGridItem* row) = 0;
    virtual void OnSplitMoved(int distance) {}

    void LoadCollection();
    // Appends an element and its row (text, data); the new row.
    int AppendRow(Cy_Object* element, const CString& text, Cy_Object* data);
    void SelectRow(int row);
    int SelectedRow() const;
    // Makes an instance of a class by name through the grid's engine
    // context; null when the class or the instance is missing.
    Cy_Object* CreateInstance(const Cy_XString& className) const;
    Cy_PlatformGlobal* GetPlatformGlobal() const;
    static Cy_XString ToX(const CString& text);

    void OnBnClickedAdd();
    virtual void OnAdd() = 0;
    void OnBnClickedDelete();
    virtual void OnBnClickedOk();
    // OK's write-back in the collection modes: 0 when the dialog stays open.
    int WriteBack();
    // Sets the edited row's property on the object as one undo step.
    void SetEditedProperty(const Cy_XString& name, const Cy_Variant& value);
    LRESULT OnSplitBarMoved(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);
    virtual bool PassesOnGridCode(WPARAM code) const { return code == XTP_PGN_FILL_FORMCOMP_LIST; }
    void OnEndLabelEdit(NMLVDISPINFOW* info, LRESULT* pResult);

    LUM_DECLARE_MESSAGE_MAP()

    CListCtrl m_listCtrl;
    CTiButtonControl m_btnAdd;
    CTiButtonControl m_btnDelete;
    CTiPropGrid m_propGrid;
    CTiSplitBar m_splitBar;
    CImageList m_imageList;
    CImageList m_disabledImageList;
    Cy_XString m_strCollectionClass;
    Cy_XString m_strElementClass;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_pWorking;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_pCollection;
    // The rows' data held counted (project objects made for the rows).
    std::vector<Cy_ObjectPtr> m_rowData;
};
