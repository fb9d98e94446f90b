// CComboBoxEx (CComboBoxEx.h): its members as CBEM_ messages.
#include "lummfc/controls/CComboBoxEx.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/gdi/CImageList.h"

LUM_IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

BOOL CComboBoxEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LumRegisterControlClasses();
    return CWnd::Create(WC_COMBOBOXEXW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEMW* pCBItem)
{
    if (m_hWnd == nullptr)
        return -1;
    return static_cast<int>(SendMessage(CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(pCBItem)));
}

BOOL CComboBoxEx::GetItem(COMBOBOXEXITEMW* pCBItem) const
{
    if (m_hWnd == nullptr)
        return FALSE;
    return static_cast<BOOL>(SendMessage(CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(pCBItem)));
}

CImageList* CComboBoxEx::SetImageList(CImageList* pImageList)
{
    CImageList* previous = m_imageList;
    m_imageList = pImageList;
    if (m_hWnd != nullptr)
        SendMessage(CBEM_SETIMAGELIST, 0,
                    reinterpret_cast<LPARAM>(pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr));
    return previous;
}
