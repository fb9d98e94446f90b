// The detail overlay: its class object, the presses that set the value tip
// and the drawing of the tip (Cy_ChartDetail.h).
//
// A left press on the overlay:
//   1. walks the chart's hit table at the press point;
//   2. on the board's items fires the board's onlbuttondown;
//   3. moves the overlay's status pair (it holds the pointer until the
//      release, as every chart part does);
//   4. keeps the press point and the item's text (empty when nothing was
//      hit, which takes the tip away) in the chart's hit state;
//   5. repaints the overlay.
// Unless the board's handlers answered, the press then bubbles on to the
// chart, whose own events and click follow.
#include "lumplot/Parts/Cy_ChartDetail.h"

#include "lumplot/EventInfo/Cy_ChartClickEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartMouseEventInfo.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/Cy_ChartDebug.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include <vector>

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartDetail, Cy_Component, 0, 1)

namespace {

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;

constexpr int kVirtualLeftButton = 1;
constexpr unsigned kCentred = 4 | 1;
constexpr unsigned kTipTextOptions = 16;
constexpr Cy_Colorref kTipFill(214, 214, 214, 255);
constexpr Cy_Colorref kTipText(100, 0, 255, 255);

// What the walk found under the record's pointer; kind 0 without a chart
// or a pointer record.
ChartHitRecord WalkAt(Cy_ChartOwner* chart, CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_XString* text)
{
    ChartHitRecord hit;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (!chart || !mouse)
        return hit;
    Cy_Rect client;
    (void)chart->GetChartComponent().GetClientCoord(client, CY_COORD_ROOTWINDOW);
    (void)HitTestItems(chart->GetHitState(), record->target, Cy_Point(mouse->x - client.left, mouse->y - client.top),
                       chart, &hit, text);
    return hit;
}

// The overlay's share of the chart's debug overlay: the view range and
// the series set, while the chart's gdidebug flag is set. Nothing is
// gathered while it is not: the series set is made on first demand, and a
// drawing must not make it.
int DrawDebugTraces(Cy_ChartOwner& chart, Cy_Painter* painter)
{
    const int32_t flag = chart.GetDebugFlag();
    if (!painter || !flag)
        return painter ? 1 : 0;
    int32_t range[Cy_ChartOwner::kRangeSlots];
    for (int i = 0; i < Cy_ChartOwner::kRangeSlots; ++i)
        range[i] = chart.GetRangeSlot(Cy_ChartOwner::RangeSlot(i));
    std::vector<ChartDebugSeries> series;
    Cy_ChartSeriesSet* set = chart.GetSeriesSet();
    if (set)
        for (int i = 0; i < set->GetSeriesCount(); ++i)
            if (const Cy_ChartSeries* member = set->GetSeries(i))
                series.push_back({i, int32_t(member->GetType())});
    return cy_chart_debug_detail(flag, painter, range, set ? &series : nullptr);
}

bool IsBoardKind(int32_t kind)
{
    return kind == kHitBoardRuler || kind == kHitBoardBody;
}

}  // namespace

int32_t Cy_ChartDetail::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (parent)
        m_chart = dynamic_cast<Cy_ChartOwner*>(parent);
    return Cy_Component::OnCreate(parent, node, args, argc);
}

// --- the tip ----------------------------------------------------------------------------------

Cy_Rect Cy_ChartDetail::TipBox(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return Cy_Rect(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

int32_t Cy_ChartDetail::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !m_chart)
        return 0;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    (void)DrawDebugTraces(*m_chart, painter);
    const ChartHitState& tip = m_chart->GetHitState();
    if (tip.pressX <= 0 || tip.pressY <= 0 || tip.hitText.IsEmpty())
        return 0;
    const Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
    if (!font || font->Load(Cy_XString("Verdana, 9"), Cy_XString()) != 0)
        return 0;
    Cy_Rect extent;
    if (painter->GetTextExtent(font->GetFontInfo(), &extent, tip.hitText) < 0)
        return 0;
    const Cy_Rect box = TipBox(tip.pressX, tip.pressY, extent.Width(), extent.Height());
    painter->FillRectangle(Cy_Brush(kTipFill), box);
    painter->CyDrawText(font->GetFontInfo(), kTipText, box, tip.hitText, kCentred, kTipTextOptions, 0);
    return 0;
}

