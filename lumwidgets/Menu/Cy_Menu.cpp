// Cy_Menu's class object, its "popuptype" keywords and its script rows,
// the binding of its inner dataset and the item rows, its style values
// (among them those it lends its drop-down), its life cycle and its
// accessibility. Its properties merge with the container's, its methods
// with the component's.
#include "lumwidgets/Menu/Cy_Menu.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Menu/Cy_MenuStyle.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "lumdata/Cy_Dataset.h"

#include <cstring>
#include <iterator>
#include <utility>

// Builds the menu bar on three shared members: m_innerdataset (the value set by script), m_dataset
// (the dataset it resolved to) and m_columnIndex (where the named columns sit in it). Setting the
// dataset or a column name ends in BindInnerDataset, which refreshes the last two and then the
// drop-down and hot keys that depend on them. Row readers such as GetLevel and GetInnerString go
// through m_dataset and m_columnIndex, so an unbound menu simply has no rows. Style accessors go
// through GetStyleSlot and SetStyleSlot, and the drop-down fetches its looks through
// OnRequestRefStyleValue. Accessibility numbers the top items from 1, and ChildRow turns such a
// number into a dataset row.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Menu, Cy_ContainerComponent, 0, 1)

namespace {

// The property row of popuptype refers to this table, while the style value itself is made from
// g_Style_MenuPopupType. Keywords and numbers have to stay equal in both, or the row would list a
// keyword that the value reads differently. The leading 3 matches the number of keyword entries.
Cy_StyledEnumInfo g_Enum_MenuPopupType(3, "none", 0, 0, "normal", 1, 0, "center", 2, 0);
// The same keywords as the value the popuptype style holds reads them.
const Cy_StyleEnumInfo g_Style_MenuPopupType{{"none", 0, 0}, {"normal", 1, 0}, {"center", 2, 0}};

// A getter's variant with this tag asks only for what is there.
constexpr int kNoCreateTag = 66;

using namespace cy_widget_style_rows;
constexpr int32_t kCategoryBind = 4;
constexpr int32_t kCategoryPopupMenu = 20;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO MenuRow(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                    const char* defaultText, int32_t category, const char* help, int32_t support,
                                    CyRowValueTable values = nullptr)
{
    // With no Setter given, its type is std::nullptr_t and the getter-only Row is chosen, as for
    // popupmenu. The other branch is then not instantiated, so Row is never asked to take a null
    // setter.
    if constexpr (std::is_null_pointer_v<decltype(Setter)>)
        return Row<Getter>(name, flags, typeCode, typeName, defaultText, category, help, support, values);
    else
        return Row<Getter, Setter>(name, flags, typeCode, typeName, defaultText, category, help, support, values);
}

// The rows of the menu's own accessors and of the component's, each read
// through its class's ScriptGet.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO MenuOwnRow(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                       const char* defaultText, int32_t category, const char* help, int32_t support)
{
    // There is no parameter for a value table here, so it stays null. A row that needs one, such
    // as popupitemheight with its units or popuptype with its keywords, calls MenuRow directly.
    return MenuRow<&Cy_Menu::ScriptGet<Getter>, Setter>(name, flags, typeCode, typeName, defaultText, category, help,
                                                        support);
}
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO MenuComponentRow(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                             const char* defaultText, int32_t category, const char* help,
                                             int32_t support)
{
    // Only the getter is wrapped in ScriptGet; the setter goes into the row as it is.
    return MenuRow<&Cy_Component::ScriptGet<Getter>, Setter>(name, flags, typeCode, typeName, defaultText, category,
                                                             help, support);
}

// The row comes in by value and is changed while the table is being built at compile time. The
// finished table is constexpr, so the id could not be cleared later. Only the itemaccessibility
// row uses this.
constexpr _MAP_OBJPROP_INFO WithPropertyIdZero(_MAP_OBJPROP_INFO row)
{
    row.info.propertyId = 0;
    return row;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Menu> {
    // The accessors named here partly come from the CY_MENU_COLUMNS and CY_MENU_STYLES expansions
    // further down, so a name dropped from those lists breaks its row at compile time. Among the
    // events only onmenuclick is a member of Cy_Menu; the others are the component's slots, listed
    // here with the event info types that the menu's handlers receive.
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        MenuRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999",
                                                                          kCategoryState, "TabOrder Property", 1),
        MenuRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                        "TabStop Property", 1),
        CY_ACCESSOR_ROW(MenuComponentRow, Cy_Component, showeffect, kStyleRow, 111, "EffectTrigger", "",
                        kCategoryStyle, "showEffect Property", 0),
        CY_ACCESSOR_ROW(MenuComponentRow, Cy_Component, hideeffect, kStyleRow, 111, "EffectTrigger", "",
                        kCategoryStyle, "hideEffect Property", 0),
        MenuRow<&Cy_Menu::ScriptGet<&Cy_Menu::get_innerdataset>, &Cy_Menu::set_innerdataset>(
            "innerdataset", 0x2000, 107, "", "", kCategoryBind, "innerdataset Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, idcolumn, 0, 38, "", "", kCategoryBind, "idcolumn Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, captioncolumn, 0, 38, "", "", kCategoryBind, "captioncolumn Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, levelcolumn, 0, 38, "", "", kCategoryBind, "levelcolumn Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, iconcolumn, 0, 38, "", "", kCategoryBind, "iconcolumn Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, enablecolumn, 0, 38, "", "", kCategoryBind, "enablecolumn Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, checkboxcolumn, 0, 38, "", "", kCategoryBind, "checkboxcolumn Property",
                        1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, hotkeycolumn, 0, 38, "", "", kCategoryBind, "hotkeycolumn Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, userdatacolumn, 0, 38, "", "", kCategoryBind, "userdatacolumn Property",
                        1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, expandimage, kStyleRow, 7, "Picture", "", kCategoryStyle,
                        "Expand Image Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, checkboximage, kStyleRow, 7, "Picture", "", kCategoryStyle,
                        "Checkbox IMage Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, itempadding, kStyleRow, 100, "Padding", "", kCategoryStyle,
                        "ItemPadding Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, itembackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                        "ItemBackGround Property", 2),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, itemgradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                        "ItemGradation Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, itemborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                        "ItemBorder Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, itembordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                        "ItemBorderType Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, itemalign, kStyleRow, 100, "ItemAlign", "", kCategoryStyle,
                        "ItemAlign Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupbackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                        "PopupBackGround Property", 2),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupgradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                        "PopupGradation Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                        "PopupBorder Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupbordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                        "PopupBorderType Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popuppadding, kStyleRow, 100, "Padding", "", kCategoryStyle,
                        "PopupPaddig Property", 1),
        MenuRow<&Cy_Menu::ScriptGet<&Cy_Menu::get_popupitemheight>, &Cy_Menu::set_popupitemheight>(
            "popupitemheight", kStyleRow, 0, "Scalar", "18", kCategoryStyle, "PopupItemHeight Property", 1,
            &g_Unit_Point),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupitempadding, kStyleRow, 100, "Padding", "", kCategoryStyle,
                        "PopupItemPadding Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupcolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                        "PopupColor Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupfont, kStyleRow, 8, "Font", "", kCategoryStyle, "PopupFont Property",
                        1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupitembackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                        "PopupItemBackGround Property", 2),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupitemgradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                        "PopupItemGradation Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupitemborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                        "PopupItemBorder Property", 1),
        CY_ACCESSOR_ROW(MenuOwnRow, Cy_Menu, popupitembordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                        "PopupItemBorderType Property", 1),
        CY_ACCESSOR_ROW(MenuComponentRow, Cy_Component, focusborder, 136, 100, "LineType", "", kCategoryStyle,
                        "FocusBorder Property", 0),
        CY_ACCESSOR_ROW(MenuComponentRow, Cy_Component, align, 136, 100, "Align", "", kCategoryStyle, "Align Property",
                        0),
        WithPropertyIdZero(
            MenuRow<&Cy_Menu::ScriptGet<&Cy_Menu::get_itemaccessibility>, &Cy_Menu::set_itemaccessibility>(
                "itemaccessibility", 14, 100, "Accessibility", "", kCategoryStyle, "Item Accessibility Property", 1)),
        MenuRow<&Cy_Menu::ScriptGet<&Cy_Menu::get_autohotkey>, &Cy_Menu::set_autohotkey>(
            "autohotkey", kStyleRow, 2, "", "false", kCategoryStyle, "AutoHotkey Property", 1),
        MenuRow<&Cy_Menu::ScriptGet<&Cy_Menu::get_popuptype>, &Cy_Menu::set_popuptype>(
            "popuptype", 9, 21, "Enum", "normal", kCategoryStyle, "PopupType Property", 1, &g_Enum_MenuPopupType),
        MenuRow<&Cy_Menu::ScriptGet<&Cy_Menu::get_popupmenu>>("popupmenu", 16416, 100, "", "", kCategoryPopupMenu,
                                                              "Sub Popup Menu Property", 1),
        EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
        EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
        EventRow<&Cy_Menu::onmenuclick, "onmenuclick">("onmenuclick(obj:Object,e:lumetra.MenuClickEventInfo)"),
        EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
        EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
        EventRow<&Cy_Component::onlbuttondown, "onlbuttondown">(
            "onlbuttondown(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::onlbuttonup, "onlbuttonup">("onlbuttonup(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::onmouseenter, "onmouseenter">("onmouseenter(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::onmousemove, "onmousemove">("onmousemove(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::onmousedown, "onmousedown">("onmousedown(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::onmouseup, "onmouseup">("onmouseup(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::onmouseleave, "onmouseleave">("onmouseleave(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">(
            "onrbuttondown(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MenuMouseEventInfo)"),
        EventRow<&Cy_Component::ondrag, "ondrag">("ondrag(obj:Object,e:lumetra.MenuDragEventInfo)"),
        EventRow<&Cy_Component::ondragenter, "ondragenter">("ondragenter(obj:Object,e:lumetra.MenuDragEventInfo)"),
        EventRow<&Cy_Component::ondragmove, "ondragmove">("ondragmove(obj:Object,e:lumetra.MenuDragEventInfo)"),
        EventRow<&Cy_Component::ondragleave, "ondragleave">("ondragleave(obj:Object,e:lumetra.MenuDragEventInfo)"),
        EventRow<&Cy_Component::ondrop, "ondrop">("ondrop(obj:Object,e:lumetra.MenuDragEventInfo)"),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0x0),
        CyMethodRow<&Cy_Menu::method_trackPopup>("trackPopup", "trackPopup(nIndex,nXPos,nYPos,strAlign)", 1, 4, 1,
                                                 0x0),
        CyMethodRow<&Cy_Menu::method_isPopup>("isPopup", "isPopup()", 1, 0, 1, 0x0),
        CyMethodRow<&Cy_Menu::method_cancelPopup>("cancelPopup", "cancelPopup(retval)", 0, 1, 1, 0x0),
        CyMethodRow<&Cy_Menu::method_nothing>("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
        CyMethodRow<&Cy_Menu::method_nothing>("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1, 0x0),
        CyMethodRow<&Cy_Menu::method_nothing>("getBindDataset", "getBindDataset()", 0, 1, 1, 0x0),
        CyMethodRow<&Cy_Menu::method_nothing>("setBindDataset", "setBindDataset(objDataset)", 1, 0, 1, 0x0),
    };
    // Sorted by name in place on first use; the empty row is the normal
    // state.
    static inline _MAP_OBJSTATUS_INFO status[5] = {
        cy_status_rows::kDisabled,
        cy_status_rows::kFocused,
        cy_status_rows::kMouseMove,
        cy_status_rows::kSelected,
        cy_status_rows::kEnd,
    };
    // Holds the same four states as the status table, in pseudo-class form: the mouse state is
    // kMouseOver here and kMouseMove there. The bound of 5 includes the end row, so adding a state
    // means raising it.
    static inline _MAP_OBJPSEUDO_INFO pseudo[5] = {
        cy_pseudo_rows::kDisabled,
        cy_pseudo_rows::kFocused,
        cy_pseudo_rows::kMouseOver,
        cy_pseudo_rows::kSelected,
        cy_pseudo_rows::kEnd,
    };
};

using Cy_MenuMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
// The two bases go through the alias Cy_MenuMapBases because the preprocessor would split
// CyMapBases<A, B> at its comma and hand the macro one argument too many.
CY_IMPLEMENT_MEMBER_MAPS(Cy_Menu, Cy_MenuMapBases, Cy_ScriptTable<Cy_Menu>::properties,
                         Cy_ScriptTable<Cy_Menu>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Menu, Cy_ScriptTable<Cy_Menu>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Menu, Cy_ScriptTable<Cy_Menu>::pseudo)

// --- construction and life cycle -----------------------------------------------------------------

Cy_Menu::Cy_Menu() = default;

// Inside a destructor a virtual call reaches no further than this class, so an OnDestroy override
// in a derived class would not run from here. The call is also unconditional: each step of
// OnDestroy has to bear running again on members it has already emptied.
Cy_Menu::~Cy_Menu()
{
    // The canvas goes first, while the rows and style values it is drawn from still exist.
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

// Binds made while IsInit() holds skip the expression setup, so ResetBindExprInfo is called here
// whether or not a dataset was found. The bind itself is repeated only if a dataset value was
// given and has not led to bound rows yet.
int32_t Cy_Menu::OnCreated()
{
    // Keeps a reference to the menu until the function returns, so that it outlives the calls
    // below even if one of them drops the last other reference.
    const Cy_ObjectPtrT<Cy_Menu> keep(this);
    const int32_t result = Cy_ContainerComponent::OnCreated();
    // A form dataset named before the form held it is looked up again.
    if (!m_dataset && !m_innerdataset.Deref().IsEmptyOrNull())
        (void)BindInnerDataset();
    (void)ResetBindExprInfo();
    // This is the container's result alone. A dataset that still cannot be resolved does not make
    // the creation fail.
    return result;
}

void Cy_Menu::OnDestroy()
{
    // Listeners are released before the dataset and the styles, so that a change during the
    // teardown does not come back into a half-emptied menu.
    ReleaseListeners();
    m_dataset.Release();
// Runs over the same CY_MENU_STYLES list that defines the accessors, so a style added to the list
// is destroyed here without further work.
#define CY_DESTROY_MENU_HOLDER(name, arg) name.Destroy();
    CY_MENU_STYLES(CY_DESTROY_MENU_HOLDER)
#undef CY_DESTROY_MENU_HOLDER
    ClearItemBinding();
    // Has its own getter and setter instead of an entry in CY_MENU_STYLES, so the loop of Destroy
    // calls above does not reach it.
    itemaccessibility.Destroy();
    // Only the menu's own event is released here; the slots declared by the component are left to
    // the base classes.
    cy_widget_events::ReleaseEvents({&onmenuclick});
    // The base comes last, so the steps above still run on a menu whose container part is whole.
    Cy_ContainerComponent::OnDestroy();
}

Cy_Canvas* Cy_Menu::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    // A menu makes no canvas outside a container.
    if (!parentCanvas || !parentCanvas->ContainerCanvas()) {
        // The form is recorded even though no canvas results. The null return therefore means "no
        // canvas", not that the call had no effect.
        SetBaseFormObject(form);
        return nullptr;
    }
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Plain);
}

// Answers from the property's value, not from m_dataset. A dataset object whose columns did not
// match is therefore still returned, although the menu shows no rows from it. A value that is no
// Cy_Dataset gives null.
Cy_Object* Cy_Menu::GetBindDataset()
{
    Cy_Object* object = m_innerdataset.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? object : nullptr;
}

// Code 1 asks whether the drop-down is open. The answer is written to out, which must then point
// to an int32_t; out may be null, and the return value is 1 either way because it says that the
// code was handled. Other codes go on to the container.
int32_t Cy_Menu::ReservedMethod(int code, void* data, int size, void* out)
{
    if (code != 1)
        return Cy_ContainerComponent::ReservedMethod(code, data, size, out);
    if (out)
        *static_cast<int32_t*>(out) = IsPopupShown();
    return 1;
}

Cy_EventObject* Cy_Menu::GetEventObject(const Cy_XString& name)
{
    if (name == "onmenuclick") {
        // Made on the first request and held by the menu, so later requests get the same object
        // and handlers added to it stay together.
        if (!onmenuclick) {
            onmenuclick = new Cy_EventObject;
            if (onmenuclick)
                onmenuclick->SetName("onmenuclick");
        }
        return onmenuclick.Get();
    }
    // The component's events the bar fires with its own infos.
    using Slot = Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*;
    // The slots are pointers to members, so one static table serves each menu object. A name that
    // is not listed, such as ondrag or onkeydown, goes on to the container's lookup.
    static constexpr std::pair<const char*, Slot> kOwnInfoEvents[] = {
        {"onlbuttondown", &Cy_Component::onlbuttondown}, {"onlbuttonup", &Cy_Component::onlbuttonup},
        {"onrbuttondown", &Cy_Component::onrbuttondown}, {"onrbuttonup", &Cy_Component::onrbuttonup},
        {"onmouseenter", &Cy_Component::onmouseenter},   {"onmousemove", &Cy_Component::onmousemove},
        {"onmouseleave", &Cy_Component::onmouseleave},   {"onmousedown", &Cy_Component::onmousedown},
        {"onmouseup", &Cy_Component::onmouseup},
    };
    for (const auto& [own, slot] : kOwnInfoEvents)
        if (name == own)
            return RequestEventObject(slot, own);
    return Cy_ContainerComponent::GetEventObject(name);
}

// --- the inner dataset and the item rows ---------------------------------------------------------

int32_t Cy_Menu::get_innerdataset(Cy_Variant& out)
{
    out = m_innerdataset;
    return 0;
}

// An unchanged value is stored again but not bound again. Objects compare by identity; otherwise
// both tag and text must agree, so the same dataset name set twice binds once, while a value of
// another type with the same text binds anew. Setting the same dataset object again therefore does
// not pick up columns it has gained since; setting a column name does.
int32_t Cy_Menu::set_innerdataset(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    const Cy_Object* object = given.ToObject();
    const Cy_Object* held = m_innerdataset.Deref().ToObject();
    const bool same = object ? object == held
                             : !held && given.GetTag() == m_innerdataset.GetTag() &&
                                   given.ToString() == m_innerdataset.ToString();
    // The comparison above has to be finished before this assignment, since it reads the old
    // value.
    m_innerdataset = given;
    if (!same)
        (void)BindInnerDataset();
    return 0;
}

// Hands out the drop-down as it stands and does not create one.
int32_t Cy_Menu::get_popupmenu(Cy_Variant& out)
{
    out.SetObject(m_popup.Get(), 0);
    return 0;
}

// An index outside the column table is ignored. Otherwise each call binds again, even for an
// unchanged name, so setting several columns in a row costs one full bind apiece.
void Cy_Menu::SetColumnName(int column, const Cy_XString& name)
{
    if (column < 0 || column >= cy_menu_items::kColumnCount)
        return;
    m_columnNames[column] = name;
    (void)BindInnerDataset();
}

// The getter returns the column's name as it was set, not its position in the dataset, so it reads
// back correctly even while nothing is bound.
#define CY_DEFINE_MENU_COLUMN(name, column)                  \
    int32_t Cy_Menu::get_##name(Cy_Variant& out)             \
    {                                                        \
        out.Set(m_columnNames[column]);                      \
        return 0;                                            \
    }                                                        \
    int32_t Cy_Menu::set_##name(const Cy_Variant& value)     \
    {                                                        \
        SetColumnName(column, value.Deref().ToString());     \
        return 0;                                            \
    }
CY_MENU_COLUMNS(CY_DEFINE_MENU_COLUMN)
#undef CY_DEFINE_MENU_COLUMN

int Cy_Menu::BindInnerDataset()
{
    // The old binding is cleared before the new one is tried. If the dataset is not found or its
    // columns do not match, m_dataset stays null and the row readers find nothing, instead of
    // mixing old positions with a new dataset.
    m_dataset.Release();
    for (int32_t& index : m_columnIndex)
        index = -1;
    // Filled in by ResolveDataset and returned at the end.
    int32_t result = 0;
    Cy_ObjectPtrT<Cy_Dataset> dataset = cy_menu_items::ResolveDataset(*this, m_innerdataset, result);
    if (dataset && cy_menu_items::FindColumns(*dataset, m_columnNames, m_columnIndex)) {
        m_dataset = dataset;
        if (!IsInit())
            Redraw(4);
    }
    if (!IsInit())
        (void)ResetBindExprInfo();
    // A drop-down made for the rows bound before would show and choose
    // rows that are gone: it closes and takes the rows bound now.
    if (m_popup) {
        (void)ClosePopupMenu();
        // The first row the drop-down had is kept, while the dataset and column positions are
        // replaced. After a failed bind the dataset passed here is null.
        m_popup->SetMenuInfo(m_dataset.Get(), m_popup->GetFirstRow(), m_columnIndex);
    }
    // autohotkey may have been read before the rows were there (a form
    // dataset named in the definition binds when the form is created):
    // the keys are those of the rows bound now.
    if (AutoHotKeyOn()) {
        // Unregistering comes first because registering alone would leave the keys of the earlier
        // rows in place beside the new ones.
        UnRegisterHotKey();
        RegisterHotKey();
    }
    // Reports on resolving the dataset only; columns that do not match are not added to the code.
    // Callers in the menu classes ignore it and look at m_dataset or the row count.
    return result;
}

// An unbound menu gives -1 and a bound dataset without rows gives 0. Loops of the form row < count
// run zero times for both, so they need no check of their own.
int Cy_Menu::GetDataCount() const
{
    return m_dataset ? m_dataset->GetRowCount() : -1;
}

int Cy_Menu::GetLevel(int row) const
{
    return cy_menu_items::Level(m_dataset.Get(), m_columnIndex, row);
}

Cy_XString Cy_Menu::GetInnerString(int row, int column) const
{
    return cy_menu_items::Text(m_dataset.Get(), m_columnIndex, row, column);
}

int Cy_Menu::IsItemEnabled(int row) const
{
    return cy_menu_items::IsEnabled(GetInnerString(row, cy_menu_items::kEnable));
}

// An item has a drop-down if the very next row is one level down. With levels 0, 1, 1, 0, row 0
// has one, and row 3 asks for row 4, past the end, which relies on GetLevel not answering 1 there.
// A row followed directly by level 2 counts as having none.
int Cy_Menu::HasSubItem(int row) const
{
    return GetLevel(row + 1) == 1 ? 1 : 0;
}

// Start with any negative row and feed each result back in. With levels 0, 1, 0 the answers are 0,
// then 2, then -1. Rows with a negative level are stepped over here, whereas ChildRow stops at
// them.
int Cy_Menu::NextTopItem(int row) const
{
    const int count = GetDataCount();
    for (int next = row < 0 ? 0 : row + 1; next < count; ++next)
        if (GetLevel(next) == 0)
            return next;
    return -1;
}

// --- style values --------------------------------------------------------------------------------

Cy_Object* Cy_Menu::HeldStyleValue(Cy_StyleProperty& holder, const char* styleClass)
{
    // An existing value is returned untouched, so a value changed earlier is not replaced by a
    // fresh one.
    if (holder.IsNotNull())
        return holder.GetObject();
    // The popuptype keywords are the bar's own.
    if (std::strcmp(styleClass, "Enum") == 0)
        return holder.InitNewObject(this, new Cy_Enum(this, &g_Style_MenuPopupType));
    // Other classes are created by name. The "Enum" branch above gives its value the popuptype
    // keywords whatever the holder, so a second enum style would need a branch of its own.
    return holder.InitNewObject(this, Cy_XString(styleClass));
}

int32_t Cy_Menu::GetStyleSlot(Cy_StyleProperty& holder, const char* styleClass, Cy_Variant& out)
{
    // The variant is input and output at once: its tag has to be read before it is overwritten.
    // With the tag set, a missing value is answered with a null object; without it, merely reading
    // the property creates the value and leaves it in the holder.
    if (out.GetTag() == kNoCreateTag) {
        out.SetObject(holder.GetObject(), 0);
        return 0;
    }
    out.SetObject(HeldStyleValue(holder, styleClass), 0);
    return 0;
}

// autohotkey registers the items' keys when it turns on and clears them
// when it turns off.
int32_t Cy_Menu::SetStyleSlot(Cy_StyleProperty& holder, const char* styleClass, const Cy_Variant& value, int redraw)
{
    // This function serves the whole style list, so autohotkey is recognised by the holder's
    // address. The state must be taken before the write, because AutoHotKeyOn reads the value
    // about to change. Going from on to on then registers nothing a second time.
    const int hotKeysBefore = &holder == &autohotkey ? AutoHotKeyOn() : 0;
    // The value object is passed as a callback, so it is created only if the write asks for it.
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, styleClass); });
    if (&holder == &autohotkey) {
        const int hotKeysAfter = AutoHotKeyOn();
        if (!hotKeysBefore && hotKeysAfter)
            RegisterHotKey();
        else if (hotKeysBefore && !hotKeysAfter)
            UnRegisterHotKey();
    }
    // A kind of 0 means that nothing needs repainting.
    if (redraw && !IsInit())
        Redraw(redraw);
    return 0;
}

namespace {

// What a change of a style value repaints: the top items' looks the bar
// itself, popuptype and the items' accessibility the whole bar, the
// values lent to the drop-down nothing (it reads them as it opens).
int RedrawKindOf(const char* name)
{
    // The names are matched as text against the property name. A new style for the top items has
    // to be added to this list, or changing it falls through to 0 and the bar keeps its old look.
    for (const char* item : {"itempadding", "itemborder", "itembordertype", "itembackground", "itemgradation",
                             "itemalign"})
        if (std::strcmp(name, item) == 0)
            return 1;
    return std::strcmp(name, "popuptype") == 0 ? 4 : 0;
}

}  // namespace

// The one name serves as accessor suffix, as holder member and, through #name, as the text for
// RedrawKindOf. For itemborder that gives get_itemborder, set_itemborder and repaint kind 1.
#define CY_DEFINE_MENU_STYLE(name, styleClass)                                                  \
    int32_t Cy_Menu::get_##name(Cy_Variant& out) { return GetStyleSlot(name, styleClass, out); } \
    int32_t Cy_Menu::set_##name(const Cy_Variant& value)                                        \
    {                                                                                           \
        return SetStyleSlot(name, styleClass, value, RedrawKindOf(#name));                      \
    }
CY_MENU_STYLES(CY_DEFINE_MENU_STYLE)
#undef CY_DEFINE_MENU_STYLE

// A bind or expression text stays a text; the getter hands it back.
int32_t Cy_Menu::get_itemaccessibility(Cy_Variant& out)
{
    // Returning here also avoids GetStyleSlot, which would create a style object just for the
    // read.
    if (itemaccessibility.isBindExprPrefix() > 0) {
        out.Set(itemaccessibility.GetSetValue());
        return 0;
    }
    return GetStyleSlot(itemaccessibility, "Accessibility", out);
}

// Null drops the whole value and creates nothing. Anything else needs a style object to write
// into, so one is made first if the holder is empty.
int32_t Cy_Menu::set_itemaccessibility(const Cy_Variant& value)
{
    if (value.IsNull()) {
        itemaccessibility.Destroy();
    } else {
        if (itemaccessibility.IsNull())
            (void)HeldStyleValue(itemaccessibility, "Accessibility");
        (void)itemaccessibility.SetValue(value);
    }
    // While IsInit() holds, both steps are skipped; OnCreated later calls ResetBindExprInfo for
    // the expressions.
    if (!IsInit()) {
        (void)InitBindExpr();
        Redraw(4);
    }
    return 0;
}

// Expressions are set up again only if RebindItems reports that there is something to do. The
// dataset passed may be null when nothing is bound.
int Cy_Menu::ResetBindExprInfo()
{
    if (RebindItems(m_dataset.Get()))
        (void)InitBindExpr();
    return 0;
}

int Cy_Menu::InitBindExpr()
{
    itemaccessibility.InitBindExpr(this);
    return 0;
}

// The changed name is not looked at: the expressions are set up again after any style change. The
// container's result is dropped and 0 is returned.
int32_t Cy_Menu::OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag)
{
    (void)Cy_ContainerComponent::OnChangeStyleValue(name, value, flag);
    (void)InitBindExpr();
    return 0;
}

int Cy_Menu::AutoHotKeyOn()
{
    // Owns the resolved value while the raw pointer below is in use, so it has to live until the
    // end of the function.
    Cy_Variant keep;
    (void)GetStyleValue(autohotkey, Cy_XString("autohotkey"), keep, kPseudoNormal, nullptr);
    Cy_Object* object = keep.ToObject();
    // If the style lookup gives no boolean, the value set on the bar itself is tried.
    if (!object || !object->IsInstanceOf(Cy_Boolean::_TypeCode()))
        object = autohotkey.GetObject();
    // The type check guards the cast below. A value still at its default counts as off, so hot
    // keys need an explicit true.
    if (!object || !object->IsInstanceOf(Cy_Boolean::_TypeCode()) || object->ChkDefault())
        return 0;
    return static_cast<Cy_Boolean*>(object)->GetValue().Deref().ToBoolean() == 1 ? 1 : 0;
}

// --- the styles lent to the drop-down ------------------------------------------------------------

namespace {

// The drop-down's style names and the bar's values that answer them.
constexpr const char* kLentStyles[][2] = {
    {"itemheight", "popupitemheight"},
    {"itempadding", "popupitempadding"},
    {"color", "popupcolor"},
    {"font", "popupfont"},
    {"itemborder", "popupitemborder"},
    {"itembordertype", "popupitembordertype"},
    {"itembackground", "popupitembackground"},
    {"itemgradation", "popupitemgradation"},
    {"border", "popupborder"},
    {"bordertype", "popupbordertype"},
    {"background", "popupbackground"},
    {"gradation", "popupgradation"},
    {"padding", "popuppadding"},
    {"expandimage", "expandimage"},
    {"checkboximage", "checkboximage"},
    {"autohotkey", "autohotkey"},
    {"popuptype", "popuptype"},
};

}  // namespace

int32_t Cy_Menu::OnRequestRefStyleValue(const Cy_Object*, unsigned&, const Cy_XString& name, Cy_Variant& out,
                                        int pseudo)
{
    // The order has to follow kLentStyles entry by entry, since both are read with the same index:
    // "color" is entry 2 there and popupcolor is entry 2 here. The static_assert compares only the
    // lengths, so two swapped holders would compile and lend the wrong looks.
    Cy_StyleProperty* const holders[] = {&popupitemheight, &popupitempadding, &popupcolor, &popupfont,
                                         &popupitemborder, &popupitembordertype, &popupitembackground,
                                         &popupitemgradation, &popupborder, &popupbordertype, &popupbackground,
                                         &popupgradation, &popuppadding, &expandimage, &checkboximage,
                                         &autohotkey, &popuptype};
    static_assert(std::size(holders) == std::size(kLentStyles));
    // The names are the drop-down's, not the bar's: a request for "itempadding" is answered with
    // popupitempadding, never with the padding of the top items.
    for (size_t i = 0; i < std::size(kLentStyles); ++i) {
        if (name != kLentStyles[i][0])
            continue;
        // Read as the bar reads its own: a state's rule first, then the
        // value set on the bar, then the sheets'.
        Cy_Variant keep;
        if (Cy_Object* value =
                cy_menu_style::ValueIn<Cy_Object>(*this, *holders[i], kLentStyles[i][1], pseudo, keep))
            out.SetObject(value, 0);
        // The code is 0 whether or not a value was found, and for unknown names as well. Without a
        // value, out is left as the caller passed it, so callers have to look at out.
        return 0;
    }
    return 0;
}

// The two trailing numbers are ignored, and the answer is that of the shorter overload.
int32_t Cy_Menu::OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                        Cy_Variant& out, int pseudo, int, int)
{
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo);
}

// This overload and the next have no cache from the caller, so they pass a local one that is
// thrown away after the call.
int32_t Cy_Menu::OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out,
                                        int pseudo)
{
    unsigned cache = 0;
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo);
}

