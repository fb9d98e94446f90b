// Cy_ListBox: the list box. It shows the rows of an inner dataset as a
// vertical list of items, one a row: an item's text is the data column's
// cell (the code column's when no data column is named), its value the
// code column's (the data column's when no code column is named). Its
// `value` is the value of the selected item and can be bound to a column
// of a form dataset; the combo box uses one as its drop-down list.
//
// Selection. Single selection: the selected row is the index. Multiple
// selection (`multiselect`): two per-row arrays, the shown selection flags
// and the kept flags that a completed selection step leaves; the index is
// the focus row. A mouse step runs
//
//   press ── pushed index, anchor and mode (91 select, 92 deselect, 90
//            neither) set; the pressed range shown as the mode says
//   release ── the mode applied from the anchor to the pushed row in both
//            arrays, onitemclick, canitemchange, the index changed, then
//            onitemchanged; mode back to 90, pushed index back to -1
//
// Every change of the value is written to the bound column first; a column
// that refuses it leaves the index and the value as they were, and no
// onitemchanged tells of it.
//
// The members are in Cy_ListBox.cpp (class, rows, binding), the input in
// Cy_ListBoxInput.cpp, geometry, scrolling and painting in
// Cy_ListBoxPaint.cpp.
#pragma once

#include "lumwidgets/Common/Cy_WidgetReadonly.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/List/Cy_ItemStyleHolder.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>
#include <span>
#include <vector>

class Cy_Accessibility;
class Cy_Dataset;
class Cy_ExprDataset;
class Cy_ItemChangeEventInfo;
class Cy_Painter;
class Cy_PropertyValue_Interface;
class Cy_ScrollEventInfo;

class Cy_ListBox : public Cy_ItemStyleHolder<Cy_ContainerNcComponent> {
    CY_DECLARE_WIDGET_CLASS(Cy_ListBox, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kReleased = 100,
        kPressed = 101,
        kMouseInside = 80,
        kMouseOutside = 81,
        kPainting = 200,
        kPainted = 201,
    };
    // The selection modes: the character codes of '[', '\' and 'Z'.
    enum : int32_t { kModeNone = 90, kModeSelect = 91, kModeDeselect = 92 };

    Cy_ListBox();
    ~Cy_ListBox() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------------------
    int32_t OnCreated() override;
    void OnDestroy() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // A style value changed: the item styles' bindings are made again.
    using Cy_ContainerNcComponent::OnChangeStyleValue;
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override;

    // The event objects by name: the list box's own and the component's
    // "onclick", "ondblclick" and "onmousewheel", which it fires without
    // rows of its own; made when missing. Null for another name.
    Cy_EventObject* GetEventObject(const Cy_XString& name) override;

    // --- items -------------------------------------------------------------------------------
    Cy_XString GetItemText(int row) const;
    Cy_Variant GetItemValue(int row) const;
    // The first row whose item value equals value; -1 when none does.
    int GetItemIndex(const Cy_Variant& value) const;
    int GetIndex() const { return m_index; }
    const Cy_Variant& GetValue() const { return m_value; }

    // Makes row current, takes its value, writes the bound column and
    // scrolls it into view: 0, or -1 for a row past the count or when the
    // column refused the value (which leaves index and value as they were).
    int ChangeIndex(int row);
    // Both per-row arrays made anew, all zero, for the current row count.
    void InvalidateList();
    int IsSelected(int row);
    int GetSelectedCount();
    void SetSelect(int row, int select);
    void SetSelectAll(int select);
    void SetMouseOverIndex(int row) { m_mouseOverIndex = row; }
    // As a combo's drop-down list: its colour, font, item styles, item
    // height, accessibility and opacity are asked of owner.
    void ReferItemStylesTo(Cy_VisualObject* owner);
    int GetMouseOverIndex() const { return m_mouseOverIndex; }

