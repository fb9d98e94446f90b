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
    // Only a class of the host's own theme family is made; anything else
    // (unrelated, or not made by name) falls back to the default.
    const bool usable = pThemeClass != nullptr && m_pDefaultClass != nullptr &&
                        pThemeClass->IsDerivedFrom(m_pDefaultClass) && pThemeClass->m_pfnCreateObject != nullptr;
    CRuntimeClass* made = usable ? pThemeClass : m_pDefaultClass;
    if (made == nullptr)
        return nullptr;
    CObject* object = made->CreateObject();
    CXTThemeManagerStyle* theme = LUM_DYNAMIC_DOWNCAST(CXTThemeManagerStyle, object);
    if (theme == nullptr) {
        delete object;
        return nullptr;
    }
    theme->RefreshMetrics();
    return theme;
}

void CXTThemeManagerStyleHost::SetTheme(CXTThemeManagerStyle* pTheme)
{
    if (pTheme == m_pTheme && pTheme != nullptr)
        return;
    delete m_pTheme;
    if (pTheme != nullptr) {
        pTheme->RefreshMetrics();
        m_pTheme = pTheme;
    } else {
        m_pTheme = MakeTheme(nullptr);
    }
    OnThemeChanged();
}

BOOL CXTThemeManagerStyleHost::SetThemeClass(CRuntimeClass* pThemeClass)
{
    CXTThemeManagerStyle* theme = MakeTheme(pThemeClass);
    if (theme == nullptr)
        return FALSE;
    delete m_pTheme;
    m_pTheme = theme;
    OnThemeChanged();
    return TRUE;
}
