// Cy_Radio: the radio group. One component shows a round mark and a text
// for every row of an inner dataset (the row's `codecolumn` gives the
// item's value, its `datacolumn` its text) and lets the user select one of
// them; its `value`, the selected item's value, may be bound to a column
// of another dataset.
//
// Selection: `index` and `value` change together through ChangeIndex,
// which offers the new value to the bound column first and takes it only
// when the column took it; `onitemchanged` tells of a change that took
// effect, never of one the column refused. A `value` that matches no item
// is kept with `index` -1. The inner dataset's changes make `index` follow
// `value` again (the first row with that value); they never change the
// value.
//
// Its press state: 100 released ──press──▶ 101 ──pointer found outside──▶
// 72, back to 101 when it returns, and 100 on release or focus loss; a
// release from 101 over the item the press began on selects it. Hover:
// 81 outside, 80 inside. Paint: 0 ──first paint──▶ 200 ──▶ 201, and
// 201 ▶ 200 ▶ 201 at every later paint; repaint requests count only at 201.
//
// Items are laid out at every paint (Cy_RadioPaint.cpp) in a grid of rows
// and columns, or as a flow of lines when both counts are -1; hit tests
// between paints use the rectangles of the last paint.
#pragma once

#include "lumwidgets/Button/Cy_ButtonBase.h"
#include "lumwidgets/Common/Cy_ItemBindExpr.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>
#include <vector>

class Cy_Canvas;
class Cy_Dataset;
class Cy_Font;
class Cy_ItemChangeEventInfo;
class Cy_Painter;
class Cy_WinMsgEventInfo;
struct CY_WINDOW_MESSAGE_ARGUMENT;

// The keywords of `direction`: "horizontal" 0, "vertical" 1.
extern Cy_EnumInfo g_Enum_RadioDirection;

class Cy_Radio : public Cy_ItemBindExpr<Cy_ButtonBase> {
    CY_DECLARE_WIDGET_CLASS(Cy_Radio, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kReleased = 100,
        kPressed = 101,
        kPressedOutside = 72,
        kPainting = 200,
        kPainted = 201,
    };
    // What DrawItem answers besides painting.
    enum ItemQuery : int {
        kPaintItem = 0,
        kItemBorder = 1,
        kItemPadding = 2,
        kInnerRect = 4,
        kContentRect = 5,
        kTextRect = 6,
    };
    // One item's geometry and, for the border and padding queries, value.
    struct ItemAnswer {
        Cy_Rect rect;
        Cy_Object* value = nullptr;
    };

    Cy_Radio();
    ~Cy_Radio() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------------
    // Loads the properties, then reconciles `index` and `value`.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    // Builds the item bind and expression information; a loaded `value`
    // selects its row.
    int32_t OnCreated() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;

    // --- items -------------------------------------------------------------------------
    // The bound dataset's row count; 0 without one.
    int GetItemCount() const;
    // The value of the row's value column; NULL when there is none.
    Cy_Variant GetItemValue(int row) const;
    // The text of the row's text column; empty when there is none.
    Cy_XString GetItemText(int row) const;
    // The first row whose item value equals value; -1 for none.
    int GetItemIndex(const Cy_Variant& value) const;
    int GetItemHeight() const { return -1; }
    Cy_Dataset* GetInnerDataset() const { return m_dataset.Get(); }
    int GetIndex() const { return m_index; }
    const Cy_Variant& GetValue() const { return m_value; }

    // Selects the row through the value binding: `index` and `value` stay
    // as they were when the bound column refuses the new value.
    void ChangeIndex(int row);
    // Keyboard selection: the arrows move and wrap; other keys nothing.
    void CheckKeyCode(int virtualKey);

    // --- binding -----------------------------------------------------------------------
    // Resolves `innerdataset` (an object, a dataset name of the base form,
    // or a dataset definition) and the two column numbers; -1 when the XML
    // parser for a definition cannot be made.
    int BindInnerDataset();
    // The item properties' bind and expression values, then `index` from
    // `value`.
    int InitBindExpr();
    int ResetBindExprInfo();

