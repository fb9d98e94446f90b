// Cy_ChartAxis: the script class "ChartAxis", one axis of a Chart. The
// same class serves the category x axis and the two value axes; which one
// an axis is follows from its name when it is created ("xaxis", "yaxis",
// "y2axis"). It holds the chart as its parent (not counted) and tells the
// chart's onupdateaxis of every property change a script or the format
// makes.
//
// This file holds its fields and script surface; its scale, labels,
// measuring and drawing come with the axis painting.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>
#include <vector>

class Cy_BoxValue;
class Cy_ChartOwner;
class Cy_Painter;
struct PartBox;
class Cy_Dataset;
class Cy_Font;
struct AxisScale;
struct AxisStyleSet;
struct CategoryTick;
struct LabelDigits;

class Cy_ChartAxis : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartAxis, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Which axis this is, decided from the name when it is created.
    enum AxisKind : int32_t { kNone = 0, kY = 1, kY2 = 2, kX = 3 };

    Cy_ChartAxis();
    ~Cy_ChartAxis() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // A change of a property the chart hears of (onupdateaxis) once it is
    // real: the value read before and after differ.
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t InvokeSetProperty(_OBJECTPROPINFO* info, const Cy_Variant& value) override;

    // The parent, when given, becomes the axis's chart.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Decides the kind from the name; nothing without a chart.
    int32_t OnCreated() override;
    // Drops the axis's own style values (not border, margin, padding).
    void OnDestroy() override;

    AxisKind GetKind() const { return m_kind; }
    // 0 "point", 1 "distance".
    int32_t GetRulerBaseType() const { return m_rulerBaseType; }
    Cy_ChartOwner* GetChart() const { return m_chart; }
    // The column the label binding names; empty for no binding.
    Cy_XString GetLabelColumnID() const { return m_label.GetBindColID(); }
    // The kind an axis of that name is.
    static AxisKind KindOfName(const char* name);
    // The chart's bound dataset, whose rows the category labels read; the
    // axis holds its own count on it. Binds the label again.
    int32_t SetAxisDataset(Cy_Dataset* dataset);
    Cy_Dataset* GetAxisDataset() const { return m_dataset.Get(); }
    // --- the scale (Cy_ChartAxisScale.cpp) -------------------------------------------
    // The scale of this axis for one pass, from the chart's data and the
    // ruler properties; 0, leaving it, without a scale, styles or chart.
    int ComputeAxisScale(AxisScale* scale, const AxisStyleSet* styles);
    bool HasExplicitMin() const { return HasRulerValue(kRulerMin); }
    bool HasExplicitMax() const { return HasRulerValue(kRulerMax); }
    double GetExplicitMin() const { return GetRulerValue(kRulerMin); }
    double GetExplicitMax() const { return GetRulerValue(kRulerMax); }
    // A value label: through labelmask when one is given, else in the
    // digits of the scale.
    Cy_XString FormatAxisLabel(double value, const LabelDigits& digits) const;
    // The width of the widest value label the scale draws, measured in
    // the font and padding with every digit as "0".
    int32_t MeasureValueLabelWidth(const AxisScale& scale, const Cy_Font* font, const Cy_BoxValue* padding) const;
    // The category ticks of the x axis over a client width: an automatic
    // major unit becomes 1 first; any other unit not above 0 draws none.
    std::vector<CategoryTick> GetCategoryTicks(int32_t clientWidth);

    // --- texts (Cy_ChartAxisLabels.cpp) ----------------------------------------------
    // The text of category row for the x axis: its label binding's value.
    Cy_XString GetCategoryText(int row);
    // The title's angle: titlerotate snapped to a multiple of 90.
    int32_t GetAxisTitleAngle(const AxisStyleSet& styles) const;
    // The thickness of the title band, of the label band of the x axis.
    int32_t MeasureAxisTitle(const AxisStyleSet& styles);
    int32_t MeasureCategoryLabelHeight(const AxisStyleSet& styles);

    // --- measuring and drawing (Cy_ChartAxisDraw.cpp) ----------------------------
    // The axis's box for the chart layout and its bands in the chart's
    // layout record; 0 without a box or a chart, or for an axis of no kind.
    int MeasureAxisBox(PartBox* box, const Cy_Rect& available);
    // The chart's x-axis scroll bar as this axis sees it: scrollbarsize,
    // else axissize, else the proposal.
    int32_t GetAxisScrollBarSize(int32_t proposal);
    int32_t OnDrawClient(Cy_Object* painter) override;

    // With flag 0 nothing happens; both answer 1.
    virtual int32_t ResetBindPropInfo(int32_t flag);
    virtual int32_t ResetExprPropInfo(int32_t flag);

    // --- style values (virtual, as the rows reach them) --------------------------
