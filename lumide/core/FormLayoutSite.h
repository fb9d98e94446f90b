// FormLayoutSite: what the form layout writers (formdesigner/layouts/)
// need of the windows: the pending undo group, the design form's size and
// steps, the property grid's rows, the canvas rectangles and the layout
// bar. The canvas implements it over its design form and property pane;
// given the answers below, a writer records nothing, uses the form's own
// first `Layout` and the components' own rectangles, and shows nothing.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <optional>

class Cy_Object;
struct _xmlNode;

namespace lumide::formedits {
class FormEditRecorder;
}

namespace lumide {

class FormLayoutSite {
public:
    virtual ~FormLayoutSite() = default;
    // The pending undo group; null records nothing.
    virtual formedits::FormEditRecorder* Recorder() { return nullptr; }
    // The design form takes a size (0, 0: keeps its own), a step count and
    // whether to add its size tracker again.
    virtual void SetLayoutSize(int /*width*/, int /*height*/, int /*stepCount*/, int /*addTracker*/) {}
    // A property grid row (when the grid has it) shows a value.
    virtual void ShowRowValue(const char* /*row*/, const Cy_XString& /*value*/) {}
    // A component's canvas rectangle; none: the component's own.
    virtual std::optional<Cy_Rect> CanvasRectOf(Cy_Object* /*component*/) { return std::nullopt; }
    // The form's default `Layout` as the layout bar holds it; none: the
    // form view has no layout bar.
    virtual std::optional<_xmlNode*> BarDefaultLayout() { return std::nullopt; }
    // The layout bar switches the design-time engine to a layout's screen.
    virtual void ApplyLayoutScreen(_xmlNode* /*layout*/) {}
    // The layout bar refreshes the caption and tooltip of a layout's tab.
    virtual void UpdateLayoutTab(_xmlNode* /*layout*/) {}
    // Whether the property grid has a row of that name.
    virtual bool HasRow(const char* /*row*/) { return true; }
    // The property grid shows a layout's own value of a row.
    virtual void SetLayoutProp(const char* /*row*/, const Cy_XString& /*value*/, _xmlNode* /*layout*/) {}
};

}  // namespace lumide