    // --- binding -----------------------------------------------------------------------------
    // Resolves `innerdataset`: a dataset, a form dataset's name or a
    // dataset in XML; 0, or -1 when no XML document can be made.
    int BindInnerDataset();
    int GetBindDatasetType() override { return 32; }
    Cy_Object* GetBindDataset() override;
    Cy_Variant GetBindableProperties() override;
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;
    void SetForceEnable(int force, const Cy_XString& propertyName) override;
    void GetInplaceEditorPropID(Cy_XString& out) override { out = Cy_XString(); }
    int32_t OnLoad(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanColumnChange(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnColumnChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanRowPosChange(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnRowPosChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnRowsetChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnValueChanged(const Cy_Object* dataset, Cy_Object* info) override;

    // --- accessibility -----------------------------------------------------------------------
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override;
    Cy_Accessible* GetAccessibleChild(int) override { return nullptr; }
    int GetAccessibleState(int child) override;
    int AccessibleHitTest(int x, int y) override;
    int GetAccessibleSelection(Cy_VariantArray& selection) override;
    int AccessibleDoDefaultAction(int child) override;
    Cy_XString GetAccessibleValue(int) override { return Cy_XString(); }
    Cy_XString GetAccessibleName(int child) override;
    Cy_XString GetAccessibleDescription(int child) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;

    // --- geometry and scrolling (Cy_ListBoxPaint.cpp) ---------------------------------------
    int GetItemHeight();
    // The row at a point in component coordinates (not limited to the
    // count); -1 with inside set when the point is off the padded client.
    int Pos2Index(Cy_Point point, int inside);
    int IndexToPos(int row, Cy_Point& point);
    void Scroll2Index();
    void ChangeIndex4Combo(int row);
    int ScrollUp();
    int ScrollDown();
    void ScrollLeft();
    void ScrollRight();
    int32_t GetScrollType() override;
    int32_t CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& info) override;
    int32_t CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& info) override;
    void Redraw(int kind) override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    int DrawItem(Cy_Painter* painter, int row, const Cy_Rect& rect, int pseudo);

    // --- input (Cy_ListBoxInput.cpp) ----------------------------------------------------------
    int32_t onchange_focus(void* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseWheel(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the operations this class adds, in their fixed order -------------------------------
    virtual int32_t onchange_push(void* info);
    virtual int32_t onchange_mouseover(void* info);
    virtual int32_t onchange_paint(void*) { return 0; }
    virtual int32_t get_itemheight(Cy_Variant& out);
    virtual int32_t set_itemheight(const Cy_Variant& value);
    using Cy_ContainerNcComponent::OnHScroll;
    using Cy_ContainerNcComponent::OnVScroll;
    virtual int32_t OnHScroll(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnVScroll(const Cy_Object* sender, Cy_Object* info);

    // --- script natives ----------------------------------------------------------------------
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_ListBox*>(this)->*Getter)(out);
    }
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_text(Cy_Variant& out);
    int32_t get_index(Cy_Variant& out);
    int32_t set_index(const Cy_Variant& value);
    int32_t get_multiselect(Cy_Variant& out);
    int32_t set_multiselect(const Cy_Variant& value);
    int32_t get_readonly(Cy_Variant& out);
    int32_t set_readonly(const Cy_Variant& value);
    int32_t get_innerdataset(Cy_Variant& out);
    int32_t set_innerdataset(const Cy_Variant& value);
    int32_t get_codecolumn(Cy_Variant& out);
    int32_t set_codecolumn(const Cy_Variant& value);
    int32_t get_datacolumn(Cy_Variant& out);
    int32_t set_datacolumn(const Cy_Variant& value);
#define CY_LISTBOX_ITEM_STYLES(X) \
    X(itembackground) X(itemgradation) X(itemborder) X(itembordertype) X(itempadding) X(itemaccessibility)
#define CY_DECLARE_LISTBOX_ITEM_STYLE(name)      \
    int32_t get_##name(Cy_Variant& out);         \
    int32_t set_##name(const Cy_Variant& value);
    CY_LISTBOX_ITEM_STYLES(CY_DECLARE_LISTBOX_ITEM_STYLE)
#undef CY_DECLARE_LISTBOX_ITEM_STYLE
    int32_t get_color(Cy_Variant& out) override;
    int32_t set_color(const Cy_Variant& value) override;
    int32_t get_font(Cy_Variant& out) override;
    int32_t set_font(const Cy_Variant& value) override;
    int32_t method_getCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelectedCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isAboveSelected(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_nothing(const Cy_Variant* args, int argc, Cy_Variant& result);

    int IsReadonlySet() const { return CyReadonlyFlag(m_readonly); }
    int IsMultiSelect() const { return m_multiselect; }
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }
    int IsDisabled() const { return canvas ? !IsEnabled() : enable == 0; }

    int16_t pushStatus = kReleased, previousPushStatus = kReleased;
    int16_t mouseOverStatus = kMouseOutside, previousMouseOverStatus = kMouseOutside;
    int16_t paintStatus = 0, previousPaintStatus = 0;

    Cy_ObjectPtrT<Cy_EventObject> onhscroll;
    Cy_ObjectPtrT<Cy_EventObject> onvscroll;
    Cy_ObjectPtrT<Cy_EventObject> onitemchanged;
    Cy_ObjectPtrT<Cy_EventObject> onitemclick;
    Cy_ObjectPtrT<Cy_EventObject> onitemdblclick;
    Cy_ObjectPtrT<Cy_EventObject> canitemchange;

    int32_t m_multiselect = 0;

private:
    // The item style properties, by slot.
    enum ItemSlot { kColor, kFont, kBackground, kGradation, kBorder, kBorderType, kPadding, kAccessibility };
    static Cy_PropertyValue_Interface* NewItemValue(int slot, Cy_VisualObject* owner);

    static void Change(int16_t& current, int16_t& previous, int value);
    // Writes value to the bound column: 0, or -1 when refused.
    int WriteColumn(const Cy_Variant& value);
    // Index -1, value null and null written; the old pair back when the
    // column refuses.
    void ClearSelection();
    // The per-row arrays, fitted to the row count (new rows unselected).
    void FitArrays();
    void ApplyMode(int from, int to, bool notify);
    int Flag(const std::vector<int32_t>& flags, int row) const;
    void SetFlag(std::vector<int32_t>& flags, int row, int32_t value);
    // The cell of row in column name as text ("undefined" reads empty).
    Cy_XString CellText(int row, const Cy_XString& name) const;
    // The two item-change events around ChangeIndex(target): 1 when the
    // index became target and onitemchanged had its say.
    Cy_ObjectPtrT<Cy_ItemChangeEventInfo> MakeItemChange(int target) const;
    int ChangeWithEvents(int target, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // canitemchange alone, for a step that then changes nothing: its answer
    // (1 without a handler).
    int ChangeWithEventsAskOnly(int target);
    void PressStep(CY_WINDOW_MESSAGE_ARGUMENT* record);
    void ReleaseStep(CY_WINDOW_MESSAGE_ARGUMENT* record);
    int FireItemClick(const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record, int row);
    int32_t FireMouse(const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // The row under the record's pointer (Pos2Index with inside); -1
    // without a pointer.
    int RowAt(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    // A row's accessibility value: the item property for the row (a value,
    // or the text a bind or an expression gives), else the style sheets';
    // null when neither is one. keep holds it.
    const Cy_Accessibility* RowAccessibility(int row, Cy_Variant& keep);
    // A list box drag info with the row under the pointer.
    static Cy_DragEventInfo* MakeDragInfo(Cy_Component& box, CY_WINDOW_MESSAGE_ARGUMENT* record);
    int ParentIsCombo() const;
    int HoldsCapture();
    // The padded client rectangle and the client height less the padding.
    Cy_Rect PaddedClient(int pseudo);
    int KeepRowInView(int row);
    int ShownState(int row);
    Cy_BindExprProperty* ItemHolder(int slot);
    // The item style value of a slot for row in pseudo state pseudo (the
    // state's rule for the row, the item property for the row, then the
    // state's rule): an object of the slot's class, or null. keep holds it.
    // perRow, when given, is set when the answer came from a bind or an
    // expression, so that another row may answer otherwise.
    Cy_Object* ItemStyleValue(int slot, int row, int pseudo, Cy_Variant& keep, bool* perRow = nullptr);
    int MeasureItemWidth(Cy_Painter& painter, int row, int pseudo, int& lineStep);
    // The widest item in any of the states, and the width of "a" in the
    // last row's last state with a font.
    int WidestItem(Cy_Painter& painter, std::span<const int> states, int& lineStep);
    int32_t GetItemStyle(int slot, Cy_Variant& out);
    int32_t SetItemStyle(int slot, const Cy_Variant& value);

    Cy_Variant m_value;
    int32_t m_index = -1;
    // Unset reads as not read-only.
    Cy_Variant m_readonly;
    Cy_StyleProperty m_itemheight;
    std::vector<int32_t> m_selected;
    std::vector<int32_t> m_kept;
    bool m_arraysMade = false;
    int32_t m_pushedIndex = -1;
    int32_t m_mouseOverIndex = -1;
    int32_t m_anchorIndex = -1;
    int32_t m_mode = kModeNone;
    int32_t m_ctrl = 0;
    int32_t m_shift = 0;

};
