// The button scene with the press a pointer-driven display component is
// tried with: pressed at its centre, moved out to (150, 60), optionally
// brought back, and released where the pointer then is. The progress bar,
// the shape and the graphic path share the push and hover states this
// walks (Cy_PushHoverStates).
#pragma once

#include "lumwidgets/Display/Cy_PushHoverStates.h"
#include "tests/Button/ButtonScene.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

namespace lum_button_test {

class PushHoverScene : public ButtonScene {
protected:
    void PressOutAndRelease(Cy_Component* component, const Cy_PushHoverStates& states, bool comeBack)
    {
        plat::headless::AdvanceClock(1000);
        const Cy_Point at = Centre(component);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        Pump();
        EXPECT_EQ(states.pushStatus, Cy_PushHoverStates::kPressed);
        plat::headless::MouseMove(150, 60);
        Pump();
        if (comeBack) {
            plat::headless::MouseMove(at.x, at.y);
            Pump();
            plat::headless::MouseUp(at.x, at.y);
        } else {
            plat::headless::MouseUp(150, 60);
        }
        Pump();
        EXPECT_EQ(states.pushStatus, Cy_PushHoverStates::kReleased);
    }
};

}  // namespace lum_button_test