// --- the mouse --------------------------------------------------------------------------------

int32_t Cy_ChartDetail::CheckClick(void* info)
{
    return CyChartCheckClick<Cy_ChartClickEventInfo>(*this, m_mouse, m_chart, onclick, info);
}

int Cy_ChartDetail::FireOnBoardItem(Cy_ObjectPtrT<Cy_EventObject> Cy_ChartBoard::*event,
                                    CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_XString* text)
{
    const ChartHitRecord hit = WalkAt(m_chart, record, text);
    Cy_ChartBoard* board = m_chart ? m_chart->GetBoard() : nullptr;
    if (!board || !IsBoardKind(hit.kind))
        return 0;
    const Cy_ObjectPtrT<Cy_ChartBoard> keep(board);
    return CyChartFirePointer<Cy_ChartMouseEventInfo>(*board, m_chart, board->*event, record);
}

int Cy_ChartDetail::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (!mouse || !m_chart)
        return 0;
    // A handler may take the chart, and the overlay with it, away.
    const Cy_ObjectPtrT<Cy_ChartDetail> keep(this);
    Cy_ChartOwner* const chart = m_chart;
    const Cy_ObjectPtr keepChart(CyChartComponentOf(chart));
    const Cy_Point local = Window2Component(Cy_Point(mouse->x, mouse->y));
    Cy_XString text;
    const int result = FireOnBoardItem(&Cy_ChartBoard::onboardlbuttondown, record, &text);
    if ((mouse->buttons & CY_MOUSE_LBUTTON) && CheckKeyStatus(kVirtualLeftButton, 0)) {
        CyChartPartPress(*this, m_mouse);
        (void)CheckClick(info);
    }
    ChartHitState& tip = chart->GetHitState();
    tip.pressX = local.x;
    tip.pressY = local.y;
    tip.hitText = text;
    Redraw(1);
    return result;
}

int Cy_ChartDetail::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !m_chart)
        return 0;
    const Cy_ObjectPtrT<Cy_ChartDetail> keep(this);
    const int result = FireOnBoardItem(&Cy_ChartBoard::onboardlbuttonup, RecordOf(info), nullptr);
    CyChartPartRelease(*this, m_mouse);
    (void)CheckClick(info);
    return result;
}

#define CY_DETAIL_BOARD_EVENT(handler, event)                                                              \
    int Cy_ChartDetail::handler(Cy_Canvas*, Cy_WinMsgEventInfo* info)                                      \
    {                                                                                                      \
        return info && m_chart ? FireOnBoardItem(&Cy_ChartBoard::event, RecordOf(info), nullptr) : 0; \
    }
CY_DETAIL_BOARD_EVENT(OnLButtonDblClk, onboarddblclick)
CY_DETAIL_BOARD_EVENT(OnRButtonDown, onrbuttdown)
CY_DETAIL_BOARD_EVENT(OnRButtonUp, onrbuttup)
CY_DETAIL_BOARD_EVENT(OnMouseDown, onboardmousedown)
CY_DETAIL_BOARD_EVENT(OnMouseUp, onboardmouseup)
#undef CY_DETAIL_BOARD_EVENT

int Cy_ChartDetail::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 0;
}

int Cy_ChartDetail::OnDrop(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 0;
}

int Cy_ChartDetail::OnDragMove(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 0;
}

int Cy_ChartDetail::OnMouseHover(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    if (!RecordOf(info) || !m_chart)
        return 0;
    const int result = Cy_Component::OnMouseHover(canvas, info);
    Redraw(1);
    return result;
}
