// The renderer's questions answered from a geometry of the owner as it is,
// its drawing handed to GradientPaint, and its two kinds of tips.
#include "lumide/controls/gradient/CGradientCtrlImpl.h"

#include "lumide/controls/gradient/CGradientCtrl.h"
#include "lumide/controls/gradient/GradientPaint.h"
#include "lumide/controls/gradient/GradientTipText.h"
#include "lummfc/controlwindows/CommonControlClasses.h"
#include "lummfc/window/AfxWin.h"
#include "platform/window/WinUser.h"

using namespace lumide::gradient;

namespace {

// A painter over a geometry it keeps alive beside it.
struct Drawing {
    // The painter is given the member geometry, not the parameter, so geometry must stay declared
    // before paint: members are initialised in declaration order. Copying is barred because a
    // copied painter could still refer to the first object's geometry.
    Drawing(const CGradient& gradient, const GradientGeometry& view) : geometry(view), paint(gradient, geometry) {}
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    GradientGeometry geometry;
    GradientPaint paint;
};

}  // namespace

CGradientCtrlImpl::CGradientCtrlImpl(CGradientCtrl* owner) : m_owner(owner)
{
    // This one record serves all messages to the drag tip. TTF_TRACK means the tip appears where
    // TTM_TRACKPOSITION puts it instead of following the mouse by itself.
    m_trackInfo.cbSize = sizeof m_trackInfo;
    m_trackInfo.uFlags = TTF_TRACK;
}

CGradientCtrlImpl::~CGradientCtrlImpl()
{
    // The drag tip is created without an owner window, so it would not be destroyed along with the
    // control.
    HideDragTip();
    if (m_hoverTips.GetSafeHwnd())
        m_hoverTips.DestroyWindow();
}

// Built afresh on each call, so it reflects the current size, pegs and settings; a caller that
// changes a peg must ask again. Before the window exists the size is 0 by 0.
GradientGeometry CGradientCtrlImpl::Geometry() const
{
    GradientView view;
    RECT client{};
    if (m_owner->GetSafeHwnd())
        m_owner->GetClientRect(&client);
    view.width = client.right - client.left;
    view.height = client.bottom - client.top;
    view.orientation = m_owner->Orientation();
    view.acrossWidth = m_owner->AcrossWidthSetting();
    view.sideA = m_sideA != 0;
    view.sideB = m_sideB != 0;
    return GradientGeometry(m_owner->Gradient(), view);
}

void CGradientCtrlImpl::PegRect(int index, int side, RECT* rect) const
{
    *rect = Geometry().PegRect(index, side);
}

void CGradientCtrlImpl::MarkersRegion(CRgn& region) const
{
    Drawing(m_owner->Gradient(), Geometry()).paint.MarkersRegion(region);
}

void CGradientCtrlImpl::Paint(CDC& dc)
{
    int selection = m_owner->Selection();
    Drawing(m_owner->Gradient(), Geometry()).paint.Paint(dc, selection);
    // The painter can change the local selection, and the result is written back to the owner
    // without a notification.
    if (selection != m_owner->Selection())
        m_owner->SetSelection(selection);
}

BOOL CGradientCtrlImpl::EraseBackground(CDC& dc) const
{
    return Drawing(m_owner->Gradient(), Geometry()).paint.EraseBackground(dc);
}

void CGradientCtrlImpl::DrawPegMarkers(CDC& dc) const
{
    Drawing(m_owner->Gradient(), Geometry()).paint.DrawPegMarkers(dc);
}

void CGradientCtrlImpl::DrawEndSquares(CDC& dc) const
{
    Drawing(m_owner->Gradient(), Geometry()).paint.DrawEndSquares(dc);
}

void CGradientCtrlImpl::DrawStrip(CDC& dc) const
{
    Drawing(m_owner->Gradient(), Geometry()).paint.DrawStrip(dc);
}

void CGradientCtrlImpl::DrawSelectionMark(CDC& dc, int index) const
{
    Drawing(m_owner->Gradient(), Geometry()).paint.DrawSelectionMark(dc, index);
}

void CGradientCtrlImpl::SyncHoverTips()
{
    // Created on first need; if that fails, the next call tries again.
    if (!m_hoverTips.GetSafeHwnd() && !m_hoverTips.Create(m_owner, 0))
        return;
    // The previous pass's tools: the squares and bar (1-5), one per peg.
    for (UINT id = 1; id < static_cast<UINT>(m_registeredPegs) + 6; ++id)
        m_hoverTips.DelTool(m_owner, id);
    // Updated only after the loop, which needs the former count: after a pass with 3 pegs it
    // removes ids 1 to 8, even if fewer pegs are left now.
    m_registeredPegs = m_owner->Gradient().PegCount();
    GradientGeometry geometry = Geometry();
    for (const HoverTip& tip : PlanHoverTips(geometry, m_owner->Gradient(), m_owner->TipFormat()))
        m_hoverTips.AddTool(m_owner, tip.text.GetString(), &tip.rect, tip.id);
}

void CGradientCtrlImpl::SetTrackText(const CString& text)
{
    // The tool record holds a bare pointer, so the text is kept in a member. The pointer is set
    // again after each assignment, which may have moved the buffer.
    m_trackText.assign(text.GetString(), static_cast<size_t>(text.GetLength()));
    m_trackInfo.lpszText = const_cast<LPWSTR>(m_trackText.c_str());
}

void CGradientCtrlImpl::ShowDragTip(POINT screen, const CString& text)
{
    if (text.IsEmpty())
        return;
    // The text must be in the record before the tool is added below.
    SetTrackText(text);
    if (!m_trackTip) {
        lummfc::RegisterCommonControlClasses();
        m_trackTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, DWORD(WS_POPUP) | DWORD(TTS_ALWAYSTIP | TTS_NOPREFIX),
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                     AfxGetInstanceHandle(), nullptr);
        // Without its window the drag goes on without a tip.
        if (!m_trackTip)
            return;
        SendMessageW(m_trackTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&m_trackInfo));
    }
    // Positioned before it is activated, so it does not show elsewhere first. The casts keep the
    // low 16 bits, so a negative coordinate on a monitor left of the main one survives: -100
    // becomes 0xFF9C, which is -100 as a signed word.
    SendMessageW(m_trackTip, TTM_TRACKPOSITION, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    SendMessageW(m_trackTip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&m_trackInfo));
}

void CGradientCtrlImpl::UpdateDragTip(const CString& text)
{
    if (!m_trackTip)
        return;
    SetTrackText(text);
    SendMessageW(m_trackTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&m_trackInfo));
}

void CGradientCtrlImpl::HideDragTip()
{
    if (!m_trackTip)
        return;
    DestroyWindow(m_trackTip);
    // Cleared so that the next drag creates a new tip at its own place, and so that a second call
    // does nothing.
    m_trackTip = nullptr;
}
