// The chart's style, plain and part properties. A change of a size or a
// position lays the chart out again (not while it is being set up); a
// change of what is drawn redraws it.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Module/Cy_ChartStyleAccess.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

// --- style values -------------------------------------------------------------------------

namespace {

// Gives access to the chart's properties in three ways. Style values go through CyChartGetStyle
// and CyChartSetStyle with a maker such as this one, which ties a new enum value to its keyword
// table. Keyword properties are held as integers and translated by a table on the way in and out.
// Parts are reached by an index that kPartKinds and PartRef share, and the typed getters at the
// end cast the chart's references for its other code. The series set stands apart: it is made on
// first use and has the chart as its parent.
Cy_PropertyValue_Interface* MakeLineExtendOrigin(Cy_VisualObject* owner)
{
    return new Cy_Enum(owner, &g_Enum_Chart_LineExtendOrigin.style);
}

Cy_PropertyValue_Interface* MakeSeriesExtendAxis(Cy_VisualObject* owner)
{
    return new Cy_Enum(owner, &g_Enum_Chart_SeriesExtendAxis.style);
}

Cy_PropertyValue_Interface* MakeBarGradationType(Cy_VisualObject* owner)
{
    return new Cy_Enum(owner, &g_Enum_Chart_BarGradationType.style);
}

// What a change of each style asks for.
enum class Reaction { Contents, Layout, Series };

}  // namespace

// The word given as name serves both as the property's suffix and as the field passed to the style
// functions, so the two must be spelled alike. Contents takes the Redraw branch, while Layout and
// Series both end in Relayout. The setter answers 0 whatever CyChartSetStyle returns.
#define CY_CHART_STYLE(name, maker, form, reaction)                               \
    int32_t Cy_Chart::get_##name(Cy_Variant& out)                                 \
    {                                                                             \
        return CyChartGetStyle(this, name, maker, out, CyChartStyleRead::form);   \
    }                                                                             \
    int32_t Cy_Chart::set_##name(const Cy_Variant& value)                         \
    {                                                                             \
        (void)CyChartSetStyle(this, name, maker, value);                          \
        if (Reaction::reaction == Reaction::Contents)                             \
            Redraw(4);                                                            \
        else                                                                      \
            Relayout();                                                           \
        return 0;                                                                 \
    }
CY_CHART_STYLE(baritemminsize, &CyChartMake<Cy_Scalar>, Value, Contents)
CY_CHART_STYLE(baritemspacing, &CyChartMake<Cy_Scalar>, Value, Contents)
CY_CHART_STYLE(barspacing, &CyChartMake<Cy_Scalar>, Value, Contents)
CY_CHART_STYLE(lineextendorigin, &MakeLineExtendOrigin, Object, Layout)
CY_CHART_STYLE(scrollbarsize, &CyChartMake<Cy_Scalar>, Value, Layout)
CY_CHART_STYLE(seriesextendaxis, &MakeSeriesExtendAxis, Object, Layout)
// The series redraw with the chart until they draw on their own.
CY_CHART_STYLE(bargradationtype, &MakeBarGradationType, Object, Series)
#undef CY_CHART_STYLE

int32_t Cy_Chart::get_margin(Cy_Variant& out)
{
    // Written out by hand, as is padding below, because the field is chartMargin while the
    // property is margin, and the macro needs one word for both.
    return CyChartGetStyle(this, chartMargin, &CyChartMake<Cy_Margin>, out);
}

int32_t Cy_Chart::set_margin(const Cy_Variant& value)
{
    (void)CyChartSetStyle(this, chartMargin, &CyChartMake<Cy_Margin>, value);
    Relayout();
    return 0;
}

int32_t Cy_Chart::get_padding(Cy_Variant& out)
{
    return CyChartGetStyle(this, chartPadding, &CyChartMake<Cy_Padding>, out);
}

int32_t Cy_Chart::set_padding(const Cy_Variant& value)
{
    (void)CyChartSetStyle(this, chartPadding, &CyChartMake<Cy_Padding>, value);
    Relayout();
    return 0;
}

// --- plain properties -----------------------------------------------------------------------

namespace {

int32_t ReadKeyword(const Cy_ChartKeywordTable& table, int32_t value, Cy_Variant& out)
{
    out.Set(table.ConvToName(value));
    return 0;
}

// An unknown keyword stores the table's value 0.
int32_t KeywordOf(const Cy_ChartKeywordTable& table, const Cy_Variant& value)
{
    return CyChartKeywordValue(table, value.Deref().ToString().GetString(), 0);
}

}  // namespace

