// What the drawing components (the shape, the graphic path, the sign pad)
// share: the pen built from a stroke value with its join, cap and miter
// limit, the brush built from a fill value with its hatch and gradation,
// the style holders they keep those values in, their captions and their
// own container canvas.
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_Canvas;
class Cy_Enum;
class Cy_Painter;
class Cy_FillBrush;
class Cy_Gradations;
class Cy_Hatch;
class Cy_Scalar;
class Cy_Stroke;

namespace cy_shape_draw {

// How a stroke whose width is set below 1 is taken.
enum class ThinStroke {
    kKeepWidth,     // the pen gets that width (a shape then draws no outline)
    kKeepDefaults,  // the pen stays as constructed
};

// Sets pen from stroke: colour (opaque black when unset), style (solid),
// join (bevel), miter limit (2 when unset), cap (flat), width (1) and
// anti-aliasing (on only when set and true). Without a stroke the pen
// keeps its constructed defaults. join and cap are -1 when unset, miter
// may be null.
void MakePen(Cy_Pen& pen, const Cy_Stroke* stroke, int join, int cap, const Cy_Scalar* miter, ThinStroke thin);

// An enum value's number, -1 when there is none or it was never set.
int EnumValue(const Cy_Enum* value);

// Sets brush from fill for rect: colour, anti-aliasing and style; a hatch
// style takes hatch's colour and style (horizontal when unset) into
// pattern, a gradation style the gradation's gradient laid over rect. The
// gradient and the pattern must outlive the brush's use. Without a fill
// the brush is left alone; false then.
bool MakeBrush(Cy_Brush& brush, const Cy_FillBrush* fill, const Cy_Hatch* hatch, Cy_Gradations* gradation,
               const Cy_Rect& rect, Cy_HatchPattern& pattern);

// Draws caption in area with the component's font, colour and alignment
// (centre and middle unless an alignment says otherwise); nothing without
// a font or a colour.
void DrawCaption(Cy_Component& component, Cy_Painter& painter, const Cy_Rect& area, const Cy_XString& caption);

// What a component shows as its caption: its expression's value when it
// has one, else its text. False when both are empty.
bool CaptionOf(Cy_Component& component, Cy_XString& out);

// The component's client area and that area less its padding; the
// component's background is drawn over the client area unless it is
// empty. False for an empty client area.
bool DrawClientBackground(Cy_Component& component, Cy_Painter& painter, Cy_Rect& client, Cy_Rect& padded);

// Loads the variant's text into value when it differs from the text the
// value saves to, then redraws the component with kind 4; an equal text
// (or no value) changes nothing. 0.
int32_t LoadIfChanged(Cy_Component& component, Cy_PropertyValue_Interface* value, const Cy_Variant& given);

// A value that is there and was set (one at its default counts as none).
template <class T>
T* Given(T* value)
{
    return value && !value->ChkDefault() ? value : nullptr;
}

// The style holders' accessors: a getter of an empty holder makes an
// owned value; a null variant empties the holder, any other is loaded into
// the value (made on first use); then the component redraws with kind.
template <class Value, class... Arguments>
Cy_Object* Held(Cy_Component& owner, Cy_StyleProperty& holder, Arguments... arguments)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    return holder.InitNewObject(&owner, new Value(&owner, arguments...));
}

template <class Value, class... Arguments>
int32_t GetHeld(Cy_Component& owner, Cy_StyleProperty& holder, Cy_Variant& out, Arguments... arguments)
{
    out.SetObject(Held<Value>(owner, holder, arguments...), 0);
    return 0;
}

template <class Value, class... Arguments>
int32_t SetHeld(Cy_Component& owner, Cy_StyleProperty& holder, const Cy_Variant& value, int redraw,
                Arguments... arguments)
{
    if (value.IsNull()) {
        holder.Destroy();
    } else {
        (void)Held<Value>(owner, holder, arguments...);
        (void)holder.SetValue(value);
    }
    owner.Redraw(redraw);
    return 0;
}

}  // namespace cy_shape_draw
