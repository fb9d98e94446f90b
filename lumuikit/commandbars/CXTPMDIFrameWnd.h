// CXTPMDIFrameWnd: the framework's MDI main frame with command bars: it
// makes its CXTPCommandBars (of a class the derived frame may choose),
// gives the bars the keys before its children and accelerators have had
// them (Alt, F10 and the menu bar's mnemonics after the accelerators), and
// lets them go when its window goes.
#pragma once

#include "lummfc/frame/CMDIFrameWnd.h"

class CXTPCommandBars;
struct CRuntimeClass;

class CXTPMDIFrameWnd : public CMDIFrameWnd {
    LUM_DECLARE_DYNCREATE(CXTPMDIFrameWnd)
public:
    CXTPMDIFrameWnd();
    ~CXTPMDIFrameWnd() override;

    // Makes the frame's command bars (of pCommandBarsClass, a
    // CXTPCommandBars by default); FALSE when they cannot be made or the
    // frame has no window yet.
    virtual BOOL InitCommandBars(CRuntimeClass* pCommandBarsClass = nullptr);
    CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }
    // The bars' layout in the profile under the name (see CXTPCommandBars).
    void SaveCommandBars(LPCWSTR lpszProfileName);
    void LoadCommandBars(LPCWSTR lpszProfileName);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnDestroy();
    // SC_KEYMENU opens the menu bar (a child's Alt+letter or F10).
    LRESULT OnSysCommandMessage(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

    CXTPCommandBars* m_pCommandBars = nullptr;
};