    Cy_Variant GetBindableProperties() override;
    int GetBindDatasetType() override { return 32; }
    Cy_Object* GetBindDataset() override;
    // The bound column changed: `value` follows it and `index` its row;
    // -1 for any property but "value".
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int flag) override;
    void SetForceEnable(int force, const Cy_XString& propertyName) override;
    void GetInplaceEditorPropID(Cy_XString& out) override { out = Cy_XString(); }
    using Cy_VisualObject::OnChangeStyleValue;
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override;

    // The inner dataset's events.
    int32_t OnLoad(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanColumnChange(const Cy_Object*, Cy_Object*) override { return 1; }
    int32_t OnColumnChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanRowPosChange(const Cy_Object*, Cy_Object*) override { return 1; }
    int32_t OnRowPosChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnRowsetChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnValueChanged(const Cy_Object* dataset, Cy_Object* info) override;

    // --- accessibility: child c is the item of row c - 1 --------------------------------
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override;
    Cy_Accessible* GetAccessibleChild(int) override { return nullptr; }
    int GetAccessibleState(int child) override;
    int AccessibleHitTest(int x, int y) override;
    int GetAccessibleSelection(Cy_VariantArray& children) override;
    Cy_XString GetAccessibleValue(int) override { return Cy_XString(); }
    Cy_XString GetAccessibleName(int child) override;
    Cy_XString GetAccessibleDescription(int child) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;

    // --- input and change hooks (Cy_RadioInput.cpp) --------------------------------------
    int32_t onchange_focus(void* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- layout and painting (Cy_RadioPaint.cpp) ------------------------------------------
    // 0 when it painted, -1 otherwise.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;
    // Repaints only once painted and while visible.
    void Redraw(int level) override;
    void RecalcItemRects();
    void RecalcFitItemRects(const Cy_Rect& area);
    // Measures an item for the flow (row -1: a line of "ii").
    void GetItemFitRect(Cy_Rect& out, const Cy_Rect& rect, int row);
    // The mark, text and content rectangles inside item rectangle I.
    int GetItemRect(Cy_Painter* painter, Cy_Font* font, const Cy_Rect& item, const Cy_XString& text, Cy_Rect& mark,
                    Cy_Rect& textRect, Cy_Rect& content, int state);
    // Paints one item (kPaintItem) or answers a query about it.
    ItemAnswer DrawItem(Cy_Painter* painter, int row, const Cy_Rect& rect, int query);
    // The item under a point in client coordinates; -1 for none.
    int Pos2Index(const Cy_Point& point);
    // 1 with the item's centre, 0 otherwise.
    int Index2Pos(int row, Cy_Point& point);
    // The item rectangles of the last layout.
    const std::vector<Cy_Rect>& GetItemRects() const { return m_itemRects; }
    int GetLayoutRows() const { return m_layoutRows; }
    int GetLayoutColumns() const { return m_layoutColumns; }
    const std::vector<int>& GetLineNumbers() const { return m_lineNumbers; }

    // --- the operations this class adds, in their fixed order ----------------------------
    int32_t onchange_push(void* info) override;
    int32_t onchange_mouseover(void* info) override;
    virtual int32_t onchange_paint(void*) { return 0; }
#define CY_RADIO_STYLE_PROPERTIES(X)                                                                   \
    X(buttonimage) X(buttonalign) X(textpadding) X(buttonborder) X(buttonsize) X(buttonbackground)     \
    X(buttongradation) X(buttoncolor) X(buttonbackgroundimagemode)
#define CY_DECLARE_RADIO_STYLE_ACCESSORS(name)   \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_RADIO_STYLE_PROPERTIES(CY_DECLARE_RADIO_STYLE_ACCESSORS)
#undef CY_DECLARE_RADIO_STYLE_ACCESSORS

    // --- script natives ------------------------------------------------------------------
    int32_t get_color(Cy_Variant& out) override;
    int32_t set_color(const Cy_Variant& value) override;
    int32_t get_font(Cy_Variant& out) override;
    int32_t set_font(const Cy_Variant& value) override;
#define CY_RADIO_ITEM_PROPERTIES(X) \
    X(itembackground) X(itemgradation) X(itemborder) X(itembordertype) X(itempadding) X(itemaccessibility)
#define CY_DECLARE_RADIO_ITEM_ACCESSORS(name) \
    int32_t get_##name(Cy_Variant& out);      \
    int32_t set_##name(const Cy_Variant& value);
    CY_RADIO_ITEM_PROPERTIES(CY_DECLARE_RADIO_ITEM_ACCESSORS)
#undef CY_DECLARE_RADIO_ITEM_ACCESSORS
    int32_t get_columncount(Cy_Variant& out);
    int32_t set_columncount(const Cy_Variant& value);
    int32_t get_rowcount(Cy_Variant& out);
    int32_t set_rowcount(const Cy_Variant& value);
    int32_t get_index(Cy_Variant& out);
    int32_t set_index(const Cy_Variant& value);
    int32_t get_innerdataset(Cy_Variant& out);
    int32_t set_innerdataset(const Cy_Variant& value);
    int32_t get_codecolumn(Cy_Variant& out);
    int32_t set_codecolumn(const Cy_Variant& value);
    int32_t get_datacolumn(Cy_Variant& out);
    int32_t set_datacolumn(const Cy_Variant& value);
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_text(Cy_Variant& out);
    int32_t get_direction(Cy_Variant& out);
    int32_t set_direction(const Cy_Variant& value);
    int32_t method_getCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getInnerDataset(const Cy_Variant*, int, Cy_Variant&) { return 0; }
    int32_t method_setInnerDataset(const Cy_Variant*, int, Cy_Variant&) { return 0; }

    int IsDirectionVertical() const;

    int16_t paintStatus = 0, previousPaintStatus = 0;

    Cy_StyleProperty buttonimage;
    Cy_StyleProperty buttonalign;
    Cy_StyleProperty textpadding;
    Cy_StyleProperty buttonborder;
    Cy_StyleProperty buttonsize;
    Cy_StyleProperty buttonbackground;
    Cy_StyleProperty buttongradation;
    Cy_StyleProperty buttoncolor;
    Cy_StyleProperty buttonbackgroundimagemode;

    // The item style properties, each a value or a per-row bind or
    // expression text.
    Cy_BindExprProperty itembackground;
    Cy_BindExprProperty itemcolor;
    Cy_BindExprProperty itemfont;
    Cy_BindExprProperty itemgradation;
    Cy_BindExprProperty itemborder;
    Cy_BindExprProperty itembordertype;
    Cy_BindExprProperty itempadding;
    Cy_BindExprProperty itemaccessibility;

    Cy_ObjectPtrT<Cy_EventObject> onitemclick;
    Cy_ObjectPtrT<Cy_EventObject> onitemchanged;
    Cy_ObjectPtrT<Cy_EventObject> canitemchange;

    int hoverItem = -1;
    int pressedItem = -1;

private:
    // The item under the record's point; -1 without a pointer record.
    int ItemAt(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    // Moves the selection from `index` to row as a user does: canitemchange
    // (may refuse), ChangeIndex, onitemchanged when it took effect.
    void SelectByUser(int row);
    Cy_ObjectPtrT<Cy_ItemChangeEventInfo> MakeItemChange(int preindex, int postindex);
    // Writes value to the bound column: 0, or -1 when refused.
    int OfferValue(const Cy_Variant& value);
    void SetIndexFromValue();
    void ClearColumns() { m_codeColumn = m_dataColumn = -1; }
    Cy_Dataset* ResolveDataset();
    Cy_PropertyValue_Interface* MakeStyleValue(int slot) override;
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);
    int32_t GetItemSlot(Cy_BindExprProperty& holder, int slot, Cy_Variant& out);
    int32_t SetItemSlot(Cy_BindExprProperty& holder, int slot, const Cy_Variant& value);
    void FreeLayout();
    void LayoutGrid(const Cy_Rect& area);

    Cy_Variant m_value;
    int32_t m_index = -1;
    int32_t m_columnCount = 0;
    int32_t m_rowCount = 0;
    // 0 "horizontal", 1 "vertical".
    int32_t m_direction = 0;
    Cy_Variant m_innerDataset;
    Cy_XString m_codeColumnName;
    Cy_XString m_dataColumnName;
    int32_t m_codeColumn = -1;
    int32_t m_dataColumn = -1;
    Cy_ObjectPtrT<Cy_Dataset> m_dataset;

    std::vector<Cy_Rect> m_itemRects;
    // -1 when the rectangles could not be had.
    int m_itemCount = 0;
    int m_layoutRows = 0;
    int m_layoutColumns = 0;
    std::vector<int> m_lineNumbers;
};
