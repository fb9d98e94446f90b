// Cy_Chart: the script class "Chart", the chart component. It owns the
// parts that draw the chart inside its client area (board, legend, title,
// the x axis, the y axis and the second y axis, the detail overlay and the
// x axis's scroll bar) and the series set, holding one count on each; each
// part holds the chart as its parent, and sees it as its Cy_ChartOwner.
//
// This file holds the chart's fields, its member tables and its part,
// style and plain properties; the format, the binding, the layout, the
// scrolling and the mouse handling add to it in files of their own.
#pragma once

#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/ChartLayoutRecord.h"
#include "lumplot/Parts/Cy_ChartPartInput.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartAxis;
class Cy_ChartBoard;
class Cy_ChartDetail;
class Cy_ChartLegend;
class Cy_ChartSeries;
class Cy_ChartSeriesSet;
class Cy_ChartTitle;
class Cy_ScrollBar;
struct PartBox;

class Cy_Chart : public Cy_ContainerComponent, public Cy_ChartOwner {
    CY_DECLARE_WIDGET_CLASS(Cy_Chart, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Chart();
    ~Cy_Chart() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------
    // The parts the format made become the chart's controls, in the order
    // board, detail, legend, title, x axis, second y axis, y axis, scroll
    // bar; the series set is told it is created but is no control.
    int32_t OnCreated() override;
    // Lets go of every part, then the container's own.
    void OnDestroy() override;

    // --- canvases (Cy_ChartCanvas.cpp) -------------------------------------------
    // The chart's own container canvas inside the parent's, focusable.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // The parts' canvases inside the chart's, then a fresh detail overlay
    // and the x axis's scroll bar (made when missing), each named for its
    // slot and added to the controls. 0 without a container canvas, else 1.
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    // Every part leaves the controls and is destroyed.
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;

    // --- drawing (Cy_ChartPaint.cpp) ---------------------------------------------
    // The chart's background, its text and, when focused, the focus
    // rectangle one pixel inside the client area; the parts draw on their
    // own canvases. -1 before the chart is created, without a painter or
    // for an empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;

    // --- the bound dataset's notices ---------------------------------------------
    // A chart never refuses a change of its dataset: it shows the rows, and
    // its selection writes go through the same dataset.
    int32_t CanColumnChange(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanRowPosChange(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnLoad(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnColumnChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnRowsetChanged(const Cy_Object* dataset, Cy_Object* info) override;

    // --- the bound dataset (Cy_ChartBinding.cpp) ----------------------------------
    // binddataset resolved: the dataset object given, or the one of that
    // name in the chart's form.
    int32_t BindInnerDataset();
    // Rebuilds the bind and expression records over the bound dataset and
    // hands it to the series.
    int32_t ResetBindExprInfo();
    Cy_Object* GetBindDataset() override;
    Cy_Variant GetBindableProperties() override;
    int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override;
    int SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column) override;
    Cy_BindItem* GetBindPropInfo(Cy_BindExprProperty* holder) override;
    int GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override;
    // The bound dataset and the column in it that GetBindPropValue reads
    // for the holder, for a painter that reads the column row by row
    // itself; null when it reads none.
    Cy_Dataset* GetBoundColumn(Cy_BindExprProperty* holder, int32_t& column) override;
    int SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override;
    int SetExprPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column) override;
    Cy_ExprItem* GetExprPropInfo(Cy_BindExprProperty* holder) override;
    int GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override;
    int32_t OnRowPosChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnValueChanged(const Cy_Object* dataset, Cy_Object* info) override;

    // --- the parts ---------------------------------------------------------------
    // The chart's children are its controls, found by position or name.
    Cy_Object* GetChildObject(const char* id) const override;
    const char* GetChildObjectID(int index) const override;
    Cy_Object* GetChild(int index) const override;
    // The position of the child's name among the controls; -1 without one.
    int GetChildPos(const Cy_Object* child) const override;
    int GetChildCount() const override;

    // --- what the parts and series ask of the chart (Cy_ChartOwner; the
    // answers that are no plain getters in Cy_ChartOwnerAnswers.cpp) ----------
    Cy_Component& GetChartComponent() override { return *this; }
    Cy_ChartBoard* GetBoard() const override;
    Cy_ChartLegend* GetLegend() const override;
    Cy_ChartTitle* GetTitle() const override;
    Cy_ChartAxis* GetXAxis() const override;
    Cy_ChartAxis* GetYAxis() const override;
    Cy_ChartAxis* GetY2Axis() const override;
    Cy_ChartDetail* GetDetail() const override;
    Cy_Component* GetPartComponent(PartRole role) const override;
    Cy_ScrollBar* GetXAxisScroll() const;
    Cy_ChartSeriesSet* GetSeriesSet() override;
    ChartLayoutRecord& GetLayoutRecord() override { return m_layoutRecord; }
    ChartHitState& GetHitState() override { return m_hitState; }
    // The style values as the style lookup gives them.
    Cy_Object* GetChartColor() override;
    Cy_Object* GetChartFont() override;
    int32_t GetSeriesExtendAxis() override;
    int32_t GetLineExtendOrigin() override;
    Cy_Object* GetBarSpacing() override;
    Cy_Object* GetBarItemSpacing() override;
    int32_t GetBarGradationType() override;
    const Cy_ObjectPtrT<Cy_EventObject>& GetUpdateAxisEvent() const override { return onupdateaxis; }
    const Cy_ObjectPtrT<Cy_EventObject>& GetUpdateSeriesEvent() const override { return onupdateseries; }
    int32_t GetDebugFlag() override;
    int32_t GetBoardOriginLineWidth(int32_t kind) override;
    int ComputeValueScale(int32_t yAxis, AxisScale* scale) override;

    // --- style values (virtual: a class built on the chart reaches its own
    // through the same rows) -----------------------------------------------------
#define CY_CHART_STYLE_ACCESSORS(name)              \
    virtual int32_t get_##name(Cy_Variant& out);    \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_CHART_STYLE_ACCESSORS(baritemminsize)
    CY_CHART_STYLE_ACCESSORS(baritemspacing)
    CY_CHART_STYLE_ACCESSORS(barspacing)
    CY_CHART_STYLE_ACCESSORS(lineextendorigin)
    CY_CHART_STYLE_ACCESSORS(scrollbarsize)
    CY_CHART_STYLE_ACCESSORS(seriesextendaxis)
    CY_CHART_STYLE_ACCESSORS(bargradationtype)
#undef CY_CHART_STYLE_ACCESSORS
    // Margin and padding are style values of the chart's own; a change
    // lays the chart out again.
    int32_t get_margin(Cy_Variant& out) override;
    int32_t set_margin(const Cy_Variant& value) override;
    int32_t get_padding(Cy_Variant& out) override;
    int32_t set_padding(const Cy_Variant& value) override;

    // --- plain properties ----------------------------------------------------------
    int32_t get_autofit(Cy_Variant& out);
    int32_t set_autofit(const Cy_Variant& value);
    int32_t get_autominmax(Cy_Variant& out);
    int32_t set_autominmax(const Cy_Variant& value);
    int32_t get_gdidebug(Cy_Variant& out);
    int32_t set_gdidebug(const Cy_Variant& value);
    int32_t get_rotateaxis(Cy_Variant& out);
    int32_t set_rotateaxis(const Cy_Variant& value);
    int32_t get_scrollvisible(Cy_Variant& out);
    int32_t set_scrollvisible(const Cy_Variant& value);
    int32_t get_binddataset(Cy_Variant& out);
    int32_t set_binddataset(const Cy_Variant& value);
    int32_t get_formatid(Cy_Variant& out);
    int32_t set_formatid(const Cy_Variant& value);
    // The whole Formats element as text; setting it replaces the formats
    // and builds the current one again.
    int32_t get_formats(Cy_Variant& out);
    int32_t set_formats(const Cy_Variant& value);

    // --- formats (Cy_ChartFormat.cpp) ----------------------------------------------
    // Loads the element's Formats and builds the format formatid names
    // ("default" without one); -1 without Formats, -2 without an element.
    int32_t LoadContents(Cy_XmlNode& node) override;
    // Sets the element's attributes, then loads its formats; a chart
    // without formats is created all the same.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Builds the format of that id (letter case aside), else the "default"
    // one; without either the parts stay.
    void SelectFormat(const Cy_XString& id);
    int32_t method_getFormatString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCurFormatString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setFormat(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- scrolling and the view range (Cy_ChartScroll.cpp) -------------------------
    // The six range properties by slot; a setter answers 1 when the value
    // is the one held and nothing changed.
    int32_t GetRangeValue(int which, Cy_Variant& out);
    int32_t SetRangeValue(int which, const Cy_Variant& value);
    int32_t method_getScrollPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setScrollPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setViewCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setViewRange(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The chart's handler of its scroll bar's onscroll: the view starts at
    // the bar's position; onxscroll hears every scroll but the thumb's
    // intermediate positions.
    virtual int32_t OnXAxisScroll(const Cy_Object* sender, Cy_Object* info);
    // Brings the scroll bar's range, position, enabled state and direction
    // up to date with the chart's; nothing without a bar.
    void SyncScrollBar();
    // The component's own, then the scroll bar's onscroll is wired to
    // OnXAxisScroll.
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;

    // --- layout (Cy_ChartLayout.cpp) ------------------------------------------------
    // Divides the client area: the title and the legend off the sides their
    // locations name, the x axis a band at the bottom, the y axis at the
    // left, the second y axis at the right, the rest the board, which the
    // series and the detail overlay share; the scroll bar at the top of the
    // x axis's band. Only measures and moves; each part lays out its own
    // contents. 0.
    int32_t OnRecalcLayout() override;
    // The bands cut from what the title and the legend left: the x axis's
    // at the bottom between the y axes', theirs at the sides above it, the
    // board in between. Each normalised.
    struct LayoutBands {
        Cy_Rect x, y, y2, board;
    };
    static LayoutBands CutLayoutBands(const Cy_Rect& remaining, int32_t xh, int32_t yw, int32_t y2w);
    // Which placement table a location is read through.
    enum class SideTable { Title, Legend };
    // The box of a part w wide and h high at the location (a keyword of the
    // table's; an unknown or missing one is the table's default), cut off
    // remaining. The legend's in-place locations take no room and give the
    // empty rectangle.
    static Cy_Rect PlaceSideBox(SideTable table, const char* location, int32_t w, int32_t h, Cy_Rect& remaining);
    // Where the last layout put the scroll bar; empty before one did.
    const Cy_Rect& GetScrollBarRect() const { return m_scrollBarRect; }

    // --- the mouse and drags (Cy_ChartMouse.cpp) ----------------------------------
    // Each fires the chart's event of the message with a chart info and
    // answers what its handlers answered, 0 when it did not fire. The left
    // press and release move the status pair that makes a click.
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // ondrag's handlers answering 1 start the drag; any other answer ends it.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A drop ondrop's handlers take is reported to the drag manager.
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A release after a press of the chart's, inside it, fires onclick.
    virtual int32_t CheckClick(void* info);
    const ChartPartMouse& GetMouseStatus() const { return m_mouse; }

    // --- part properties -----------------------------------------------------------
    // The parts scripts read and assign, by name.
    enum PartSlot : int { kBoardPart, kLegendPart, kTitlePart, kXAxisPart, kYAxisPart, kY2AxisPart };
    // At run time a missing part reads null; in design mode the read makes
    // it, named for its slot, and adds it to the chart's controls.
    int32_t GetPart(int part, Cy_Variant& out);
    // Takes an object of the part's class in place of the part held; any
    // other value is ignored. Lays the chart out again.
    int32_t SetPart(int part, const Cy_Variant& value);
    int32_t get_seriesset(Cy_Variant& out);
    int32_t set_seriesset(const Cy_Variant& value);
    int32_t get_xaxisscroll(Cy_Variant& out);

    // --- the series methods (Cy_ChartSeriesMethods.cpp) --------------------------
    int32_t method_appendSeries(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteSeries(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateSeries(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_selectData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_selectSeries(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The view range (its slots are Cy_ChartOwner's RangeSlot) and the
    // bound dataset.
    int32_t GetRangeSlot(RangeSlot which) const override { return m_range[which]; }
    bool IsAutofit() const override { return m_autofit; }
    int32_t GetAutoMinMax() const override { return m_autoMinMax; }
    Cy_Dataset* GetBoundDataset() const override { return m_boundDataset.Get(); }
    void GetCategoryRange(int32_t& first, int32_t& last) const override;

    // The chart's own events (the focus and key events are the
    // component's).
    Cy_ObjectPtrT<Cy_EventObject> onappendseries, onchartclick, ondatachanged, ondataselectchanged, onchartdblclick,
        ondeleteseries, onchartdrag, onchartdragmove, onchartdrop, onchartlbuttondown, onchartlbuttonup,
        onchartmousedown, onchartmouseup, onchartrbuttondown, onchartrbuttonup, onselectchanged, onupdateaxis,
        onupdateseries, onxscroll, onformatchanged;

private:
    // The reference of a part slot.
    Cy_ObjectPtr& PartRef(int part);
    // The parts held, in the order they become controls; null for a part
    // not there.
    Cy_Component* ControlAt(int index) const;
    static constexpr int kControlParts = 8;
    // keepStyles leaves the chart's own style values (the first format,
    // built while the chart is created, keeps those its element gave).
    void ResetParts(bool keepStyles = false);
    // The bound dataset handed to the axes and the series, whose bindings
    // then find their columns afresh, and the value axes' data ranges
    // taken again.
    void HandDatasetToParts();
    // A layout pass after a change, unless the chart is being set up.
    void Relayout();
    // A sub-part made by the chart itself (the detail overlay, the scroll
    // bar): named, parented and given a canvas inside the chart's.
    Cy_ObjectPtr MakeInnerPart(Cy_ClassObjectBase* kind, const char* name);
    // Ends the creation of every part and every series of the set not yet
    // created: a part draws only once created.
    void FinishPartCreation();
    // A new series of the set, set up and attached; null when none could be
    // made.
    Cy_ObjectPtrT<Cy_ChartSeries> MakeSeries(const Cy_XString& type, const Cy_XString& name,
                                             const Cy_XString& data);
    // The range setters' rules, one a slot; given is the value as set (the
    // explicit bounds keep it).
    int32_t SetScrollMin(int32_t a, const Cy_Variant& given);
    int32_t SetScrollMax(int32_t a, const Cy_Variant& given);
    int32_t SetScrollPosition(int32_t a);
    int32_t SetViewMin(int32_t a);
    int32_t SetViewMax(int32_t a);
    int32_t SetViewCount(int32_t a);
    bool HasExplicitMin() const;
    bool HasExplicitMax() const;
    // The last row under autofit: the bound dataset's row count less one,
    // 0 without one.
    int32_t LastRow() const;
    // Sets the range from the last row L and the view S to E through the
    // setters: scrollmax L - E + 1, scrollpos S, viewmin S, viewmax E,
    // viewcount E - S + 1.
    void ApplyRange(int32_t last, int32_t start, int32_t end);
    // Redraws the axes, the board, the legend and every series.
    void RedrawPlot();
    // The layout's steps: the title and the legend cut off r; the scroll
    // bar placed at the top of the x band, inside the x axis's margins.
    void PlaceTitleAndLegend(Cy_Rect& r);
    void PlaceScrollBar(const Cy_Rect& xBand, const PartBox& xBox);
    // Hooks OnXAxisScroll to the bar's onscroll, or takes it off.
    void WireScrollBar(bool on);
    // Tells the series event of a series at position index.
    void FireSeriesEvent(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_ChartSeries& series, int index);
    // Tells a select event of the series at position index: of its row, or
    // of the whole series with row -1.
    void FireSelectEvent(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_ChartSeries& series, int index, int row,
                         bool select);
    // Takes every series off the chart and empties the set.
    void ReleaseSeries();

    // Tells ondatachanged of one series' rows (or of the x axis's labels
    // without a series).
    void FireDataChanged(int count, int index, const char* seriesId, int seriesIndex);
    // One part element of a format, made, created and offered to the part
    // property its id names.
    void LoadFormatPart(const char* id, Cy_XmlNode& element);
    // A series set element with its series.
    Cy_ObjectPtrT<Cy_ChartSeriesSet> LoadSeriesSet(Cy_XmlNode& element);
    void FireFormatChanged(const Cy_XString& before, const Cy_XString& after, int32_t reason);
    // Redraws every part after a new binding.
    void RedrawParts();

    // The binding: the dataset bound, its expression context, lumcore's
    // records, and how often binddataset changed.
    Cy_ObjectPtrT<Cy_Dataset> m_boundDataset;
    Cy_ObjectPtrT<Cy_ExprDataset> m_exprDataset;
    Cy_BindInfo m_bindInfo;
    Cy_ExprInfo m_exprInfo;
    int32_t m_bindingChanges = 0;
    // The formats, parsed; null while the chart has none.
    Cy_ObjectPtrT<Cy_XmlDoc> m_formats;

    // The parts, each of its slot's class.
    Cy_ObjectPtr m_board;
    Cy_ObjectPtr m_detail;
    Cy_ObjectPtr m_legend;
    Cy_ObjectPtr m_title;
    Cy_ObjectPtr m_xAxis;
    Cy_ObjectPtr m_y2Axis;
    Cy_ObjectPtr m_yAxis;
    Cy_ObjectPtr m_xAxisScroll;
    ChartPartMouse m_mouse;
    Cy_StyleProperty baritemminsize, baritemspacing, barspacing, lineextendorigin, chartMargin, chartPadding,
        scrollbarsize, seriesextendaxis, bargradationtype;
    bool m_autofit = false;
    int32_t m_autoMinMax = 0;
    Cy_Variant m_bindDataset;
    Cy_XString m_formatId;
    bool m_gdiDebug = false;
    int32_t m_rotateAxis = 0;
    int32_t m_range[kRangeSlots] = {0, 4, 5, 0, 5, 0};
    // The last values given to scrollmin and scrollmax; a bound is explicit
    // once its value is neither empty nor null.
    Cy_Variant m_explicitMin, m_explicitMax;
    // The range in force before autofit went on, given back when it goes off.
    int32_t m_savedRange[kRangeSlots] = {0, 4, 5, 0, 5, 0};
    Cy_Rect m_scrollBarRect;
    int32_t m_scrollVisible = 1;
    int32_t m_firstLayout = 0;
    ChartLayoutRecord m_layoutRecord;
    ChartHitState m_hitState;
    Cy_ObjectPtrT<Cy_ChartSeriesSet> m_seriesSet;
};
