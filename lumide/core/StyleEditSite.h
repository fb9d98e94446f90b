// StyleEditSite: what the style writers (formdesigner/edits/) need of the
// property pane and of the engine: the recorder of the edit, the pseudo
// state chosen, the rows, and the layout manager told merged values. The
// canvas implements it over its property pane for each edit; a writer
// given the answers below records nothing, writes the normal state, has
// every row and tells nobody.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_Object;

namespace lumide::formedits {
class FormEditRecorder;
}

namespace lumide {

class StyleEditSite {
public:
    virtual ~StyleEditSite() = default;
    // Where the edit's records go; null: unrecorded.
    virtual formedits::FormEditRecorder* Recorder() { return nullptr; }
    // The pseudo state chosen on the pane's toolbar (1 the normal state).
    virtual int Pseudo() { return 1; }
    // Whether the grid has a row of that property.
    virtual bool HasRow(const char* /*row*/) { return true; }
    // A row marked as set (1) or default (0).
    virtual void MarkRow(const char* /*row*/, int /*set*/) {}
    // The engine's layout manager told the merged value of a property.
    virtual void Merge(Cy_Object* /*component*/, const Cy_XString& /*name*/, const Cy_XString* /*initial*/,
                       const Cy_XString* /*element*/, const Cy_XString* /*layout*/)
    {
    }
};

}  // namespace lumide
