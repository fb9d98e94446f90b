// LayoutEditSite: what the layout entry writers (formdesigner/edits/) need
// of the property pane and of the engine's layout manager: the rows marked,
// coloured and shown, and the merged value told. The canvas implements it
// over its property pane for each edit; a writer given the answers below
// has every row, marks and shows nothing, and has no layout manager (so
// nothing can be reset).
#pragma once

#include "lumbase/text/Cy_XString.h"

class CTiObject;
class Cy_Object;
struct _xmlNode;

namespace lumide {

class LayoutEditSite {
public:
    virtual ~LayoutEditSite() = default;
    // Whether there is an engine layout manager to tell merged values.
    virtual bool Merges() { return false; }
    // The layout manager told a property's merged value from the initial,
    // element and layout values (null: the level has none).
    virtual void Merge(Cy_Object* /*component*/, const Cy_XString& /*name*/, const Cy_XString* /*initial*/,
                       const Cy_XString* /*element*/, const Cy_XString* /*layout*/)
    {
    }
    // Whether the grid has a row of that name.
    virtual bool HasRow(const char* /*row*/) { return true; }
    // A row marked as set (1) or default (0).
    virtual void MarkRow(const char* /*row*/, int /*set*/) {}
    // A row shown as a layout's own value (1, blue) or in its normal colour.
    virtual void ColorRow(const char* /*row*/, int /*layoutValue*/) {}
    // A row shows a value.
    virtual void ShowRowValue(const char* /*row*/, const Cy_XString& /*value*/) {}
    // The position rows shown from a layout entry (blue where it has them).
    virtual void PositionRowsFromEntry(CTiObject* /*item*/, _xmlNode* /*entry*/) {}
};

}  // namespace lumide
