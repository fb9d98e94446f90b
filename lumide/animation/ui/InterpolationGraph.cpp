// The interpolation graphs' painting and drawing animation, shared by the
// effect editor's graph and the animation pane's graph control.
#include "lumide/animation/ui/InterpolationGraph.h"

#include "lumide/animation/ui/DlgAniInterpolation.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumuikit/misc/CXTPBufferDC.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"

#include <algorithm>
#include <cstdlib>

namespace lumide::animation {

namespace {

int Darker(int component) { return std::max(component - 40, 0); }

COLORREF Blend(COLORREF under, COLORREF over, int alpha)
{
    auto mix = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return RGB(mix(GetRValue(under), GetRValue(over)), mix(GetGValue(under), GetGValue(over)),
               mix(GetBValue(under), GetBValue(over)));
}

// Text turned by 90 degrees clockwise (escapement -900: it reads top to
// bottom, the letters' tops to the right), its turned box at (x, y). The
// text is drawn upright into a mask and its coverage laid over dc.
void DrawTurnedText(CDC& dc, int x, int y, const CString& text, COLORREF colour, const CSize& upright)
{
    if (upright.cx <= 0 || upright.cy <= 0)
        return;
    CDC mask;
    if (!mask.CreateCompatibleDC(&dc))
        return;
    CBitmap bits;
    if (!bits.CreateCompatibleBitmap(&dc, upright.cx, upright.cy))
        return;
    CBitmap* oldBits = mask.SelectObject(&bits);
    CFont* oldFont = mask.SelectObject(dc.GetCurrentFont());
    mask.FillSolidRect(0, 0, upright.cx, upright.cy, RGB(0, 0, 0));
    mask.SetBkMode(TRANSPARENT);
    mask.SetTextColor(RGB(255, 255, 255));
    mask.TextOut(0, 0, text.GetString(), text.GetLength());
    mask.SelectObject(oldFont);
    for (int dy = 0; dy < upright.cy; ++dy) {
        for (int dx = 0; dx < upright.cx; ++dx) {
            const int coverage = GetGValue(mask.GetPixel(dx, dy));
            if (coverage == 0)
                continue;
            const int tx = x + (upright.cy - 1 - dy);
            const int ty = y + dx;
            dc.SetPixelV(tx, ty, Blend(dc.GetPixel(tx, ty), colour, coverage));
        }
    }
    mask.SelectObject(oldBits);
}

}  // namespace

const CurveSample& CurveCache::Sample(Cy_FunctionObject* function, Cy_InterpolationInfo& info, const CRect& control)
{
    if (!m_valid || function != m_function || !m_rect.EqualRect(control)) {
        m_sample = SampleCurve(function, info, PlotRect{control.left, control.top, control.right, control.bottom}, 100,
                               false);
        m_function = function;
        m_rect = control;
        m_valid = true;
    }
    return m_sample;
}

void PaintInterpolationGraph(CDC& dc, const CRect& rect, CFont* font, bool enabled, const CurveSample* sample,
                             int progress, bool running)
{
    const PlotRect plot = PlotAreaOf(PlotRect{rect.left, rect.top, rect.right, rect.bottom});
    const COLORREF base = CXTPColorManager::GetColor(16);
    const COLORREF line = CXTPColorManager::GetColor(15);
    dc.FillSolidRect(&rect, RGB(Darker(GetRValue(base)), Darker(GetGValue(base)), Darker(GetBValue(base))));

    CPen dotted(PS_DOT, 1, line);
    CPen* oldPen = dc.SelectObject(&dotted);
    dc.MoveTo(plot.left, plot.top);
    dc.LineTo(plot.right, plot.top);
    dc.MoveTo(plot.right, plot.bottom);
    dc.LineTo(plot.right, plot.top);
    CPen solid(PS_SOLID, 1, line);
    dc.SelectObject(&solid);
    dc.MoveTo(plot.left, plot.bottom);
    dc.LineTo(plot.right, plot.bottom);
    dc.MoveTo(plot.left, plot.bottom);
    dc.LineTo(plot.left, plot.top);

    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    dc.SetTextColor(line);
    dc.SetBkMode(TRANSPARENT);
    CRect timeBand(plot.left, plot.bottom + 1, plot.right, rect.bottom);
    dc.DrawText(CString(u"TIME"), &timeBand, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // "VALUE" turned, centred in the band left of the vertical axis.
    const CString value(u"VALUE");
    const CSize upright = dc.GetTextExtent(value);
    int fontHeight = upright.cy;
    if (font) {
        LOGFONTW record{};
        if (font->GetLogFont(&record) && record.lfHeight != 0)
            fontHeight = std::abs(static_cast<int>(record.lfHeight));
    }
    const int bandTop = plot.top - fontHeight;
    const int bandBottom = plot.top + 5 * upright.cy;
    const int turnedX = rect.left + (plot.left - rect.left - upright.cy) / 2;
    const int turnedY = bandTop + (bandBottom - bandTop - upright.cx) / 2;
    DrawTurnedText(dc, turnedX, turnedY, value, line, upright);
    if (oldFont)
        dc.SelectObject(oldFont);

    if (enabled) {
        const int width = plot.right - plot.left;
        int markerY = plot.bottom;
        if (sample && !sample->points.empty()) {
            CPen curve(PS_SOLID, 3, RGB(255, 255, 255));
            dc.SelectObject(&curve);
            dc.MoveTo(plot.left, plot.bottom);
            for (size_t k = 0; k < sample->points.size(); ++k) {
                if (running && double(k) * 100.0 / double(width) > double(progress))
                    break;
                dc.LineTo(sample->points[k].x, sample->points[k].y);
                markerY = sample->points[k].y;
            }
        }
        CPen markerPen(PS_SOLID, 1, line);
        dc.SelectObject(&markerPen);
        CBrush markerFill(line);
        CBrush* oldBrush = dc.SelectObject(&markerFill);
        const int markerX = plot.right + (rect.right - plot.right) / 2;
        dc.Ellipse(markerX - 4, markerY - 4, markerX + 4, markerY + 4);
        dc.SelectObject(oldBrush);
    }
    dc.SelectObject(oldPen);
}

// ---- the drawing animation ----

LUM_IMPLEMENT_DYNAMIC(CQdInterpolationGraphBase, CStatic)

LUM_BEGIN_MESSAGE_MAP(CQdInterpolationGraphBase, CStatic)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_TIMER()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

void CQdInterpolationGraphBase::StartDrawing()
{
    if (!GraphEnabled() || !m_hWnd)
        return;
    if (m_running)
        StopDrawing();
    SetTimer(kGraphTimerId, kGraphTimerMs, nullptr);
    m_progress = 0;
    m_running = true;
}

void CQdInterpolationGraphBase::StopDrawing()
{
    if (!GraphEnabled())
        return;
    if (m_hWnd)
        KillTimer(kGraphTimerId);
    m_running = false;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CQdInterpolationGraphBase::ToggleDrawing()
{
    if (m_running)
        StopDrawing();
    else
        StartDrawing();
}

void CQdInterpolationGraphBase::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kGraphTimerId) {
        CStatic::OnTimer(nIDEvent);
        return;
    }
    if (m_progress < 100) {
        m_progress += kGraphProgressStep;
        Invalidate(FALSE);
        return;
    }
    if (GraphEnabled()) {
        KillTimer(kGraphTimerId);
        m_running = false;
        Invalidate(FALSE);
    }
}

void CQdInterpolationGraphBase::OnDestroy()
{
    KillTimer(kGraphTimerId);
    m_running = false;
    CStatic::OnDestroy();
}

BOOL CQdInterpolationGraphBase::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CQdInterpolationGraphBase::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CXTPBufferDC dc(&paint, client);
    CWnd* parent = GetParent();
    CFont* font = parent ? parent->GetFont() : nullptr;
    const bool enabled = GraphEnabled();
    const CurveSample* sample = nullptr;
    Cy_FunctionObject* function = Function();
    Cy_InterpolationInfo* info = Info();
    if (enabled && function && info)
        sample = &m_cache.Sample(function, *info, client);
    PaintInterpolationGraph(dc, client, font, enabled, sample, m_progress, m_running);
}

