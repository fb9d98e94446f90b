// Cy_ChartSeries: the script class "ChartSeries", one series of a Chart: a
// line, bars or a pie over the rows of the chart's bound dataset. Its parent
// object is the chart's series set; the chart is the set's parent and is
// held uncounted. Everything that varies by row comes through its
// bind-expression properties (data, datatext, selectdata and the bindable
// fills and pens), which the chart resolves against its dataset.
//
// This file holds its fields and script surface; its accessors are in
// Cy_ChartSeriesProperties.cpp, its row queries and selection methods in
// Cy_ChartSeriesData.cpp. Its drawing comes with the chart painting.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>
#include <memory>

class Cy_ChartOwner;
class Cy_Dataset;
struct AxisScale;
struct ItemPaintSet;
struct SeriesDrawInfo;
struct SeriesPaintState;
struct SeriesStyleSet;

// A series' point shape, pen and brush for a legend marker.
struct LegendMarkerStyle;

class Cy_ChartSeries : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartSeries, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum SeriesType : int32_t { kLine = 0, kBar = 1, kPie = 2 };

    Cy_ChartSeries();
    ~Cy_ChartSeries() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // A real change of a property the chart hears of (onupdateseries).
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t InvokeSetProperty(_OBJECTPROPINFO* info, const Cy_Variant& value) override;

    // The parent is the series set; its parent becomes the series' chart.
    // -1, loading nothing, for a set that belongs to no chart.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Binds every bind-expression property at once, then creates.
    int32_t OnCreated() override;
    // Drops the series' own look (not border, margin, padding or the
    // bindable fills).
    void OnDestroy() override;
    int32_t OnRecalcControls() override { return 0; }

    // --- what the chart and the series set use -------------------------------------
    // Attaches the series to its chart at index (-1: the set numbers it);
    // 0 without a chart.
    int32_t AttachSeries(int32_t index);
    // Takes the chart's bound dataset (null allowed) and binds again.
    int32_t SetSeriesDataset(Cy_Dataset* dataset);
    Cy_Dataset* GetSeriesDataset() const { return m_dataset.Get(); }
    // "line", "bar", "pie", or "unknown".
    const char* GetSeriesTypeName() const;
    // With flag 0 nothing happens; both answer 1.
    int32_t ResetBindPropInfo(int32_t flag);
    int32_t ResetExprPropInfo(int32_t flag);

    Cy_ChartOwner* GetChart() const { return m_chart; }
    // The chart lets its series go: they no longer reach it.
    void ForgetChart() { m_chart = nullptr; }
    // The column the data binding names; empty for no binding.
    Cy_XString GetDataColumnID() const { return data.GetBindColID(); }
    Cy_XString GetSelectColumnID() const { return selectdata.GetBindColID(); }
    // Whether selectdata is a binding or an expression the selection can
    // go through.
    bool HasSelectSource() const { return selectdata.isBindPrefix() > 0 || selectdata.isExprPrefix() > 0; }
    // Writes the selection of a row through selectdata (not an expression).
    void WriteSelectData(int row, bool selected);
    // The whole series' selection as selectSeries sets it: no relayout of
    // its own.
    void StoreSelect(bool selected) { m_select = selected; }
    SeriesType GetType() const { return static_cast<SeriesType>(m_type); }
    int32_t GetSeriesIndex() const { return m_seriesIndex; }
    int32_t GetTypeOrdinal() const { return m_typeOrdinal; }
    // Set by the series set when it numbers its members.
    void SetNumbers(int32_t index, int32_t typeOrdinal)
    {
        m_seriesIndex = index;
        m_typeOrdinal = typeOrdinal;
    }
    bool IsSelected() const { return m_select; }
    const Cy_XString& GetLabel() const { return m_label; }

    // --- row queries (Cy_ChartSeriesData.cpp) ------------------------------------
    // The row's value; false, with 0, for a row without one.
    bool GetItemValue(int row, double& value);
    // GetItemValue for the rows first .. first + count - 1 at once: has[k]
    // 1 with values[k] for a row with a value, else 0 with 0. In a drawing
    // pass, a plain binding's column is read in one walk of the dataset.
    void GetItemValues(int first, int count, double* values, uint8_t* has);
    // The row's datatext; 0, leaving text, without a chart.
    int GetItemText(int row, Cy_XString& text);
    // The row's selection: selectdata's value, or select when it has none.
    bool IsItemSelected(int row);
    // The rows of the series' dataset; 0 without one.
    int GetRowCount() const;
    // How far the row's pie slice is pulled out: its selectindent, or the
    // style's while the row's value is the default; 0 for none.
    int32_t GetItemSelectIndent(int row);
    // The largest select indent of the rows 0 to count - 1, at least 0.
    int32_t GetMaxSelectIndent(int count);
    // The categories shown and the series' rows; 0 without a record or a
    // chart.
    int GetDataRange(SeriesDrawInfo* info) const;
    // The series' place in the chart's set; 0 without a set.
    int GetSeriesOrdinals(SeriesDrawInfo* info) const;
    // The scale of the series' value axis: yaxis or y2axis as it names,
    // else the one the chart has; 0 without a record, a chart or either.
    int GetValueRuler(AxisScale* scale) const;

    // --- drawing (Cy_ChartSeriesDraw.cpp) -----------------------------------------
    // The background, the items by the painter of the series' type (a pie
    // without series or sum shows why instead), then the series' text. 0
    // after drawing and without a painter or chart; -1 before the series
    // is created with a dataset, or for an empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    // 1, or 0 without a set.
    int ResolveSeriesStyles(SeriesStyleSet* styles);
    static void ReleaseSeriesStyles(SeriesStyleSet& styles);
    // The pens, brushes and hatches of the row, gradients laid over rect;
    // 1, or 0 without a paint set.
    int FillItemPaintSet(const Cy_Rect& rect, const SeriesStyleSet* styles, int row, ItemPaintSet* paints);
    // The point shape of the row, after FillItemPaintSet for that row.
    int32_t ItemPointShape(int row);
    // The same without the rest of the paint set: only the row's point
    // shape is looked up. A marker that draws nothing needs no pens.
    int32_t ResolveItemPointShape(int row);
    // A drawing pass over the rows. While one is open, a row style that
    // no binding or expression varies is looked up at the first row that
    // asks for it and kept for the others (a long series asks for every
    // row). Passes nest; the outermost end forgets what was kept.
    void BeginRowStylePass();
    void EndRowStylePass();
    // Whether the paint sets or point shapes of two rows can differ: a
    // bindable style is bound to a column or computed.
    bool RowStylesVary() const;
    bool PointShapeVaries() const { return pointshape.isSetBindExpr() != 0; }
    int GetLegendMarkerStyle(int row, LegendMarkerStyle* marker);
    int DrawSeriesBackground(Cy_Painter* painter, const Cy_Rect& rect, Cy_BackGround* background,
                             Cy_Gradations* gradation);
    int DrawSeriesBorder(Cy_Painter* painter, const Cy_Rect& rect, Cy_Border* border, Cy_BorderType* type);

    // --- the script methods ---------------------------------------------------------
    int32_t method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toggleSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelectData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelectData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toggleSelectData(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- plain style values (virtual, as the rows reach them) ---------------------
#define CY_SERIES_STYLE_ACCESSORS(name)          \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
#define CY_SERIES_STYLES(X)                                                                                   \
    X(datatextalign) X(datatextbackground) X(datatextborder) X(datatextbordertype) X(datatextcolor)          \
    X(datatextfont) X(datatextgradation) X(datatextguideline) X(datatextguidesize) X(datatextguidetype)      \
    X(datatextlocation) X(datatextmargin) X(datatextpadding) X(extendoriginline) X(miterjoinlimit)           \
    X(pointmiterjoinlimit) X(pointsize) X(pointstrokecap) X(pointstrokejoin) X(pointstrokepen) X(selectcolor) \
    X(selectdatatextbackground) X(selectdatatextborder) X(selectdatatextcolor) X(selectdatatextfont)          \
    X(selectdatatextgradation) X(selectdatatextguideline) X(selectfont) X(selectpointsize)                   \
    X(selectpointstrokepen) X(startangle) X(strokecap) X(strokejoin)
    CY_SERIES_STYLES(CY_SERIES_STYLE_ACCESSORS)
#undef CY_SERIES_STYLE_ACCESSORS
    int32_t get_border(Cy_Variant& out) override;
    int32_t set_border(const Cy_Variant& value) override;
    int32_t get_margin(Cy_Variant& out) override;
    int32_t set_margin(const Cy_Variant& value) override;
    int32_t get_padding(Cy_Variant& out) override;
    int32_t set_padding(const Cy_Variant& value) override;

    // --- bindable style values ---------------------------------------------------------
#define CY_SERIES_BINDABLE_STYLES(X)                                                                            \
    X(fillbrush) X(fillgradation) X(fillhatch) X(pointfillbrush) X(pointfillgradation) X(pointfillhatch)       \
    X(pointshape) X(selectfillbrush) X(selectfillgradation) X(selectfillhatch) X(selectindent)                 \
    X(selectpointfillbrush) X(selectpointfillgradation) X(selectpointfillhatch) X(selectstrokepen) X(strokepen)
#define CY_SERIES_BINDABLE_ACCESSORS(name) \
    int32_t get_##name(Cy_Variant& out);   \
    int32_t set_##name(const Cy_Variant& value);
    CY_SERIES_BINDABLE_STYLES(CY_SERIES_BINDABLE_ACCESSORS)
    // The row sources, kept as their texts.
#define CY_SERIES_SOURCES(X) X(data) X(datatext) X(selectdata) X(tooltiptext)
    CY_SERIES_SOURCES(CY_SERIES_BINDABLE_ACCESSORS)
#undef CY_SERIES_BINDABLE_ACCESSORS

    // --- plain properties ----------------------------------------------------------
    int32_t get_gdidebug(Cy_Variant& out);
    int32_t set_gdidebug(const Cy_Variant& value);
    int32_t get_gdihistory(Cy_Variant& out);
    int32_t set_gdihistory(const Cy_Variant& value);
    int32_t get_label(Cy_Variant& out);
    int32_t set_label(const Cy_Variant& value);
    // The component's own text; a change lays the chart out.
    int32_t set_seriestext(const Cy_Variant& value);
    int32_t get_select(Cy_Variant& out);
    int32_t set_select(const Cy_Variant& value);
    int32_t get_type(Cy_Variant& out);
    int32_t set_type(const Cy_Variant& value);
    int32_t get_xaxis(Cy_Variant& out);
    int32_t set_xaxis(const Cy_Variant& value);
    int32_t get_yaxis(Cy_Variant& out);
    int32_t set_yaxis(const Cy_Variant& value);

    // The series' events. The chart fires its own click, data, select and
    // series events; a series keeps these for its handlers.
    Cy_ObjectPtrT<Cy_EventObject> onclick, ondatachanged, ondataselectchanged, ondrag, ondragmove, ondrop,
        onlbuttondown, onlbuttonup, onmousedown, onmousemove, onmouseup, onrbuttondown, onrbuttonup,
        onselectchanged;

private:
    // The property change as the chart hears of it (see SetProperty).
    template <class Set, class Get>
    int32_t ReportedSet(const char* name, int32_t seriesIndex, Set&& set, Get&& get);
    // A layout of the chart, unless the series is being set up.
    void Relayout();
    // The chart's layout even while the series is set up (the selection
    // methods).
    void RelayoutAlways();
    // The bindable style's getter and setter (Cy_ChartSeriesProperties.cpp).
    int32_t GetBindable(Cy_BindExprProperty& holder, Cy_Variant& out,
                        Cy_PropertyValue_Interface* (*make)(Cy_VisualObject*));
    int32_t SetBindable(Cy_BindExprProperty& holder, const Cy_Variant& value,
                        Cy_PropertyValue_Interface* (*make)(Cy_VisualObject*));
    // A row's raw value of a source through the chart; NULL without one.
    Cy_Variant RowValue(Cy_BindExprProperty& source, int row);
    // The row of a selection method's argument: 0, or the error code with
    // the result set as the method answers it.
    int32_t CheckRow(const Cy_Variant& arg, int& row, Cy_Variant& result);
    // The selection written for a row through selectdata's binding.
    int32_t WriteSelection(int row, bool selected);

    int16_t m_status = 0;
    int16_t m_previousStatus = 0;
    Cy_StyleProperty seriesBorder, seriesMargin, seriesPadding;
#define CY_SERIES_STYLE_HOLDER(name) Cy_StyleProperty name;
    CY_SERIES_STYLES(CY_SERIES_STYLE_HOLDER)
#undef CY_SERIES_STYLE_HOLDER
#define CY_SERIES_BINDABLE_HOLDER(name) Cy_BindExprProperty name;
    CY_SERIES_BINDABLE_STYLES(CY_SERIES_BINDABLE_HOLDER)
    CY_SERIES_SOURCES(CY_SERIES_BINDABLE_HOLDER)
#undef CY_SERIES_BINDABLE_HOLDER
    bool m_gdiDebug = false;
    Cy_XString m_gdiHistory;
    Cy_XString m_label;
    bool m_select = false;
    int32_t m_type = kLine;
    int32_t m_xAxis = 0;
    int32_t m_yAxis = 0;
    Cy_ChartOwner* m_chart = nullptr;
    Cy_ObjectPtrT<Cy_Dataset> m_dataset;
    int32_t m_seriesIndex = -1;
    int32_t m_typeOrdinal = 0;
    bool m_reporting = false;
    // The painters and the row values the last paint set was filled from;
    // made on the first drawing.
    struct PaintStateDeleter {
        void operator()(SeriesPaintState* state) const;
    };
    std::unique_ptr<SeriesPaintState, PaintStateDeleter> m_paint;
    // Within a drawing pass, the dataset column data reads a cell of for
    // each row, when that is all its binding does (BeginRowStylePass):
    // the rows are read straight from it. Null outside a pass.
    Cy_Dataset* m_passRows = nullptr;
    int32_t m_passColumn = -1;
    SeriesPaintState* PaintState();
};
