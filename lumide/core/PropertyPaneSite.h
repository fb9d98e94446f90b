// PropertyPaneSite: what the design canvas's property, position and layout
// edits need of the frame's property pane: its pseudo state and mode, its
// rows (re-read, greyed, marked, coloured, shown, their defaults), the
// item it shows, its questions and the query pane's statement. The
// assembly implements it over the frame's property pane; a canvas made
// without one has a pane with every row and nothing shown.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <optional>

class CTiObject;
class FormCtrlView;

namespace lumide {

class PropertyPaneSite {
public:
    virtual ~PropertyPaneSite() = default;
    // The pseudo state chosen on the pane's toolbar ("" for normal).
    virtual Cy_XString PseudoState() { return Cy_XString(); }
    // The pane shows initial values (edits go to the InitValue entry).
    virtual bool InitValueMode() { return false; }
    // A row re-read from the shown object.
    virtual void RefreshRow(const char* /*row*/) {}
    // The item of the canvas's view shown in the pane again; null empties
    // the pane.
    virtual void ShowItem(FormCtrlView* /*view*/, CTiObject* /*item*/) {}
    // A question or a refusal: the button pressed; none without a pane, and
    // the caller answers itself.
    virtual std::optional<int> Ask(const Cy_XString& /*text*/, const Cy_XString& /*caption*/, UINT /*type*/)
    {
        return std::nullopt;
    }
    // A row of the pane greyed (1) or editable (0).
    virtual void SetRowReadOnly(const char* /*row*/, int /*readOnly*/) {}
    // Whether the grid has a row of that name.
    virtual bool HasRow(const char* /*row*/) { return true; }
    // A row marked as set (1, bold) or default (0).
    virtual void MarkRow(const char* /*row*/, int /*set*/) {}
    // A row shown as a layout's own value (1, blue) or in its normal
    // colour (0).
    virtual void ColorRow(const char* /*row*/, int /*layoutValue*/) {}
    // A row shows a value; by default the row is re-read.
    virtual void ShowRowValue(const char* row, const Cy_XString& /*value*/) { RefreshRow(row); }
    // A row's default value.
    virtual Cy_XString RowDefault(const char* /*row*/) { return Cy_XString(); }
    // The query pane takes a database statement again and reloads its
    // query text.
    virtual void AttachQuery(CTiObject* /*item*/) {}
};

}  // namespace lumide
