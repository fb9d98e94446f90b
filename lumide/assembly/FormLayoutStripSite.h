// The form views' layout strips joined to the main frame: the engine keys
// of layout screens answered from the active application, its themes, the
// project folder, the launch target and the design-time engines; the
// component toolbox pane enabled as the strip asks; and the project
// pane's items of a form's objects (its named layouts among them) made
// where the canvas asks for them.
#pragma once

#include "lumide/core/LayoutStripSite.h"
#include "lumide/formdesigner/canvas/FormCtrlPorts.h"

namespace lumide {

class FrameLayoutStrip : public LayoutStripSite {
public:
    wizards::ScreenKeySources* ScreenKeys() override;
    void EnableToolboxPane(int value) override;
};
// The canvas's project items through the project pane's model, unless
// its site already makes them.
void FillProjectItemMaker(FormCtrlSite& site);

}  // namespace lumide