int32_t Cy_Chart::get_autofit(Cy_Variant& out)
{
    // The matching setter is in Cy_ChartScroll.cpp, since switching autofit also saves or restores
    // the view range.
    out = m_autofit;
    return 0;
}

int32_t Cy_Chart::get_autominmax(Cy_Variant& out)
{
    return ReadKeyword(g_Enum_Chart_AutoMinMax, m_autoMinMax, out);
}

int32_t Cy_Chart::set_autominmax(const Cy_Variant& value)
{
    m_autoMinMax = KeywordOf(g_Enum_Chart_AutoMinMax, value);
    Relayout();
    return 0;
}

int32_t Cy_Chart::get_gdidebug(Cy_Variant& out)
{
    out = m_gdiDebug;
    return 0;
}

int32_t Cy_Chart::set_gdidebug(const Cy_Variant& value)
{
    m_gdiDebug = value.Deref().ToBoolean() != 0;
    Relayout();
    return 0;
}

int32_t Cy_Chart::get_rotateaxis(Cy_Variant& out)
{
    return ReadKeyword(g_Enum_Chart_RotateAxis, m_rotateAxis, out);
}

int32_t Cy_Chart::set_rotateaxis(const Cy_Variant& value)
{
    m_rotateAxis = KeywordOf(g_Enum_Chart_RotateAxis, value);
    Relayout();
    return 0;
}

int32_t Cy_Chart::get_scrollvisible(Cy_Variant& out)
{
    return ReadKeyword(g_Enum_Chart_ScrollVisible, m_scrollVisible, out);
}

int32_t Cy_Chart::set_scrollvisible(const Cy_Variant& value)
{
    m_scrollVisible = KeywordOf(g_Enum_Chart_ScrollVisible, value);
    Relayout();
    return 0;
}

int32_t Cy_Chart::get_binddataset(Cy_Variant& out)
{
    out = m_bindDataset;
    return 0;
}


int32_t Cy_Chart::get_formatid(Cy_Variant& out)
{
    out.Set(m_formatId);
    return 0;
}

// --- part properties ------------------------------------------------------------------------

namespace {

// Holds a function rather than the class object itself: the table can then be constexpr, and the
// class object is asked for when a part is read or set.
struct PartKind {
    const char* name;
    Cy_ClassObjectBase* (*classObject)();
};

// Gives the part classes' GetClassObject functions one common signature, so that their addresses
// fit in PartKind.
template <class Part>
Cy_ClassObjectBase* ClassObjectOf()
{
    return Part::GetClassObject();
}

// The order must match the array in PartRef: index 4 is "yaxis" here and m_yAxis there. A new
// entry has to go into both at the same place. The three axes share a class, so only the name and
// the index tell them apart.
constexpr PartKind kPartKinds[] = {
    {"board", &ClassObjectOf<Cy_ChartBoard>}, {"legend", &ClassObjectOf<Cy_ChartLegend>},
    {"title", &ClassObjectOf<Cy_ChartTitle>}, {"xaxis", &ClassObjectOf<Cy_ChartAxis>},
    {"yaxis", &ClassObjectOf<Cy_ChartAxis>},  {"y2axis", &ClassObjectOf<Cy_ChartAxis>},
};

// The side a new part's canvas starts with, until the layout places it.
constexpr int32_t kNewPartSide = 17;
constexpr int kPartCanvasFlags = 8192;

}  // namespace

// Does no range check, so callers test the index first. The result is a reference to the chart's
// own member, which lets GetPart and SetPart assign through it.
Cy_ObjectPtr& Cy_Chart::PartRef(int part)
{
    Cy_ObjectPtr* refs[] = {&m_board, &m_legend, &m_title, &m_xAxis, &m_yAxis, &m_y2Axis};
    return *refs[part];
}

