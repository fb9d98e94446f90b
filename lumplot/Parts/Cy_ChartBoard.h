// Cy_ChartBoard: the script class "ChartBoard", the plot area of a Chart,
// between its axes and behind its series. It draws its background, the
// horizontal grid of the y axis (major and minor), the vertical grid of
// the categories, the origin and mark lines of both y axes, and its text.
// It holds the chart as its parent (not counted); the chart lays it out.
//
// This file holds its fields and script surface; its drawing is in
// Cy_ChartBoardDraw.cpp.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartOwner;
class Cy_ChartAxis;
class Cy_Painter;
struct AxisScale;
struct BoardStyleSet;

class Cy_ChartBoard : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartBoard, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ChartBoard();
    ~Cy_ChartBoard() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // The parent, when given, becomes the board's chart.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Drops the board's line styles (not border, margin, padding).
    void OnDestroy() override;
    // Background, grids, origin and mark lines, text; -1 when it cannot
    // draw (no painter, not created, an empty client area).
    int32_t OnDrawClient(Cy_Object* painter) override;

    Cy_ChartOwner* GetChart() const { return m_chart; }
    // The width of the y axis's origin line; with kind 1, 0 while
    // useoriginy is off.
    int32_t GetBoardOriginLineWidth(int32_t kind);

    // --- style values (virtual, as the rows reach them) ------------------------
#define CY_BOARD_STYLE_ACCESSORS(name)           \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
#define CY_BOARD_LINES(X) \
    X(markliney) X(markliney2) X(originliney) X(originliney2) X(xaxismajorline) X(yaxismajorline) X(yaxisminorline)
    CY_BOARD_LINES(CY_BOARD_STYLE_ACCESSORS)
#undef CY_BOARD_STYLE_ACCESSORS
    int32_t get_border(Cy_Variant& out) override;
    int32_t set_border(const Cy_Variant& value) override;
    int32_t get_margin(Cy_Variant& out) override;
    int32_t set_margin(const Cy_Variant& value) override;
    int32_t get_padding(Cy_Variant& out) override;
    int32_t set_padding(const Cy_Variant& value) override;

    // --- plain properties ----------------------------------------------------
    int32_t get_gdidebug(Cy_Variant& out);
    int32_t set_gdidebug(const Cy_Variant& value);
    int32_t get_gdihistory(Cy_Variant& out);
    int32_t set_gdihistory(const Cy_Variant& value);
    enum Switch : int { kUseMarkY, kUseMarkY2, kUseOriginY, kUseOriginY2, kSwitches };
    int32_t GetSwitch(int which, Cy_Variant& out);
    int32_t SetSwitch(int which, const Cy_Variant& value);
    int32_t get_xaxismajorunit(Cy_Variant& out);
    int32_t set_xaxismajorunit(const Cy_Variant& value);
    enum Unit : int { kMajorUnit, kMinorUnit, kUnits };
    int32_t GetUnit(int which, Cy_Variant& out);
    int32_t SetUnit(int which, const Cy_Variant& value);

    // The board's events; the right-button ones go by "onrbuttdown" and
    // "onrbuttup".
    Cy_ObjectPtrT<Cy_EventObject> onboardclick, onboarddblclick, onboarddrag, onboarddragmove, onboarddrop,
        onboardlbuttondown, onboardlbuttonup, onboardmousedown, onboardmousemove, onboardmouseup, onrbuttdown,
        onrbuttup;

private:
    friend int ResolveBoardStyles(Cy_ChartBoard& board, BoardStyleSet* set);
    // A redraw after a change, unless the board is being set up.
    void RedrawUnlessInit();
    void Relayout();

    // --- drawing (Cy_ChartBoardDraw.cpp) -------------------------------------------
    // The scale of an axis for one pass; false without the axis.
    bool RulerOf(Cy_ChartAxis* axis, AxisScale& scale) const;
    void DrawBoardGridY(Cy_Painter& painter, const BoardStyleSet& styles, const Cy_Rect& plot, int kind);
    void DrawBoardValueLines(Cy_Painter& painter, const BoardStyleSet& styles, const Cy_Rect& plot, bool marks);
    void DrawBoardGridX(Cy_Painter& painter, const BoardStyleSet& styles, const Cy_Rect& plot, int32_t first,
                        int32_t last);

    int16_t m_status = 70;
    int16_t m_previousStatus = 70;
    Cy_StyleProperty boardBorder, boardMargin, boardPadding;
#define CY_BOARD_LINE_HOLDER(name) Cy_StyleProperty name;
    CY_BOARD_LINES(CY_BOARD_LINE_HOLDER)
#undef CY_BOARD_LINE_HOLDER
    bool m_gdiDebug = false;
    Cy_XString m_gdiHistory;
    bool m_switch[kSwitches] = {false, false, false, false};
    int32_t m_xAxisMajorUnit = 0;
    double m_unit[kUnits] = {0, 0};
    Cy_ChartOwner* m_chart = nullptr;
};
