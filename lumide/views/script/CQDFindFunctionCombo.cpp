// CQDFindFunctionCombo (CQDFindFunctionCombo.h): the sorted entries.
#include "lumide/views/script/CQDFindFunctionCombo.h"

// Keeps a combo's entries in order without regard to case by scanning for each new entry's place
// as it is inserted; nothing sorts afterwards, so the order holds only while entries are added
// through AddEntry.
LUM_IMPLEMENT_DYNAMIC(CQDFindFunctionCombo, CComboBoxEx)

LUM_BEGIN_MESSAGE_MAP(CQDFindFunctionCombo, CComboBoxEx)
LUM_END_MESSAGE_MAP()

BOOL CQDFindFunctionCombo::PreTranslateMessage(MSG* pMsg) { return CWnd::PreTranslateMessage(pMsg); }

int CQDFindFunctionCombo::FindInsertPosition(const CString& text) const
{
    const int count = GetCount();
    // The strict comparison puts an equal text after those already listed: "foo" added to "Bar",
    // "Foo", "Zed" gets position 2.
    for (int i = 0; i < count; ++i)
        if (GetLBText(i).CompareNoCase(text.GetString()) > 0)
            return i;
    return count;
}

int CQDFindFunctionCombo::AddEntry(const CString& text, int data, int image)
{
    CString copy = text;
    COMBOBOXEXITEMW item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    item.iItem = FindInsertPosition(text);
    item.pszText = copy.GetBuffer();
    item.iImage = image;
    item.iSelectedImage = image;
    const int index = InsertItem(&item);
    copy.ReleaseBuffer();
    // A failed insertion gives a negative index, which must not be used to store the data.
    if (index >= 0)
        SetItemData(index, static_cast<DWORD_PTR>(static_cast<intptr_t>(data)));
    return index;
}

void CQDFindFunctionCombo::ResetToNone()
{
    ResetContent();
    CString none(u"(none)");
    COMBOBOXEXITEMW item;
    item.mask = CBEIF_TEXT;
    item.iItem = 0;
    item.pszText = none.GetBuffer();
    const int index = InsertItem(&item);
    none.ReleaseBuffer();
    if (index >= 0)
        SetItemData(index, static_cast<DWORD_PTR>(intptr_t(-1)));
}
