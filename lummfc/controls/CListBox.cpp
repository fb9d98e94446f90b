// CListBox's and CComboBox's members that do more than send one message:
// creation, text into a CString, the owner-draw reflection, and the
// combo box's own item list while it has no window.
#include "lummfc/controls/CListBox.h"

#include "controlwindows/ControlWindow_p.h"
#include "controls/OwnerDrawReflect_p.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controlwindows/ControlClasses.h"

LUM_IMPLEMENT_DYNAMIC(CListBox, CWnd)
LUM_IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

// The text of item nIndex through the messages of one list kind.
CString ListItemText(const CWnd& list, UINT lengthMessage, UINT textMessage, int nIndex)
{
    int length = static_cast<int>(list.SendMessage(lengthMessage, static_cast<WPARAM>(nIndex)));
    if (length <= 0)
        return CString();
    std::u16string text(static_cast<size_t>(length) + 1, u'\0');
    int copied = static_cast<int>(list.SendMessage(textMessage, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(text.data())));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return CString(std::move(text));
}

}  // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LumRegisterControlClasses();
    return CWnd::Create(WC_LISTBOXW, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    rString = ListItemText(*this, LB_GETTEXTLEN, LB_GETTEXT, nIndex);
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    LRESULT packed = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(static_cast<uint32_t>(pt.x), static_cast<uint32_t>(pt.y)));
    bOutside = HIWORD(static_cast<uintptr_t>(packed)) != 0;
    return LOWORD(static_cast<uintptr_t>(packed));
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return lummfc::controls::ReflectOwnerDraw(*this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- CComboBox --------------------------------------------------------------

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LumRegisterControlClasses();
    return CWnd::Create(WC_COMBOBOXW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const
{
    return m_hWnd != nullptr ? static_cast<int>(SendMessage(CB_GETCOUNT)) : m_items.Count();
}

int CComboBox::AddString(LPCWSTR lpszString)
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
    return m_items.Add({lpszString != nullptr ? lpszString : u"", 0, false, 0});
}

int CComboBox::InsertString(int nIndex, LPCWSTR lpszString)
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
    int at = m_items.Insert(nIndex, {lpszString != nullptr ? lpszString : u"", 0, false, 0});
    if (at >= 0 && m_selected >= at)
        ++m_selected;
    return at;
}

int CComboBox::DeleteString(UINT nIndex)
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex));
    int index = static_cast<int>(nIndex);
    if (!m_items.Delete(index))
        return CB_ERR;
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    return m_items.Count();
}

void CComboBox::ResetContent()
{
    if (m_hWnd != nullptr) {
        SendMessage(CB_RESETCONTENT);
        return;
    }
    m_items.Clear();
    m_selected = -1;
}

int CComboBox::GetCurSel() const
{
    return m_hWnd != nullptr ? static_cast<int>(SendMessage(CB_GETCURSEL)) : m_selected;
}

int CComboBox::SetCurSel(int nSelect)
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
    m_selected = m_items.Valid(nSelect) ? nSelect : -1;
    return m_selected;
}

int CComboBox::GetLBText(int nIndex, LPWSTR lpszText) const
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
    const lummfc::ListItems::Item* item = m_items.At(nIndex);
    if (item == nullptr || lpszText == nullptr)
        return CB_ERR;
    std::copy(item->text.begin(), item->text.end(), lpszText);
    lpszText[item->text.size()] = 0;
    return static_cast<int>(item->text.size());
}

CString CComboBox::GetLBText(int nIndex) const
{
    if (m_hWnd != nullptr)
        return ListItemText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex);
    const lummfc::ListItems::Item* item = m_items.At(nIndex);
    return item != nullptr ? CString(item->text) : CString();
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    rString = GetLBText(nIndex);
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
    const lummfc::ListItems::Item* item = m_items.At(nIndex);
    return item != nullptr ? static_cast<int>(item->text.size()) : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    if (m_hWnd != nullptr)
        return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
    const lummfc::ListItems::Item* item = m_items.At(nIndex);
    return item != nullptr ? item->data : 0;
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
    lummfc::ListItems::Item* item = m_items.At(nIndex);
    if (item == nullptr)
        return CB_ERR;
    item->data = dwItemData;
    return CB_OKAY;
}

int CComboBox::FindString(int nStartAfter, LPCWSTR lpszString) const
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
    return lpszString != nullptr ? m_items.FindText(nStartAfter, lpszString, false) : CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, LPCWSTR lpszFind) const
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
    return lpszFind != nullptr ? m_items.FindText(nIndexStart, lpszFind, true) : CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, LPCWSTR lpszString)
{
    if (m_hWnd != nullptr)
        return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
    int found = FindString(nStartAfter, lpszString);
    if (found >= 0)
        m_selected = found;
    return found;
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return lummfc::controls::ReflectOwnerDraw(*this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
