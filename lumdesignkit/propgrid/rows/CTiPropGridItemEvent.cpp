// The event row: an editable name with the form script's functions as its
// list. Typing, dropping the list (the grid fills it in event mode) and
// committing are the row base's; the row adds the list look-ups the
// script editor and the owner use to pick a handler without telling the
// owner.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemEvent, CTiPropGridItem)

namespace {

constexpr UINT kEventFlags = xtpGridItemHasEdit | xtpGridItemHasComboButton;

} // namespace

CTiPropGridItemEvent::CTiPropGridItemEvent(const CString& strCaption, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(strCaption, lpszValue, pBindString)
{
    SetFlags(kEventFlags);
}

CTiPropGridItemEvent::CTiPropGridItemEvent(UINT nID, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(nID, lpszValue, pBindString)
{
    SetFlags(kEventFlags);
}

CTiPropGridItemEvent::~CTiPropGridItemEvent() = default;

int CTiPropGridItemEvent::SetCurSel(int nIndex)
{
    const CXTPPropertyGridItemConstraints* list = GetConstraints();
    if (!list || nIndex < 0 || nIndex >= list->GetCount())
        return -1;
    SetValue(list->GetAt(nIndex));
    return nIndex;
}

int CTiPropGridItemEvent::SetCurSel(LPCWSTR lpszText, BOOL bExact)
{
    return SetCurSel(FindStringExact(lpszText, bExact));
}

int CTiPropGridItemEvent::FindString(LPCWSTR lpszText, BOOL bNoCase) const
{
    const CXTPPropertyGridItemConstraints* list = GetConstraints();
    if (!lpszText || !*lpszText || !list)
        return -1;
    const CString prefix(lpszText);
    for (int i = 0; i < list->GetCount(); ++i) {
        CString head = list->GetAt(i).Left(prefix.GetLength());
        if (head.GetLength() == prefix.GetLength() && (bNoCase ? head.CompareNoCase(prefix) == 0 : head == prefix))
            return i;
    }
    return -1;
}

int CTiPropGridItemEvent::FindStringExact(LPCWSTR lpszText, BOOL bExact) const
{
    const CXTPPropertyGridItemConstraints* list = GetConstraints();
    if (!list || !lpszText)
        return -1;
    return list->FindConstraint(lpszText, bExact);
}
