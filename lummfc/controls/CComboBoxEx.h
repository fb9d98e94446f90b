// CComboBoxEx: the framework's object in front of a "ComboBoxEx32" window,
// a combo box whose items carry an image of its image list beside their
// text. Its items are the combo box's (CComboBox's members answer for
// them: GetCount, GetItemData, SetCurSel, ResetContent ...); InsertItem
// adds one with its image and data in a single message, GetItem reads one
// back. Unlike CComboBox it keeps nothing without a window.
#pragma once

#include "lummfc/controls/CComboBox.h"

class CImageList;

class CComboBoxEx : public CComboBox {
    LUM_DECLARE_DYNAMIC(CComboBoxEx)

public:
    CComboBoxEx() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

    // The index of the new item, -1 when it could not be added.
    int InsertItem(const COMBOBOXEXITEMW* pCBItem);
    // iItem names the item; the fields of mask are filled.
    BOOL GetItem(COMBOBOXEXITEMW* pCBItem) const;
    // The fields of mask set on item iItem.
    BOOL SetItem(const COMBOBOXEXITEMW* pCBItem)
    {
        return static_cast<BOOL>(SendMessage(CBEM_SETITEMW, 0, reinterpret_cast<LPARAM>(pCBItem)));
    }
    using CComboBox::DeleteItem;
    int DeleteItem(int iIndex) { return static_cast<int>(SendMessage(CBEM_DELETEITEM, static_cast<WPARAM>(iIndex))); }
    // The list stays the caller's; the previous one is answered.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_imageList; }

private:
    CImageList* m_imageList = nullptr;
};
