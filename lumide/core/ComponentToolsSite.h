// ComponentToolsSite: what a form view needs of the main frame's component
// tools: the project's component classes in toolbox order, the toolbox
// task panel and the Objects bar (the component toolbar) with its
// controls. The assembly implements it and hands it to every form view it
// makes; a view made without one gets the answers below (no classes, no
// toolbox, a bar that is shown and has no controls).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <vector>

class CXTPControl;
class CXTPTaskPanel;

namespace lumide {

class ComponentToolsSite {
public:
    virtual ~ComponentToolsSite() = default;
    // The component classes, the toolbox commands' classes in order
    // (21001 + i is the i-th).
    virtual std::vector<Cy_XString> ComponentClasses() { return {}; }
    // The component toolbox task panel; null without.
    virtual CXTPTaskPanel* Toolbox() { return nullptr; }
    // The component toolbar's control of a caption; null without.
    virtual CXTPControl* ToolByCaption(const CString& /*caption*/) { return nullptr; }
    // Whether the component toolbar is shown, and showing or hiding it.
    virtual bool IsToolbarShown() { return true; }
    virtual void ShowToolbar(bool /*show*/) {}
};

}  // namespace lumide
