// Cy_Combo: the combo box. An edit part ("comboedit", a Cy_Edit) and a
// drop button ("dropbutton", a Cy_Button) side by side, and a drop-down
// list ("combolist", a Cy_ListBox) in a popup ("popupwindow") made when it
// first opens. Its items are the rows of an inner dataset: the code
// column gives an item's value, the data column its text.
//
// Three quantities move together: the index (the selected row, -1 none),
// the value (which may be bound to a form dataset's column) and the text.
// Every commit writes the value to the bound column first; a column that
// refuses it puts all three back to the saved ones, the last committed.
//
// A user pick runs
//
//   canitemchange ── refused: nothing committed
//        │
//   commit (column first) ── close the list (oncloseup) ── onitemchanged
//
// and a list that is cancelled (Escape, a click outside, the right
// button) restores the saved index, value and text before it closes.
//
// One list is open at a time in the process: the open flag is set when a
// list is shown and cleared whenever it goes (closed, or the combo that
// showed it hidden, disabled or destroyed).
//
// Where the members live:
//   Cy_Combo.cpp        class, rows, items, value/index/text, binding
//   Cy_ComboInput.cpp   inner parts and their events, keys, wheel, focus
//   Cy_ComboPaint.cpp   layout, drawing, style answers, accessibility
//   Cy_ComboList.cpp    the drop-down list: open, place, search, close
#pragma once

#include "lumwidgets/Edit/Cy_TextInputProps.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/List/Cy_ItemStyleHolder.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Button;
class Cy_Dataset;
class Cy_Edit;
class Cy_EditCompCtx;
class Cy_EnumInfo;
class Cy_ExprDataset;
class Cy_FilteredDataset;
class Cy_ItemChangeEventInfo;
class Cy_ListBox;
class Cy_PopupComponent;

// The combo's "typeoption" bits, which combine (default "none").
extern Cy_EnumInfo g_Enum_TypeOption;

class Cy_Combo : public Cy_ItemStyleHolder<Cy_ContainerComponent> {
    CY_DECLARE_WIDGET_CLASS(Cy_Combo, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kNoPressYet = 100,
        kReleased = 70,
        kPressed = 71,
        kMouseInside = 80,
        kMouseOutside = 81,
        kPainting = 200,
        kPainted = 201,
    };
    enum : int32_t { kTypeDropdown = 0, kTypeSearch = 1, kTypeFilter = 2 };

    Cy_Combo();
    ~Cy_Combo() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    int32_t OnCreated() override;
    void OnDestroy() override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    Cy_EventObject* GetEventObject(const Cy_XString& name) override;
    // Hidden or disabled, an open list goes.
    int32_t onchange_visible(void* info) override;
    int32_t onchange_enable(void* info) override;

    // --- items -------------------------------------------------------------------------
    Cy_XString GetItemText(int row) const;
    Cy_Variant GetItemValue(int row) const;
    int GetFilterItemCount() const;
    Cy_XString GetFilterItemText(int row) const;
    Cy_Variant GetFilterItemValue(int row) const;
    // The first row whose item value (or text) equals the argument; -1.
    int GetIndex(const Cy_Variant& value) const;
    int GetIndexOfText(const Cy_XString& text) const;
    int GetIndex() const { return m_index; }
    const Cy_Variant& GetValue() const { return m_value; }
    Cy_FilteredDataset* GetFilteredDataset() const { return m_filtered.Get(); }

    // --- the value model -----------------------------------------------------------------
    // Resolves `innerdataset`: 0, or -1 when no XML document can be made.
    int BindInnerDataset();
    // 1 when row differs from the index; the column refusing puts the
    // saved index, value and text back (and answers 0).
    int ChangeIndex(int row);
    void ResyncIndex();
    void RestoreIndex();
    // canitemchange, commit, (close,) onitemchanged: 1 when the index
    // changed and was kept.
    int SelectItem(int row, int close);
    int SelectFilterItem(int filteredRow, int close);
    int ChangeFilterIndex(int row);
    void ShowNullText();

