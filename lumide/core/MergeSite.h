// MergeSite: what telling the engine's layout manager a property's merged
// value (formdesigner/layouts/) needs of the form view and the engine: the
// manager itself, whether the default layout is shown and the form's named
// layout on the layout bar. The canvas implements it over its view and the
// design-time engine; a merge given the answers below has no manager, so
// nothing is told.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_Object;
struct _xmlNode;

namespace lumide {

class MergeSite {
public:
    virtual ~MergeSite() = default;
    // Whether there is an engine layout manager to tell merged values.
    virtual bool Merges() { return false; }
    // The layout manager told a property's merged value from the initial,
    // element and layout values (null: the level has none).
    virtual void Merge(Cy_Object* /*component*/, const Cy_XString& /*name*/, const Cy_XString* /*initial*/,
                       const Cy_XString* /*element*/, const Cy_XString* /*layout*/)
    {
    }
    // The form view shows the default layout.
    virtual bool DefaultLayoutShown() { return true; }
    // The form's current named `Layout` (the layout bar's); null: none.
    virtual _xmlNode* CurrentNamedLayout() { return nullptr; }
};

}  // namespace lumide
