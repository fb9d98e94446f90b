// Cy_ChartLegend: the script class "ChartLegend", the legend of a Chart:
// one cell a series ("multi") or one cell a data row of one series
// ("single"), each a marker in the series' point shape and a label, under
// an optional legend title, in one box the chart layout places by
// `location`. It holds the chart as its parent (not counted) and fires its
// pointer events with the chart's event infos.
//
// This file holds its fields and script surface; Cy_ChartLegendLayout.cpp
// picks the arrangement, measures and draws, Cy_ChartLegendInput.cpp takes
// the mouse.
#pragma once

#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartPartInput.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartOwner;
class Cy_ChartSeries;
class Cy_Painter;

// The style values one measuring or drawing pass of the legend works with,
// each the legend's own or what the style sheets give, and only when of the
// expected class. The item and title colours and fonts fall back to the
// legend's own, then to the chart's; nothing else falls back.
struct LegendStyleSet {
    Cy_ObjectPtrT<Cy_Align> align, itemalign, titlealign;
    Cy_ObjectPtrT<Cy_Enum> arrange, location, type;
    Cy_ObjectPtrT<Cy_BackGround> background, itembackground;
    Cy_ObjectPtrT<Cy_Border> border, itemborder;
    Cy_ObjectPtrT<Cy_BorderType> bordertype, itembordertype;
    Cy_ObjectPtrT<Cy_Color> color, itemcolor, titlecolor;
    Cy_ObjectPtrT<Cy_Font> font, itemfont, titlefont;
    Cy_ObjectPtrT<Cy_Gradations> gradation, itemgradation;
    Cy_ObjectPtrT<Cy_Padding> imagepadding, itempadding, padding, titlepadding;
    Cy_ObjectPtrT<Cy_Margin> margin;
    Cy_ObjectPtrT<Cy_Text> titletext;
};

// How the items are laid out in one pass.
enum class LegendMode : int32_t {
    SeriesVertical = 0,
    SeriesHorizontal = 1,
    DataVertical = 2,
    DataHorizontal = 3,
};

class Cy_ChartLegend : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartLegend, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ChartLegend();
    ~Cy_ChartLegend() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------
    // The parent, when given, becomes the legend's chart.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Drops the legend's own style values (not border, margin, padding).
    void OnDestroy() override;
    // A container canvas inside the parent's, at the legend's rectangle.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // Shown or hidden with its children; the chart lays out again.
    int32_t onchange_visible(void* info) override;
    Cy_ChartOwner* GetChart() const { return m_chart; }

    // --- arrangement, measuring and drawing (Cy_ChartLegendLayout.cpp) -----------
    // 1, or 0 without a set.
    int ResolveLegendStyles(LegendStyleSet* set);
    static void ReleaseLegendStyles(LegendStyleSet& set);
    static LegendMode GetLegendMode(const LegendStyleSet& set);
    // The box of the legend within the free rectangle; the strip of items
    // and the marker size go into the chart's layout record. 0 without a
    // box or a chart, else 1.
    int MeasureLegendBox(const Cy_Rect& available, PartBox* box);
    // -1 before the legend is created, without a painter or for an empty
    // client area; else 0.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    // The position of the series the "single" legend lists: the one named
    // by `series`, the first one when it is empty; -1 for none.
    int FindListedSeries();

    // --- the mouse (Cy_ChartLegendInput.cpp) -------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A drag that starts on the legend is swallowed.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A release after a press inside the legend fires onclick.
    virtual int32_t CheckClick(void* info);
    const ChartPartMouse& GetMouseStatus() const { return m_mouse; }

    // --- style values (virtual, as the rows reach them) --------------------------
#define CY_LEGEND_STYLES(X)                                                                                         \
    X(arrange) X(imagepadding) X(itemalign) X(itembackground) X(itemborder) X(itembordertype) X(itemcolor)         \
    X(itemfont) X(itemgradation) X(itempadding) X(location) X(titlealign) X(titlecolor) X(titlefont) X(titlepadding) \
    X(titletext) X(type)
#define CY_LEGEND_STYLE_ACCESSORS(name)          \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_LEGEND_STYLES(CY_LEGEND_STYLE_ACCESSORS)
#undef CY_LEGEND_STYLE_ACCESSORS
    int32_t get_border(Cy_Variant& out) override;
    int32_t set_border(const Cy_Variant& value) override;
    int32_t get_margin(Cy_Variant& out) override;
    int32_t set_margin(const Cy_Variant& value) override;
    int32_t get_padding(Cy_Variant& out) override;
    int32_t set_padding(const Cy_Variant& value) override;

    // --- plain properties ----------------------------------------------------------
    int32_t get_series(Cy_Variant& out);
    int32_t set_series(const Cy_Variant& value);
    int32_t set_legendtext(const Cy_Variant& value);
    int32_t get_gdidebug(Cy_Variant& out);
    int32_t set_gdidebug(const Cy_Variant& value);

private:
    friend struct ChartLegendStyleLookup;
    friend struct ChartLegendPass;
    // A layout of the chart, unless the legend is being set up.
    void Relayout();

    ChartPartMouse m_mouse;
#define CY_LEGEND_STYLE_HOLDER(name) Cy_StyleProperty name;
    CY_LEGEND_STYLES(CY_LEGEND_STYLE_HOLDER)
#undef CY_LEGEND_STYLE_HOLDER
    Cy_StyleProperty legendBorder, legendMargin, legendPadding;
    Cy_XString m_series;
    bool m_gdiDebug = false;
    Cy_ChartOwner* m_chart = nullptr;
};