int32_t Cy_Menu::OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out,
                                        int pseudo, int, int)
{
    unsigned cache = 0;
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo);
}

// --- accessibility -------------------------------------------------------------------------------

namespace {

// These bits equal the Windows values STATE_SYSTEM_UNAVAILABLE, STATE_SYSTEM_SELECTABLE and
// STATE_SYSTEM_HASPOPUP, so they cannot be renumbered freely.
constexpr int kStateUnavailable = 0x1;
constexpr int kStateSelectable = 0x200000;
constexpr int kStateHasPopup = 0x40000000;

}  // namespace

// Children are numbered from 1 and count top items only. With levels 0, 1, 1, 0, child 1 is row 0,
// child 2 is row 3 and child 3 gives -1. Zero and below mean the bar itself, which has no row.
int Cy_Menu::ChildRow(int child) const
{
    if (child <= 0)
        return -1;
    const int count = GetDataCount();
    int seen = 0;
    for (int row = 0; row < count; ++row) {
        const int level = GetLevel(row);
        // A negative level ends the search, so top items after such a row cannot be reached by
        // number.
        if (level < 0)
            return -1;
        if (level == 0 && ++seen == child)
            return row;
    }
    return -1;
}

// The way back from ChildRow: with levels 0, 1, 1, 0, row 3 gives 2. A row below a top item gives
// that item's number, so row 2 gives 1, and a negative row gives 0.
int Cy_Menu::GetAccessibleChildIndex(int row) const
{
    int index = 0;
    for (int at = 0; at <= row; ++at)
        if (GetLevel(at) == 0)
            ++index;
    return index;
}