#define CY_AXIS_STYLE_ACCESSORS(name)            \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
#define CY_AXIS_STYLES(X)                                                                                         \
    X(axissize) X(labelalign) X(labelcolor) X(labelfont) X(labelrotate) X(labelpadding) X(markcolor) X(markfont) \
    X(markline) X(markpadding) X(marksize) X(origincolor) X(originfont) X(originline) X(originpadding)          \
    X(originsize) X(ruleralign) X(rulermajorline) X(rulermajorsize) X(rulerminorline) X(rulerminorsize)          \
    X(scrollbarsize) X(titlealign) X(titlecolor) X(titlefont) X(titlepadding) X(titlerotate)
    CY_AXIS_STYLES(CY_AXIS_STYLE_ACCESSORS)
#undef CY_AXIS_STYLE_ACCESSORS
    int32_t get_border(Cy_Variant& out) override;
    int32_t set_border(const Cy_Variant& value) override;
    int32_t get_margin(Cy_Variant& out) override;
    int32_t set_margin(const Cy_Variant& value) override;
    int32_t get_padding(Cy_Variant& out) override;
    int32_t set_padding(const Cy_Variant& value) override;

    // --- plain properties ----------------------------------------------------------
    int32_t get_gdidebug(Cy_Variant& out);
    int32_t set_gdidebug(const Cy_Variant& value);
    int32_t get_labelmask(Cy_Variant& out);
    int32_t set_labelmask(const Cy_Variant& value);
    int32_t get_markdata(Cy_Variant& out);
    int32_t set_markdata(const Cy_Variant& value);
    int32_t get_marklabel(Cy_Variant& out);
    int32_t set_marklabel(const Cy_Variant& value);
    int32_t get_origindata(Cy_Variant& out);
    int32_t set_origindata(const Cy_Variant& value);
    int32_t get_originlabel(Cy_Variant& out);
    int32_t set_originlabel(const Cy_Variant& value);
    int32_t get_rulerbasetype(Cy_Variant& out);
    int32_t set_rulerbasetype(const Cy_Variant& value);
    int32_t get_rulersort(Cy_Variant& out);
    int32_t set_rulersort(const Cy_Variant& value);
    int32_t get_titletext(Cy_Variant& out);
    int32_t set_titletext(const Cy_Variant& value);
    int32_t get_label(Cy_Variant& out);
    int32_t set_label(const Cy_Variant& value);
    // The four ruler values: a number sets the bound or unit, NULL (or
    // nothing) makes it automatic again.
    enum RulerSlot : int { kRulerMin, kRulerMax, kRulerMajorUnit, kRulerMinorUnit, kRulerSlots };
    int32_t GetRuler(int which, Cy_Variant& out);
    int32_t SetRuler(int which, const Cy_Variant& value);
    bool HasRulerValue(int which) const;
    double GetRulerValue(int which) const;
    enum ViewSlot : int { kViewCount, kViewMax, kViewMin, kViewSlots };
    int32_t GetView(int which, Cy_Variant& out);
    int32_t SetView(int which, const Cy_Variant& value);

    // The axis's events.
    Cy_ObjectPtrT<Cy_EventObject> onaxisclick, onaxisdblclick, onaxisdrag, onaxisdragmove, onaxisdrop,
        onaxislbuttondown, onaxislbuttonup, onaxismousedown, onaxismousemove, onaxismouseup, onaxisrbuttondown,
        onaxisrbuttonup;

