// Cy_ChartDetail: the script class "ChartDetail", the overlay the chart
// keeps over its series area, in front of the series. It takes the presses
// on the plot: a left press finds the chart item under the pointer and the
// overlay shows the item's text as a value tip, a grey box centred on the
// press point, until the next press. Presses on the board's items also
// reach the board's events. The tip itself (point and text) lives in the
// chart's hit state, so it outlives an overlay made anew.
//
// The overlay has no script members of its own: its rows are the
// component's. Whatever it does not take bubbles on to the chart.
#pragma once

#include "lumplot/Parts/Cy_ChartPartInput.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartOwner;
class Cy_ChartBoard;
class Cy_Painter;

class Cy_ChartDetail : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartDetail, Cy_ClassObject)
public:
    Cy_ChartDetail() = default;
    ~Cy_ChartDetail() override = default;

    // The parent given becomes the overlay's chart.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    Cy_ChartOwner* GetChart() const { return m_chart; }

    // The value tip of the last press; -1 for an empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    // The tip box of a text w by h centred on (x, y), each half truncated
    // toward zero.
    static Cy_Rect TipBox(int32_t x, int32_t y, int32_t w, int32_t h);

    // --- the mouse ----------------------------------------------------------------
    // Finds the item under the pointer and keeps its text as the tip; a
    // press on the board's items fires the board's onlbuttondown.
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // On the board's items these reach the board's ondblclick, onmousedown
    // and onmouseup, and the right button its onrbuttdown and onrbuttup.
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // Drags go on to the chart.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseHover(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A release after a press on the overlay, inside it, fires its onclick.
    virtual int32_t CheckClick(void* info);
    const ChartPartMouse& GetMouseStatus() const { return m_mouse; }

private:
    // Fires the board's event when the item under the message's pointer is
    // the board's; 0 otherwise. hit, when given, takes the walk's text.
    int FireOnBoardItem(Cy_ObjectPtrT<Cy_EventObject> Cy_ChartBoard::*event, CY_WINDOW_MESSAGE_ARGUMENT* record,
                        Cy_XString* hit);

    Cy_ChartOwner* m_chart = nullptr;  // not counted: the chart holds the overlay
    ChartPartMouse m_mouse;
};