int Cy_Menu::GetAccessibleRole(int child)
{
    return child <= 0 ? kRoleMenuBar : kRoleMenuItem;
}

// Stops at the first negative level just as ChildRow does, so each number from 1 to this count
// leads to a row. An unbound menu gives 0.
int Cy_Menu::GetAccessibleChildCount()
{
    const int count = GetDataCount();
    int top = 0;
    for (int row = 0; row < count; ++row) {
        const int level = GetLevel(row);
        if (level < 0)
            break;
        top += level == 0 ? 1 : 0;
    }
    return top;
}

// Items have no accessible object of their own; the bar answers for them through the child number
// passed to its other methods.
Cy_Accessible* Cy_Menu::GetAccessibleChild(int)
{
    return nullptr;
}

int Cy_Menu::GetAccessibleState(int child)
{
    int state = Cy_ContainerComponent::GetAccessibleState(child);
    const int row = ChildRow(child);
    // The bar itself, or a number without an item, keeps the container's state alone.
    if (row < 0)
        return state;
    state |= IsItemEnabled(row) ? kStateSelectable : kStateUnavailable;
    if (HasSubItem(row) || IsPopupShown())
        state |= kStateHasPopup;
    return state;
}

// Takes window coordinates and converts them first, because the item rectangles are compared in
// the bar's own. The result is a child number, and 0, meaning the bar, if no top item lies under
// the point.
int Cy_Menu::AccessibleHitTest(int x, int y)
{
    const Cy_Point at = Window2Component(Cy_Point(x, y));
    for (int row = NextTopItem(-1); row >= 0; row = NextTopItem(row)) {
        Cy_Rect cell;
        if (GetItemRect(row, cell) == 0 && cell.Contains(at.x, at.y))
            return GetAccessibleChildIndex(row);
    }
    return 0;
}

