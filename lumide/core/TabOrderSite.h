// TabOrderSite: what the renumbering of tab orders (formdesigner/edits/)
// needs of the canvas: the recorder of the changes and the layout-aware
// property write each change is offered first. The canvas implements it
// over its pending undo group and its layout edits; given the answers
// below, the renumbering records nothing and every change goes to the
// element.
#pragma once

#include "lumbase/text/Cy_XString.h"

class CTiObject;

namespace lumide::formedits {
class FormEditRecorder;
}

namespace lumide {

class TabOrderSite {
public:
    virtual ~TabOrderSite() = default;
    // Where the changes' records go; null: unrecorded.
    virtual formedits::FormEditRecorder* Recorder() { return nullptr; }
    // The layout-aware property write: 1 when it stored the value.
    virtual int OfferLayoutWrite(CTiObject* /*item*/, const Cy_XString& /*name*/, const Cy_XString& /*value*/)
    {
        return 0;
    }
};

}  // namespace lumide
