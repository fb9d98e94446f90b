// The canvas node's drawing state: the setters, the transforms and the
// saved-state stack.
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"

#include "scenegraph/Cy_SGCanvasState_p.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>

namespace lumrt {

// Holds the settings that later drawing reads, and saves and restores them as a stack. Most
// setters just store a value; the fill setters also decide which of colour, gradient or hatch is
// in force through m_fillType. Scale, Rotate, Translate and SetTransform go through Transform,
// which updates the painter's matrix. Save puts a copy of the settings on m_saved and pushes the
// painter's clip and transform, and Restore undoes both together, so the two stacks must stay
// equally deep. The current path is not part of the saved state.
std::unique_ptr<Cy_Gradient> CySGCopyGradient(const Cy_Gradient* from)
{
    if (!from)
        return nullptr;
    std::unique_ptr<Cy_Gradient> copy(new (std::nothrow) Cy_Gradient);
    if (!copy)
        return nullptr;
    for (int32_t i = 0; i < from->PegCount(); ++i)
        copy->AddPeg(from->Pegs()[i].position, from->Pegs()[i].colour);
    copy->start = from->start;
    copy->end = from->end;
    copy->startColour = from->startColour;
    copy->endColour = from->endColour;
    copy->type = from->type;
    copy->startXPercent = from->startXPercent;
    copy->startYPercent = from->startYPercent;
    copy->endXPercent = from->endXPercent;
    copy->endYPercent = from->endYPercent;
    return copy;
}

void Cy_SGCanvasNode::SetStrokeColor(Cy_Colorref colour) { m_pen.colour = colour; }

void Cy_SGCanvasNode::SetLineWidth(int32_t width)
{
    // The dashes are rebuilt only when the width really changes.
    if (m_pen.width == width)
        return;
    m_pen.width = width;
    CySGRebuildPenDashes(m_pen);
}

void Cy_SGCanvasNode::SetLineCap(int32_t code) { m_pen.lineCap = code; }
void Cy_SGCanvasNode::SetLineJoin(int32_t code) { m_pen.lineJoin = code; }
void Cy_SGCanvasNode::SetMiterLimit(int32_t limit) { m_pen.miterLimit = limit; }

void Cy_SGCanvasNode::SetFillColor(Cy_Colorref colour)
{
    m_gradient.reset();
    m_hatch.reset();
    m_fillColour = colour;
    m_fillType = 1;
}

void Cy_SGCanvasNode::SetFillGradation(Cy_Gradient* gradient)
{
    // The node takes ownership, so the gradient must come from new and the caller must not delete
    // it. Null switches filling off with type 0.
    m_gradient.reset(gradient);
    m_fillType = gradient ? 2 : 0;
    if (gradient)
        m_fillColour = Cy_Colorref{};
}

void Cy_SGCanvasNode::SetFillHatchPattern(Cy_HatchPattern* pattern)
{
    m_hatch.reset(pattern);
    // The type is 3 even for a null pattern; FillBrush then returns a brush that paints nothing.
    m_fillType = 3;
}

// Truncation makes 0.5 into 127, and values above 1 wrap: 1.5 gives 382, of which 126 is kept.
void Cy_SGCanvasNode::SetGlobalAlpha(double alpha)
{
    const double scaled = std::trunc(alpha * 255.0);
    // Only the low eight bits are kept, as the field is one byte wide; a
    // value outside what an int holds keeps nothing.
    m_globalAlpha = std::isfinite(scaled) && std::fabs(scaled) < 2147483647.0 ? uint8_t(int64_t(scaled) & 0xFF) : 0;
}

void Cy_SGCanvasNode::SetGlobalCompositeOperation(int32_t code) { m_composite = code; }
void Cy_SGCanvasNode::SetFont(const Cy_VGFontInfo& font) { m_font = font; }
// Alignment and baseline share one field, four bits each, so each setter clears only its own:
// flags 0x12 with code 0x35 become 0x15.
void Cy_SGCanvasNode::SetTextAlign(uint32_t code) { m_textFlags = (m_textFlags & ~0x0Fu) | (code & 0x0Fu); }
void Cy_SGCanvasNode::SetTextBaseLine(uint32_t code) { m_textFlags = (m_textFlags & ~0xF0u) | (code & 0xF0u); }
void Cy_SGCanvasNode::SetShadowColor(Cy_Colorref colour) { m_shadowColour = colour; }
// Limited while still unsigned, so a huge value cannot turn negative. This also bounds the margin
// DrawShadow adds to 4 * 254 = 1016 pixels.
void Cy_SGCanvasNode::SetShadowBlur(uint32_t blur) { m_shadowBlur = int32_t(std::min<uint32_t>(blur, 254)); }
void Cy_SGCanvasNode::SetShadowOffsetX(int32_t x) { m_shadowX = x; }
void Cy_SGCanvasNode::SetShadowOffsetY(int32_t y) { m_shadowY = y; }

void Cy_SGCanvasNode::Transform(double a, double b, double c, double d, double e, double f)
{
    // One NaN or infinity drops the whole call, as it would otherwise spread into every later
    // coordinate.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d) || !std::isfinite(e) ||
        !std::isfinite(f))
        return;
    // The new matrix applies to coordinates before the current one.
    Cy_VGTransform m;
    m.sx = a;
    m.shy = b;
    m.shx = c;
    m.sy = d;
    m.tx = e;
    m.ty = f;
    m.Normalize();
    // After Scale(2, 2), Translate(10, 0) moves by 20 device pixels, because the translation is
    // applied first and then scaled.
    m_painter.transform.PreMultiply(m);
    // The arc scale depends on the matrix and has to be refreshed whenever it changes; Restore
    // does the same.
    m_painter.genArc.scale = m_painter.transform.ScaleLength(2.0);
}

