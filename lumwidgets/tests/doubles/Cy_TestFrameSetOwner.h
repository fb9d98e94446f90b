// An owner frame for the tab frame's tests: a frame set as far as the
// frames under it ask (IsFrameSet), or a plain frame, which may lend a
// status bar and a window so that a strip's zoom refresh finds it.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

class Cy_TestFrameSetOwner : public Cy_FrameBase {
public:
    int IsFrameSet() override { return frameSet; }
    Cy_FormBase* GetStatusbar() const override { return statusBar; }
    Cy_Window* GetFrameWindow() override { return window; }

    int frameSet = 1;
    // Not held: the test owns both.
    Cy_FormBase* statusBar = nullptr;
    Cy_Window* window = nullptr;
};
