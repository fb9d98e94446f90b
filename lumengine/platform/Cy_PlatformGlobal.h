// Process-wide settings of the runtime's platform layer. Only the design
// mode lives here so far: the form designer runs the runtime's drawing
// with it on, and fills then show the clip they were given.
#pragma once

namespace lumrt {

class Cy_PlatformGlobal
{
public:
    // Non-zero in design mode. Any thread may ask.
    static int GetDesignMode();
    // The designer's switch (and the tests').
    static void SetDesignMode(int on);
};

}  // namespace lumrt
