// The accessibility base: every question unanswered.
#include "lumuikit/misc/CXTPAccessible.h"

// Answers every accessibility question with E_NOTIMPL, leaving the out parameters untouched, and
// reports zero children, so a derived class overrides just what it can tell and a caller must test
// the HRESULT before reading a result.
HRESULT CXTPAccessible::GetAccessibleName(int, CString&) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleDescription(int, CString&) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleValue(int, CString&) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleRole(int, int&) { return E_NOTIMPL; }
HRESULT CXTPAccessible::GetAccessibleState(int, DWORD&) { return E_NOTIMPL; }
int CXTPAccessible::GetAccessibleChildCount() { return 0; }
HRESULT CXTPAccessible::AccessibleLocation(int, RECT&) { return E_NOTIMPL; }
HRESULT CXTPAccessible::AccessibleSelect(int, DWORD) { return E_NOTIMPL; }
HRESULT CXTPAccessible::AccessibleHitTest(POINT, int&) { return E_NOTIMPL; }
