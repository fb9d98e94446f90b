// The older theme protocol of the kit's first-generation controls: a theme
// object (CXTThemeManagerStyle), made from a run-time class the control is
// given, and the host that owns it (CXTThemeManagerStyleHost), a base of
// those controls. A null class makes the host's default theme.
#pragma once

#include "lummfc/object/CObject.h"

class CXTThemeManagerStyle : public CObject {
    LUM_DECLARE_DYNAMIC(CXTThemeManagerStyle)

public:
    CXTThemeManagerStyle() = default;
    ~CXTThemeManagerStyle() override = default;

    // Recomputes the theme's colours and metrics.
    virtual void RefreshMetrics();
};

class CXTThemeManagerStyleHost {
public:
    // `pThemeFactoryClass` is a class made by CreateObject and derived
    // from `pDefaultClass` (itself a CXTThemeManagerStyle); null, or a class
    // that does not derive from it, makes the default class.
    CXTThemeManagerStyleHost(CRuntimeClass* pThemeFactoryClass, CRuntimeClass* pDefaultClass);
    virtual ~CXTThemeManagerStyleHost();
    CXTThemeManagerStyleHost(const CXTThemeManagerStyleHost&) = delete;
    CXTThemeManagerStyleHost& operator=(const CXTThemeManagerStyleHost&) = delete;

    CXTThemeManagerStyle* GetSafeTheme() const { return m_pTheme; }
    // Takes `pTheme` (owned from now on) in place of the current one; null
    // makes a new theme of the default class.
    void SetTheme(CXTThemeManagerStyle* pTheme);
    // A new theme of `pThemeClass` (the default class when null or not
    // derived from it); FALSE when the class cannot be made.
    BOOL SetThemeClass(CRuntimeClass* pThemeClass);

protected:
    // Called after the theme changed (the control redraws).
    virtual void OnThemeChanged() {}

private:
    CXTThemeManagerStyle* MakeTheme(CRuntimeClass* pThemeClass) const;

    CRuntimeClass* m_pDefaultClass;
    CXTThemeManagerStyle* m_pTheme = nullptr;
};
