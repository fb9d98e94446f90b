// The kit's own visual styles.
#include "lumuikit/theme/CXTPVisualStyle.h"

#include <atomic>

namespace {
std::atomic<bool> appThemed{false};
}

BOOL CXTPVisualStyle::IsAppThemed()
{
    return appThemed.load();
}

void CXTPVisualStyle::SetAppThemed(BOOL bThemed)
{
    appThemed.store(bThemed != FALSE);
}

BOOL CXTPVisualStyle::OpenThemeData(HWND, LPCWSTR)
{
    return FALSE;
}

BOOL CXTPVisualStyle::IsAppThemeReady() const
{
    return m_bOpen && IsAppThemed();
}

HRESULT CXTPVisualStyle::GetThemeColor(int, int, int, COLORREF*) const
{
    return E_FAIL;
}

HRESULT CXTPVisualStyle::DrawThemeBackground(CDC*, int, int, const RECT*) const
{
    return E_FAIL;
}