private:
    // Where the bands lie across the axis, from the chart's layout record:
    // each from its first column (row for the x axis) up to, not
    // including, its end; and the widest value label measured.
    struct AxisBands {
        int32_t bandStart = 0, bandEnd = 0;
        int32_t labelStart = 0, labelEnd = 0;
        int32_t titleStart = 0, titleEnd = 0;
        int32_t widest = 0;
    };
    AxisBands LayoutBands() const;
    // --- drawing steps (Cy_ChartAxisDraw.cpp, Cy_ChartAxisLabels.cpp) ---------------
    int32_t AxisLabelBand(const AxisStyleSet& styles, int32_t widestLabel);
    void DrawValueAxis(Cy_Painter& painter, const AxisStyleSet& styles, const AxisScale& scale, const Cy_Rect& client);
    void DrawCategoryAxis(Cy_Painter& painter, const AxisStyleSet& styles, const Cy_Rect& client);
    void DrawValueTick(Cy_Painter& painter, const AxisStyleSet& styles, int32_t x, int32_t row, bool major);
    void DrawValueLabel(Cy_Painter& painter, const AxisStyleSet& styles, int32_t x, int32_t row,
                        const Cy_XString& text);
    void DrawLineLabel(Cy_Painter& painter, const AxisStyleSet& styles, const AxisScale& scale, const Cy_Rect& range,
                       bool mark);
    void DrawCategoryLabel(Cy_Painter& painter, const AxisStyleSet& styles, const CategoryTick& tick, int32_t top,
                           int32_t bottom);
    void DrawRotatedCategoryLabel(Cy_Painter& painter, const AxisStyleSet& styles, const Cy_Rect& cell,
                                  const Cy_Rect& measured, const Cy_XString& text);
    void DrawAxisTitle(Cy_Painter& painter, const AxisStyleSet& styles, const Cy_Rect& band);
    void DrawAxisBand(Cy_Painter& painter, const AxisStyleSet& styles, const Cy_Rect& band);

    friend int ResolveAxisStyles(Cy_ChartAxis& axis, struct AxisStyleSet* set);
    // The property change as the chart hears of it (see SetProperty).
    template <class Set, class Get>
    int32_t ReportedSet(const char* name, Set&& set, Get&& get);
    // A layout of the chart, unless the axis is being set up.
    void Relayout();

    int16_t m_status = 70;
    int16_t m_previousStatus = 70;
#define CY_AXIS_STYLE_HOLDER(name) Cy_StyleProperty name;
    CY_AXIS_STYLES(CY_AXIS_STYLE_HOLDER)
#undef CY_AXIS_STYLE_HOLDER
    Cy_StyleProperty axisBorder, axisMargin, axisPadding;
    bool m_gdiDebug = false;
    Cy_BindExprProperty m_label;
    Cy_XString m_labelMask;
    double m_markData = 0;
    Cy_XString m_markLabel;
    double m_originData = 0;
    Cy_XString m_originLabel;
    int32_t m_rulerBaseType = 0;
    double m_ruler[kRulerSlots] = {0, 0, -1, -1};
    int32_t m_rulerSort = 0;
    Cy_XString m_titleText;
    int32_t m_view[kViewSlots] = {5, 4, 0};
    Cy_ChartOwner* m_chart = nullptr;
    Cy_ObjectPtrT<Cy_Dataset> m_dataset;
    AxisKind m_kind = kNone;
    Cy_Variant m_rawRuler[kRulerSlots];
    bool m_reporting = false;
};
