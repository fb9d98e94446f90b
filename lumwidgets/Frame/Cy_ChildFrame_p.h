// What the child frame's three sources share: the application services it
// reaches through its platform global, and the engine messages it sends to
// the platform window.
#pragma once

#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"

#include <cstdint>

namespace cy_child_frame {

// Messages of the platform window.
constexpr uint32_t kMsgExitDialog = 0x0B31;
constexpr uint32_t kMsgMakeFrameWindow = 0x0B37;
constexpr uint32_t kMsgFrameKeyMessage = 0x0B43;

inline Cy_FrameState* FrameState(Cy_FormBase& frame)
{
    return Cy_FrameStateOf(frame.GetPlatformGlobal());
}

inline int InDesignMode(Cy_FormBase& frame)
{
    Cy_AppState* state = Cy_AppStateOf(frame.GetPlatformGlobal());
    return state && state->IsDesignMode() ? 1 : 0;
}

// The platform window, or null before the application was set up.
inline Cy_Window* EngineWindow(Cy_FormBase& frame)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(frame.GetPlatformGlobal());
    return host ? host->GetEngineWindow() : nullptr;
}

inline int IsExiting(Cy_FormBase& frame)
{
    Cy_FrameState* state = FrameState(frame);
    return state && state->IsApplicationExiting();
}

}  // namespace cy_child_frame