    // --- binding -----------------------------------------------------------------------
    int GetBindDatasetType() override { return 32; }
    Cy_Object* GetBindDataset() override;
    Cy_Variant GetBindableProperties() override;
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;
    int32_t OnLoad(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanColumnChange(const Cy_Object*, Cy_Object*) override { return 1; }
    int32_t OnColumnChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanRowPosChange(const Cy_Object*, Cy_Object*) override { return 1; }
    int32_t OnRowPosChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnRowsetChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnValueChanged(const Cy_Object* dataset, Cy_Object* info) override;
    using Cy_ContainerComponent::OnChangeStyleValue;
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override;

    // --- input (Cy_ComboInput.cpp) --------------------------------------------------------
    int32_t ProcessMessageMap(void* message, int& handled) override;
    int32_t onchange_pseudo(void* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseWheel(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDeviceButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void SetForceEnable(int force, const Cy_XString& propertyName) override;

    // --- layout, drawing, styles, accessibility (Cy_ComboPaint.cpp) -------------------------
    int32_t OnRecalcLayout() override;
    int32_t OnDrawClient(Cy_Object* painter) override;
    void Redraw(int kind) override;
    // The parts' referred styles: the edit part's colour, alignment, font
    // and caret colour, the list's item styles (for a row: a != -1).
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo, int a, int b) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo) override;
    using Cy_ContainerComponent::OnRequestRefStyleValue;
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override { return 3; }
    int AccessibleHitTest(int x, int y) override;
    int GetAccessibleSelection(Cy_VariantArray& selection) override;
    Cy_XString GetAccessibleValue(int) override { return Cy_XString(); }
    Cy_XString GetAccessibleName(int child) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;
    Cy_XString OnRequestParentAccessibleName(Cy_VisualObject* child) override;
    int OnRequestOperationChildCtrl(Cy_VisualObject* child, int operation) override;
    int32_t ReservedMethod(int code, void* data, int size, void* out) override;

    // --- the drop-down list (Cy_ComboList.cpp) -----------------------------------------------
    int CreatePopupComp();
    int DestroyPopupComp();
    int DropDown(int focus);
    int ShowPopup(Cy_Dataset* dataset, int row);
    void ShowSearch(const Cy_XString& typed);
    void CloseDrop(int postindex);
    Cy_Rect CalcPopupRect(const Cy_Rect& current);
    int IsDropped() const;
    // The process-wide open flag: 1 while some combo's list is open.
    static int IsAnyListOpen();

    // --- the operations this class adds, in their fixed order -------------------------------
    virtual int32_t onchange_push(void* info);
    virtual int32_t onchange_mouseover(void* info);
    virtual int32_t onchange_paint(void*) { return 0; }
#define CY_COMBO_STYLES(X) X(itemheight) X(popuptype) X(editcaretcolor) X(buttonsize)
#define CY_DECLARE_COMBO_STYLE(name)                 \
    virtual int32_t get_##name(Cy_Variant& out);     \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_COMBO_STYLES(CY_DECLARE_COMBO_STYLE)
#undef CY_DECLARE_COMBO_STYLE
#define CY_COMBO_PART_HANDLERS(X)                                                                          \
    X(OnDropButtonLButtonDown) X(OnDropButtonLButtonUp) X(OnDropButtonClick) X(OnListItemChanged)          \
    X(OnListLButtonDown) X(OnListLButtonUp) X(OnListMouseMove) X(OnListHScroll) X(OnListVScroll)           \
    X(OnListItemClick) X(OnListMouseEnter) X(OnListMouseLeave) X(OnEditSetFocus) X(OnEditKillFocus)        \
    X(OnEditCanCharChange) X(OnEditChar) X(OnEditCharEnd) X(OnEditTextChange) X(OnEditTextChanged)         \
    X(OnEditClick) X(OnEditDrag) X(OnEditLButtonDown) X(OnEditLButtonUp) X(OnEditKeyDown) X(OnEditSetSelect)
#define CY_DECLARE_COMBO_PART_HANDLER(name) virtual int32_t name(const Cy_Object* sender, Cy_Object* info);
    CY_COMBO_PART_HANDLERS(CY_DECLARE_COMBO_PART_HANDLER)
#undef CY_DECLARE_COMBO_PART_HANDLER

    // --- script natives ------------------------------------------------------------------
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_Combo*>(this)->*Getter)(out);
    }
