// The pen and brush rules the drawing components share.
#include "lumwidgets/Display/Cy_ShapeDraw.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

namespace cy_shape_draw {

namespace {

// Turns a component's style values into what the painter works with: a pen from a stroke, a brush
// from a fill, and the caption, background and style reloading that go with them. Values that are
// missing or at their default are dropped by Given, and the pen and brush builders then put fixed
// fallbacks in their place. Nothing is kept between calls: results go into objects the caller
// owns, and a brush may point at the caller's pattern or at the gradation's own gradient.
constexpr uint32_t kOpaqueBlack = 0xFF000000;

int SwitchedOn(const Cy_Boolean* value)
{
    const Cy_Boolean* on = Given(value);
    return on && on->GetValue().ToBoolean() == 1 ? 1 : 0;
}

// An enum's value when one is set, else fallback.
int ValueOr(const Cy_Enum* value, int fallback)
{
    const int read = EnumValue(value);
    return read < 0 ? fallback : read;
}

}  // namespace

// The -1 stands for unset throughout: ValueOr swaps it for a fallback, and the range checks on
// join and cap in MakePen reject it.
int EnumValue(const Cy_Enum* value)
{
    const Cy_Enum* given = Given(value);
    return given ? given->GetCurValue() : -1;
}

void MakePen(Cy_Pen& pen, const Cy_Stroke* stroke, int join, int cap, const Cy_Scalar* miter, ThinStroke thin)
{
    if (!stroke)
        return;
    const Cy_Scalar* widthValue = Given(stroke->GetWidth());
    const int width = widthValue ? cy_widget_draw::NumberOf(widthValue->GetValue()) : 1;
    // Has to come before the first setter. An unset width counts as 1 and goes on, but a set width
    // of 0 with kKeepDefaults leaves the whole pen as it came in, colour and style included.
    if (width < 1 && thin == ThinStroke::kKeepDefaults)
        return;
    const Cy_Color* colour = Given(stroke->GetColor());
    pen.SetColor(colour ? colour->GetColorref() : Cy_Colorref::FromValue(kOpaqueBlack));
    const int style = ValueOr(stroke->GetStyle(), CY_PS_SOLID);
    pen.SetStyle(style >= CY_PS_SOLID && style <= CY_PS_CUSTOM ? _Cy_PenStyle(style) : CY_PS_SOLID);
    // An unset join arrives as -1, falls below the range and becomes bevel. The check also keeps
    // the cast from making a join outside the enum.
    pen.SetJoin(join >= vg_miter_join && join <= vg_bevel_join ? vg_line_join_e(join) : vg_bevel_join);
    const Cy_Scalar* limit = Given(miter);
    pen.SetMiterJoinLimit(limit && !limit->GetValue().IsEmptyOrNull() ? cy_widget_draw::NumberOf(limit->GetValue())
                                                                       : 2);
    pen.SetCap(cap >= vg_butt_cap && cap <= vg_round_cap ? vg_line_cap_e(cap) : vg_butt_cap);
    // Reached with a width below 1 only under kKeepWidth: -3 becomes 0, which Cy_Shape takes as
    // not outlined.
    pen.SetWidth(width < 0 ? 0 : width);
    pen.SetAntiAliasing(SwitchedOn(stroke->GetAntialiasing()));
}

bool MakeBrush(Cy_Brush& brush, const Cy_FillBrush* fill, const Cy_Hatch* hatch, Cy_Gradations* gradation,
               const Cy_Rect& rect, Cy_HatchPattern& pattern)
{
    if (!fill)
        return false;
    // Not passed through Given, unlike the pen's colour: a colour object at its default is applied
    // too, and only a missing one leaves the brush's colour alone.
    if (const Cy_Color* colour = fill->GetColor())
        brush.SetColor(colour->GetColorref());
    brush.SetAntiAliasing(SwitchedOn(fill->GetAntialiasing()));
    const int style = ValueOr(fill->GetStyle(), CY_BS_SOLID);
    brush.SetStyle(style >= CY_BS_SOLID && style <= CY_BS_NULL ? _Cy_BrushStyle(style) : CY_BS_SOLID);
    if (style == CY_BS_HATCH && hatch) {
        if (const Cy_Color* lines = hatch->GetColor())
            pattern.SetColor(lines->GetColorref());
        pattern.SetStyle(_Cy_HatchStyle(ValueOr(hatch->GetStyle(), CY_HS_FIRST)));
        brush.SetHatchPattern(&pattern);
    } else if (style == CY_BS_GRADIENT && Given(gradation)) {
        // The gradient is laid out for rect before it is handed over. The brush gets a pointer
        // into the gradation, not a gradient of its own.
        gradation->MakeGradient(rect);
        brush.SetGradient(const_cast<Cy_Gradient*>(&gradation->GetGradient()));
    }
    return true;
}

void DrawCaption(Cy_Component& component, Cy_Painter& painter, const Cy_Rect& area, const Cy_XString& caption)
{
    Cy_Color* colour = CyStyleValueOf<Cy_Color>(component, component.color, "color");
    Cy_Align* textAlign = CyStyleValueOf<Cy_Align>(component, component.align, "align");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(component, component.font, "font");
    if (!textFont || !colour)
        return;
    // Without an alignment the flags are 5, the sum of the 4 and 1 passed to GetValue.
    const unsigned flags = textAlign ? unsigned(textAlign->GetValue(4, 1)) : 5u;
    painter.CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), area, caption, flags, 0, 0);
}

bool CaptionOf(Cy_Component& component, Cy_XString& out)
{
    // An expression counts by its source text, so one that evaluates to an empty string still
    // returns true and hides the plain text.
    const bool hasExpr = component.expr && !component.expr->GetValue().IsEmpty();
    out = hasExpr ? component.expr->GetValueExec() : component.text;
    return hasExpr || !component.text.IsEmpty();
}

bool DrawClientBackground(Cy_Component& component, Cy_Painter& painter, Cy_Rect& client, Cy_Rect& padded)
{
    Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(component, component.padding, "padding");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(component, component.background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(component, component.gradation, "gradation");
    (void)component.GetClientCoord(client, CY_COORD_CLIENT);
    // Starts as a copy of the client area, which GetClientRectPadding then shrinks. Both
    // rectangles are filled in even when the result is false.
    padded = client;
    (void)component.GetClientRectPadding(padded, inset);
    if (client.Width() <= 0 || client.Height() <= 0)
        return false;
    (void)component.DrawBackGround(&painter, client, back, gradient);
    (void)component.DrawBackGroundImage(&painter, client, back, 0);
    return true;
}

int32_t LoadIfChanged(Cy_Component& component, Cy_PropertyValue_Interface* value, const Cy_Variant& given)
{
    // Torn down: nothing left to change.
    if (!value)
        return 0;
    const Cy_XString text = CyStyleVariantText(given);
    Cy_XString saved;
    (void)value->Save(saved, Cy_XString(" "));
    // The comparison is between texts, so the given text must match the form Save writes. On a
    // match both the load and the redraw are skipped.
    if (text == saved)
        return 0;
    (void)value->Load(text, Cy_XString(" "));
    component.Redraw(4);
    return 0;
}

}  // namespace cy_shape_draw
