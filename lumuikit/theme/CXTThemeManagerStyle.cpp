// The older theme protocol: themes made from run-time classes.
#include "lumuikit/theme/CXTThemeManagerStyle.h"

LUM_IMPLEMENT_DYNAMIC(CXTThemeManagerStyle, CObject)

void CXTThemeManagerStyle::RefreshMetrics() {}

CXTThemeManagerStyleHost::CXTThemeManagerStyleHost(CRuntimeClass* pThemeFactoryClass, CRuntimeClass* pDefaultClass)
    : m_pDefaultClass(pDefaultClass)
{
    m_pTheme = MakeTheme(pThemeFactoryClass);
}

CXTThemeManagerStyleHost::~CXTThemeManagerStyleHost()
{
    delete m_pTheme;
}

CXTThemeManagerStyle* CXTThemeManagerStyleHost::MakeTheme(CRuntimeClass* pThemeClass) const
{
    return pThemeClass == m_pDefaultClass ? nullptr : nullptr;
}

void CXTThemeManagerStyleHost::SetTheme(CXTThemeManagerStyle* pTheme)
{
    (void)pTheme;
}

BOOL CXTThemeManagerStyleHost::SetThemeClass(CRuntimeClass* pThemeClass)
{
    (void)pThemeClass;
    return FALSE;
}
