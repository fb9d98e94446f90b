// The combo box's class, its script surface as rows, its items over the
// inner dataset, the value, index and text it keeps in step, the binding
// of the inner dataset and of the bound column, and its script natives.
// The inner parts and input are in Cy_ComboInput.cpp, layout, drawing and
// accessibility in Cy_ComboPaint.cpp, the drop-down list in
// Cy_ComboList.cpp.
#include "lumwidgets/List/Cy_Combo.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/List/Cy_ListBox.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>

// The combo turns the rows of an inner dataset into items and keeps the selected index, the value,
// the text and what the edit part shows in step. A selection runs from SelectItem through
// ChangeIndex to WriteColumn, which offers the value to the bound column; if the column refuses,
// the state rolls back to the saved index and value that SaveCurrent recorded last. The script
// setters of value, text and index follow the same write, roll back and save pattern. While the
// component is initialising, the value and index setters just store what they get, and OnCreated
// settles it with ResyncIndex once the parts exist. Later notifications of the inner dataset lead
// back to ResyncIndex when items or columns change.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Combo, Cy_ContainerComponent, 0, 1)

// The combo's "typeoption" bits, which combine (default "none").
Cy_EnumInfo g_Enum_TypeOption(6, "none", 0, 0, "deletenotfound", 1, 0, "comparenocase", 2, 0, "substringsearch", 4, 0,
                              "noautocomplete", 8, 0, "autoselectall", 16, 0);

namespace {

// The combo's "type" (default "dropdown").
Cy_EnumInfo g_Enum_ComboType(3, "dropdown", 0, 0, "search", 1, 0, "filter", 2, 0);

// Where the combo's list opens ("popuptype", default "normal"); a style
// value, so its table is a style one.
const Cy_StyleEnumInfo g_Enum_PopupType{{"none", 0, 0}, {"normal", 1, 0}, {"center", 2, 0}};

// The status both readonly fields hold while the combo can be edited. The constructor and
// set_readonly must use the same number, since Change carries it from the current field into the
// previous one.
constexpr int kNotReadonly = 131;
// set_text raises this one when the new text selects no item, whether for want of a match or of an
// inner dataset.
constexpr uint32_t kEventNameChange = 0x800C;
// SelectItem raises this one after each attempt that reaches its end, a refused one included.
constexpr uint32_t kEventSelection = 0x8006;

// Design-tool groups of the property rows. They say where a property is listed and have no part in
// how it is read or written.
enum : int32_t {
    kCategoryState = 1,
    kCategoryText = 2,
    kCategoryBind = 4,
    kCategoryStyle = 5,
    kCategoryEvent = 6,
    kCategoryBehaviour = 8,
    kCategoryPart = 20,
};
// Type codes the property rows carry for the design tools. The keyword code 21 is the same one
// CyKeywordLook gives, and the keyword set code goes with properties whose keywords combine, such
// as typeoption.
enum : int32_t {
    kTypeInteger = 0,
    kTypeText = 1,
    kTypeBoolean = 2,
    kTypeAny = 5,
    kTypeKeyword = 21,
    kTypeKeywordSet = 35,
    kTypeColumn = 38,
    kTypeObject = 100,
    kTypeDataset = 107,
};
// 0xe contains the bit 0x8 that marks a style row, plus 0x4 and 0x2. The item styles that accept a
// bind or expr setting use it; itemheight and buttonsize, held in plain style holders, carry 0x8
// alone.
constexpr uint32_t kBindableStyleRow = 0xe;

// Builds a row for this class's table, with the arguments in the order CY_ACCESSOR_ROW and
// CY_GETTER_ROW hand them over. Without a setter argument the null default goes on to the style
// row builder.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, uint32_t flags, int32_t typeCode, const char* defaultText,
                                int32_t category, const char* help, CyRowValueTable values = nullptr,
                                const char* typeName = "", int32_t support = 1)
{
    // The choice is made by the getter's exact type at compile time. A getter that already is a
    // CY_PROP_GETTER goes in as it stands; one of another type, such as the non-const accessors of
    // this class, is wrapped in ScriptGet so that it fits the row.
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Getter)>, CY_PROP_GETTER>)
        return cy_widget_style_rows::Row<Getter, Setter>(name, flags, typeCode, typeName, defaultText, category, help,
                                                         support, values);
    else
        return cy_widget_style_rows::Row<&Cy_Combo::ScriptGet<Getter>, Setter>(
            name, flags, typeCode, typeName, defaultText, category, help, support, values);
}

}  // namespace