int Cy_Menu::GetAccessibleSelection(Cy_VariantArray& selection)
{
    if (selectedRow < 0)
        return -1;
    (void)selection.Add(Cy_Variant(int32_t(selectedRow + 1)));
    return 1;
}

Cy_XString Cy_Menu::GetAccessibleValue(int)
{
    return Cy_XString();
}

namespace {

// An item whose accessibility says to describe nothing of it ("none" or
// "child") or is switched off has neither name nor description.
bool IsSilenced(const Cy_Accessibility& value)
{
    Cy_Variant enable;
    (void)value.get_enable(enable);
    return value.GetDescLevel() == 0 || value.GetDescLevel() == 2 || enable.ToInt32() == 0;
}

}  // namespace

Cy_XString Cy_Menu::GetAccessibleName(int child)
{
    if (child <= 0)
        return Cy_ContainerComponent::GetAccessibleName(child);
    // Has to outlive the pointer obtained through it in the condition below.
    Cy_Variant keep;
    const int row = ChildRow(child);
    if (const Cy_Accessibility* value = cy_menu_items::ItemAccessibility(*this, itemaccessibility, row, keep)) {
        // An empty name is returned at once; falling through would announce the caption of an item
        // that is meant to stay silent.
        if (IsSilenced(*value))
            return Cy_XString();
        if (Cy_XString label = value->GetLabel(); !label.IsEmpty())
            return label;
    }
    // The caption column serves when there is no accessibility value or its label is empty. The
    // row may be -1 for an unknown child, so the row readers must cope with that.
    return GetInnerString(row, cy_menu_items::kCaption);
}