int32_t Cy_Chart::GetPart(int part, Cy_Variant& out)
{
    // With six kinds the valid indexes are 0 to 5; for -1 or 6 the call answers 0 and leaves out
    // as it was.
    if (part < 0 || part >= int(std::size(kPartKinds)))
        return 0;
    Cy_ObjectPtr& ref = PartRef(part);
    Cy_ClassObjectBase* kind = kPartKinds[part].classObject();
    // A missing part is made on reading in design mode only. Otherwise the reader gets a null
    // object, and reading changes nothing.
    if (!ref && IsDesign() && kind) {
        // The new part is held here while it is set up. The chart's own reference is filled in the
        // last step, after RunOnCreate, the canvas and AddControl.
        Cy_ObjectPtr made(kind->CreateInstanceObject());
        if (auto* component = static_cast<Cy_Component*>(made.Get())) {
            component->SetName(kPartKinds[part].name);
            component->SetStyleUseType(0);
            (void)component->RunOnCreate(this, nullptr, nullptr, 0);
            // A chart that has no canvas yet still gets the part, but this function then gives the
            // part no canvas.
            if (canvas)
                (void)component->CreateCanvas(component, canvas->ContainerCanvas(), nullptr,
                                              Cy_Rect(0, 0, kNewPartSide, kNewPartSide), 0, kPartCanvasFlags);
            AddControl(component);
            ref = made;
        }
    }
    out.SetObject(ref.Get(), 0);
    return 0;
}

int32_t Cy_Chart::SetPart(int part, const Cy_Variant& value)
{
    if (part < 0 || part >= int(std::size(kPartKinds)))
        return 0;
    // Null, the object already held and an object of another class all leave the reference
    // unchanged, so setting null does not remove a part. The layout is asked for in each of these
    // cases too.
    Cy_Object* object = value.Deref().ToObject();
    Cy_ClassObjectBase* kind = kPartKinds[part].classObject();
    Cy_ObjectPtr& ref = PartRef(part);
    // The class's type identity is the name its class object holds.
    if (object && object != ref.Get() && kind && object->IsInstanceOf(kind->GetClassName()))
        ref = object;
    Relayout();
    return 0;
}

// The first call makes the set, so this getter never leaves the chart without one. Code that must
// not create a set just by looking, such as RedrawPlot, tests m_seriesSet directly instead.
Cy_ChartSeriesSet* Cy_Chart::GetSeriesSet()
{
    if (!m_seriesSet) {
        m_seriesSet = new Cy_ChartSeriesSet();
        // The series find their chart through the set.
        m_seriesSet->SetParentObject(this);
    }
    return m_seriesSet.Get();
}

int32_t Cy_Chart::get_seriesset(Cy_Variant& out)
{
    out.SetObject(GetSeriesSet(), 0);
    return 0;
}

int32_t Cy_Chart::set_seriesset(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    if (object && object != m_seriesSet.Get() && object->IsInstanceOf(Cy_ChartSeriesSet::_TypeCode()))
    {
        // The old set must lose its parent before the reference is replaced. Afterwards the chart
        // has no pointer to it, and a set kept alive elsewhere would still name this chart as its
        // parent.
        if (m_seriesSet)
            m_seriesSet->SetParentObject(nullptr);
        m_seriesSet = static_cast<Cy_ChartSeriesSet*>(object);
        m_seriesSet->SetParentObject(this);
    }
    Relayout();
    return 0;
}

int32_t Cy_Chart::get_xaxisscroll(Cy_Variant& out)
{
    out.SetObject(m_xAxisScroll.Get(), 0);
    return 0;
}

// The cast checks nothing itself: it relies on GetPart and SetPart taking the class from
// kPartKinds. An empty reference gives null, so callers have to test the result. The same holds
// for the legend, title and axis getters below.
Cy_ChartBoard* Cy_Chart::GetBoard() const
{
    return static_cast<Cy_ChartBoard*>(m_board.Get());
}

Cy_ChartLegend* Cy_Chart::GetLegend() const
{
    return static_cast<Cy_ChartLegend*>(m_legend.Get());
}

Cy_ChartTitle* Cy_Chart::GetTitle() const
{
    return static_cast<Cy_ChartTitle*>(m_title.Get());
}

Cy_ChartAxis* Cy_Chart::GetXAxis() const
{
    return static_cast<Cy_ChartAxis*>(m_xAxis.Get());
}

Cy_ChartAxis* Cy_Chart::GetYAxis() const
{
    return static_cast<Cy_ChartAxis*>(m_yAxis.Get());
}

Cy_ChartAxis* Cy_Chart::GetY2Axis() const
{
    return static_cast<Cy_ChartAxis*>(m_y2Axis.Get());
}

// The detail has no entry in kPartKinds, so GetPart and SetPart do not reach it.
Cy_ChartDetail* Cy_Chart::GetDetail() const
{
    return static_cast<Cy_ChartDetail*>(m_detail.Get());
}

Cy_ScrollBar* Cy_Chart::GetXAxisScroll() const
{
    return static_cast<Cy_ScrollBar*>(m_xAxisScroll.Get());
}
