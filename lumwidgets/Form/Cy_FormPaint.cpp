// The form's painting: the frame border and the form's own border and
// background in the non-client area (with the room of the visible bars),
// the client region, the text an empty form shows, and the hatched
// overlay canvas that lies over the form while it is covered.
#include "lumwidgets/Form/Cy_Form.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

#include <algorithm>

namespace {

// The empty form's text: middle (1) and centre (4) unless the style says
// otherwise, drawn as one line (16).
constexpr int kTextVAlign = 1;
constexpr int kTextHAlign = 4;
constexpr unsigned kTextFormat = 16;
// The overlay: hatch style 9, both colours at alpha 80.
const Cy_Colorref kOverlayBack(255, 255, 255, 80);
const Cy_Colorref kOverlayHatch(0, 0, 0, 80);

Cy_Painter* PainterOf(Cy_Object* object)
{
    return dynamic_cast<Cy_Painter*>(object);
}

int32_t BarWidth(const Cy_ScrollBar* bar)
{
    return bar && bar->IsVisible() ? int32_t(const_cast<Cy_ScrollBar*>(bar)->GetCanvasRect().Width()) : 0;
}

int32_t BarHeight(const Cy_ScrollBar* bar)
{
    return bar && bar->IsVisible() ? int32_t(const_cast<Cy_ScrollBar*>(bar)->GetCanvasRect().Height()) : 0;
}

}  // namespace

// The frame border's width on every side; with a "border" of its own the
// form takes that border's sides instead. The visible bars add their room.
int Cy_Form::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    auto* self = const_cast<Cy_Form*>(this);
    const auto* frame = dynamic_cast<const Cy_Border*>(frameborder.GetObject());
    const int frameWidth = frame ? std::max(0, frame->GetWidthLeft()) : 0;
    left = top = right = bottom = frameWidth;
    if (CyStyleValueOf<Cy_Border>(*self, self->border, "border"))
        (void)Cy_Component::GetNCSize(left, top, right, bottom);
    right += BarWidth(m_vscrollbar.Get());
    bottom += BarHeight(m_hscrollbar.Get());
    return 1;
}

// The frame border around the whole canvas; inside it the form's own
// border and background, which leave out the room of the visible bars.
int32_t Cy_Form::OnDrawNC(Cy_Object* object)
{
    if (IsInit())
        return 0;
    Cy_Painter* painter = PainterOf(object);
    if (!painter || !canvas)
        return -1;
    Cy_Rect rect;
    (void)GetCanvasCoord(rect, CY_COORD_CANVAS);
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return -1;
    auto* frame = dynamic_cast<Cy_Border*>(frameborder.GetObject());
    if (frame) {
        (void)DrawBorder(painter, rect, frame, dynamic_cast<Cy_BorderType*>(framebordertype.GetObject()));
        // The form's own border lies inside the frame border.
        const int inset = std::max(0, frame->GetWidthLeft());
        rect = Cy_Rect(rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset);
        if (rect.Width() <= 0 || rect.Height() <= 0)
            return 0;
    }
    Cy_Border* line = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_BorderType* type = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    const int hs = BarHeight(m_hscrollbar.Get());
    const int vs = BarWidth(m_vscrollbar.Get());
    (void)DrawBorder(painter, rect, line, type);
    (void)::DrawBackGroundForNC(canvas.Get(), painter, rect, back, gradient, line, type, hs, vs);
    (void)::DrawBackGroundImageForNC(canvas.Get(), painter, rect, back, line, type, hs, vs, 0);
    return 0;
}

int32_t Cy_Form::OnSetRegion(Cy_Object* object)
{
    Cy_Painter* painter = PainterOf(object);
    if (!canvas || !painter)
        return -1;
    Cy_Rect rect;
    (void)GetClientCoord(rect, CY_COORD_CLIENT);
    (void)MakeClientRegion(painter, rect, CyStyleValueOf<Cy_Border>(*this, border, "border"),
                           CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype"));
    return 0;
}

// A form with components leaves its client area to them; an empty one
// shows its text inside its padding.
int32_t Cy_Form::OnDrawClient(Cy_Object* object)
{
    if (GetComponentObjectCount() > 0)
        return 1;
    Cy_Painter* painter = PainterOf(object);
    if (!painter || !canvas || text.IsEmpty())
        return -1;
    const Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    const Cy_Align* alignment = CyStyleValueOf<Cy_Align>(*this, align, "align");
    const Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    const Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    if (!colour || !textFont)
        return -1;
    Cy_Rect rect;
    (void)GetClientCoord(rect, CY_COORD_CLIENT);
    (void)GetRectDeflatePadding(rect, inset, 1);
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return -1;
    rect.right += 1;
    rect.bottom += 1;
    const int v = alignment ? alignment->GetVAlign(kTextVAlign) : kTextVAlign;
    const int h = alignment ? alignment->GetHAlign(kTextHAlign) : kTextHAlign;
    painter->CyDrawText(textFont->GetFontInfo(), colour->GetColorref(), rect, text, unsigned(v | h), kTextFormat, 0);
    return 0;
}

// --- the overlay canvas ---------------------------------------------------------------------

int32_t Cy_Form::_OnDraw(Cy_Canvas* target, Cy_Painter* painter)
{
    if (target && target == m_overlay.Get())
        return OnDrawOverlay(painter);
    return Cy_Component::_OnDraw(target, painter);
}

int32_t Cy_Form::_OnSetRegion(Cy_Canvas* target, Cy_Painter* painter)
{
    if (target && target == m_overlay.Get())
        return OnSetOverlayRegion(target, painter);
    return Cy_Component::_OnSetRegion(target, painter);
}

int32_t Cy_Form::OnDrawOverlay(Cy_Painter* painter)
{
    if (IsInit() || !m_overlay)
        return 0;
    if (!painter)
        return -1;
    Cy_Rect rect;
    (void)m_overlay->GetClientRect(rect, CY_COORD_CANVAS);
    Cy_HatchPattern pattern;
    (void)pattern.SetStyle(_Cy_HatchStyle(9));
    (void)pattern.SetColor(kOverlayBack);
    Cy_Brush brush(kOverlayHatch);
    (void)brush.SetStyle(CY_BS_HATCH);
    brush.SetHatchPattern(&pattern);
    painter->FillRectangle(brush, rect);
    return 0;
}

int32_t Cy_Form::OnSetOverlayRegion(Cy_Canvas* target, Cy_Painter* painter)
{
    if (!target || !painter)
        return -1;
    Cy_Rect rect;
    (void)target->GetClientRect(rect, CY_COORD_CANVAS);
    painter->SetClippingRect(rect);
    return 0;
}
