// FormatSite: what the design page's format toolbar needs of the property
// pane and the dialogs beyond the canvas: the pseudo state shown, the
// canvas's write route, the panes refreshed, the position and colour
// dialogs. The assembly implements it and hands it to every form view it
// makes, which passes it to the format operations; a view made without
// one gets the answers below.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <optional>
#include <utility>
#include <vector>

class CTiObject;
class Cy_Variant;

namespace lumide {

class FormatSite {
public:
    virtual ~FormatSite() = default;
    // The pseudo state the property pane shows (1 the normal state).
    virtual int Pseudo() { return 1; }
    // The property-write route of the canvas (values of named layouts and
    // sub-edited containers): true when it took the write, ok telling
    // whether the write succeeded. None: it takes nothing.
    virtual bool WriteRoute(CTiObject* /*object*/, const char* /*name*/, const Cy_Variant& /*value*/, bool& /*ok*/)
    {
        return false;
    }
    // The property pane's row of a written property refreshed; the style
    // pane refreshed; every row refreshed.
    virtual void RefreshPropertyRow(const char* /*name*/) {}
    virtual void RefreshStylePane() {}
    virtual void RefreshAllRows() {}
    // A position row shown in bold where it is set.
    virtual void MarkPositionRow(CTiObject* /*object*/, const char* /*name*/) {}
    // The position dialog for the object: true on OK with the (property,
    // value) pairs to write in order. None: no dialog, as if cancelled.
    virtual bool EditPosition(CTiObject* /*object*/, std::vector<std::pair<Cy_XString, Cy_XString>>& /*values*/)
    {
        return false;
    }
    // The colour dialog starting at the colour: true on OK with the chosen
    // one. None: the system colour dialog.
    virtual std::optional<bool> ChooseColour(COLORREF /*start*/, COLORREF& /*chosen*/) { return std::nullopt; }
};

}  // namespace lumide
