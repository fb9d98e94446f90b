// InitValueSite: what the initial-value edits (formdesigner/edits/) need of
// the canvas: the style writer's site, the merge of a restyled property
// and the grid row that shows a value as set. The canvas implements it
// over its property pane and engine; given the answers below, an edit
// records nothing, tells no manager and shows nothing.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/MergeSite.h"
#include "lumide/core/NoSite.h"
#include "lumide/core/StyleEditSite.h"

namespace lumide {

class InitValueSite {
public:
    virtual ~InitValueSite() = default;
    // The style writer's needs (recorder, pseudo state, rows, merge).
    virtual StyleEditSite& Style() { return NoSite<StyleEditSite>(); }
    // What the merge of a restyled property needs.
    virtual MergeSite& Merging() { return NoSite<MergeSite>(); }
    // A grid row shows a value as set.
    virtual void ShowRowValue(const char* /*row*/, const Cy_XString& /*value*/) {}
};

}  // namespace lumide