#define CY_COMBO_VALUES(X)                                                                                 \
    X(autoselect) X(autoskip) X(value) X(text) X(enableredraw) X(readonly) X(imemode) X(useime) X(inputmode) \
    X(usecontextmenu) X(displaynulltext) X(useinputpanel) X(dropformat) X(inputtype) X(typeoption)          \
    X(innerdataset) X(codecolumn) X(datacolumn) X(index) X(type) X(displayrowcount)
#define CY_DECLARE_COMBO_VALUE(name)              \
    int32_t get_##name(Cy_Variant& out);          \
    int32_t set_##name(const Cy_Variant& value);
    CY_COMBO_VALUES(CY_DECLARE_COMBO_VALUE)
#define CY_COMBO_ITEM_STYLES(X) \
    X(itembackground) X(itemcolor) X(itemfont) X(itemgradation) X(itemborder) X(itembordertype) X(itempadding) \
    X(itemaccessibility)
    CY_COMBO_ITEM_STYLES(CY_DECLARE_COMBO_VALUE)
#undef CY_DECLARE_COMBO_VALUE
    int32_t get_dropbutton(Cy_Variant& out);
    int32_t get_comboedit(Cy_Variant& out);
    int32_t get_combolist(Cy_Variant& out);
    int32_t get_popupwindow(Cy_Variant& out);
#define CY_COMBO_METHODS(X)                                                                                   \
    X(getCount) X(getCaretPos) X(setCaretPos) X(getSelect) X(setSelect) X(getSelectedText) X(setSelectedText) \
    X(dropdown) X(isAboveSelected) X(updateToDataset) X(getInnerDataset) X(setInnerDataset) X(isDropdown)       \
    X(closeDropdown)
#define CY_DECLARE_COMBO_METHOD(name) int32_t method_##name(const Cy_Variant* args, int argc, Cy_Variant& result);
    CY_COMBO_METHODS(CY_DECLARE_COMBO_METHOD)
#undef CY_DECLARE_COMBO_METHOD

    // --- what the grid and the frames call -------------------------------------------------
    Cy_EditCompCtx* GetEditContext() const;
    Cy_Edit* GetEditPart() const { return m_edit.Get(); }
    Cy_Button* GetDropButton() const { return m_dropButton.Get(); }
    Cy_ListBox* GetList() const { return m_list.Get(); }
    Cy_PopupComponent* GetPopup() const { return m_popup.Get(); }
    // The style holders an owner points at a component of its own (the
    // grid's cell editor at the cell it edits): the drop button's size and
    // the edit part's caret colour.
    Cy_StyleProperty& ButtonSizeHolder() { return m_buttonsize; }
    Cy_StyleProperty& EditCaretColorHolder() { return m_editcaretcolor; }
    int GetType() const { return m_type; }
    int IsReadonlySet() const { return m_readonly; }
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }
    int IsDisabled() const { return canvas ? !IsEnabled() : enable == 0; }

    int16_t pushStatus = kNoPressYet, previousPushStatus = kNoPressYet;
    int16_t mouseOverStatus = kMouseOutside, previousMouseOverStatus = kMouseOutside;
    int16_t paintStatus = 0, previousPaintStatus = 0;

    Cy_ObjectPtrT<Cy_EventObject> oneditclick;
    Cy_ObjectPtrT<Cy_EventObject> cancharchange;
    Cy_ObjectPtrT<Cy_EventObject> onchar;
    Cy_ObjectPtrT<Cy_EventObject> ontextchange;
    Cy_ObjectPtrT<Cy_EventObject> ontextchanged;
    Cy_ObjectPtrT<Cy_EventObject> canitemchange;
    Cy_ObjectPtrT<Cy_EventObject> onitemchanged;
    Cy_ObjectPtrT<Cy_EventObject> onitemclick;
    Cy_ObjectPtrT<Cy_EventObject> ondropdown;
    Cy_ObjectPtrT<Cy_EventObject> oncloseup;
    // The edit part's selection notice, passed on; it has no row.
    Cy_ObjectPtrT<Cy_EventObject> onsetselect;

