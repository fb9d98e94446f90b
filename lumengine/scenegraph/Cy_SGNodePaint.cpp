// What each node kind paints into the back buffer, in which order, under
// which transforms, clips and opacity: containers, controls (their
// decorations are in Cy_SGControlDecor.cpp), text and image nodes.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGImageFrameCommand.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/text/Cy_TextContext.h"

#include <algorithm>
#include <new>
#include <string>

namespace lumrt {

// Paints in list order, so a later child lies over an earlier one. Design mode shows hidden
// children too, but culled ones and empty slots are skipped in both modes.
void Cy_SGContainerBaseNode::PaintChildren(Cy_Painter* painter)
{
    const bool design = Cy_PlatformGlobal::GetDesignMode() != 0;
    for (int32_t i = 0; i < m_children.count; ++i) {
        Cy_SGNode* child = m_children.items[i];
        if (!child || child->GetCulled() || (!design && !child->IsVisible()))
            continue;
        child->MakeRenderRequest(painter);
    }
}

// The clip is set in the parent's coordinates, before the transform moves the origin to the
// container's corner; at the end the two are undone in reverse order. An empty container pushes
// nothing and returns 0.
int Cy_SGContainerNode::MakeRenderRequest(Cy_Painter* p)
{
    if (!p || m_children.count == 0)
        return 0;
    const bool clip = m_overflow == 0;
    if (clip) {
        p->PushClip();
        p->SetClippingRect(m_bound);
    }
    Cy_Point scroll;
    GetScrollOffset(scroll);
    bool pushed = false;
    if (m_bound.left || m_bound.top || scroll.x || scroll.y) {
        p->PushTransform();
        pushed = true;
        // The scroll offset is in unscaled units, so it is scaled here: with left 10, scale 150
        // and scroll.x 40 the origin goes to 10 - 60 = -50. The 64-bit product keeps a long scroll
        // at a large scale from overflowing.
        p->Translate(int32_t(m_bound.left - int64_t(m_scale) * scroll.x / 100),
                     int32_t(m_bound.top - int64_t(m_scale) * scroll.y / 100));
    }
    if (m_scale != 100) {
        // One pushed transform serves both the move and the scale, so a single pop undoes them.
        if (!pushed)
            p->PushTransform();
        pushed = true;
        p->ScaleByPercent(std::max(m_scale, 0));
    }
    PaintChildren(p);
    if (pushed)
        p->PopTransform();
    if (clip)
        p->PopClip();
    return 1;
}

int Cy_SGControlNode::MakeRenderRequest(Cy_Painter* p)
{
    if (!p)
        return 0;
    const bool scaled = m_scale != 100;
    if (scaled) {
        p->PushTransform();
        // Scaling works from the parent's origin and would shift the control; this move cancels
        // the shift. With left 40 and scale 150 the offset is -20, and 40 * 1.5 - 20 is 40 again.
        if (m_bound.left || m_bound.top)
            p->Translate(int32_t(-m_bound.left * (m_scale - 100) / 100.0),
                         int32_t(-m_bound.top * (m_scale - 100) / 100.0));
        p->ScaleByPercent(std::max(m_scale, 0));
    }
    Cy_Rect C;
    GetClientRectForParent(C);
    // The node's opacity multiplies the one already in force: 128 under 128 gives 64. It holds
    // until PopOpacity, so the children are painted with it too.
    p->PushOpacity(int(p->opacity / 255.0 * m_opacity));
    // Shadow, focus border and border come before the client clip, which would cut off what lies
    // outside the client area.
    PaintShadow(p);
    if (m_focused && m_focusBorder)
        PaintFocusBorder(p, C);
    PaintBorder(p);
    const bool differs = C.left != m_bound.left || C.top != m_bound.top || C.right != m_bound.right ||
                         C.bottom != m_bound.bottom;
    const bool clip = m_overflow == 0 && (differs || IsRounded());
    if (clip) {
        p->PushClip();
        ClipToClientShape(p, C);
    }
    const bool hasBackground =
        m_background && (m_background->brush.style != 0 || m_background->image);
    if (Cy_PlatformGlobal::GetDesignMode() && m_dotVisible) {
        if (hasBackground)
            PaintBackground(p, C, clip);
        PaintDotMatrix(p, C);
    } else if (hasBackground) {
        PaintBackground(p, C, clip);
    }
    if (m_children.count) {
        // Children are placed relative to the client corner, so the origin moves there; a corner
        // at 0, 0 needs no transform.
        const bool moved = C.left || C.top;
        if (moved) {
            p->PushTransform();
            p->Translate(C.left, C.top);
        }
        PaintChildren(p);
        if (moved)
            p->PopTransform();
    }
    if (clip)
        p->PopClip();
    p->PopOpacity();
    if (scaled)
        p->PopTransform();
    return 1;
}

int Cy_SGTextNode::MakeRenderRequest(Cy_Painter* p)
{
    if (!p)
        return 0;
    Cy_Rect T;
    GetClientRectForParent(T);
    p->PushClip();
    p->SetClippingRect(T);
    if (!m_decorated || m_text.IsEmpty())
        p->CyDrawText(m_font, m_colour, T, m_text.GetString(), m_text.GetLength(), uint32_t(m_align),
                      uint32_t(m_wordWrap), m_lineSpacing, 8);
    else
        PaintDecorated(p, T);
    p->PopClip();
    return 1;
}

namespace {

// The two must be different arrays, because to is emptied before from is read.
void CopyList(const Cy_ArrayT<_CY_DECORATE_DATA>& from, Cy_ArrayT<_CY_DECORATE_DATA>& to)
{
    to.RemoveAll();
    for (int32_t i = 0; i < from.GetSize(); ++i)
        to.Add(from[i]);
}

// The characters of one run of equal decoration, drawn at once.
struct TextRun
{
    std::u16string text;
    double x = 0, y = 0;
    Cy_ArrayT<_CY_DECORATE_DATA> list;
    bool hasList = false;
};

}  // namespace

void Cy_SGTextNode::PaintDecorated(Cy_Painter* p, const Cy_Rect& T)
{
    if (!m_textContext)
        m_textContext = new Cy_TextContext;
    Cy_TextContext& ctx = *m_textContext;
    ctx.painter = p;
    ctx.baseFont = m_font;
    ctx.baseColour = m_colour;
    ctx.layoutRect = Cy_RectF{double(T.left), double(T.top), double(T.right), double(T.bottom)};
    ctx.alignFlags = uint32_t(m_align);
    ctx.wrapFlags = uint32_t(m_wordWrap);
    ctx.SetLineSpace(m_lineSpacing);
    const int32_t width = T.right - T.left, height = T.bottom - T.top;
    // The layout is kept between paints: new text is set again in full, a changed font, wrap or
    // size only rebuilds the lines, and a rectangle that has merely moved keeps them.
    if (!(m_laidText == m_text)) {
        ctx.SetString(m_text, 1, 1);
    } else if (!(m_laidFont == m_font) || m_laidWrap != m_wordWrap || m_laidWidth != width ||
               m_laidHeight != height) {
        ctx.RebuildLineInfo();
    }
    m_laidText = m_text, m_laidFont = m_font, m_laidWrap = m_wordWrap, m_laidWidth = width, m_laidHeight = height;

    const Cy_XString& plain = ctx.GetText();
    const char16_t* units = plain.GetString();
    double y = T.top;
    ctx.LineVAlign(y);
    double baseline = y;
    Cy_ArrayT<_CY_DECORATE_DATA> list;
    TextRun run;
    // By the time a run is drawn the context may already hold the decorations of the character
    // that ended it, so the run's own list is applied again first.
    auto flush = [&] {
        if (run.text.empty())
            return;
        if (run.hasList)
            ctx.ApplyDecorateInfo(p, run.list, m_font, m_colour, 0, 0);
        p->CyDrawText(ctx.GetCurrentFont(), ctx.GetCurrentColor(), float(run.x), float(run.y), run.text.data(),
                      int(run.text.size()), 8);
        run.text.clear();
    };
    for (int32_t para = 0; para < ctx.GetLineCount(); ++para) {
        int32_t at = ctx.GetStartLineLength(para);
        _CY_TEXTLINE_INDEX* record = ctx.GetTextLineIndex(para);
        for (int32_t s = 0; record && s < record->subLineCount; ++s) {
            // Baselines only move down from here, so the remaining lines are below the rectangle
            // too. Each line flushes its run at its end, so returning loses nothing.
            if (baseline > T.bottom)
                return;
            const int32_t length = record->lengths[s];
            // Height less descent is the part above the baseline: with height 20, descent 5, 0
            // from GetSubBeforeLineHeightDes and spacing 2, a baseline at 100 moves to 117.
            baseline += (record->heights[s] - record->descents[s]) + ctx.GetSubBeforeLineHeightDes(para, s) +
                        m_lineSpacing;
            const int32_t lineStart = at;
            // Moved on before the skip below, so that the next line still starts at its own first
            // character.
            at += length;
            if (baseline < T.top)
                continue;
            Cy_PointF point{double(T.left), baseline};
            double unused = 0;
            ctx.LineHAlign(record->widths[s], point, ctx, para, s, unused);
            double x = point.x;
            for (int32_t i = lineStart; i < lineStart + length; ++i) {
                const char16_t c = units[i];
                if (c == u'\r')
                    break;
                if (x > T.right)
                    break;
                ctx.ApplyDecorateInfo(p, list, m_font, m_colour, i + 1, 1);
                if (c == u'\t') {
                    // A tab is as wide as eight spaces in the current font, whatever column it
                    // starts in. It is not put into the text, so the run ends here and the next
                    // character starts a new one beyond the gap.
                    const double tab = ctx.GetCharSize(p, u" ", 1) * 8;
                    if (x + tab >= T.left)
                        flush();
                    x += tab;
                    continue;
                }
                const double w = ctx.GetCharSize(p, &units[i], 1);
                // Characters wholly left of the rectangle are not drawn but still advance x, which
                // places the ones after them.
                if (x + w < T.left) {
                    x += w;
                    continue;
                }
                const bool joins = run.text.empty() || !run.hasList || ctx.EqualDecorateList(run.list, list);
                if (!joins)
                    flush();
                if (run.text.empty())
                    run.x = x, run.y = baseline;
                run.text.push_back(c);
                CopyList(list, run.list);
                run.hasList = list.GetSize() > 0;
                x += w;
            }
            flush();
        }
    }
}

int Cy_SGImageNode::MakeRenderRequest(Cy_Painter* p)
{
    void* frames = m_image ? m_image->GetImage() : nullptr;
    if (!p || !frames)
        return 0;
    // Animation starts at the first paint that finds more than one frame. If the allocation fails,
    // the current frame is still drawn and the next paint tries again.
    if (!m_animation && Cy_Painter::GetImageFrameCount(frames) > 1) {
        m_animation = new (std::nothrow) Cy_SGImageAnimation(this);
        if (m_animation)
            m_animation->animator.Start(&m_animation->target, m_image.Get(), -1);
    }
    if (m_stretch) {
        p->DrawSplitStrechImage(m_bound, frames, 0, 0, 0, unsigned(m_frame));
        return 1;
    }
    // Unstretched, the image may be larger than the node, so it is clipped to the bounds.
    p->PushClip();
    p->SetClippingRect(m_bound);
    p->DrawImage(m_bound, frames, 0, unsigned(m_align), unsigned(m_frame));
    p->PopClip();
    return 1;
}

}  // namespace lumrt
