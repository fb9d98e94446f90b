// Cy_RulerLayout: the two scales along the top and left edges, the mouse
// marks on them and the user's guide lines, with the surface's switches
// and guide-line texts that belong to them.
//
// Window points arrive in the design window's client pixels, which is
// the local frame's space (the frame starts at (0, 0)). A window x on the
// top band stands for the form x trunc((x + scroll - M - B) / zoom); a
// guide line at form position p is drawn trunc(p * zoom - scroll) past
// the content start, B + M from the frame's edge.
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

CY_IMPLEMENT_TYPE(Cy_RulerLayout, Cy_PIDLayout, "RulerLayout")

namespace rulerdraw {

const Cy_Colorref kTickColour(128, 128, 128, 255);
const Cy_Colorref kMarkerFill(240, 241, 243, 255);
const Cy_Colorref kGuideColour(0, 0, 255, 255);
const Cy_Colorref kBandFill(199, 199, 199, 255);
const Cy_Colorref kBandOutline(135, 136, 138, 255);

int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

// The rectangle with left <= right and top <= bottom.
Cy_Rect Normalised(Cy_Rect rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}

// All four edges inclusive, as the bands are hit.
bool Holds(const Cy_Rect& rect, const Cy_Point& point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

// A switch of the surface that its overlay shows: stored and repainted,
// nothing without the overlay.
void SetSwitch(int& flag, int show, Cy_PIDLayout* layout)
{
    if (!layout)
        return;
    flag = show;
    layout->InvalidateLayout(1, 1, 1, 1);
}

Cy_Rect Shrunk(Cy_Rect rect)
{
    rect.Inflate(-1, -1);
    return rect;
}

// One tick of a scale: along the top band from the bottom edge up, along
// the left band from the right edge leftward.
void DrawTick(Cy_Painter& painter, const Cy_Pen& pen, double at, int edge, int length, int vertical)
{
    const int p = Trunc(at);
    if (vertical)
        painter.DrawLine(pen, edge, p, edge - length, p);
    else
        painter.DrawLine(pen, p, edge, p, edge - length);
}

void DrawLabel(Cy_Painter& painter, double at, int edge, int value, int vertical)
{
    Cy_Point point(Trunc(at) + (vertical ? 3 : 2), edge - 11);
    (void)Cy_PIDFormBase::DrawTextW(painter, point, Cy_XString::FromInteger(value), vertical, 5, 7, nullptr);
}

}  // namespace rulerdraw

Cy_RulerLayout::Cy_RulerLayout() : Cy_PIDLayout(CY_PIDLAYOUT_RULER, 1) {}

Cy_RulerLayout::~Cy_RulerLayout() = default;

const char* Cy_RulerLayout::GetTypeName() const
{
    return _TypeName();
}

int Cy_RulerLayout::IsShown() const
{
    return m_pPIDFormBase && m_pPIDFormBase->IsShowRuler();
}

Cy_Point Cy_RulerLayout::GetStartPos(int withScroll)
{
    if (!m_pPIDFormBase)
        return Cy_Point();
    Cy_Point start(kMargin, kMargin);
    if (withScroll) {
        start.x += m_nHScrollPos;
        start.y += m_nVScrollPos;
    }
    const Cy_Point band = GetRulerPos();
    start.x += band.x;
    start.y += band.y;
    return start;
}

Cy_Point Cy_RulerLayout::GetRulerPos() const
{
    if (IsShown())
        return Cy_Point(kBandThickness, kBandThickness);
    return Cy_Point();
}

// --- geometry ---------------------------------------------------------------

void Cy_RulerLayout::InitLayout(Cy_Rect& rect)
{
    Cy_PIDLayout::InitLayout(rect);
    ResizeLayout(Cy_Size(int(m_rcLayout.Width()), int(m_rcLayout.Height())));
}

void Cy_RulerLayout::ResizeLayout(Cy_Size size)
{
    Cy_PIDLayout::ResizeLayout(size);
    const int b = kBandThickness;
    m_rcFrame = rulerdraw::Normalised(Cy_Rect(0, 0, int(m_rcLayout.Width()), int(m_rcLayout.Height())));
    const Cy_Rect& f = m_rcFrame;
    m_rcTop = rulerdraw::Normalised(Cy_Rect(f.left + b - 1, f.top, f.right, f.top + b));
    m_rcLeft = rulerdraw::Normalised(Cy_Rect(f.left, f.top + b - 1, f.left + b, f.bottom));
    m_rcCorner = rulerdraw::Normalised(Cy_Rect(f.left, f.top, f.left + b, f.top + b));
}

void Cy_RulerLayout::SetScrollPos(int vertical, int value)
{
    Cy_PIDLayout::SetScrollPos(vertical, std::max(value, 0));
}

int Cy_RulerLayout::FormCoordinate(int window, int vertical) const
{
    const int scroll = vertical ? m_nVScrollPos : m_nHScrollPos;
    return rulerdraw::Trunc((double(window) + scroll - kMargin - kBandThickness) / m_pPIDFormBase->GetZoomFactor());
}

// --- drawing ----------------------------------------------------------------

// One L-shaped path covering both bands; the outline is then painted over
// on the outer edges so that it shows only inside and at the far ends.
void Cy_RulerLayout::DrawBack(Cy_Painter& painter)
{
    if (!IsShown())
        return;
    const int l = m_rcFrame.left, t = m_rcFrame.top, r = m_rcFrame.right, bo = m_rcFrame.bottom;
    const int b = kBandThickness;
    Cy_PainterPath path;
    const auto add = [&path](int x, int y) { path.AddPoint(x + 0.5, y + 0.5); };
    add(l, t);
    add(r, t);
    add(r, t + b);
    if (t + b < bo) {
        add(l + b, t + b);
        add(l + b, bo);
    }
    add(l, bo);
    add(l, t);
    add(r, t);
    painter.FillPath(Cy_Brush(rulerdraw::kBandFill), path);
    painter.DrawPath(Cy_Pen(rulerdraw::kBandOutline), path, 1);
    const Cy_Pen fill(rulerdraw::kBandFill);
    painter.DrawLine(fill, l, t, r, t);
    painter.DrawLine(fill, l, t, l, bo);
}

void Cy_RulerLayout::DrawLayout(Cy_Painter& painter)
{
    if (!IsShown())
        return;
    const float spacing = m_fTickSpacing * float(m_pPIDFormBase->GetZoomFactor());
    DrawScale(painter, rulerdraw::Shrunk(m_rcTop), spacing, 0);
    DrawScale(painter, rulerdraw::Shrunk(m_rcLeft), spacing, 1);
    if (m_pPIDFormBase->IsShowRulerGuideLine())
        DrawGuideLines(painter);
}

// The mark that content is scrolled away: a chevron pointing left on the
// top band, up on the left band.
void Cy_RulerLayout::DrawChevron(Cy_Painter& painter, const Cy_Rect& band, int vertical)
{
    const int a = band.left, b = band.top, m = kMargin;
    Cy_PainterPath path;
    const auto add = [&path](int x, int y) { path.AddPoint(x + 0.5, y + 0.5); };
    if (vertical) {
        add(a + 7, b + m - 2);
        add(a + 10, b + m - 5);
        add(a + 13, b + m - 2);
    } else {
        add(a + m - 2, b + 7);
        add(a + m - 5, b + 10);
        add(a + m - 2, b + 13);
    }
    painter.DrawPath(Cy_Pen(rulerdraw::kTickColour), path, 0);
}

namespace rulerdraw {

// What one scale needs: where it starts and ends along its band, the edge
// its ticks stand on, its scroll and sub start.
struct Axis {
    double start;  // band start + margin
    double end;    // the band's far edge
    int edge;
    int scroll;
    int subStart;
    int vertical;
};

void DrawPixelTicks(Cy_Painter& painter, const Axis& axis, float s, double zoom, int labelInterval,
                    bool& chevron)
{
    const Cy_Pen pen(kTickColour);
    const int e = axis.scroll - axis.subStart;
    int n = std::max(0, int(std::ceil(double(e) / s)));
    double r = axis.scroll - std::trunc(axis.scroll / s) * s;
    if (r == 0)
        r = s;
    double o = s - r;
    if (axis.subStart > 0 && e < 0)
        o -= e;
    chevron = n > 0 || axis.subStart < axis.scroll;
    const int percent = Trunc(zoom * 100);
    for (double x = axis.start + o; x <= axis.end; x += s, ++n) {
        if (n % 20 == 0 || n % 10 == 0) {
            DrawTick(painter, pen, x, axis.edge, 6, axis.vertical);
            if (n % 20 == 0 ? percent >= 30 : percent > 50)
                DrawLabel(painter, x, axis.edge, n / 10 * labelInterval, axis.vertical);
        } else if (n % 5 == 0) {
            DrawTick(painter, pen, x, axis.edge, 4, axis.vertical);
        }
    }
}

// Percent of the edited root's length w (zoomed): the tick step t and the
// label step u follow from the length.
void DrawPercentTicks(Cy_Painter& painter, const Axis& axis, int w, int t, int u, bool& chevron)
{
    const Cy_Pen pen(kTickColour);
    const int64_t e = int64_t(axis.scroll) - axis.subStart;
    const int64_t stride = int64_t(w) * t;  // hundredths of a pixel per tick
    if (stride <= 0)
        return;
    // The first tick at or past the scroll: the smallest k with
    // k * stride / 100 >= e.
    const int64_t k = e > 0 ? (e * 100 + stride - 1) / stride : 0;
    int64_t v = k * t;
    const int64_t g = v * w / 100 - axis.scroll;
    chevron = k > 0 || g > 0;
    const double x0 = axis.start + axis.subStart + double(g);
    int64_t sum = 0;
    for (double x = x0; x <= axis.end; sum += stride, v += t, x = x0 + double(sum / 100)) {
        if (v % 10 == 0) {
            DrawTick(painter, pen, x, axis.edge, 6, axis.vertical);
            if (v % u == 0)
                DrawLabel(painter, x, axis.edge, int(v), axis.vertical);
        } else if (v % 5 == 0) {
            DrawTick(painter, pen, x, axis.edge, 4, axis.vertical);
        }
    }
}

}  // namespace rulerdraw

// The top scale (vertical 0) or the left one, into its band shrunk by a
// pixel; in the percent style against the edited root: the sub-edited
// container while one is open, else the form.
void Cy_RulerLayout::DrawScale(Cy_Painter& painter, const Cy_Rect& band, float spacing, int vertical)
{
    const rulerdraw::Axis axis{double((vertical ? band.top : band.left) + kMargin),
                               double(vertical ? band.bottom : band.right),
                               vertical ? band.right : band.bottom,
                               vertical ? m_nVScrollPos : m_nHScrollPos,
                               vertical ? m_ptSubStart.y : m_ptSubStart.x,
                               vertical};
    bool chevron = false;
    const double zoom = m_pPIDFormBase->GetZoomFactor();
    if (m_rulerStyle == CYPIDMEASURE_PERCENT) {
        Cy_PIDFormBase* surface = m_pPIDFormBase;
        Cy_SubEditLayout* subEdit = surface->GetSubEditLayoutPtr();
        Cy_Object* subject = surface->IsSubEdit() && subEdit ? subEdit->GetSubEditObject() : surface;
        const Cy_Rect root = surface->GetRectRoot(subject, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        const int length = rulerdraw::Trunc(zoom * double(vertical ? root.Height() : root.Width()));
        const int t = GetTickStep(length, float(spacing / zoom), 1);
        const int u = GetTickStep(length, float(m_nLabelInterval), 10);
        rulerdraw::DrawPercentTicks(painter, axis, length, t, u, chevron);
    } else {
        rulerdraw::DrawPixelTicks(painter, axis, spacing, zoom, m_nLabelInterval, chevron);
    }
    if (chevron)
        DrawChevron(painter, band, vertical);
}

// Horizontal lines first, then vertical ones, each with its marker on its
// band, a full line across the band and a half-transparent one across
// the content.
void Cy_RulerLayout::DrawGuideLines(Cy_Painter& painter)
{
    const double zoom = m_pPIDFormBase->GetZoomFactor();
    const int b = kBandThickness, m = kMargin;
    const Cy_Rect& f = m_rcFrame;
    const Cy_Pen tick(rulerdraw::kTickColour);
    const Cy_Pen guide(rulerdraw::kGuideColour);
    const Cy_Brush fill(rulerdraw::kMarkerFill);
    for (int horizontal = 1; horizontal >= 0; --horizontal) {
        const int scroll = horizontal ? m_nVScrollPos : m_nHScrollPos;
        const int64_t limit = (horizontal ? f.Height() : f.Width()) - m - b;
        for (const auto& line : List(horizontal)) {
            const int a = rulerdraw::Trunc(line->position * zoom - scroll);
            if (a <= 0 || a >= limit)
                continue;
            Cy_PainterPath marker;
            const auto add = [&marker, horizontal](int along, int across) {
                if (horizontal)
                    marker.AddPoint(across + 0.5, along + 0.5);
                else
                    marker.AddPoint(along + 0.5, across + 0.5);
            };
            const int at = (horizontal ? f.top : f.left) + b + m + a;
            const int edge = horizontal ? f.left : f.top;
            const int farEdge = horizontal ? f.right : f.bottom;
            add(at - 4, edge);
            add(at + 4, edge);
            add(at + 4, edge + 3);
            add(at, edge + 7);
            add(at - 4, edge + 3);
            add(at - 4, edge);
            painter.FillPath(fill, marker);
            painter.DrawPath(tick, marker, 1);
            const auto line2 = [&](int from, int to) {
                if (horizontal)
                    painter.DrawLine(guide, from, at, to, at);
                else
                    painter.DrawLine(guide, at, from, at, to);
            };
            line2(edge + 7, edge + b);
            const double saved = painter.BeginOpacity(50);
            line2(edge + b, farEdge);
            painter.EndOpacity(saved);
        }
    }
}

void Cy_RulerLayout::DrawFront(Cy_Painter& painter)
{
    if (!IsShown() || !m_pPIDFormBase->IsShowRulerMousePos())
        return;
    const int x = m_ptMouse.x, y = m_ptMouse.y;
    const bool onTop = m_rcTop.left <= x && x <= m_rcTop.right;
    const bool onLeft = m_rcLeft.top <= y && y <= m_rcLeft.bottom;
    const Cy_Pen pen(rulerdraw::kTickColour);
    if (onTop)
        painter.DrawLine(pen, x, m_rcTop.top, x, m_rcTop.bottom);
    if (onLeft)
        painter.DrawLine(pen, m_rcLeft.left, y, m_rcLeft.right, y);
    if (onTop && onLeft)
        m_ptMarked = m_ptMouse;
}

void Cy_RulerLayout::InvalidateLayout(int back, int layout, int front, int repaint)
{
    if (!IsShown())
        return;
    Cy_PIDLayout::InvalidateLayout(back, layout, front, 0);
    if (!repaint)
        return;
    if (back || layout) {
        for (const Cy_Rect* band : {&m_rcTop, &m_rcLeft, &m_rcCorner})
            m_pPIDFormBase->InvalidateFormRect(band);
    }
    if (front) {
        for (const Cy_Point& at : {m_ptMarked, m_ptMouse}) {
            const Cy_Rect across(at.x - 1, m_rcTop.top + 7, at.x + 1, m_rcTop.bottom);
            const Cy_Rect down(m_rcLeft.left + 7, at.y - 1, m_rcLeft.right, at.y + 1);
            m_pPIDFormBase->InvalidateFormRect(&across);
            m_pPIDFormBase->InvalidateFormRect(&down);
        }
    }
}

// --- input ------------------------------------------------------------------

int Cy_RulerLayout::ValidPosOn(Cy_Point& point)
{
    if (!IsShown())
        return 0;
    return m_rcTop.Contains(point.x, point.y) || m_rcLeft.Contains(point.x, point.y) ||
           m_rcCorner.Contains(point.x, point.y);
}

Cy_RulerSeparator* Cy_RulerLayout::HitTestSeparator(Cy_Point point) const
{
    if (!IsShown() || rulerdraw::Holds(m_rcCorner, point))
        return nullptr;
    int horizontal = -1;
    if (rulerdraw::Holds(m_rcTop, point))
        horizontal = 0;
    else if (rulerdraw::Holds(m_rcLeft, point))
        horizontal = 1;
    if (horizontal < 0)
        return nullptr;
    const int f = FormCoordinate(horizontal ? point.y : point.x, horizontal);
    for (const auto& line : List(horizontal))
        if (std::abs(int64_t(line->position) - f) < 5)
            return line.get();
    return nullptr;
}

void Cy_RulerLayout::OnLButtonDown(Cy_Point point)
{
    if (!IsShown() || !m_pPIDFormBase->IsShowRulerGuideLine())
        return;
    if (Cy_RulerSeparator* hit = HitTestSeparator(point)) {
        m_pDragged = hit;
        return;
    }
    if (rulerdraw::Holds(m_rcCorner, point))
        return;
    int horizontal = -1;
    if (rulerdraw::Holds(m_rcTop, point))
        horizontal = 0;
    else if (rulerdraw::Holds(m_rcLeft, point))
        horizontal = 1;
    if (horizontal < 0)
        return;
    const int index = AddSeparator(FormCoordinate(horizontal ? point.y : point.x, horizontal), horizontal);
    if (index < 0)
        return;
    m_pDragged = List(horizontal)[size_t(index)].get();
    InvalidateLayout(0, 1, 1, 1);
}

void Cy_RulerLayout::OnMouseMove(Cy_Point point)
{
    if (!IsShown())
        return;
    bool updated = false;
    if (m_pPIDFormBase->IsShowRulerGuideLine() == 1 && m_pDragged) {
        const int vertical = m_pDragged->horizontal;
        m_pDragged->position =
            rulerdraw::Holds(m_rcFrame, point) ? FormCoordinate(vertical ? point.y : point.x, vertical) : -100;
        updated = true;
    }
    m_ptMouse = point;
    if (m_pPIDFormBase->IsShowRulerMousePos() == 1 || updated)
        InvalidateLayout(0, 1, 1, 1);
}

void Cy_RulerLayout::OnLButtonUp(Cy_Point point)
{
    if (!IsShown() || !m_pDragged)
        return;
    if (!rulerdraw::Holds(m_rcFrame, point) || m_pDragged->position < 0) {
        (void)RemoveSeparator(m_pDragged);
        InvalidateLayout(0, 1, 1, 1);
    }
    m_pDragged = nullptr;
}

void Cy_RulerLayout::OnLButtonDblClk(Cy_Point& point)
{
    if (!IsShown() || !m_pPIDFormBase->IsShowRulerGuideLine())
        return;
    if (Cy_RulerSeparator* hit = HitTestSeparator(point))
        (void)RemoveSeparator(hit);
}

void Cy_RulerLayout::OnRButtonDown(Cy_Point&)
{
    if (IsShown())
        (void)m_pPIDFormBase->OnPopupMenu(CY_PIDLAYOUT_RULER, 1);
}

// --- guide lines ------------------------------------------------------------

int Cy_RulerLayout::AddSeparator(int position, int horizontal)
{
    SeparatorList& list = List(horizontal);
    try {
        auto line = std::make_unique<Cy_RulerSeparator>();
        line->position = position;
        line->horizontal = horizontal ? 1 : 0;
        list.push_back(std::move(line));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return int(list.size()) - 1;
}

int Cy_RulerLayout::DeleteSeparator(int index, int horizontal)
{
    SeparatorList& list = List(horizontal);
    if (index >= 0 && size_t(index) < list.size()) {
        if (list[size_t(index)].get() == m_pDragged)
            m_pDragged = nullptr;
        list.erase(list.begin() + index);
    }
    return 0;
}

int Cy_RulerLayout::DeleteAllSeparator()
{
    m_pDragged = nullptr;
    m_horizontal.clear();
    m_vertical.clear();
    return 0;
}

int Cy_RulerLayout::GetSeparatorCount(int horizontal) const
{
    return int(List(horizontal).size());
}

int Cy_RulerLayout::GetSeparatorPos(int index, int horizontal) const
{
    const SeparatorList& list = List(horizontal);
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)]->position : -1;
}

int Cy_RulerLayout::RemoveSeparator(const Cy_RulerSeparator* line)
{
    for (SeparatorList* list : {&m_horizontal, &m_vertical})
        for (auto it = list->begin(); it != list->end(); ++it)
            if (it->get() == line) {
                if (m_pDragged == line)
                    m_pDragged = nullptr;
                list->erase(it);
                return 1;
            }
    return 0;
}

// --- the surface's members of the rulers and steps -----------------------------

void Cy_PIDFormBase::ShowRuler(int show)
{
    if (!m_pRulerLayout)
        return;
    m_bShowRuler = show;
    ApplyZeroPos();
    // The whole form moves with the zero position; the bands repaint too
    // while they show.
    m_pRulerLayout->InvalidateLayout(1, 1, 1, 1);
    InvalidateForm();
}

void Cy_PIDFormBase::ShowRuler_GuideLines(int show)
{
    rulerdraw::SetSwitch(m_bShowRulerGuideLine, show, m_pRulerLayout.Get());
}

void Cy_PIDFormBase::ShowRuler_MousePosition(int show)
{
    rulerdraw::SetSwitch(m_bShowRulerMousePos, show, m_pRulerLayout.Get());
}

void Cy_PIDFormBase::ShowStep_Edit(int show)
{
    rulerdraw::SetSwitch(m_bShowStepEdit, show, m_pStepLayout.Get());
}

void Cy_PIDFormBase::ShowStep_Border(int show)
{
    rulerdraw::SetSwitch(m_bShowStepBorder, show, m_pStepLayout.Get());
}

Cy_XString Cy_RulerLayout::GetSeparatorText(int horizontal) const
{
    Cy_XString text;
    const SeparatorList& list = List(horizontal);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            text += " ";
        text += Cy_XString::FromInteger(list[i]->position);
    }
    return text;
}

