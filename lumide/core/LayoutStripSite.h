// LayoutStripSite: what a form design view's layout strip needs of the
// main frame: the engine keys of layout screens and the component toolbox
// pane's enabling. The assembly implements it and hands it to every form
// view it makes; a view made without one gets the answers below (no
// screen keys, no toolbox pane).
#pragma once

namespace lumide::wizards {
class ScreenKeySources;
}

namespace lumide {

class LayoutStripSite {
public:
    virtual ~LayoutStripSite() = default;
    // The screens' engine keys; null when there are none.
    virtual lumide::wizards::ScreenKeySources* ScreenKeys() { return nullptr; }
    // The component toolbox pane enabled (1) or disabled (0).
    virtual void EnableToolboxPane(int /*value*/) {}
};

}  // namespace lumide
