// The form views' layout strips joined to the main frame: the engine keys
// of layout screens answered from the active application, its themes, the
// project folder, the launch target and the design-time engines; and the
// component toolbox pane enabled as the strip asks.
#pragma once
#include "lumide/core/LayoutStripSite.h"

namespace lumide {

class FrameLayoutStrip : public LayoutStripSite {
public:
    wizards::ScreenKeySources* ScreenKeys() override;
    void EnableToolboxPane(int value) override;
};

}  // namespace lumide
