// The base of every row of the IDE's property grid, the typed child list
// of a row, and the grid's one-line in-place editor.
//
// A row adds to the kit's row its property identity (a dotted path of
// captions, "style." in front for style rows), its edit type, a set of
// property-kind bits, a shown text that may differ from the stored value,
// the explicitly-set mark, and the checks every committed value passes:
// 1. control characters out;
// 2. the list's placeholder ("(no bind dataset)") commits nothing;
// 3. while the grid builds its rows the text is stored, nothing else;
// 4. identifiers ("id", edit type 6) and the "name" of application items
//    must be valid, else a message box and the old value stays;
// 5. the expression and binding prefixes take their one spelling and are
//    stored by the base, never parsed by a row class;
// 6. the owner hears of the commit (code 3), number rows only of numbers.
// Rows tell the owner through the grid view, never directly.
#pragma once

#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"

#include <cstdint>
#include <string>

class CTiPropGrid;
class CTiPropGridView;
class CTiPropGridItems;
class Cy_Variant;

// Property-kind bits of a row (GetPropType).
enum : uint32_t {
    TI_ROW_BIND = 0x02,
    TI_ROW_EXPRESSION = 0x04,
    TI_ROW_STYLE = 0x08,
    TI_ROW_READONLY = 0x40,
};

// The ids of the in-place buttons the rows add beside the kit's 100 and 101.
enum : UINT {
    TI_BUTTON_EXPRESSION = 200,
    TI_BUTTON_BINDCOLUMN = 300,
    TI_BUTTON_PERSISTDATA = 400,
    TI_BUTTON_CONTENTS = 401,
};

