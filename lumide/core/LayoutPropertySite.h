// LayoutPropertySite: what the layout-aware road of a property edit
// (formdesigner/edits/) needs beyond the sub-edit site: the form layout
// writers' site, whether the canvas has its form view, the layout bar, the
// transform overlay and the design form's layout. The canvas implements
// it over its view and design form; given the answers below there is no
// view, so the road takes nothing.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/FormLayoutSite.h"
#include "lumide/core/NoSite.h"
#include "lumide/core/SubEditSite.h"

struct _xmlNode;

namespace lumide {

class LayoutPropertySite {
public:
    virtual ~LayoutPropertySite() = default;
    // The sub-edit road's needs (whose default-layout flag it shares).
    virtual SubEditSite& Sub() { return NoSite<SubEditSite>(); }
    // The form layout writers' needs (the design form, the layout bar).
    virtual FormLayoutSite& Form() { return NoSite<FormLayoutSite>(); }
    // Whether the canvas host has its form view; false: nothing is taken.
    virtual bool HasView() { return false; }
    // The layout tab bar is shown with a named layout current.
    virtual bool LayoutBarShown() { return false; }
    // The form's current named `Layout` (the layout bar's); null: none.
    virtual _xmlNode* CurrentNamedLayout() { return nullptr; }
    // While the transform overlay is active: its current transformation
    // value, and true.
    virtual bool TransformValue(Cy_XString& /*value*/) { return false; }
    // The design form recalculates its layout.
    virtual void RecalcLayout() {}
};

}  // namespace lumide