// Splits at each blank that has a number before it; a blank that starts
// what is left ends the split, and the rest reads as one number (so "5  6"
// gives 5 and 6). Scanned in place, so a long text costs one pass.
int Cy_RulerLayout::AddSeparatorsFromText(const Cy_XString& text, int horizontal, int limit)
{
    if (text.IsEmpty())
        return 1;
    const int length = text.GetLength();
    int start = 0, added = 0;
    while (start <= length) {
        if (added == limit)
            return 0;
        const int blank = text.Find(" ", start);
        const bool split = blank > start;
        const Cy_XString number = split ? text.Mid(start, blank - start) : text.Mid(start);
        if (AddSeparator(number.ToInt32(0, 1), horizontal) < 0)
            return 0;
        ++added;
        if (!split)
            break;
        start = blank + 1;
    }
    return 1;
}

Cy_XString Cy_PIDFormBase::GetGuideLine(int horizontal)
{
    return m_pRulerLayout ? m_pRulerLayout->GetSeparatorText(horizontal) : Cy_XString();
}

int Cy_PIDFormBase::SetGuideLine(Cy_XString text, int horizontal)
{
    return m_pRulerLayout ? m_pRulerLayout->AddSeparatorsFromText(text, horizontal, kMaxGuideLinesPerText) : 1;
}
