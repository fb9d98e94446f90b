// CXTPCommandBarsFrameHook: the mix-in with which a frame lets the command
// bars draw its caption. Windows here have no non-client area, and the
// framework's frames draw no caption of their own, so the hook only keeps
// the bars it themes with and whether it is on; the frame's caption stays
// the window layer's.
#pragma once

#include "platform/window/WinDef.h"

class CXTPCommandBars;

class CXTPCommandBarsFrameHook {
public:
    CXTPCommandBarsFrameHook();
    virtual ~CXTPCommandBarsFrameHook();

    // Turns the themed caption on for the bars (off with null).
    virtual void EnableFrameTheme(CXTPCommandBars* pCommandBars);
    BOOL IsFrameThemeEnabled() const { return m_pCommandBars != nullptr; }
    CXTPCommandBars* GetFrameThemeCommandBars() const { return m_pCommandBars; }
    // Whether the system's composition draws captions (never here).
    static BOOL IsDwmEnabled() { return FALSE; }

private:
    CXTPCommandBars* m_pCommandBars = nullptr;
};