void Cy_SGCanvasNode::SetTransform(double a, double b, double c, double d, double e, double f)
{
    m_painter.transform = Cy_VGTransform{};
    Transform(a, b, c, d, e, f);
}

void Cy_SGCanvasNode::Scale(double sx, double sy) { Transform(sx, 0, 0, sy, 0, 0); }

// The angle is in radians, unlike the whole degrees that Arc takes.
void Cy_SGCanvasNode::Rotate(double angle) { Transform(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0); }

void Cy_SGCanvasNode::Translate(int32_t tx, int32_t ty) { Transform(1, 0, 0, 1, tx, ty); }

void Cy_SGCanvasNode::Save()
{
    std::unique_ptr<SavedState> state(new (std::nothrow) SavedState);
    if (!state)
        return;
    state->pen = m_pen;
    state->fillColour = m_fillColour;
    state->fillType = m_fillType;
    // Gradient and hatch are copied in depth, since the setters delete the current objects and the
    // saved ones must outlive that.
    state->gradient = CySGCopyGradient(m_gradient.get());
    if (m_hatch)
        state->hatch.reset(new (std::nothrow) Cy_HatchPattern(*m_hatch));
    state->font = m_font;
    state->textFlags = m_textFlags;
    state->globalAlpha = m_globalAlpha;
    state->composite = m_composite;
    state->shadowColour = m_shadowColour;
    state->shadowX = m_shadowX;
    state->shadowY = m_shadowY;
    state->shadowBlur = m_shadowBlur;
    try {
        m_saved.push_back(std::move(state));
    } catch (const std::bad_alloc&) {
        return;
    }
    // Pushed only once the state is stored; after a failed allocation neither stack has grown.
    m_painter.PushClip();
    m_painter.PushTransform();
}

void Cy_SGCanvasNode::Restore()
{
    // A Restore without a matching Save changes nothing, and the painter's stacks are left alone
    // too.
    if (m_saved.empty())
        return;
    SavedState& state = *m_saved.back();
    m_pen = state.pen;
    m_fillColour = state.fillColour;
    m_fillType = state.fillType;
    // Moved rather than copied, as the saved entry is discarded below.
    m_gradient = std::move(state.gradient);
    m_hatch = std::move(state.hatch);
    m_font = state.font;
    m_textFlags = state.textFlags;
    m_globalAlpha = state.globalAlpha;
    m_composite = state.composite;
    m_shadowColour = state.shadowColour;
    m_shadowX = state.shadowX;
    m_shadowY = state.shadowY;
    m_shadowBlur = state.shadowBlur;
    m_painter.PopClip();
    m_painter.PopTransform();
    m_painter.genArc.scale = m_painter.transform.ScaleLength(2.0);
    // Must come last, because state refers to the entry removed here.
    m_saved.pop_back();
}

}  // namespace lumrt