// The array sizes stand here and again at the definitions, so a new row means raising both
// numbers. One row too many does not compile, but a number too high compiles and leaves a zeroed
// row at the end. The status and pseudo tables are not const because they are sorted in place.
template <>
struct Cy_ScriptTable<Cy_Combo> {
    static const _MAP_OBJPROP_INFO properties[58];
    static const _MAP_OBJMETHOD_INFO methods[15];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// The accessor macros paste the get_ and set_ names from the property name, so renaming an
// accessor breaks the build here instead of silently losing the property. The four part properties
// (dropbutton, comboedit, combolist, popupwindow) have a getter alone, so script can reach the
// parts but not replace them.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Combo>::properties[58] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>(
        "taborder", nullptr,
        {.help = "TabOrder Property", .defaultText = "-9999", .category = kCategoryState, .support = 1}),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop", nullptr,
                                                                                      {.help = "TabStop Property",
                                                                                       .defaultText = "true",
                                                                                       .category = kCategoryState,
                                                                                       .support = 1,
                                                                                       .typeCode = kTypeBoolean}),
    CY_ACCESSOR_ROW(Row, Cy_Combo, autoselect, 0x2000, kTypeBoolean, "false", kCategoryState, "AutoSelect Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, autoskip, 0x2000, kTypeBoolean, "false", kCategoryState, "AutoSkip Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, value, 0x100, kTypeAny, "null", kCategoryText, "Value Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, text, 0x100, kTypeText, "", kCategoryText, "Text Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, enableredraw, 0x20, kTypeBoolean, "true", kCategoryState, "Redraw Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, readonly, 0, kTypeBoolean, "false", kCategoryBehaviour, "Readonly Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, imemode, 0, kTypeKeyword, "none", kCategoryBehaviour, "IMEMode Property",
                    &g_Enum_ImeModeType),
    CY_ACCESSOR_ROW(Row, Cy_Combo, useime, 0, kTypeKeyword, "global", kCategoryBehaviour, "UseIME Property",
                    &g_Enum_UseImeType),
    CY_ACCESSOR_ROW(Row, Cy_Combo, inputmode, 0, kTypeKeyword, "normal", kCategoryBehaviour, "InputMode Property",
                    &g_Enum_InputModeType),
    CY_ACCESSOR_ROW(Row, Cy_Combo, usecontextmenu, 0, kTypeBoolean, "true", kCategoryBehaviour,
                    "Use ContextMenu in editbox Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, displaynulltext, 0, kTypeText, "", kCategoryText, "Display Null Text Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, useinputpanel, 0, kTypeBoolean, "true", kCategoryBehaviour,
                    "Software-based Input Panel Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, dropformat, 0x1, kTypeKeywordSet, "", kCategoryState, "DropFormat Property",
                    &g_Enum_DropFormatType),
    CY_ACCESSOR_ROW(Row, Cy_Combo, inputtype, 0x1, kTypeKeywordSet, "normal", kCategoryBehaviour, "InputType Property",
                    &g_Enum_InputType),
    CY_ACCESSOR_ROW(Row, Cy_Combo, typeoption, 0x81, kTypeKeywordSet, "none", kCategoryBehaviour,
                    "TypeOption Property", &g_Enum_TypeOption),
    CY_ACCESSOR_ROW(Row, Cy_Combo, innerdataset, 0x2000, kTypeDataset, "", kCategoryBind,
                    "InnerBind Dataset Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, codecolumn, 0, kTypeColumn, "", kCategoryBind, "InnerBind Dataset Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, datacolumn, 0, kTypeColumn, "", kCategoryBind, "InnerBind Dataset Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, index, 0x100, kTypeInteger, "-1", kCategoryText, "Index Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, type, 0, kTypeKeyword, "dropdown", kCategoryBehaviour, "Combo Type Property",
                    &g_Enum_ComboType),
    CY_ACCESSOR_ROW(Row, Cy_Combo, displayrowcount, 0, kTypeInteger, "-1", kCategoryBehaviour,
                    "Display Row Count Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itemheight, 0x8, kTypeObject, "20", kCategoryStyle, "ItemHeight Property",
                    &g_Unit_Size, "Scalar"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itembackground, kBindableStyleRow, kTypeObject, "", kCategoryStyle,
                    "Item Background Property", nullptr, "Background"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itemcolor, kBindableStyleRow, kTypeObject, "", kCategoryStyle,
                    "Item Color Property", nullptr, "Color"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itemfont, kBindableStyleRow, kTypeObject, "", kCategoryStyle, "Item Font Property",
                    nullptr, "Font"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itemgradation, kBindableStyleRow, kTypeObject, "", kCategoryStyle,
                    "Item Gradation Property", nullptr, "Gradations"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itemborder, kBindableStyleRow, kTypeObject, "", kCategoryStyle,
                    "Item Border Property", nullptr, "Border"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itembordertype, kBindableStyleRow, kTypeObject, "", kCategoryStyle,
                    "Item Bordertype Property", nullptr, "BorderType"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itempadding, kBindableStyleRow, kTypeObject, "", kCategoryStyle,
                    "Item Padding Property", nullptr, "Padding"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, buttonsize, 0x8, kTypeObject, "-1", kCategoryStyle, "buttonsize Property",
                    &g_Unit_Size, "Scalar"),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>(
        "focusborder", 0x88, kTypeObject, "", kCategoryStyle, "FocusBorder Property", nullptr, "LineType"),
    cy_widget_style_rows::EventRow<&Cy_Combo::oneditclick, "oneditclick">(
        "oneditclick( obj:Object, e:lumetra.EditClickEventInfo )"),
    cy_widget_style_rows::EventRow<&Cy_Combo::ontextchanged, "ontextchanged">(
        "ontextchanged(obj:Object,e:lumetra.TextChangedEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Combo::onitemclick, "onitemclick">(
        "onitemclick(obj:Object,e:lumetra.ListBoxClickEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Combo::cancharchange, "cancharchange">(
        "cancharchange(obj:Object,e:lumetra.CanCharEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Combo::onchar, "onchar">("onchar(obj:Object,e:lumetra.CharEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Combo::ontextchange, "ontextchange">(
        "ontextchange(obj:Object,e:lumetra.TextChangeEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Combo::canitemchange, "canitemchange">(
        "canitemchange(obj:Object,e:lumetra.ItemChangeEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Combo::onitemchanged, "onitemchanged">(
        "onitemchanged(obj:Object,e:lumetra.ItemChangeEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Combo::ondropdown, "ondropdown">("ondropdown(obj:Object,e:lumetra.EventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Combo::oncloseup, "oncloseup">(
        "oncloseup(obj:Object,e:lumetra.ComboCloseUpEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Component::onsetfocus, "onsetfocus">(
        "onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Component::onkillfocus, "onkillfocus">(
        "onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Component::onkeydown, "onkeydown">(
        "onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">(
        "onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">(
        "onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    cy_widget_style_rows::EventRow<&Cy_Component::onmousewheel, "onmousewheel">(
        "onmousewheel(obj:Object,e:lumetra.MouseWheelEventInfo)"),
    CY_GETTER_ROW(Row, Cy_Combo, dropbutton, 0x4020, kTypeObject, "", kCategoryPart, "Drop Button Property"),
    CY_GETTER_ROW(Row, Cy_Combo, comboedit, 0x4020, kTypeObject, "", kCategoryPart, "Combo Edit Property"),
    CY_GETTER_ROW(Row, Cy_Combo, combolist, 0x4020, kTypeObject, "", kCategoryPart, "Combo List Property"),
    CY_GETTER_ROW(Row, Cy_Combo, popupwindow, 0x4020, kTypeObject, "", kCategoryPart, "Combo Popup Property"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, itemaccessibility, kBindableStyleRow, kTypeObject, "", kCategoryStyle,
                    "Item Accessibility Property", nullptr, "Accessibility"),
    CY_ACCESSOR_ROW(Row, Cy_Combo, popuptype, 0x9, kTypeKeyword, "normal", kCategoryStyle, "PopupType Property",
                    &g_Enum_PopupType),
    CY_ACCESSOR_ROW(Row, Cy_Combo, editcaretcolor, 0x8, kTypeObject, "#00000080", kCategoryStyle,
                    "Edit Caret Color Property", nullptr, "Color"),
    cy_widget_style_rows::EventRow<&Cy_Component::oncontextmenu, "oncontextmenu">(
        "oncontextmenu(obj:Object,e:lumetra.ContextEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Combo>::methods[15] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_getCount>("getCount", "getCount()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_getCaretPos>("getCaretPos", "getCaretPos()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_setCaretPos>("setCaretPos", "setCaretPos(nIndex)", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_Combo::method_getSelect>("getSelect", "getSelect()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_setSelect>("setSelect", "setSelect(nStart,nEnd)", 0, 2, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_getSelectedText>("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_setSelectedText>("setSelectedText", "setSelectedText(strText)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_dropdown>("dropdown", "dropdown()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_isAboveSelected>("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_Combo::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_getInnerDataset>("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_setInnerDataset>("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_isDropdown>("isDropdown", "isDropdown()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Combo::method_closeDropdown>("closeDropdown", "closeDropdown()", 0, 0, 0, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Combo>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Combo>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_SELECT_DISABLE_READONLY};

// Properties from Cy_ContainerComponent, methods from Cy_Component.
using Cy_ComboMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Combo, Cy_ComboMapBases, Cy_ScriptTable<Cy_Combo>::properties,
                         Cy_ScriptTable<Cy_Combo>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Combo, Cy_ScriptTable<Cy_Combo>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Combo, Cy_ScriptTable<Cy_Combo>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Combo::Cy_Combo()
{
    // Both fields start equal, so the first call of Change records "not readonly" as the state
    // before it.
    readonlyStatus = previousReadonlyStatus = kNotReadonly;
    // The value starts cleared while the saved value and the dataset setting start as NULL. Code
    // that asks whether there is a value therefore has to cover both forms, as ShowNullText does
    // with IsNull and IsEmpty.
    m_value.Clear();
    m_savedValue.SetNULL();
    m_innerSource.SetNULL();
    // The filtered view exists from construction on, but it has no source until BindInnerDataset
    // attaches one and no parent until OnCreated gives it the form. Later uses test the pointer,
    // because the allocation may have failed.
    m_filtered = new Cy_FilteredDataset;
    if (m_filtered)
        m_filtered->SetName(Cy_XString("filter"));
    text = Cy_XString();
}

// Virtual calls made here reach this class's versions at the deepest, so a derived class must do
// its own teardown in its own destructor.
Cy_Combo::~Cy_Combo()
{
    // The list closes first, while the index and the parts it works with are still there.
    CloseDrop(m_index);
    DestroyComponentCanvas(this);
    OnDestroy();
    (void)DestroyPopupComp();
    SetParentObject(nullptr);
}

int32_t Cy_Combo::OnCreated()
{
    // Holds a reference for the whole of creation, so the combo outlives a step that drops the
    // last outside one.
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    (void)BindInnerDataset();
    // The base's answer is what the caller gets at the end; the remaining steps run whatever it
    // is.
    const int32_t result = Cy_ContainerComponent::OnCreated();
    (void)ResetBindExprInfo();
    if (m_filtered)
        m_filtered->SetParentObject(GetBaseForm());
    if (m_edit)
        (void)m_edit->RunOnCreated();
    if (m_dropButton)
        (void)m_dropButton->RunOnCreated();
    ShowNullText();
    (void)SetRedrawAllChild(enableRedraw);
    // The keyword setters store without passing on while the combo initialises, so the stored
    // useime and imemode are handed to the edit part here. The edit gets autoselect for the
    // "search" type alone, the same condition set_autoselect applies.
    if (m_edit) {
        PassToEdit("useime", Cy_TextInputProps::KeywordName(g_Enum_UseImeType, m_input.useIme));
        PassToEdit("imemode", Cy_TextInputProps::KeywordName(g_Enum_ImeModeType, m_input.imeMode));
        if (m_type == kTypeSearch)
            PassToEdit("autoselect", Cy_Variant(m_autoselect ? true : false));
    }
    // This has to follow the creation of the parts, because ShowText does nothing without an edit
    // part. It also turns a value or an index stored during initialisation into a complete
    // selection before the layout is computed.
    ResyncIndex();
    (void)RecalcLayout(4);
    return result;
}

void Cy_Combo::OnDestroy()
{
    // A list left open would keep every other combo's list shut.
    CloseDrop(m_index);
    // The view is detached from the inner dataset before it is released, so it does not stay
    // attached to a source it no longer serves. The pointer test lets OnDestroy run again from the
    // destructor.
    if (m_filtered) {
        (void)m_filtered->BindDataset(nullptr, 0);
        m_filtered.Release();
    }
    ReleaseItemBinding();
    // These four are the plain style holders; the bindable item styles go in DestroyItemStyles. A
    // new plain style property has to join this list.
    for (Cy_StyleProperty* holder : {&m_itemheight, &m_popuptype, &m_editcaretcolor, &m_buttonsize})
        holder->Destroy();
    DestroyItemStyles();
    // These are the event slots this class declares. Inherited events are left to the base call
    // below.
    cy_widget_events::ReleaseEvents({&oneditclick, &cancharchange, &onchar, &ontextchange, &ontextchanged,
                                     &canitemchange, &onitemchanged, &onitemclick, &ondropdown, &oncloseup,
                                     &onsetselect});
    // The base goes last, after the combo has given up its own bindings, styles and events.
    Cy_ContainerComponent::OnDestroy();
}

// Finds an event by its script name and makes the event object on first request. Names that are
// not the combo's own fall through to the base, which also decides what an unknown name gets.
Cy_EventObject* Cy_Combo::GetEventObject(const Cy_XString& name)
{
    struct Own {
        const char* name;
        Cy_ObjectPtrT<Cy_EventObject> Cy_Combo::*slot;
    };
    // A table of names and member pointers, built once at compile time. An event added to the
    // class needs an entry here to be found by name and one in the release list of OnDestroy to be
    // let go.
    static constexpr Own kOwn[] = {
        {"oneditclick", &Cy_Combo::oneditclick},     {"cancharchange", &Cy_Combo::cancharchange},
        {"onchar", &Cy_Combo::onchar},               {"ontextchange", &Cy_Combo::ontextchange},
        {"ontextchanged", &Cy_Combo::ontextchanged}, {"canitemchange", &Cy_Combo::canitemchange},
        {"onitemchanged", &Cy_Combo::onitemchanged}, {"onitemclick", &Cy_Combo::onitemclick},
        {"ondropdown", &Cy_Combo::ondropdown},       {"oncloseup", &Cy_Combo::oncloseup},
        {"onsetselect", &Cy_Combo::onsetselect},
    };
    for (const Own& own : kOwn)
        if (name == own.name)
            return MadeEventObject(this->*own.slot, own.name);
    if (name == "onmousewheel")
        return RequestEventObject(&Cy_Component::onmousewheel, "onmousewheel");
    return Cy_ContainerComponent::GetEventObject(name);
}

// Shifts the current status into the previous one, then stores the new one. The order matters,
// since the other way round would lose the old status. There is no test for an unchanged value: a
// second call with the same one makes both fields equal, so callers filter that first. The value
// has to fit 16 bits.
void Cy_Combo::Change(int16_t& current, int16_t& previous, int value)
{
    previous = current;
    current = static_cast<int16_t>(value);
}

// --- items ---------------------------------------------------------------------------------

Cy_Variant Cy_Combo::CellValue(const Cy_Dataset* dataset, int row, const Cy_XString& name) const
{
    Cy_Variant cell;
    // No dataset, an unknown column and a row that does not exist end alike: the lookup fails and
    // the cell becomes NULL. Callers need no range check of their own.
    if (!dataset || !dataset->GetColumn(row, dataset->GetColIndex(name), cell, -1))
        cell.SetNULL();
    return cell;
}

Cy_XString Cy_Combo::CellText(const Cy_Dataset* dataset, int row, const Cy_XString& name) const
{
    const Cy_Variant cell = CellValue(dataset, row, name);
    if (cell.IsEmptyOrNull())
        return Cy_XString();
    // A value that converts to the word "undefined" is shown as empty, so script's undefined does
    // not appear as an item. The test is on the text, so a cell that really holds that word shows
    // empty too.
    const Cy_XString shown = cell.Deref().ToString();
    return shown == "undefined" ? Cy_XString() : shown;
}

Cy_XString Cy_Combo::GetItemText(int row) const
{
    // Row -1 means no selection and gives an empty text. The callers rely on this when they pass
    // m_index without testing it.
    if (!m_innerDataset || m_dataColumnIndex < 0 || row < 0)
        return Cy_XString();
    // The data column supplies the text, and the code column stands in when no data column is
    // named. With codecolumn "cd" alone, the items show their codes.
    return CellText(m_innerDataset.Get(), row, !m_dataColumn.IsEmpty() ? m_dataColumn : m_codeColumn);
}

// The counterpart of GetItemText with the preference reversed: the code column first, then the
// data column. Row -1 gives NULL, which is how ChangeIndex(-1) clears the value.
Cy_Variant Cy_Combo::GetItemValue(int row) const
{
    if (!m_innerDataset || m_codeColumnIndex < 0 || row < 0) {
        Cy_Variant none;
        none.SetNULL();
        return none;
    }
    return CellValue(m_innerDataset.Get(), row, !m_codeColumn.IsEmpty() ? m_codeColumn : m_dataColumn);
}

int Cy_Combo::GetFilterItemCount() const
{
    // A negative row count is turned into 0, so loops and range checks can use the answer
    // directly.
    return m_filtered ? std::max(0, m_filtered->GetRowCount()) : 0;
}

// Follows the column rules of GetItemText, but the row counts within the filtered view. Such a row
// must not be used as m_index; SelectFilterItem and ChangeFilterIndex translate it through the
// value.
Cy_XString Cy_Combo::GetFilterItemText(int row) const
{
    if (!m_filtered || m_dataColumnIndex < 0 || row < 0)
        return Cy_XString();
    return CellText(m_filtered.Get(), row, !m_dataColumn.IsEmpty() ? m_dataColumn : m_codeColumn);
}

Cy_Variant Cy_Combo::GetFilterItemValue(int row) const
{
    if (!m_filtered || m_codeColumnIndex < 0 || row < 0) {
        Cy_Variant none;
        none.SetNULL();
        return none;
    }
    return CellValue(m_filtered.Get(), row, !m_codeColumn.IsEmpty() ? m_codeColumn : m_dataColumn);
}

// Walks the items from the top and answers the first row whose value compares equal, or -1. With
// the codes A, B, B a search for B gives 1, so a later duplicate is never found by value. The cost
// grows with the number of items, as each step reads a cell by column name.
int Cy_Combo::GetIndex(const Cy_Variant& value) const
{
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row)
        if (CyVariantCompare(GetItemValue(row), value.Deref()) == 0)
            return row;
    return -1;
}

// Compares the whole shown text exactly, and the first of several equal texts wins. An item whose
// text is empty matches an empty search text.
int Cy_Combo::GetIndexOfText(const Cy_XString& shown) const
{
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row)
        if (GetItemText(row) == shown)
            return row;
    return -1;
}

// --- the value model ----------------------------------------------------------------------

int Cy_Combo::WriteColumn(const Cy_Variant& value)
{
    // ChangePropertyValue works on a copy, so the caller's variable, often m_value itself, stays
    // as it was. Every non-zero answer becomes -1, which the callers read as the column refusing
    // the value.
    Cy_Variant written(value);
    return ChangePropertyValue(Cy_XString("value"), written) == 0 ? 0 : -1;
}

// Marks the current index and value as the state to fall back to. Call it after the outcome of
// WriteColumn is settled; saving earlier would overwrite the very state a refusal needs. The text
// is not saved, because a rollback derives it from the saved index.
void Cy_Combo::SaveCurrent()
{
    m_savedIndex = m_index;
    m_savedValue = m_value;
}

// Changes what the edit part shows and leaves the text member alone, so callers set that
// themselves. The caret goes behind the last character, and is placed only when the edit is live.
void Cy_Combo::ShowText(const Cy_XString& shown)
{
    if (!m_edit)
        return;
    (void)m_edit->SetValue(shown, 0);
    if (m_edit->IsLive())
        (void)m_edit->SetCaretPos(shown.GetLength());
    m_edit->Redraw(1);
}

void Cy_Combo::ClearEdit()
{
    ShowText(Cy_XString());
}

// Makes a row the selection and answers 1 when that changed it, or 0 when the row was selected
// already, out of range or refused by the column. No item events are fired here; SelectItem does
// that around this call.
int Cy_Combo::ChangeIndex(int row)
{
    // With three items, row 3 is turned away and row 2 goes on. Without an inner dataset no row
    // from 0 up exists. A negative row passes in both cases and means deselect, so -5 ends as
    // index -1.
    if (m_innerDataset ? row >= GetItemCount() : row >= 0)
        return 0;
    int result = row != m_index ? 1 : 0;
    m_index = row < 0 ? -1 : row;
    m_value = GetItemValue(m_index);
    text = GetItemText(m_index);
    // The new state is set before the column is asked, so a refusal has to put back index, value
    // and text. The code below then runs for both outcomes and shows whichever state is left.
    if (WriteColumn(m_value) != 0) {
        result = 0;
        m_index = m_savedIndex;
        m_value = m_savedValue;
        text = GetItemText(m_savedIndex);
    }
    SaveCurrent();
    m_savedText = text;
    ShowText(text);
    // An open list follows the selection, and its mouse-over mark moves along so that both sit on
    // the same row.
    if (m_list) {
        m_list->SetSelect(m_index, 1);
        m_list->SetMouseOverIndex(m_index);
        m_list->Redraw(1);
    }
    ShowNullText();
    if (row > 0)
        m_announceName = 0;
    return result;
}

// Fits the selection to the items after the dataset or its columns changed. It tries the value
// first, then the text, then the index, and the first that finds an item decides the rest. With
// the codes A, B, C and the value B, the index becomes 1 even if 0 was stored. Nothing here calls
// WriteColumn, so a change in the items is not written back to the bound column by this method.
void Cy_Combo::ResyncIndex()
{
    if (!m_value.Deref().IsEmptyOrNull() && !m_value.Deref().ToString().IsEmpty()) {
        const int row = GetIndex(m_value);
        if (row >= 0) {
            m_index = row;
            text = GetItemText(row);
            m_value = GetItemValue(row);
            ShowText(text);
            SaveCurrent();
            ShowNullText();
            Redraw(1);
            return;
        }
        // The value names no item. The edit is emptied, but m_value stays for now while the text
        // and the index get their turn.
        ClearEdit();
    }
    if (!text.IsEmpty()) {
        const int row = GetIndexOfText(text);
        if (row >= 0) {
            m_index = row;
            m_value = GetItemValue(row);
            ShowText(text);
            ShowNullText();
            Redraw(1);
            return;
        }
    }
    // This is the way an index stored during initialisation gets its value and text. An index past
    // the last item does not qualify.
    if (m_index != -1 && m_index < GetItemCount()) {
        m_value = GetItemValue(m_index);
        text = GetItemText(m_index);
        ShowText(text);
        SaveCurrent();
        ShowNullText();
        Redraw(1);
        return;
    }
    // Nothing matched. With an inner dataset the selection is emptied, since a value must belong
    // to an item; without one the text stands on its own and is shown as it is.
    if (m_innerDataset) {
        m_index = -1;
        m_value.SetNULL();
        text = Cy_XString();
    } else {
        ShowText(text);
    }
    ShowNullText();
}

// Goes back to the state of the last SaveCurrent. The text comes from the item as it reads now,
// not from a stored copy, so a renamed item shows its new name.
void Cy_Combo::RestoreIndex()
{
    m_index = m_savedIndex;
    m_value = m_savedValue;
    text = GetItemText(m_index);
    if (m_index == -1)
        ClearEdit();
    else
        ShowText(text);
    ShowNullText();
}

// The old side of the event is read from m_index, so this must run before ChangeIndex moves it.
// Answers null when memory ran out.
Cy_ObjectPtrT<Cy_ItemChangeEventInfo> Cy_Combo::MakeItemChange(int row) const
{
    Cy_ObjectPtrT<Cy_ItemChangeEventInfo> info(new Cy_ItemChangeEventInfo);
    if (info) {
        info->SetIndexes(m_index, row);
        info->SetTexts(GetItemText(m_index), GetItemText(row));
        info->SetValues(GetItemValue(m_index), GetItemValue(row));
    }
    return info;
}

// The path of a selection with its events: canitemchange may veto, ChangeIndex applies,
// onitemchanged reports. Answers 1 when the selection changed and 0 when it did not; choosing the
// selected row again gives 0 and so fires no onitemchanged.
int Cy_Combo::SelectItem(int row, int close)
{
    // The event handlers run script that may drop the last reference to the combo; this one keeps
    // it alive until the method returns.
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    Cy_ObjectPtrT<Cy_ItemChangeEventInfo> info;
    int result = 1;
    if (cy_widget_events::CanFire(*this, canitemchange)) {
        info = MakeItemChange(row);
        // The local reference keeps the event object alive while its handlers run, even if one of
        // them replaces the event.
        const Cy_ObjectPtrT<Cy_EventObject> hold(canitemchange);
        if (info && hold->FireEvent(this, info.Get(), 1) == 0)
            result = 0;
        else
            result = ChangeIndex(row);
    } else {
        // With no canitemchange to fire, the event info is still prepared before the change,
        // because the old index, text and value are gone afterwards. It is skipped when nobody
        // would receive it.
        if (cy_widget_events::CanFire(*this, onitemchanged))
            info = MakeItemChange(row);
        result = ChangeIndex(row);
    }
    // The list closes before onitemchanged fires, and it closes after a veto as well.
    if (close)
        CloseDrop(row);
    // The test is repeated because handlers that ran in between may have changed what can fire. An
    // info made only at this point reads the new selection on both sides.
    if (result != 0 && cy_widget_events::CanFire(*this, onitemchanged)) {
        if (!info)
            info = MakeItemChange(row);
        const Cy_ObjectPtrT<Cy_EventObject> hold(onitemchanged);
        if (info)
            (void)hold->FireEvent(this, info.Get(), 0);
    }
    NotifyEvent(kEventSelection, 0, 1);
    // After a veto this puts the old item back into the edit part: with index 0 selected and row 2
    // refused, item 0 is shown again. When the same row was chosen, the saved state equals the
    // current one and the call changes nothing in the index.
    if (result != 1)
        RestoreIndex();
    return result;
}

// Translates a row of the filtered view into a row of the full list through its value. With the
// items A, B, C and a view showing B, C, filtered row 1 holds C and selects row 2. Where values
// repeat, the first item holding the value is taken.
int Cy_Combo::SelectFilterItem(int filteredRow, int close)
{
    const int row = GetIndex(GetFilterItemValue(filteredRow));
    return SelectItem(row, close);
}

// Selects by a row of the filtered view without firing item events or touching the list. It
// answers 0 only when the column refused the value.
int Cy_Combo::ChangeFilterIndex(int row)
{
    // A negative row clears the selection without writing to the column, and the clearing counts
    // as success below.
    if (row < 0) {
        m_index = -1;
        m_value.SetNULL();
        text = Cy_XString();
        SaveCurrent();
        ClearEdit();
    }
    if (row >= GetFilterItemCount())
        return 1;
    if (row < 0)
        return 1;
    // Here the column is asked before any member changes, unlike in ChangeIndex. A refusal
    // therefore has nothing to roll back and just restores what the edit shows.
    if (WriteColumn(GetFilterItemValue(row)) != 0) {
        ShowText(m_index >= 0 ? GetItemText(m_index) : Cy_XString());
        return 0;
    }
    m_index = GetIndex(GetFilterItemValue(row));
    // The value is read again from the full list, so index, value and text come from the same row.
    m_value = GetItemValue(m_index);
    text = GetItemText(m_index);
    SaveCurrent();
    ShowText(text);
    return 1;
}

void Cy_Combo::ShowNullText()
{
    // The hint gives way while the combo has the focus; the test further down does the same for
    // the edit part's own canvas.
    if (canvas && GetFocus() == canvas.Get())
        return;
    if (!m_value.Deref().IsNull() && !m_value.Deref().IsEmpty())
        return;
    if (!m_edit || m_displayNullText.IsEmpty())
        return;
    if (m_edit->GetComponentCanvas() && GetFocus() == m_edit->GetComponentCanvas())
        return;
    // The edit is given NULL and not the hint itself, so the hint never ends up in text or
    // m_value.
    Cy_Variant none;
    none.SetNULL();
    (void)m_edit->SetValue(none, 1);
}

// --- binding the inner dataset ---------------------------------------------------------------

int Cy_Combo::BindInnerDataset()
{
    // The old binding is released before the new dataset is taken, since the setting or a column
    // name may have changed. An answer of 0 or less from the taking ends the work there and goes
    // to the caller.
    ReleaseInnerDataset();
    const int taken = TakeInnerDataset();
    if (taken <= 0)
        return taken;
    // The filtered view is moved to the same source, so its rows and the full list's rows describe
    // the same items.
    if (m_filtered)
        (void)m_filtered->BindDataset(m_innerDataset.Get(), 0);
    // Skipped during initialisation, because OnCreated brings the selection in line later, when
    // there are parts to show it. It is skipped in the designer too, and while the item columns
    // are not found.
    if (ItemColumnsFound() && !IsInit() && !IsDesign()) {
        ResyncIndex();
        (void)ChangeIndex(-1);
        Redraw(4);
    }
    return 0;
}

int32_t Cy_Combo::OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag)
{
    (void)Cy_ContainerComponent::OnChangeStyleValue(name, value, flag);
    // A style change can affect the bound item styles, so their expressions are set up again.
    return InitBindExpr();
}

Cy_Object* Cy_Combo::GetBindDataset()
{
    // Answers an object only when the setting holds a dataset itself; an object of another type
    // gives null.
    Cy_Object* object = m_innerSource.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? object : nullptr;
}

Cy_Variant Cy_Combo::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

// Takes a cell of the column that "value" is bound to. That is the outer binding, separate from
// the inner dataset that supplies the items.
int Cy_Combo::NotifyBindColumn(Cy_XString propertyName, Cy_Object* object, int row, int column, int)
{
    if (propertyName != "value")
        return -1;
    auto* dataset = dynamic_cast<Cy_Dataset*>(object);
    Cy_Variant cell;
    if (!dataset || !dataset->GetColumn(row, column, cell, -1))
        cell.SetNULL();
    const Cy_Variant& given = cell.Deref();
    // Values are compared by their text and by whether they are NULL. The number 1 and the text
    // "1" count as equal and change nothing, while NULL and an empty text count as different.
    if (given.ToString() != m_value.Deref().ToString() || given.IsNull() != m_value.Deref().IsNull()) {
        // The value comes from the column, so it is not written back, and it becomes the fallback
        // for a later refusal at once. A value that no item holds is kept here with index -1,
        // where set_value would replace it by NULL.
        m_value = given;
        m_savedValue = given;
        text = given.IsEmptyOrNull() ? Cy_XString() : given.ToString();
        m_index = GetIndex(given);
        text = GetItemText(m_index);
        m_savedIndex = m_index;
        if (!IsInit())
            ShowText(text);
    }
    Redraw(4);
    ShowNullText();
    return 0;
}


// --- the inner dataset's notifications --------------------------------------------------------

int32_t Cy_Combo::OnLoad(const Cy_Object* object, Cy_Object*)
{
    (void)InitBindExpr();
    // The column positions are looked up before the selection is resynced, because the item
    // readers answer nothing while a position is negative.
    if (const auto* dataset = dynamic_cast<const Cy_Dataset*>(object)) {
        FindItemColumns(*dataset);
    }
    ResyncIndex();
    return 0;
}

int32_t Cy_Combo::OnColumnChanged(const Cy_Object* object, Cy_Object*)
{
    if (const auto* dataset = dynamic_cast<const Cy_Dataset*>(object)) {
        // A column may have moved, appeared or gone, so the positions are found again before
        // anything reads items.
        FindItemColumns(*dataset);
    }
    (void)InitBindExpr();
    ResyncIndex();
    return 0;
}

int32_t Cy_Combo::OnValueChanged(const Cy_Object*, Cy_Object*)
{
    (void)InitBindExpr();
    Redraw(4);
    ResyncIndex();
    return 0;
}

int32_t Cy_Combo::OnRowPosChanged(const Cy_Object*, Cy_Object*)
{
    (void)InitBindExpr();
    // A move of the inner dataset's current row is not a selection, so the combo is redrawn and
    // its index stays.
    Redraw(4);
    return 0;
}

int32_t Cy_Combo::OnRowsetChanged(const Cy_Object*, Cy_Object*)
{
    (void)InitBindExpr();
    // A list with no rows left has nothing to offer and is closed. The test is on the dataset
    // being shown, which need not be the full list.
    Cy_Dataset* shown = ShownDataset();
    if (!shown || shown->GetRowCount() <= 0)
        CloseDrop(m_index);
    ResyncIndex();
    return 0;
}

// --- property natives ------------------------------------------------------------------------

namespace {

// Gives exactly 0 or 1; whatever ToBoolean does not answer with 1 counts as off. The setters
// depend on this when they compare the result with the stored flag to detect a change.
int FlagOf(const Cy_Variant& value)
{
    return value.Deref().ToBoolean() == 1 ? 1 : 0;
}

}  // namespace

// Sets a property of the edit part under the given name, and does nothing while there is no edit.
// A setting made that early has to reach the edit some other way, as OnCreated does for useime.
void Cy_Combo::PassToEdit(const char* name, const Cy_Variant& value)
{
    if (m_edit)
        (void)m_edit->SetProperty(Cy_XString(name), value);
}

int32_t Cy_Combo::get_autoselect(Cy_Variant& out)
{
    out.SetBoolean(m_autoselect);
    return 0;
}

int32_t Cy_Combo::set_autoselect(const Cy_Variant& value)
{
    const int on = FlagOf(value);
    if (on != m_autoselect) {
        m_autoselect = on;
        // For the other combo types the flag is stored and the edit part is not told.
        if (m_type == kTypeSearch)
            PassToEdit("autoselect", Cy_Variant(on ? true : false));
    }
    return 0;
}

int32_t Cy_Combo::get_autoskip(Cy_Variant& out)
{
    out.SetBoolean(m_autoskip);
    return 0;
}

int32_t Cy_Combo::set_autoskip(const Cy_Variant& value)
{
    const int on = FlagOf(value);
    if (on != m_autoskip) {
        m_autoskip = on;
        if (m_type == kTypeSearch)
            PassToEdit("autoskip", Cy_Variant(on ? true : false));
    }
    return 0;
}

int32_t Cy_Combo::get_value(Cy_Variant& out)
{
    out = m_value;
    return 0;
}

int32_t Cy_Combo::set_value(const Cy_Variant& given)
{
    // The copy is needed because the argument may refer to m_value itself, and the binding call
    // below can change that member.
    const Cy_Variant value(given.Deref());
    (void)BindInnerDataset();
    // The items may not be there yet, so the value is stored unchecked; OnCreated looks for its
    // item later.
    if (IsInit()) {
        m_value = value;
        m_savedValue = value;
        return 0;
    }
    // The same comparison as in NotifyBindColumn. Setting an equal value again neither writes to
    // the column nor redraws.
    if (value.ToString() == m_value.Deref().ToString() && value.IsNull() == m_value.Deref().IsNull())
        return 0;
    m_value = value;
    const int row = GetIndex(value);
    if (row >= 0) {
        m_index = row;
        // On a refusal the saved index and value return. The lines below then derive the text from
        // whichever index is left, so they serve both outcomes.
        if (WriteColumn(m_value) != 0) {
            m_index = m_savedIndex;
            m_value = m_savedValue;
        }
        text = GetItemText(m_index);
        SaveCurrent();
        ShowText(text);
        ShowNullText();
        Redraw(4);
        return 0;
    }
    // Without an inner dataset there are no items to belong to, and the given value stays in
    // m_value.
    if (m_innerDataset) {
        // No item holds it: nothing shows it and the column hears nothing.
        m_index = -1;
        m_value.SetNULL();
        text = Cy_XString();
    }
    SaveCurrent();
    ShowText(text);
    ShowNullText();
    Redraw(1);
    return 0;
}

int32_t Cy_Combo::get_text(Cy_Variant& out)
{
    out.Set(text);
    return 0;
}

// With an inner dataset the text acts as a way to choose an item; without one it is free text and
// the value is left alone.
int32_t Cy_Combo::set_text(const Cy_Variant& value)
{
    const Cy_XString given = value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
    if (given != text)
        text = given;
    if (m_innerDataset) {
        const int row = GetIndexOfText(text);
        if (row >= 0) {
            m_index = row;
            m_value = GetItemValue(row);
            if (WriteColumn(m_value) != 0) {
                m_index = m_savedIndex;
                m_value = m_savedValue;
            }
            text = GetItemText(m_index);
            SaveCurrent();
            ShowText(text);
        } else {
            // No item shows this text, so the selection is cleared instead of keeping a text
            // without an item. The column is not written in this case.
            m_index = -1;
            m_value.SetNULL();
            text = Cy_XString();
            SaveCurrent();
            ShowText(text);
            NotifyEvent(kEventNameChange, 0, 1);
        }
    } else {
        ShowText(text);
        NotifyEvent(kEventNameChange, 0, 1);
    }
    ShowNullText();
    Redraw(4);
    return 0;
}

int32_t Cy_Combo::get_enableredraw(Cy_Variant& out)
{
    out.SetBoolean(enableRedraw);
    return 0;
}

int32_t Cy_Combo::set_enableredraw(const Cy_Variant& value)
{
    const int on = FlagOf(value);
    // Repeating the same setting must not walk through the children or redraw again.
    if (on == enableRedraw)
        return 0;
    enableRedraw = on;
    (void)SetRedrawAllChild(on);
    // Switching redraw back on paints what changed in the meantime.
    if (on)
        Redraw(4);
    return 0;
}

int32_t Cy_Combo::get_readonly(Cy_Variant& out)
{
    out.SetBoolean(m_readonly);
    return 0;
}

int32_t Cy_Combo::set_readonly(const Cy_Variant& value)
{
    const int on = FlagOf(value);
    if (on == m_readonly)
        return 0;
    m_readonly = on;
    // Both status fields are up to date before the hook on the next line runs, so it can compare
    // the state before and after.
    Change(readonlyStatus, previousReadonlyStatus, on ? int(CY_STATUS_READONLY) : kNotReadonly);
    onchange_readonly(nullptr);
    if (!IsInit()) {
        // A "dropdown" combo's edit part stays read-only whatever this says.
        if (m_type != kTypeDropdown)
            PassToEdit("readonly", Cy_Variant(on ? true : false));
        Redraw(1);
    }
    return 0;
}

// Makes the getter and setter of one keyword property. The name serves as the combo's property
// and, as a string, as the edit's, so the two must be spelled alike. The edit gets the keyword
// looked up from the stored value, not the raw argument, so both parts hold the same reading of
// it.
#define CY_COMBO_KEYWORD(name, table, field)                                            \
    int32_t Cy_Combo::get_##name(Cy_Variant& out)                                       \
    {                                                                                   \
        out = Cy_TextInputProps::KeywordName(table, m_input.field);                     \
        return 0;                                                                       \
    }                                                                                   \
    int32_t Cy_Combo::set_##name(const Cy_Variant& value)                               \
    {                                                                                   \
        m_input.field = Cy_TextInputProps::KeywordValue(table, value);                  \
        if (!IsInit())                                                                  \
            PassToEdit(#name, Cy_TextInputProps::KeywordName(table, m_input.field));    \
        return 0;                                                                       \
    }
CY_COMBO_KEYWORD(imemode, g_Enum_ImeModeType, imeMode)
CY_COMBO_KEYWORD(useime, g_Enum_UseImeType, useIme)
CY_COMBO_KEYWORD(inputmode, g_Enum_InputModeType, inputMode)
#undef CY_COMBO_KEYWORD

int32_t Cy_Combo::get_usecontextmenu(Cy_Variant& out)
{
    out.SetBoolean(m_useContextMenu);
    return 0;
}

int32_t Cy_Combo::set_usecontextmenu(const Cy_Variant& value)
{
    m_useContextMenu = FlagOf(value);
    if (createdMarker)
        PassToEdit("usecontextmenu", Cy_Variant(m_useContextMenu ? true : false));
    return 0;
}

int32_t Cy_Combo::get_displaynulltext(Cy_Variant& out)
{
    out.Set(m_displayNullText);
    return 0;
}

int32_t Cy_Combo::set_displaynulltext(const Cy_Variant& value)
{
    // NULL and empty values become an empty text, which ShowNullText reads as having no hint to
    // show.
    m_displayNullText = value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
    PassToEdit("displaynulltext", Cy_Variant(m_displayNullText));
    return 0;
}

int32_t Cy_Combo::get_useinputpanel(Cy_Variant& out)
{
    out.SetBoolean(m_useInputPanel);
    return 0;
}

int32_t Cy_Combo::set_useinputpanel(const Cy_Variant& value)
{
    m_useInputPanel = FlagOf(value);
    if (!IsInit())
        PassToEdit("useinputpanel", Cy_Variant(m_useInputPanel ? true : false));
    return 0;
}

int32_t Cy_Combo::get_dropformat(Cy_Variant& out)
{
    return Cy_Component::get_dropformat(out);
}

int32_t Cy_Combo::set_dropformat(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_dropformat(value);
    // The parts hear of the change only after the component accepted it, and not during
    // initialisation.
    if (result == 0 && !IsInit())
        PassDropFormat();
    return result;
}

// Reads the formats back through the getter, so the parts receive the form the component stored
// and not what script wrote. Parts that do not exist yet are skipped. The casts give the list one
// common element type.
void Cy_Combo::PassDropFormat()
{
    Cy_Variant formats;
    if (Cy_Component::get_dropformat(formats) != 0)
        return;
    for (Cy_Component* part : {static_cast<Cy_Component*>(m_edit.Get()), static_cast<Cy_Component*>(m_dropButton.Get()),
                               static_cast<Cy_Component*>(m_list.Get())})
        if (part)
            (void)part->SetProperty(Cy_XString("dropformat"), formats);
}

int32_t Cy_Combo::get_inputtype(Cy_Variant& out)
{
    out.Set(Cy_TextInputProps::KeywordSetText(g_Enum_InputType, m_input.inputType));
    return 0;
}

int32_t Cy_Combo::set_inputtype(const Cy_Variant& value)
{
    const int32_t result = Cy_TextInputProps::LoadKeywordSet(g_Enum_InputType, value, m_input.inputType);
    // If the keyword set was rejected, its error code is returned and the edit part keeps its
    // setting.
    if (result == 0 && !IsInit())
        PassToEdit("inputtype", Cy_Variant(Cy_TextInputProps::KeywordSetText(g_Enum_InputType, m_input.inputType)));
    return result;
}

int32_t Cy_Combo::get_typeoption(Cy_Variant& out)
{
    out.Set(Cy_TextInputProps::KeywordSetText(g_Enum_TypeOption, m_typeOption));
    return 0;
}

int32_t Cy_Combo::set_typeoption(const Cy_Variant& value)
{
    // The keywords are bits that add up: "deletenotfound" with "substringsearch" is stored as 1 +
    // 4 = 5, and "none" is 0.
    return Cy_TextInputProps::LoadKeywordSet(g_Enum_TypeOption, value, m_typeOption);
}

int32_t Cy_Combo::get_innerdataset(Cy_Variant& out)
{
    out = m_innerSource;
    return 0;
}

namespace {

// Reduces a dataset setting to a name: an object gives its own name, a text gives itself, and NULL
// or empty gives an empty name. An object called "ds" and the text "ds" therefore look the same
// here, and the caller has to tell them apart.
Cy_XString SettingName(const Cy_Variant& setting)
{
    const Cy_Variant& value = setting.Deref();
    if (value.IsEmptyOrNull())
        return Cy_XString();
    if (Cy_Object* object = value.ToObject())
        return Cy_XString(object->GetName());
    return value.ToString();
}

}  // namespace

int32_t Cy_Combo::set_innerdataset(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    // Rebinding is costly and disturbs the selection, so an unchanged setting ends here. It counts
    // as unchanged when the object is the same, or when the name, the emptiness and the kind
    // (object or not) all agree. Setting the text "ds" twice is no change; replacing the object
    // "ds" by the text "ds" is one.
    const bool sameObject = value.ToObject() && value.ToObject() == m_innerSource.Deref().ToObject();
    if (sameObject || (SettingName(value) == SettingName(m_innerSource) &&
                       value.IsEmptyOrNull() == m_innerSource.Deref().IsEmptyOrNull() &&
                       !value.ToObject() == !m_innerSource.Deref().ToObject()))
        return 0;
    m_innerSource = value;
    (void)BindInnerDataset();
    // Before creation this is left to OnCreated, which resets the bind expressions itself.
    if (createdMarker)
        (void)ResetBindExprInfo();
    return 0;
}

int32_t Cy_Combo::get_codecolumn(Cy_Variant& out)
{
    out.Set(m_codeColumn);
    return 0;
}

int32_t Cy_Combo::set_codecolumn(const Cy_Variant& value)
{
    // Assigning the column binds anew even when the name is the same, since the item values are
    // read through it. NULL clears the name, and the data column then supplies the values.
    m_codeColumn = value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
    (void)BindInnerDataset();
    if (createdMarker)
        (void)ResetBindExprInfo();
    return 0;
}

int32_t Cy_Combo::get_datacolumn(Cy_Variant& out)
{
    out.Set(m_dataColumn);
    return 0;
}

int32_t Cy_Combo::set_datacolumn(const Cy_Variant& value)
{
    // Clearing this name makes the items show the code column instead.
    m_dataColumn = value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
    (void)BindInnerDataset();
    if (createdMarker)
        (void)ResetBindExprInfo();
    return 0;
}

int32_t Cy_Combo::get_index(Cy_Variant& out)
{
    out.Set(m_index);
    return 0;
}

int32_t Cy_Combo::set_index(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    // An empty text is taken as "no item" before the conversion to a number is tried, so clearing
    // the property does not depend on what the conversion makes of it.
    const bool emptyText = value.GetTag() == CY_VT_STRING && value.ToString().IsEmpty();
    const int row = emptyText ? -1 : value.ToInt32();
    // The index is stored without a range check, since the items may not be bound yet. ResyncIndex
    // checks it against the item count, and prefers a value or text that finds an item.
    if (IsInit()) {
        m_index = m_savedIndex = row;
        return 0;
    }
    if (row == m_index)
        return 0;
    // With three items, 0 to 2 select. Both 3 and -2 go to the other branch and clear the
    // selection, whereas ChangeIndex would refuse 3 and keep the old one.
    if (row >= 0 && row < GetItemCount()) {
        m_index = row;
        m_value = GetItemValue(row);
        text = GetItemText(row);
        if (WriteColumn(m_value) != 0) {
            m_index = m_savedIndex;
            m_value = m_savedValue;
            text = GetItemText(m_index);
        }
        ShowText(text);
        SaveCurrent();
    } else {
        m_index = -1;
        m_value.SetNULL();
        text = Cy_XString();
        // Clearing the index clears the bound column as well, but only while an inner dataset is
        // bound. A refusal brings the former item back.
        if (m_innerDataset && WriteColumn(m_value) != 0) {
            m_index = m_savedIndex;
            m_value = m_savedValue;
            text = m_index != -1 ? GetItemText(m_index) : Cy_XString();
        }
        SaveCurrent();
        ShowText(text);
        if (m_list)
            m_list->SetMouseOverIndex(m_index);
    }
    ShowNullText();
    Redraw(1);
    return 0;
}

int32_t Cy_Combo::get_type(Cy_Variant& out)
{
    out = Cy_TextInputProps::KeywordName(g_Enum_ComboType, m_type);
    return 0;
}

int32_t Cy_Combo::set_type(const Cy_Variant& value)
{
    m_type = Cy_TextInputProps::KeywordValue(g_Enum_ComboType, value);
    // A "dropdown" combo cannot be typed into, so its edit is read-only whatever readonly says.
    // For "search" and "filter" the combo's own flag decides.
    if (!IsInit() && m_edit)
        PassToEdit("readonly", Cy_Variant(m_type == kTypeDropdown || m_readonly ? true : false));
    return 0;
}

int32_t Cy_Combo::get_displayrowcount(Cy_Variant& out)
{
    out.Set(m_displayRowCount);
    return 0;
}

int32_t Cy_Combo::set_displayrowcount(const Cy_Variant& value)
{
    m_displayRowCount = value.Deref().ToInt32();
    return 0;
}

// --- style properties ------------------------------------------------------------------------

namespace {

// The held value of a plain style holder, made from the style table on
// first read unless the caller only probes (tag 66).
Cy_Object* HeldValue(Cy_StyleProperty& holder, Cy_VisualObject* owner, const char* typeName, const Cy_Variant& probe)
{
    // The getters pass their out argument as the probe, so the caller's tag decides whether a
    // value is made; a probe of an empty holder changes nothing. The setters pass a fresh variant,
    // which lets the value be made.
    if (holder.IsNotNull() || probe.GetTag() == 66)
        return holder.GetObject();
    return holder.InitNewObject(owner, Cy_XString(typeName));
}

// popuptype needs an enumeration over its own keyword table, which a type name alone could not
// select. It therefore hands a finished value to the holder.
Cy_PropertyValue_Interface* NewKeywordValue(Cy_VisualObject* owner)
{
    return new Cy_Enum(owner, &g_Enum_PopupType);
}

}  // namespace

int32_t Cy_Combo::get_itemheight(Cy_Variant& out)
{
    out.SetObject(HeldValue(m_itemheight, this, "Scalar", out), 0);
    return 0;
}

int32_t Cy_Combo::set_itemheight(const Cy_Variant& value)
{
    CyWriteStyleValue(m_itemheight, value, [&] { return HeldValue(m_itemheight, this, "Scalar", Cy_Variant()); });
    return 0;
}

int32_t Cy_Combo::get_buttonsize(Cy_Variant& out)
{
    out.SetObject(HeldValue(m_buttonsize, this, "Scalar", out), 0);
    return 0;
}

int32_t Cy_Combo::set_buttonsize(const Cy_Variant& value)
{
    CyWriteStyleValue(m_buttonsize, value, [&] { return HeldValue(m_buttonsize, this, "Scalar", Cy_Variant()); });
    // The style lookup reads the property and so makes a value of its own;
    // only one given here counts as present.
    m_buttonSizeGiven = value.Deref().IsNull() ? 0 : 1;
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_Combo::get_editcaretcolor(Cy_Variant& out)
{
    out.SetObject(HeldValue(m_editcaretcolor, this, "Color", out), 0);
    return 0;
}

int32_t Cy_Combo::set_editcaretcolor(const Cy_Variant& value)
{
    CyWriteStyleValue(m_editcaretcolor, value,
                      [&] { return HeldValue(m_editcaretcolor, this, "Color", Cy_Variant()); });
    if (!IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_Combo::get_popuptype(Cy_Variant& out)
{
    // The probe rule of HeldValue, written out because the value is made by NewKeywordValue.
    if (m_popuptype.IsNull() && out.GetTag() != 66)
        (void)m_popuptype.InitNewObject(this, NewKeywordValue(this));
    out.SetObject(m_popuptype.GetObject(), 0);
    return 0;
}

int32_t Cy_Combo::set_popuptype(const Cy_Variant& value)
{
    CyWriteStyleValue(m_popuptype, value, [&] {
        return m_popuptype.IsNotNull() ? m_popuptype.GetObject()
                                       : m_popuptype.InitNewObject(this, NewKeywordValue(this));
    });
    Redraw(4);
    return 0;
}

int32_t Cy_Combo::GetItemStyle(Cy_BindExprProperty& holder, const char* typeName, Cy_Variant& out)
{
    // A style set as a bind or an expression is read back as the setting that was given, not as an
    // evaluated style object, so script gets what it wrote.
    if (holder.isBindPrefix() > 0 || holder.isExprPrefix() > 0) {
        out.Set(holder.GetSetValue());
        return 0;
    }
    out.SetObject(HeldValue(holder, this, typeName, out), 0);
    return 0;
}

int32_t Cy_Combo::SetItemStyle(Cy_BindExprProperty& holder, const char* typeName, const Cy_Variant& value)
{
    // NULL removes the style altogether. Other values need an object in the holder first, so it is
    // made before SetValue runs.
    if (value.IsNull()) {
        holder.Destroy();
    } else {
        (void)HeldValue(holder, this, typeName, Cy_Variant());
        (void)holder.SetValue(value);
    }
    // Before creation there is nothing to evaluate against; OnCreated resets the bind expressions
    // once the combo is bound.
    if (createdMarker) {
        holder.InitBindExpr(this);
        Redraw(4);
    }
    return 0;
}

// Makes the accessors of one item style over the member m_ plus the property name. The type name
// selects the style object that is created, so it has to match the one in the property row.
#define CY_DEFINE_COMBO_ITEM_STYLE(name, typeName)                                                           \
    int32_t Cy_Combo::get_##name(Cy_Variant& out) { return GetItemStyle(m_##name, typeName, out); }          \
    int32_t Cy_Combo::set_##name(const Cy_Variant& value) { return SetItemStyle(m_##name, typeName, value); }
CY_DEFINE_COMBO_ITEM_STYLE(itembackground, "Background")
CY_DEFINE_COMBO_ITEM_STYLE(itemcolor, "Color")
CY_DEFINE_COMBO_ITEM_STYLE(itemfont, "Font")
CY_DEFINE_COMBO_ITEM_STYLE(itemgradation, "Gradations")
CY_DEFINE_COMBO_ITEM_STYLE(itemborder, "Border")
CY_DEFINE_COMBO_ITEM_STYLE(itembordertype, "BorderType")
CY_DEFINE_COMBO_ITEM_STYLE(itempadding, "Padding")
CY_DEFINE_COMBO_ITEM_STYLE(itemaccessibility, "Accessibility")
#undef CY_DEFINE_COMBO_ITEM_STYLE

// --- the parts as objects ---------------------------------------------------------------------

int32_t Cy_Combo::get_dropbutton(Cy_Variant& out)
{
    out.SetObject(m_dropButton.Get(), 0);
    return 0;
}

int32_t Cy_Combo::get_comboedit(Cy_Variant& out)
{
    out.SetObject(m_edit.Get(), 0);
    return 0;
}

int32_t Cy_Combo::get_combolist(Cy_Variant& out)
{
    out.SetObject(m_list.Get(), 0);
    return 0;
}

// Reading this property creates the popup if needed, unlike the other three part getters, which
// hand out whatever exists.
int32_t Cy_Combo::get_popupwindow(Cy_Variant& out)
{
    (void)CreatePopupComp();
    out.SetObject(m_popup.Get(), 0);
    return 0;
}

Cy_EditCompCtx* Cy_Combo::GetEditContext() const
{
    return m_edit ? m_edit->GetEditContext() : nullptr;
}

// --- script methods ---------------------------------------------------------------------------

int32_t Cy_Combo::method_getCount(const Cy_Variant*, int, Cy_Variant& result)
{
    // Counts the full list, not the rows the filter leaves; GetFilterItemCount gives those.
    result.Set(int32_t(GetItemCount()));
    return 0;
}

// The edit part's natives of the same names answer these.
#define CY_COMBO_EDIT_METHOD(name)                                                      \
    int32_t Cy_Combo::method_##name(const Cy_Variant* args, int argc, Cy_Variant& result) \
    {                                                                                   \
        if (m_edit)                                                                     \
            (void)m_edit->method_##name(args, argc, result);                            \
        return 0;                                                                       \
    }
// Without an edit part these calls succeed and leave the result as it was handed in. The edit's
// own return code is dropped, so script does not see a failure from it.
CY_COMBO_EDIT_METHOD(getCaretPos)
CY_COMBO_EDIT_METHOD(setCaretPos)
CY_COMBO_EDIT_METHOD(getSelect)
CY_COMBO_EDIT_METHOD(setSelect)
CY_COMBO_EDIT_METHOD(getSelectedText)
CY_COMBO_EDIT_METHOD(setSelectedText)
#undef CY_COMBO_EDIT_METHOD

int32_t Cy_Combo::method_isAboveSelected(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Unlike the forwarded methods above, this one passes the edit part's return code on to the
    // caller.
    return m_edit ? m_edit->method_isAboveSelected(args, argc, result) : 0;
}

int32_t Cy_Combo::method_dropdown(const Cy_Variant*, int, Cy_Variant&)
{
    // A disabled, hidden or readonly combo ignores the call without an error.
    if (IsDisabled() || !IsVisible() || m_readonly)
        return 0;
    (void)CreatePopupComp();
    // The mouse is captured only after the list really opened. A list that is open already is left
    // as it is.
    if (!IsDropped() && DropDown(1))
        (void)SetCapture();
    return 0;
}

int32_t Cy_Combo::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    // Offers the current value to the bound column even when it has not changed. Script sees a
    // refusal as false; the call itself still succeeds.
    result.SetBoolean(WriteColumn(m_value) == 0 ? 1 : 0);
    return 0;
}

int32_t Cy_Combo::method_getInnerDataset(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_Combo::method_setInnerDataset(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_Combo::method_isDropdown(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(IsDropped());
    return 0;
}

int32_t Cy_Combo::method_closeDropdown(const Cy_Variant*, int, Cy_Variant&)
{
    // Closing keeps the current index, so the selection is not affected by this call.
    if (IsDropped())
        CloseDrop(m_index);
    return 0;
}
