// Cy_ChartTitle: the script class "ChartTitle", the title and subtitle of a
// Chart, in one box the chart layout places on one side or corner. It
// measures that box (MeasureTitleBox), keeping the two text bands in the
// chart's layout record, and draws the bands either across or turned by a
// quarter turn when it stands on the left or the right. It holds the chart
// as its parent (not counted) and fires its pointer events with the chart's
// event infos.
//
// This file holds its fields and script surface; Cy_ChartTitleDraw.cpp
// measures and draws, Cy_ChartTitleInput.cpp takes the mouse.
#pragma once

#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartPartInput.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartOwner;
class Cy_Painter;

// The style values one measuring or drawing pass of the title works with,
// each the title's own or what the style sheets give, and only when of the
// expected class. The colours and fonts of the two texts fall back to the
// title's, then to the chart's; nothing else falls back.
struct TitleStyleSet {
    Cy_ObjectPtrT<Cy_Align> align, subalign;
    Cy_ObjectPtrT<Cy_BackGround> background;
    Cy_ObjectPtrT<Cy_Border> border;
    Cy_ObjectPtrT<Cy_Color> color, subcolor;
    Cy_ObjectPtrT<Cy_Font> font, subfont;
    Cy_ObjectPtrT<Cy_Gradations> gradation;
    Cy_ObjectPtrT<Cy_Enum> location;
    Cy_ObjectPtrT<Cy_Margin> margin;
    Cy_ObjectPtrT<Cy_Padding> padding, subpadding;
    Cy_ObjectPtrT<Cy_Scalar> size, titlerotate;
};

class Cy_ChartTitle : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartTitle, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // How the texts run.
    enum Rotation : int32_t { kHorizontal = 0, kRotated270 = 1, kRotated90 = 2 };

    Cy_ChartTitle();
    ~Cy_ChartTitle() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------
    // The parent, when given, becomes the title's chart.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Nothing without a chart.
    int32_t OnCreated() override;
    // Drops the title's own style values (not border, margin, padding).
    void OnDestroy() override;
    // A container canvas inside the parent's, at the title's rectangle.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // Shown or hidden with its children; the chart lays out again.
    int32_t onchange_visible(void* info) override;
    Cy_ChartOwner* GetChart() const { return m_chart; }

    // --- measuring and drawing (Cy_ChartTitleDraw.cpp) ---------------------------
    // 1, or 0 without a set.
    int ResolveTitleStyles(TitleStyleSet* set);
    static void ReleaseTitleStyles(TitleStyleSet& set);
    Rotation GetTitleRotation(const TitleStyleSet& set) const;
    // The titlerotate angle (def without one) snapped to a quarter turn.
    int32_t GetTitleAngle(const TitleStyleSet& set, int32_t def) const;
    // The box of the title within the free rectangle; the bands go into
    // the chart's layout record. 0 without a box or a chart, else 1.
    int MeasureTitleBox(const Cy_Rect& available, PartBox* box);
    // 0 drawn (or nothing to draw on), -1 before the title is created or
    // for an empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    // 0 the text, 1 the subtext, else an empty text.
    Cy_XString GetTitleItemText(int index) const;

    // --- the mouse (Cy_ChartTitleInput.cpp) --------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A drag from the title carries its text; ondrag's handlers decide
    // whether it starts (1) and with what.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A release after a press inside the title fires onclick.
    virtual int32_t CheckClick(void* info);
    const ChartPartMouse& GetMouseStatus() const { return m_mouse; }

    // --- style values (virtual, as the rows reach them) --------------------------
#define CY_TITLE_STYLES(X) X(location) X(size) X(subalign) X(subcolor) X(subfont) X(subpadding) X(titlerotate)
#define CY_TITLE_STYLE_ACCESSORS(name)           \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_TITLE_STYLES(CY_TITLE_STYLE_ACCESSORS)
#undef CY_TITLE_STYLE_ACCESSORS
    int32_t get_border(Cy_Variant& out) override;
    int32_t set_border(const Cy_Variant& value) override;
    int32_t get_margin(Cy_Variant& out) override;
    int32_t set_margin(const Cy_Variant& value) override;
    int32_t get_padding(Cy_Variant& out) override;
    int32_t set_padding(const Cy_Variant& value) override;

    // --- plain properties ----------------------------------------------------------
    // The title text is the component's own text.
    int32_t set_titletext(const Cy_Variant& value);
    int32_t get_subtext(Cy_Variant& out);
    int32_t set_subtext(const Cy_Variant& value);
    int32_t get_gdidebug(Cy_Variant& out);
    int32_t set_gdidebug(const Cy_Variant& value);

private:
    friend struct ChartTitleStyleLookup;
    // A layout of the chart, unless the title is being set up.
    void Relayout();
    void DrawTitleHorizontal(Cy_Painter& painter, const TitleStyleSet& set, const Cy_Rect& client);
    // Fires a drag event with a drag info (item -1, empty item text);
    // then, while the info still reads the record, after(info, result).
    template <class After>
    int FireDrag(const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record, After&& after);
    void DrawTitleRotated(Cy_Painter& painter, const TitleStyleSet& set, const Cy_Rect& client, int32_t angle);

    ChartPartMouse m_mouse;
#define CY_TITLE_STYLE_HOLDER(name) Cy_StyleProperty name;
    CY_TITLE_STYLES(CY_TITLE_STYLE_HOLDER)
#undef CY_TITLE_STYLE_HOLDER
    Cy_StyleProperty titleBorder, titleMargin, titlePadding;
    Cy_XString m_subtext;
    bool m_gdiDebug = false;
    Cy_ChartOwner* m_chart = nullptr;
};