// ---- the effect editor's graph ----

LUM_IMPLEMENT_DYNAMIC(CQdInterpolationGraph, CQdInterpolationGraphBase)

LUM_BEGIN_MESSAGE_MAP(CQdInterpolationGraph, CQdInterpolationGraphBase)
    LUM_ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
LUM_END_MESSAGE_MAP()

CQdInterpolationGraph::CQdInterpolationGraph() : m_info(new Cy_InterpolationInfo) {}

CQdInterpolationGraph::~CQdInterpolationGraph() = default;

BOOL CQdInterpolationGraph::CreateOver(CWnd* page, UINT placeholderId)
{
    CWnd* placeholder = page ? page->GetDlgItem(static_cast<int>(placeholderId)) : nullptr;
    if (!placeholder)
        return FALSE;
    CRect place;
    placeholder->GetWindowRect(&place);
    page->ScreenToClient(&place);
    placeholder->DestroyWindow();
    return Create(u"", kStyle, place, page, placeholderId);
}

bool CQdInterpolationGraph::GraphEnabled() const
{
    return m_hWnd && IsWindowEnabled();
}

Cy_InterpolationInfo* CQdInterpolationGraph::Info() const
{
    return m_info.Get();
}

void CQdInterpolationGraph::SetInterpolation(const Cy_XString& name)
{
    if (!m_owner)
        return;
    if (m_running)
        StopDrawing();
    m_function = nullptr;
    m_cache.Forget();
    if (name.IsEmpty()) {
        if (m_hWnd)
            Invalidate(FALSE);
        return;
    }
    m_function = ResolveInterpolationCurve(*m_owner, name);
    if (m_function)
        StartDrawing();
    else if (m_hWnd)
        Invalidate(FALSE);
}

void CQdInterpolationGraph::OnClicked()
{
    ToggleDrawing();
}

// ---- the pane's graph control ----

LUM_IMPLEMENT_DYNAMIC(CQdInterpolationGraphCtrl, CQdInterpolationGraphBase)

Cy_FunctionObject* CQdInterpolationGraphCtrl::Function() const
{
    return m_owner.Function();
}

Cy_InterpolationInfo* CQdInterpolationGraphCtrl::Info() const
{
    return m_owner.Info();
}

}  // namespace lumide::animation