Cy_XString Cy_Menu::GetAccessibleDescription(int child)
{
    if (child > 0) {
        Cy_Variant keep;
        const int row = ChildRow(child);
        if (const Cy_Accessibility* value = cy_menu_items::ItemAccessibility(*this, itemaccessibility, row, keep)) {
            // Leaves before the tooltip is tried, so a silenced item stays without a description.
            if (IsSilenced(*value))
                return Cy_XString();
            if (Cy_XString description = value->GetDescription(0); !description.IsEmpty())
                return description;
        }
    }
    // Otherwise an item is described by the bar's tooltip.
    return Cy_ContainerComponent::GetAccessibleDescription(child <= 0 ? child : 0);
}

// Reads the hot key column's text, whether or not autohotkey has registered the keys.
Cy_XString Cy_Menu::GetAccessibleHotKey(int child)
{
    if (child <= 0)
        return Cy_ContainerComponent::GetAccessibleHotKey(child);
    return GetInnerString(ChildRow(child), cy_menu_items::kHotkey);
}

int Cy_Menu::AccessibleLocation(int child, Cy_Rect& rect)
{
    if (child <= 0)
        return Cy_ContainerComponent::AccessibleLocation(child, rect);
    Cy_Rect cell;
    const int row = ChildRow(child);
    // The rectangle is left as the caller passed it and the result is still 0, so the return value
    // does not show that no place was found.
    if (row < 0 || GetItemRect(row, cell) != 0)
        return 0;
    // Only the corner is converted; width and height are added to it. A cell at 10, 0 to 60, 20
    // whose corner lies at screen 110, 200 gives 110, 200 to 160, 220.
    const Cy_Point corner = Component2Screen(Cy_Point(cell.left, cell.top));
    rect = Cy_Rect(corner.x, corner.y, corner.x + cell.Width(), corner.y + cell.Height());
    return 0;
}