class CTiPropGridItem : public CXTPPropertyGridItem {
    LUM_DECLARE_DYNAMIC(CTiPropGridItem)

public:
    explicit CTiPropGridItem(const CString& strCaption, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    explicit CTiPropGridItem(UINT nID, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    ~CTiPropGridItem() override;

    // ---- kit overrides ----
    // The children first; a row with the read-only kind bit stays read-only.
    void SetReadOnly(BOOL bReadOnly = TRUE) override;
    void SetValue(const CString& strValue) override;
    // The commit of a text (see the top of the file).
    void OnValueChanged(CString strValue) override;
    BOOL IsValueChanged() override;
    // The kit's text, or the view value when that is empty.
    const CString& GetViewValue() const override;
    CXTPPropertyGridInplaceEdit& GetInplaceEdit() override;
    BOOL OnAfterEdit(CString& strValue) override;
    void OnCancelEdit() override;
    void OnValidateEdit() override;
    void OnSelect() override;
    void OnDeselect() override;
    BOOL OnRButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;
    // Under a category, in caption order ("Position": in position order);
    // under a row, at the end.
    CXTPPropertyGridItem* AddChildItem(CXTPPropertyGridItem* pItem) override;

    // ---- the row's own ----
    void SetDefaultValue(const CString& strDefault) override;
    CString GetValue() const override { return m_strValue; }
    CString GetDefaultValue() const override { return m_strDefaultValue; }
    virtual void SetEditType(int editType) { m_nEditType = editType; }
    virtual CString GetRealTypeFormatString() const { return m_strRealFormat; }

    int GetEditType() const { return m_nEditType; }
    uint32_t GetPropType() const { return m_nPropType; }
    // Stores the bits and adds the expression and bind-column buttons the
    // grid's mode allows; call it after the row is in the grid.
    void SetPropType(uint32_t nPropType);
    int IsBindItem() const { return (m_nPropType & TI_ROW_BIND) ? 1 : 0; }
    int IsStyleItem() const { return (m_nPropType & TI_ROW_STYLE) ? 1 : 0; }
    void EnableComboTextDelete(int bEnable) { m_bComboTextDelete = bEnable; }
    int IsComboTextDelete() const { return m_bComboTextDelete; }
    void SetViewValue(const CString& strViewValue) { m_strViewValue = strViewValue; }
    void SetRealTypeFormat(const CString& format) { m_strRealFormat = format; }
    // The explicitly-set mark: the row's value, then every child, marked.
    void SetItemEdit(int bEdit);
    int IsItemEdit() const { return m_bItemEdit; }
    // The value's colour and the explicitly-set mark together; the colour
    // given is kept as the row's (GetValueColor), drawn while the switch
    // is set.
    void SetValueColor(uint32_t colour, int bSet);
    // The same colour and mark on the row and its sub-rows, their values
    // left as they are: for a caller that sets every value next.
    void MarkValueColor(uint32_t colour, int bSet);
    // The row as ResetValue followed by SetValue(strValue) leaves it, with
    // its value set once where nothing of the earlier value can stay (a
    // refresh's road). A row whose SetValue keeps part of what it had
    // resets first.
    virtual void ResetToValue(const CString& strValue) { SetValue(strValue); }
    uint32_t GetValueColor() const { return m_clrValue; }
    int GetValueColorFlag() const { return m_bItemEdit; }
    CString GetPlaceholder() const { return m_strPlaceholder; }
    void SetPlaceholder(const CString& text) { m_strPlaceholder = text; }
    int GetListKind() const { return m_nListKind; }

    // "style" for a style row, else the caption of the top row below the
    // category.
    CString GetAttrPropID() const;
    // The captions from the top row below the category down to this one,
    // joined with "."; with bStylePrefix, "style." before a style row's.
    CString GetPropID(int bStylePrefix) const;
    // The caption (the name of the property the row shows).
    CString GetName() const { return m_strCaption; }
    // The same, as the row holds it.
    const std::u16string& GetCaptionText() const { return m_strCaption.str(); }
    // The property's current value read from the shown visual object for
    // the grid's pseudo state; false without one or on a failed read.
    BOOL GetObjRealValue(Cy_Variant& value);
    // Turns a text typed while a bind column was being chosen into the
    // bind form; answers 1 when it took the text.
    BOOL CheckBindEditing(CString& strValue);

    CTiPropGridItems* GetChilds() const;
    CTiPropGridView* GetGrid() const;
    // The property grid the row is shown in, or null.
    CTiPropGrid* GetPropGrid() const;
    CTiPropGridItem* GetParentItem() const;
    CTiPropGridItem* GetChildAt(int nIndex) const;
    using CXTPPropertyGridItem::InsertChildItem;

protected:
    // The base's store, which never parses the text (expressions and
    // bindings go through it).
    void StoreValue(const CString& strValue) { CTiPropGridItem::SetValue(strValue); }
    // Tells the owner through the view; 0 outside a grid.
    LRESULT Notify(WPARAM nCode, LPARAM lParam) { return NotifyOwner(nCode, lParam); }
    void RepaintView();
    // The common start of a drop-down button that opens a popup of the
    // row's own: true when the popup is to open; false when the row is
    // read-only, the owner took the press (code 5), another button was
    // pressed (handled by this base) or the edit is refused.
    bool OpensOwnDropDown(CXTPPropertyGridInplaceButton* pButton);

private:
    void InitFields();
    // The colour and mark of this row alone.
    void ApplyValueColor(uint32_t colour, int bSet);
    // Identifier and name checks of a commit; false when refused (the box
    // shown).
    bool CheckIdentifier(const CString& text);
    void OnExpressionButton();
    void OnFileButton();
    // The items or chart editor of a collection row; code 3 after OK.
    void OnCollectionButton(CTiPropGrid* grid);

    CString m_strViewValue;
    int m_bComboTextDelete = 1;
    int m_nEditType = 1;
    uint32_t m_nPropType = 0;
    int m_bBindEditPending = 0;
    int m_bItemEdit = 0;
    CString m_strRealFormat;
    uint32_t m_clrValue = 0;
};

class CTiPropGridItems : public CXTPPropertyGridItems {
public:
    CTiPropGridItem* GetAt(int nIndex) const;
    using CXTPPropertyGridItems::FindItem;
    // The first row whose caption is the text (case counts); with
    // bRecursive a row's children are searched right after it.
    CTiPropGridItem* FindItem(const CString& strCaption, BOOL bRecursive) const;
    // Shows or hides every row (emptying their values first with bClear);
    // nothing when the first row already is as asked.
    void ShowChilds(BOOL bShow, BOOL bClear);
};

class CTiPropGridInplaceEdit : public CXTPPropertyGridInplaceEdit {
    LUM_DECLARE_DYNAMIC(CTiPropGridInplaceEdit)

public:
    CTiPropGridInplaceEdit() = default;
    ~CTiPropGridInplaceEdit() override;

    // Read and cleared by the row's OnValidateEdit.
    BOOL IsEnterPressed() const { return m_bEnterPressed; }
    void ClearEnterPressed() { m_bEnterPressed = FALSE; }

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CTiPropGridItem* BoundRow() const;
    CXTPPropertyGridItem* m_pLastClicked = nullptr;
    BOOL m_bEnterPressed = FALSE;
};
