// SubEditSite: what an edit of the sub-edited container
// (formdesigner/edits/) needs of the form view and the property pane: the
// entry and style writers' sites, whether the default layout is shown, the
// selected sub layout tab, a row's default value and the style rows marked
// from a layout. The canvas implements it over its view and pane; given
// the answers below, the default layout is shown, so the container's own
// element takes every edit.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/LayoutEditSite.h"
#include "lumide/core/NoSite.h"
#include "lumide/core/StyleEditSite.h"

class CTiObject;
struct _xmlNode;

namespace lumide {

class SubEditSite {
public:
    virtual ~SubEditSite() = default;
    // The entry writers' needs (rows, merge).
    virtual LayoutEditSite& Rows() { return NoSite<LayoutEditSite>(); }
    // The style writer's needs; its recorder records the value edits too.
    virtual StyleEditSite& Style() { return NoSite<StyleEditSite>(); }
    // The form view shows the default layout: the edit is the container's
    // own.
    virtual bool DefaultLayoutShown() { return true; }
    // The name of the selected sub layout tab.
    virtual Cy_XString SubLayoutName() { return Cy_XString(); }
    // The grid row's default value of a property.
    virtual Cy_XString RowDefault(const char* /*row*/) { return Cy_XString(); }
    // The grid marks the style rows from a layout.
    virtual void StyleRowsFromLayout(CTiObject* /*item*/, _xmlNode* /*layout*/) {}
};

}  // namespace lumide