private:
    static void Change(int16_t& current, int16_t& previous, int value);
    // Writes value to the bound column: 0, or -1 when refused.
    int WriteColumn(const Cy_Variant& value);
    Cy_XString CellText(const Cy_Dataset* dataset, int row, const Cy_XString& name) const;
    Cy_Variant CellValue(const Cy_Dataset* dataset, int row, const Cy_XString& name) const;
    // The edit part shows text (caret at its end) and redraws.
    void ShowText(const Cy_XString& shown);
    void ClearEdit();
    void SaveCurrent();
    Cy_ObjectPtrT<Cy_ItemChangeEventInfo> MakeItemChange(int row) const;
    int32_t FirePassed(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int cancellable);
    void PassToEdit(const char* name, const Cy_Variant& value);
    void PassDropFormat();
    int WheelAllowed();
    void ClosedKey(int key, int ctrl, int alt);
    int OpenKey(int key, int ctrl, int countBefore);
    void AutoSkipNext();
    void MoveHover(int row);
    int PointOverCombo(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    void ListenTo(Cy_Component* part, const char* event, int32_t (Cy_Combo::*handler)(const Cy_Object*, Cy_Object*));
    void StopListening(Cy_Component* part);
    Cy_Dataset* ShownDataset() const;
    int MeasureWidest(Cy_Dataset* shown);
    int ListPaddingBorderMargin(int vertical);
    int32_t AnswerItemStyle(const Cy_XString& name, Cy_Variant& out, int pseudo, int row, int withRow);
    Cy_BindExprProperty* ItemHolder(const Cy_XString& name);
    int32_t GetItemStyle(Cy_BindExprProperty& holder, const char* typeName, Cy_Variant& out);
    int32_t SetItemStyle(Cy_BindExprProperty& holder, const char* typeName, const Cy_Variant& value);
    int ProcessOpenMouse(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled);

    Cy_ObjectPtrT<Cy_Button> m_dropButton;
    Cy_ObjectPtrT<Cy_Edit> m_edit;
    Cy_ObjectPtrT<Cy_ListBox> m_list;
    Cy_ObjectPtrT<Cy_PopupComponent> m_popup;
    Cy_Variant m_value;
    Cy_XString m_displayNullText;
    int32_t m_useContextMenu = 1;
    int32_t m_readonly = 0;
    Cy_TextInputProps m_input;
    int32_t m_useInputPanel = 1;
    int32_t m_index = -1;
    int32_t m_displayRowCount = -1;
    int32_t m_type = kTypeDropdown;
    int32_t m_autoselect = 0;
    int32_t m_autoskip = 0;
    uint32_t m_typeOption = 0;
    Cy_StyleProperty m_itemheight;
    Cy_StyleProperty m_popuptype;
    Cy_StyleProperty m_editcaretcolor;
    Cy_StyleProperty m_buttonsize;
    int32_t m_buttonSizeGiven = 0;
    Cy_ObjectPtrT<Cy_FilteredDataset> m_filtered;
    Cy_XString m_savedText;
    int32_t m_listSource = 1;
    Cy_Variant m_savedValue;
    int32_t m_lastEditKey = 0;
    int32_t m_savedIndex = -1;
    int32_t m_shownItemHeight = 0;
    int32_t m_shownListHeight = 0;
    int32_t m_announceName = 1;
    // This combo set the process-wide open flag and owes its clearing.
    int32_t m_holdsOpenFlag = 0;
};
