// The tab control core's type, keyword tables and member tables; its own
// style values; the selection road (ChangeTabIndex, SelectTab, removing a
// page, the multi-line row roll); creation with its three sub-buttons,
// destruction, keys and the container-only focus.
#include "lumwidgets/Tab/Cy_TabComponent.h"
#include "Tab/Cy_TabComponentStyle_p.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"

#include <algorithm>
#include <iterator>

// Keeps one page of a form's child list on show and a strip of buttons in step with it. The shared
// state is tabIndex, -1 when the last page has been removed: the selection calls write it, and
// arranging, page showing and row rolling read it. Script writes and accessibility come in through
// SelectTab, keys through StepSelection, and both go on to the virtual ChangeTabIndex before the
// strip is scrolled and rearranged. While the definition loads, an index is only stored; OnCreated
// then lays out the strip and shows the page. The three sub-buttons live between OnCreateSubCanvas
// and OnDestroySubCanvas, so code that uses them tests the pointers first.
CY_IMPLEMENT_TYPE(Cy_TabComponent, Cy_FormBase, "TabComponent")

Cy_EnumInfo g_Enum_TabPosition(4, "top", 0, 0, "left", 1, 0, "right", 2, 0, "bottom", 3, 0);
// The first argument is the number of entries; each entry then gives the script name and the
// stored value. Adding a name means raising the count too.
Cy_StyledEnumInfo g_Enum_ButtonBackgroundImageMode(2, "single", 0, 0, "quad", 1, 0);
// set_selectchangetype falls back to value 0 for a name not found here, so "down" must keep the
// value 0.
Cy_EnumInfo g_Enum_SelectChangeType(2, "down", 0, 0, "up", 1, 0);

namespace {

using namespace cy_widget_style_rows;
using namespace cy_widget_events;

// Windows virtual key codes, compared in OnKeyDown with what VirtualKeyOf reads from the message
// record.
constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyLeft = 37;
constexpr int kKeyRight = 39;
// A variant carrying this tag asks a style getter for what is held without
// making a value.
constexpr uint8_t kPeekTag = 66;
// Flags shared by the rows of the three sub-buttons, which have a getter and no setter: script can
// reach the button objects but cannot replace them.
constexpr uint32_t kReadOnlyObjectRow = 0x4020;

}  // namespace

// An explicit specialization has to be declared before its first use, so it stands ahead of the
// table definitions and of the map macros that take the tables' addresses.
template <>
struct Cy_ScriptTable<Cy_TabComponent> {
    // The bounds are written out here and again at the definitions, and both must change with the
    // rows. One row too many does not compile, but one too few compiles and leaves an empty entry
    // at the end.
    static const _MAP_OBJPROP_INFO properties[59];
    // Unlike the status and pseudo tables, this one and the properties are constant, so their rows
    // stay in the order in which they are written.
    static const _MAP_OBJMETHOD_INFO methods[23];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

// A row ties a script name to its accessors through template arguments, so a misspelt accessor
// fails at compile time. Rows given a getter alone, such as "objects", "all" and the sub-buttons,
// cannot be assigned through this table. The five form events at the end have no member pointer;
// they are fetched by name through ReadFormEvent.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TabComponent>::properties[59] = {
    CyImportedPropRow<&Cy_FormBase::get_titletext, &Cy_FormBase::set_titletext>("titletext"),
    CyImportedPropRow<&Cy_FormBase::get_statustext, &Cy_FormBase::set_statustext>("statustext"),
    CyImportedPropRow<&Cy_FormBase::get_scrollbars, &Cy_FormBase::set_scrollbars>("scrollbars"),
    CyImportedPropRow<&Cy_FormBase::get_classname, &Cy_FormBase::set_classname>("classname"),
    CyImportedPropRow<&Cy_FormBase::get_objects>("objects"),
    CyImportedPropRow<&Cy_FormBase::get_all>("all"),
    CyImportedPropRow<&Cy_FormBase::get_opener>("opener"),
    CyImportedPropRow<&Cy_FormBase::get_binds>("binds"),
    CyImportedPropRow<&Cy_Component::get_name, &Cy_Component::set_name>("name"),
    CyOwnPropRow("position", &g_Enum_PositionType),
    CyOwnPropRow("left", &g_Unit_Position2Type),
    CyOwnPropRow("top", &g_Unit_Position2Type),
    CyOwnPropRow("right", &g_Unit_Position2Type),
    CyOwnPropRow("bottom", &g_Unit_Position2Type),
    CyOwnPropRow("width", &g_Unit_Position2Type),
    CyOwnPropRow("height", &g_Unit_Position2Type),
    CyImportedPropRow<&Cy_FormBase::get_layout, &Cy_FormBase::set_layout>("layout"),
    Row<&Cy_TabComponent::get_tabindex, &Cy_TabComponent::set_tabindex>("tabindex", 0, 0, "", "", kCategoryText,
                                                                        "TabIndex Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_TabComponent, tabjustify, 0, 2, "", "false", kCategoryText, "TabJustify Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TabComponent, tabposition, 0, 21, "", "top", kCategoryText, "TabPosition Property", 1,
                    &g_Enum_TabPosition),
    CY_ACCESSOR_ROW(Row, Cy_TabComponent, multiline, 0, 2, "", "false", kCategoryText, "Multiline Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TabComponent, rotatetext, 0, 2, "", "false", kCategoryText, "RotateText Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TabComponent, usecontrolkey, 0, 2, "", "true", kCategoryState, "UseControlKey Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TabComponent, focusacceptable, 0, 2, "", "false", kCategoryState,
                    "FocusAcceptable Property", 1, nullptr),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", 0x80, 100, "LineType", "",
                                                                        kCategoryStyle, "FocusBorder Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_TabComponent, selectchangetype, 0, 21, "", "down", kCategoryState,
                    "SelectChangeType Property", 1, &g_Enum_SelectChangeType),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TabComponent, buttonbackground, 15, "Background", "",
                    "Button Background Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TabComponent, buttongradation, 14, "Gradations", "",
                    "Button Gradation Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TabComponent, buttonborder, 13, "Border", "", "Button Border Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TabComponent, buttonbordertype, 13, "BorderType", "",
                    "Button BorderType Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TabComponent, buttonpadding, 100, "Padding", "", "Button Padding Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_TabComponent, buttonbackgroundimagemode, 0x9, 21, "Enum", "single", kCategoryStyle,
                    "Button BackgroundImageMode Property", 1, &g_Enum_ButtonBackgroundImageMode),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TabComponent, buttonmargin, 100, "Margin", "", "Button Margin Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TabComponent, tabindexchangeeffect, 100, "EffectTrigger", "",
                    "TabIndexChangeEffect Property", 1, nullptr),
    Row<&Cy_TabComponent::get_spinupbutton>("spinupbutton", kReadOnlyObjectRow, 100, "", "", 20,
                                            "Spin Up Button Property", 1),
    Row<&Cy_TabComponent::get_spindownbutton>("spindownbutton", kReadOnlyObjectRow, 100, "", "", 20,
                                              "Spin Down Button Property", 1),
    Row<&Cy_TabComponent::get_extrabutton>("extrabutton", kReadOnlyObjectRow, 100, "", "", 20, "Extra Button Property",
                                           1),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_TabComponent, showextrabutton, 2, "Boolean", "false", "ExtraButton Property",
                    1, nullptr),
    EventRow<&Cy_Component::onmouseenter, "onmouseenter">("onmouseenter(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onmousemove, "onmousemove">("onmousemove(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onmouseleave, "onmouseleave">("onmouseleave(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onmousedown, "onmousedown">("onmousedown(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onmouseup, "onmouseup">("onmouseup(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onlbuttondown, "onlbuttondown">("onlbuttondown(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onlbuttonup, "onlbuttonup">("onlbuttonup(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.TabMouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::ondrag, "ondrag">("ondrag(obj:Object, e:lumetra.TabDragEventInfo)"),
    EventRow<&Cy_Component::ondragenter, "ondragenter">("ondragenter(obj:Object, e:lumetra.TabDragEventInfo)"),
    EventRow<&Cy_Component::ondragmove, "ondragmove">("ondragmove(obj:Object, e:lumetra.TabDragEventInfo)"),
    EventRow<&Cy_Component::ondragleave, "ondragleave">("ondragleave(obj:Object, e:lumetra.TabDragEventInfo)"),
    EventRow<&Cy_Component::ondrop, "ondrop">("ondrop(obj:Object, e:lumetra.TabDragEventInfo)"),
    Row<CyRead<&Cy_TabComponent::ReadFormEvent, CyName("canlayoutchange")>>(
        "canlayoutchange", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "canlayoutchange(obj:Object,e:lumetra.LayoutChangeEventInfo)", 1),
    Row<CyRead<&Cy_TabComponent::ReadFormEvent, CyName("canstepchange")>>(
        "canstepchange", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "canstepchange(obj:Object,e:lumetra.StepChangeEventInfo)", 1),
    Row<CyRead<&Cy_TabComponent::ReadFormEvent, CyName("ondevicebuttondown")>>(
        "ondevicebuttondown", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "ondevicebuttondown(obj:Object,e:lumetra.DeviceButtonEventInfo)", 1),
    Row<CyRead<&Cy_TabComponent::ReadFormEvent, CyName("ondevicebuttonup")>>(
        "ondevicebuttonup", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "ondevicebuttonup(obj:Object,e:lumetra.DeviceButtonEventInfo)", 1),
    Row<CyRead<&Cy_TabComponent::ReadFormEvent, CyName("onlayoutchanged")>>(
        "onlayoutchanged", CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
        "onlayoutchanged(obj:Object,e:lumetra.LayoutChangeEventInfo)", 1),
};

// These rows point at methods of Cy_Component and Cy_FormBase; no method of this class is among
// them. Page methods such as insertTabpage are declared by the derived Tab.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TabComponent>::methods[23] = {
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 1, 0x0),
    CyMethodRow<&Cy_Component::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_killTimer>("killTimer", "killTimer(nEventID)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_loadStyle>("loadStyle", "loadStyle(strURL[, bClear])", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_setTimer>("setTimer", "setTimer(nEventID,nElapse)", 0, 2, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_setWaitCursor>("setWaitCursor", "setWaitCursor([bWaitFlag])", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_getFirstComponent>("getFirstComponent", "getFirstComponent()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_getLastComponent>("getLastComponent", "getLastComponent()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_getNextComponent>(
        "getNextComponent", "getNextComponent(objBaseComponent[,bNoComposite])", 0, 1, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_getPrevComponent>(
        "getPrevComponent", "getPrevComponent(objBaseComponent[,bNoComposite])", 0, 1, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_isValidObject>("isValidObject", "isValidObject(objTarget)", 0, 1, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_getFocus>("getFocus", "getFocus()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_go>("go", "go(strURL)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_reload>("reload", "reload()", 0, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_sleep>("sleep", "sleep(msec)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 1, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 1, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_close>("close", "close()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_transaction>(
        "transaction",
        "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,strCallbackFunc[,bAsync[,bBinary]])", 0,
        6, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_insertChild>("insertChild", "insertChild(nIndex,strChildID,objChild)", 0, 2, 0,
                                                  0x80),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_TabComponent>::status[5] = {
    cy_status_rows::kPageEnabled,
    cy_status_rows::kPageDisabled,
    cy_status_rows::kPageFocused,
    cy_status_rows::kPageUnfocused,
    cy_status_rows::kEnd,
};

// Not constant for the same reason as the status table, and the end row counts towards the bound:
// four states and the end make five.
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_TabComponent>::pseudo[5] = {
    cy_pseudo_rows::kPageDisabled,
    cy_pseudo_rows::kPageFocused,
    cy_pseudo_rows::kPageMouseOver,
    cy_pseudo_rows::kPageSelected,
    cy_pseudo_rows::kEnd,
};

// The property and method tables are handed over as arrays, while the status and pseudo tables
// have macros of their own. A new table of any kind needs both its declaration in the
// specialization above and its line here.
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabComponent, Cy_FormBase, Cy_ScriptTable<Cy_TabComponent>::properties,
                         Cy_ScriptTable<Cy_TabComponent>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_TabComponent, Cy_ScriptTable<Cy_TabComponent>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_TabComponent, Cy_ScriptTable<Cy_TabComponent>::pseudo)

// --- construction, identity ---------------------------------------------------------------------

Cy_TabComponent::Cy_TabComponent()
{
    // Placed like an ordinary component, not like a form.
    layoutPositionType = 1;
}

// The handlers hold a pointer to this object, so a spin button that outlived it could call into
// freed memory. If OnDestroyCanvas already took them off, or the buttons are gone, the call finds
// nothing to do.
Cy_TabComponent::~Cy_TabComponent()
{
    // The form base's destruction does not run OnDestroy; the spin buttons
    // let go of this object's handlers here.
    InstallSpinHandlers(false);
}

const char* Cy_TabComponent::GetTypeName() const
{
    // The virtual call answers with the static name of this class, so a derived class has to
    // override it to report its own.
    return _TypeName();
}

Cy_XString Cy_TabComponent::GetCSSObjTypeName() const
{
    // The style use type picks the name that style selectors match: 2 gives "TabControl", any
    // other value "Tab". It has to be set before styles are looked up to have an effect on them.
    return Cy_XString(GetStyleUseType() == 2 ? "TabControl" : "Tab");
}

// --- pages ----------------------------------------------------------------------------------------

int Cy_TabComponent::GetTabPageCount() const
{
    // The children are the pages. The spin and extra buttons are added with AddControl instead, so
    // they do not count here and do not shift page indexes.
    return GetChildCount();
}

Cy_Object* Cy_TabComponent::PageAt(int index) const
{
    // Out-of-range indexes give null instead of reaching GetChild. Callers depend on that to pass
    // tabIndex straight in, also when it is -1 because no page is selected.
    return index >= 0 && index < GetTabPageCount() ? GetChild(index) : nullptr;
}

bool Cy_TabComponent::HasButton(int index) const
{
    // The rectangle list is filled by arranging, so it can lag behind the page list after an
    // insertion. Both bounds are tested: with 5 pages and 4 rectangles, index 4 is a valid page
    // but has no button yet.
    return index >= 0 && index < GetTabPageCount() && size_t(index) < buttonRects.size();
}

Cy_XString Cy_TabComponent::GetTabPageTitle(int index)
{
    // A child that is not a form fails the cast and gets an empty title, just as an index without
    // a page does.
    auto* page = CyObjectAs<Cy_FormBase>(PageAt(index));
    Cy_Variant title;
    // get_titletext answers 0 on success; any other answer is treated as no title.
    if (!page || page->get_titletext(title) != 0)
        return Cy_XString();
    // The variant may hold a reference to another value, so it is dereferenced before it is turned
    // into text.
    return title.Deref().ToString();
}

int Cy_TabComponent::GetTabPosition() const
{
    // The values are those of g_Enum_TabPosition: 0 top, 1 left, 2 right, 3 bottom.
    return tabPosition;
}

int Cy_TabComponent::GetTabChangeType() const
{
    // 0 selects when the button goes down, 1 when it comes up, as named in
    // g_Enum_SelectChangeType.
    return selectChangeType;
}

int32_t Cy_TabComponent::OnExtraButtonClick(int, Cy_WinMsgEventInfo*)
{
    // The core has no action of its own for the extra button. OnKeyDown calls this hook for
    // Ctrl+Backspace, and a derived class overrides it to act on the page index.
    return 1;
}

// Brings the visibility of all pages in line with tabIndex in one pass, without focus change,
// animation or events. That suits the cases where the page set itself changed. With tabIndex -1 no
// index matches, so every page is hidden.
void Cy_TabComponent::ShowSelectedPage()
{
    const int count = GetTabPageCount();
    for (int i = 0; i < count; ++i)
        if (CyObjectAs<Cy_FormBase>(GetChild(i)))
            cy_tab_style::ShowByProperty(GetChild(i), i == tabIndex);
}

// --- selection --------------------------------------------------------------------------------------

int32_t Cy_TabComponent::ChangeTabIndex(int index)
{
    // The virtual core of a selection change: it answers -1 for an index without a page and 0 when
    // the change was made. It does not compare the index with the current one; SelectTab does that
    // before calling.
    const int count = GetTabPageCount();
    if (index < 0 || index >= count)
        return -1;
    // Focus changes and transitions can run code that drops references, so the control and both
    // pages are held until the end. The pages are also looked up now because tabIndex changes
    // further down.
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    const Cy_ObjectPtr oldPage(PageAt(tabIndex));
    const Cy_ObjectPtr newPage(PageAt(index));

    // The effect is read for the control's current pseudo state. One that still has its default
    // value counts as no effect, and the change is then made at once.
    Cy_EffectTrigger* effect =
        cy_tab_style::StyleAt<Cy_EffectTrigger>(*this, tabindexchangeeffect, "tabindexchangeeffect",
                                                cy_tab_style::kCurrentPseudo);
    Cy_Animation* animation = effect && !effect->ChkDefault() ? effect->GetAnimation() : nullptr;
    if (!animation) {
        // The order matters: the new page is shown first so that it can take the focus, and the
        // old page is hidden last so that the focus is not left on a page that has just
        // disappeared.
        cy_tab_style::ShowByProperty(newPage.Get(), 1);
        // A strip that takes the focus keeps it while it has it; otherwise
        // the new page takes it.
        const bool stripKeepsFocus = IsFocusAcceptable() && canvas && GetFocus() == canvas.Get();
        if (!stripKeepsFocus)
            if (auto* page = CyObjectAs<Cy_Component>(newPage.Get()))
                (void)page->SetFocus();
        cy_tab_style::ShowByProperty(oldPage.Get(), 0);
    } else {
        // Held for the whole transition, because the effect could be given another animation while
        // this one runs.
        const Cy_ObjectPtrT<Cy_Animation> hold(animation);
        if (oldPage) {
            (void)hold->DoBeginTransition(oldPage.Get());
            // The visibility change lies between the begin and end calls, so the animation sees
            // the page as it was and as it becomes. The old page's run is started before the new
            // page's transition begins.
            cy_tab_style::ShowByProperty(oldPage.Get(), 0);
            (void)hold->DoEndTransition(oldPage.Get());
            (void)hold->DoRun(oldPage.Get());
        }
        (void)hold->DoBeginTransition(newPage.Get());
        cy_tab_style::ShowByProperty(newPage.Get(), 1);
        (void)hold->DoEndTransition(newPage.Get());
        (void)hold->DoRun(newPage.Get());
    }
    // Set only after the pages were switched, but before the roll, which reads tabIndex to find
    // the row that has to end up beside the pages.
    tabIndex = index;
    if (IsMultiLine())
        (void)RollButtonUp();
    // Redrawn after the roll so that the strip is painted with the new rectangles and the new
    // selection.
    Redraw(1);
    if (auto* page = CyObjectAs<Cy_Component>(oldPage.Get()))
        (void)page->OnRecalcWindowedControl();
    // Both pages update their windowed controls because the visibility of both has changed. Only
    // the new page is laid out again; the control may have been resized while it was hidden.
    if (auto* page = CyObjectAs<Cy_Component>(newPage.Get())) {
        (void)page->OnRecalcWindowedControl();
        (void)page->RecalcLayout(4);
    }
    return 0;
}

// The checked way to select: 0 when done, -1 for an index without a page or when ChangeTabIndex
// refuses with an error. Selecting the current page again skips the change but still scrolls,
// which brings its button back into view if it was scrolled away.
int32_t Cy_TabComponent::SelectTab(int index)
{
    if (index < 0 || index >= GetTabPageCount())
        return -1;
    if (index != tabIndex) {
        if (ChangeTabIndex(index) != 0)
            return -1;
        // Also when a derived class vetoed by answering 0 unchanged.
        designTabIndex = index;
    }
    (void)ChangeScrollIndex(index);
    return 0;
}

// Stores the index and nothing else: no range check, no page shown, no button arranged. The caller
// must pass a valid index or -1 and follow with RearrangeButton(1) to make the pages match.
int32_t Cy_TabComponent::SetTabIndexValue(int index)
{
    tabIndex = index;
    return 0;
}

int32_t Cy_TabComponent::RemoveTabIndex(int index)
{
    // The condition also performs the removal: DeleteChild runs only when the index is in range,
    // and its 0 means that nothing was removed, so the selection is left alone.
    if (index < 0 || index >= GetTabPageCount() || DeleteChild(index) == 0)
        return -1;
    const int count = GetTabPageCount();
    // The page that moved into the freed place becomes selected, or the last page when the end was
    // removed. With 3 pages, removing index 2 leaves 2 and gives min(2, 1) = 1; removing index 0
    // gives 0. An empty list gives -1.
    tabIndex = count <= 0 ? -1 : std::min(index, count - 1);
    // The argument 1 makes the page visibility follow the new index as well, since the page that
    // was on show may be the one just removed.
    return RearrangeButton(1);
}

// Moves the selection by one page and wraps at both ends; only the sign of step counts. With 4
// pages, +1 from index 3 gives 0 and -1 from index 0 gives 3. With no selection (-1), +1 gives the
// first page and -1 the last.
void Cy_TabComponent::StepSelection(int step)
{
    const int count = GetTabPageCount();
    const int index = tabIndex;
    int next = 0;
    if (step > 0)
        next = index < count - 1 ? index + 1 : 0;
    else
        next = index > 0 ? index - 1 : count - 1;
    (void)ChangeTabIndex(next);
    (void)ChangeScrollIndex(next);
    // ChangeScrollIndex may have moved the buttons after ChangeTabIndex had already asked for a
    // redraw, so the strip is redrawn once more.
    Redraw(1);
}

int32_t Cy_TabComponent::ChangeScrollIndex(int index)
{
    // Runs first because the enabling below reads firstVisibleIndex and lastVisibleIndex. With 10
    // pages and 3 to 7 in view, both spin buttons are enabled; with 0 to 4 in view, only the down
    // button is. A multi-line strip does not scroll, so both stay disabled.
    CalcScrollIndex(index);
    if (spinUpButton && spinDownButton) {
        (void)SetSpinUpEnable(firstVisibleIndex > 0 && !IsMultiLine());
        (void)SetSpinDownEnable(lastVisibleIndex < GetTabPageCount() - 1 && !IsMultiLine());
    }
    // Arranging comes after the enabling on purpose: for a disabled control RearrangeButton
    // switches both spin buttons off again, whatever was set above.
    return RearrangeButton(0);
}

// Scrolls the strip so that the given page is the first visible one, unless it is already in view.
// A null page or one that is not a child gives -1. No button is moved here; the new first index
// shows at the next arranging.
int32_t Cy_TabComponent::SetScrollIndexOfPage(const Cy_Object* page)
{
    const int index = page ? GetChildPos(page) : -1;
    if (index < 0)
        return -1;
    // The visible range includes both ends. With 2 to 5 in view, asking for page 5 changes
    // nothing, while asking for page 6 makes 6 the first.
    if (index >= firstVisibleIndex && index <= lastVisibleIndex)
        return 0;
    firstVisibleIndex = index;
    if (spinUpButton && spinDownButton) {
        (void)SetSpinUpEnable(IsSpinUpEnable());
        (void)SetSpinDownEnable(IsSpinDownEnable());
    }
    return 0;
}

// Goes through the script property "enable", so the button reacts as it would to an assignment
// from script. The answer is 1 even without a button; it does not tell whether anything was set.
int Cy_TabComponent::SetSpinUpEnable(int on)
{
    if (spinUpButton)
        (void)spinUpButton->SetProperty(Cy_XString("enable"), Cy_Variant(int32_t(on ? 1 : 0)));
    return 1;
}

// The counterpart for the lower button, with the same constant answer.
int Cy_TabComponent::SetSpinDownEnable(int on)
{
    if (spinDownButton)
        (void)spinDownButton->SetProperty(Cy_XString("enable"), Cy_Variant(int32_t(on ? 1 : 0)));
    return 1;
}

int32_t Cy_TabComponent::RearrangeButton(int showPages)
{
    // Property setters can call this while the control is still being built. Without a canvas
    // there is nothing to arrange, and that counts as success; OnCreated arranges again later.
    if (!canvas)
        return 0;
    // The strip is arranged before the pages are shown, so a page that appears does so beside a
    // finished strip.
    ArrangeButtons(GetTabPosition());
    if (showPages)
        ShowSelectedPage();
    // Applied last so that it overrides whatever the scroll position allowed. The test is on the
    // control's own status and is repeated at each arranging.
    if (enableStatus == CY_STATUS_DISABLED) {
        (void)SetSpinUpEnable(0);
        (void)SetSpinDownEnable(0);
    }
    return 0;
}

// The rows of a multi-line strip are the buttons that share one cross
// coordinate. Rolling renumbers them from the row after the selected one,
// cyclically, so that the selected row ends up next to the pages:
//
//   top:    rows laid from y 0 down, the selected row last (lowest)
//   bottom: rows laid from the bottom up, the selected row last (highest
//           index nearest the pages is the first laid, at the bottom)
//   left/right: the same along x
int32_t Cy_TabComponent::RollButtonUp()
{
    // Changes only the positions of the rectangles, never their order in the list, so an index
    // still names the same page afterwards. It gives up quietly for fewer than two pages, no
    // selection, or a list of rectangles shorter than the page list.
    const int count = GetTabPageCount();
    if (count < 2 || tabIndex < 0 || !HasButton(tabIndex) || buttonRects.size() < size_t(count))
        return 0;
    const int position = GetTabPosition();
    // The edge that tells the rows apart, and whether larger means farther
    // from the pages.
    auto edge = [position](const Cy_Rect& r) {
        // For top and left the pages lie towards larger coordinates, for bottom and right towards
        // smaller ones; growsAway records which of the two holds.
        switch (position) {
        case kBottom: return r.bottom;
        case kLeft:
        case kRight: return r.right;
        default: return r.bottom;
        }
    };
    const bool growsAway = position == kBottom || position == kRight;
    const int selected = edge(buttonRects[size_t(tabIndex)]);
    // Walks on from the selected button until one in another row turns up. Buttons of the selected
    // row are skipped because their edge is equal. If no other row is found, the strip has a
    // single row and start stays -1.
    int start = -1;
    for (int step = 1; step < count; ++step) {
        const int k = (tabIndex + step) % count;
        const int e = edge(buttonRects[size_t(k)]);
        // Rows follow each other in index order, so the row after the nearest one wraps to the
        // farthest. For a top strip with row bottoms 20, 40 and 60 and the selection at 60, the
        // next row is at 20; 20 < 60 ends the roll.
        if (growsAway ? e > selected : e < selected)
            return 0;  // the selected row already lies next to the pages
        if (e != selected) {
            start = k;
            break;
        }
    }
    if (start < 0)
        return 0;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    const bool horizontal = position == kTop || position == kBottom;
    const int far = horizontal ? int(client.Height()) : int(client.Width());
    // The origin of the row being laid, and the extreme (largest bottom or
    // right, smallest top or left when growing away) it has reached.
    int rowOrigin = growsAway ? far : 0;
    int rowExtreme = rowOrigin;
    int previousCross = 0;
    // Example for top: A and B at 0-20, C and D at 20-40, E at 40-60, with A selected. Laying
    // starts at C: C and D move to 0-20, E to 20-40, A and B to 40-60, which puts the selected row
    // lowest.
    for (int j = 0; j < count; ++j) {
        Cy_Rect& r = buttonRects[size_t((start + j) % count)];
        // The old coordinate is read before the rectangle is overwritten. Comparing it with the
        // old one of the button before is what shows that a new row starts.
        const int cross = horizontal ? r.top : r.left;
        const bool newRow = j == 0 || cross != previousCross;
        // A new row begins where the previous one reached farthest, so rows of different heights
        // do not overlap.
        if (j > 0 && newRow)
            rowOrigin = rowExtreme;
        previousCross = cross;
        const int extent = horizontal ? int(r.Height()) : int(r.Width());
        const int low = growsAway ? rowOrigin - extent : rowOrigin;
        const int high = low + extent;
        if (horizontal) {
            r.top = low;
            r.bottom = high;
        } else {
            r.left = low;
            r.right = high;
        }
        // The first button of a row sets the extreme afresh; the others can only push it outwards.
        // With heights 20 and 24 in one row of a top strip, the next row starts 24 further on.
        if (newRow)
            rowExtreme = growsAway ? low : high;
        else
            rowExtreme = growsAway ? std::min(rowExtreme, low) : std::max(rowExtreme, high);
    }
    return 0;
}

// --- script natives ------------------------------------------------------------------------------------

int32_t Cy_TabComponent::get_tabindex(Cy_Variant& out)
{
    // In the designer the stored design index is reported instead of the page on show, so that a
    // page opened there for editing need not change the property's value.
    out = Cy_Variant(int32_t(IsDesign() ? designTabIndex : tabIndex));
    return 0;
}

int32_t Cy_TabComponent::set_tabindex(const Cy_Variant& value)
{
    // Outside loading the answer is that of SelectTab, so an index without a page is refused with
    // -1. During loading any number is accepted and stored unchecked.
    const int32_t index = value.Deref().ToInt32();
    if (IsInit()) {
        // While the definition loads the pages may not exist yet.
        designTabIndex = index;
        tabIndex = index;
        return 0;
    }
    return SelectTab(index);
}

int32_t Cy_TabComponent::get_multiline(Cy_Variant& out)
{
    // The flags are kept as 0 or 1 and handed to script as booleans; the getters for the other
    // switches do the same.
    out.SetBoolean(multiLine != 0);
    return 0;
}

int32_t Cy_TabComponent::set_multiline(const Cy_Variant& value)
{
    // Reduced to 0 or 1 first so that the comparison works; assigning the current value then costs
    // no arranging or redraw.
    const int on = value.Deref().ToBoolean() ? 1 : 0;
    if (on == multiLine)
        return 0;
    multiLine = on;
    (void)RearrangeButton(0);
    // Hidden after the arranging, so the result stands whatever that did with them: all rows of a
    // multi-line strip are laid out, and there is nothing to scroll. Switching back does not show
    // them here.
    if (on && spinUpButton && spinDownButton) {
        cy_tab_style::ShowByProperty(spinUpButton.Get(), 0);
        cy_tab_style::ShowByProperty(spinDownButton.Get(), 0);
    }
    Redraw(1);
    return 0;
}

int32_t Cy_TabComponent::get_rotatetext(Cy_Variant& out)
{
    out.SetBoolean(rotateText != 0);
    return 0;
}

int32_t Cy_TabComponent::set_rotatetext(const Cy_Variant& value)
{
    // Unlike tabjustify, this skips an unchanged value, and it arranges only the buttons: the
    // pages are not laid out again.
    const int on = value.Deref().ToBoolean() ? 1 : 0;
    if (on == rotateText)
        return 0;
    rotateText = on;
    (void)RearrangeButton(0);
    Redraw(1);
    return 0;
}

int32_t Cy_TabComponent::get_usecontrolkey(Cy_Variant& out)
{
    out.SetBoolean(useControlKey != 0);
    return 0;
}

int32_t Cy_TabComponent::set_usecontrolkey(const Cy_Variant& value)
{
    // Only stored. OnKeyDown asks for the setting at each key through IsUseCtrlKey, so a change
    // works from the next key on.
    useControlKey = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_TabComponent::get_focusacceptable(Cy_Variant& out)
{
    out.SetBoolean(focusAcceptable != 0);
    return 0;
}

int32_t Cy_TabComponent::set_focusacceptable(const Cy_Variant& value)
{
    // Only stored, with nothing redrawn. The container focus state for a strip that accepts the
    // focus is prepared in OnCreated.
    focusAcceptable = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_TabComponent::get_tabjustify(Cy_Variant& out)
{
    out.SetBoolean(tabJustify != 0);
    return 0;
}

int32_t Cy_TabComponent::set_tabjustify(const Cy_Variant& value)
{
    // Asks for a full layout even when the value is unchanged; OnRecalcLayout is the hook that
    // then rearranges the strip.
    tabJustify = value.Deref().ToBoolean() ? 1 : 0;
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_TabComponent::get_tabposition(Cy_Variant& out)
{
    // Script sees the name from the table, never the number stored in the field.
    out = Cy_Variant(g_Enum_TabPosition.ConvToName(tabPosition));
    return 0;
}

int32_t Cy_TabComponent::set_tabposition(const Cy_Variant& value)
{
    // A name outside the table falls back to "top", silently.
    tabPosition = g_Enum_TabPosition.ConvToValue(value.Deref().ToString().GetString(), kTop);
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_TabComponent::get_selectchangetype(Cy_Variant& out)
{
    out = Cy_Variant(g_Enum_SelectChangeType.ConvToName(selectChangeType));
    return 0;
}

int32_t Cy_TabComponent::set_selectchangetype(const Cy_Variant& value)
{
    // An unknown name gives 0, "down", without an error. No redraw follows, as the setting
    // concerns input and not the look of the strip.
    selectChangeType = g_Enum_SelectChangeType.ConvToValue(value.Deref().ToString().GetString(), 0);
    return 0;
}

int32_t Cy_TabComponent::get_spinupbutton(Cy_Variant& out)
{
    // Null before the sub-canvases are created and after they are destroyed, so script can receive
    // an empty object here. The same goes for the other two buttons.
    out.SetObject(spinUpButton.Get(), 0);
    return 0;
}

int32_t Cy_TabComponent::get_spindownbutton(Cy_Variant& out)
{
    out.SetObject(spinDownButton.Get(), 0);
    return 0;
}

int32_t Cy_TabComponent::get_extrabutton(Cy_Variant& out)
{
    out.SetObject(extraButton.Get(), 0);
    return 0;
}

int32_t Cy_TabComponent::ReadFormEvent(const char* name, Cy_Variant& out)
{
    // Serves the events that have no member in this class's rows. The name comes from the row's
    // template argument, so one function answers for all five.
    out.SetObject(GetFormEvent(name, 1), 0);
    return 0;
}

// --- style values ---------------------------------------------------------------------------------------

Cy_Object* Cy_TabComponent::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    // Style values are made on first demand: most controls never set them, and an empty holder
    // then costs nothing. Once made, the same object is returned each time. The slot must be one
    // of those in the switch, because the type of the new value depends on it.
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    switch (slot) {
    case ButtonBorder: value = new Cy_Border(this); break;
    case ButtonBorderType: value = new Cy_BorderType(this); break;
    case ButtonBackground: value = new Cy_BackGround(this); break;
    case ButtonGradation: value = new Cy_Gradations(this); break;
    case ButtonPadding: value = new Cy_Padding(this); break;
    case ButtonMargin: value = new Cy_Margin(this); break;
    case ButtonBackgroundImageMode: value = new Cy_Enum(this, &g_Enum_BackgroundImageMode); break;
    case TabIndexChangeEffect: value = new Cy_EffectTrigger(this); break;
    case ShowExtraButton: value = new Cy_Boolean(this); break;
    }
    return holder.InitNewObject(this, value);
}

int32_t Cy_TabComponent::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    // With the peek tag the holder stays as it is and an unset property answers with a null
    // object. Without this path, merely looking at a property would fill the holder and make it
    // appear set.
    if (out.GetTag() == kPeekTag) {
        out.SetObject(holder.IsNotNull() ? holder.GetObject() : nullptr, 0);
        return 0;
    }
    out.SetObject(HeldStyleValue(holder, slot), 0);
    return 0;
}

int32_t Cy_TabComponent::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    // The effect takes either an animation object or the name of one, so the written value is
    // tried as an object first and read as text otherwise. It needs no layout or redraw because it
    // is used only at the next page change. A null goes through the general write below instead.
    if (slot == TabIndexChangeEffect && !value.IsNull()) {
        auto* trigger = static_cast<Cy_EffectTrigger*>(HeldStyleValue(holder, slot));
        Cy_Object* object = value.Deref().ToObject();
        if (trigger && object)
            trigger->Init(Cy_ObjectPtr(object));
        else if (trigger)
            trigger->Init(value.Deref().ToString());
        return 0;
    }
    // The value is made through a callback, so the writer decides whether one is needed at all.
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, slot); });
    // The refresh depends on what the property can affect. After loading, a background leads to a
    // full layout, while during loading a redraw is enough because OnCreated lays out anyway.
    // Showing the extra button also needs a layout. Borders, padding, margin and gradation
    // rearrange the strip and redraw it.
    switch (slot) {
    case ButtonBackground:
        if (!IsInit())
            (void)RecalcLayout(4);
        else
            Redraw(1);
        break;
    case ButtonBackgroundImageMode: (void)RecalcLayout(1); break;
    case ShowExtraButton: (void)RecalcLayout(4); break;
    case TabIndexChangeEffect: break;
    default:
        (void)RearrangeButton(0);
        Redraw(1);
        break;
    }
    return 0;
}

// Property name and slot travel together through the macro, so each holder reaches the matching
// case in HeldStyleValue and SetStyleSlot. A pair that does not match would create a value of the
// wrong type.
#define CY_DEFINE_TAB_STYLE_ACCESSORS(name, slot)                                                         \
    int32_t Cy_TabComponent::get_##name(Cy_Variant& out) { return GetStyleSlot(name, slot, out); }       \
    int32_t Cy_TabComponent::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, slot, value); }
// A new style property needs a line here, a case in HeldStyleValue and a row in the property
// table; if a plain rearrange and redraw does not suit it, also a case in SetStyleSlot.
CY_DEFINE_TAB_STYLE_ACCESSORS(buttonborder, ButtonBorder)
CY_DEFINE_TAB_STYLE_ACCESSORS(buttonbordertype, ButtonBorderType)
CY_DEFINE_TAB_STYLE_ACCESSORS(buttonbackground, ButtonBackground)
CY_DEFINE_TAB_STYLE_ACCESSORS(buttongradation, ButtonGradation)
CY_DEFINE_TAB_STYLE_ACCESSORS(buttonpadding, ButtonPadding)
CY_DEFINE_TAB_STYLE_ACCESSORS(buttonmargin, ButtonMargin)
CY_DEFINE_TAB_STYLE_ACCESSORS(buttonbackgroundimagemode, ButtonBackgroundImageMode)
CY_DEFINE_TAB_STYLE_ACCESSORS(tabindexchangeeffect, TabIndexChangeEffect)
CY_DEFINE_TAB_STYLE_ACCESSORS(showextrabutton, ShowExtraButton)
#undef CY_DEFINE_TAB_STYLE_ACCESSORS

// --- creation and destruction ------------------------------------------------------------------------------

int32_t Cy_TabComponent::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // Takes the platform object from the parent form early, so that it is there during creation. A
    // parent without one is no error; OnCreated tries again with the base form. The call below
    // goes to Cy_Component and passes over the form base's own version.
    if (!GetPlatformGlobal() && parent)
        if (auto* form = CyObjectAs<Cy_FormBase>(parent))
            if (Cy_PlatformGlobal* global = form->GetPlatformGlobal())
                SetPlatformGlobal(global);
    return Cy_Component::OnCreate(parent, node, args, argc);
}

// The sub-buttons stand in the strip, which lies in the control's client
// area (the control has no non-client part): they are client children, in
// the top-most zone so that no page canvas ever covers them, and the
// pointer reaches them where they are drawn.
Cy_Button* Cy_TabComponent::MakeSubButton(const char* name)
{
    // The button's canvas is a child of this control's canvas, so the control's canvas must exist
    // first. Each step that can fail answers null, and OnCreateSubCanvas turns a null into its own
    // -1.
    Cy_ClassObjectBase* buttonClass = Cy_Button::GetClassObject();
    Cy_ObjectPtr made(buttonClass ? buttonClass->CreateInstanceObject() : nullptr);
    auto* button = CyObjectAs<Cy_Button>(made.Get());
    if (!button || !canvas)
        return nullptr;
    // Name and style use type are set before OnCreate, so they are already in place when the
    // creation runs.
    button->SetName(name);
    button->SetStyleUseType(2);
    (void)button->OnCreate(this, nullptr, nullptr, 0);
    if (button->CreateCanvas(button, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), CY_CANVASPOS_TOPMOST,
                             CY_CANVAS_SUBWINDOW) != 0)
        return nullptr;
    (void)button->MovePosition(Cy_Rect(0, 0, 17, 17));
    (void)AddControl(button);
    // Starts hidden at a provisional size of 17 by 17; whether it is needed at all depends on the
    // strip, which has not been arranged yet.
    cy_tab_style::ShowByProperty(button, 0);
    return button;
}

int32_t Cy_TabComponent::OnCreateSubCanvas(Cy_Object* created, Cy_Object* creator)
{
    (void)Cy_FormBase::OnCreateSubCanvas(created, creator);
    // All three are attempted even if one fails, and the answer is -1 unless all exist. Those that
    // were made stay in their members, where OnDestroySubCanvas finds them.
    spinUpButton = MakeSubButton("spinupbutton");
    spinDownButton = MakeSubButton("spindownbutton");
    extraButton = MakeSubButton("extrabutton");
    return spinUpButton && spinDownButton && extraButton ? 0 : -1;
}

int32_t Cy_TabComponent::OnDestroySubCanvas(Cy_Object* destroyed)
{
    // The member still holds the button while it is taken off the control list, destroyed and
    // detached; only then is the reference released. Empty members are passed over, so a partly
    // failed creation is cleaned up the same way.
    for (Cy_ObjectPtrT<Cy_Button>* slot : {&spinUpButton, &spinDownButton, &extraButton}) {
        if (Cy_Button* control = slot->Get()) {
            (void)DelControl(control);
            control->OnDestroy();
            control->SetParentObject(nullptr);
        }
        slot->Release();
    }
    // The base runs last, after the buttons have been taken off the control list, so it no longer
    // meets them there.
    return Cy_FormBase::OnDestroySubCanvas(destroyed);
}

void Cy_TabComponent::InstallSpinHandlers(bool install)
{
    // Button and handler stand in one list, so installing and removing cannot drift apart. A
    // button that does not exist is skipped, which lets the destructor call this at any stage.
    const std::pair<Cy_Button*, int32_t (Cy_TabComponent::*)(const Cy_Object*, Cy_Object*)> bindings[] = {
        {spinUpButton.Get(), &Cy_TabComponent::onspinup},
        {spinDownButton.Get(), &Cy_TabComponent::onspindown},
    };
    for (const auto& [control, handler] : bindings) {
        if (!control)
            continue;
        // Installing requests the event object, creating it if need be. Removing looks only at one
        // that already exists, so that teardown does not create an event just to empty it.
        if (install) {
            if (Cy_EventObject* event = control->RequestEventObject(&Cy_Component::onclick, "onclick"))
                (void)event->AddHandler(this, CyEventHandler(handler));
        } else if (Cy_EventObject* event = control->onclick.Get()) {
            (void)event->RemoveHandler(this, CyEventHandler(handler));
        }
    }
}

int32_t Cy_TabComponent::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    const int32_t result = Cy_FormBase::OnCreateCanvas(created, creator);
    // After the base, so that the handlers are attached only once its part of the canvas creation
    // has run; its result is passed on unchanged.
    InstallSpinHandlers(true);
    return result;
}

int32_t Cy_TabComponent::OnDestroyCanvas(Cy_Object* destroyed)
{
    // Before the base, while the buttons can still be reached through their members.
    InstallSpinHandlers(false);
    return Cy_FormBase::OnDestroyCanvas(destroyed);
}

Cy_Canvas* Cy_TabComponent::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    // The base form is recorded before the canvas is created, so that code running during the
    // creation can already find it. Null is returned when the canvas cannot be made. A missing
    // parent canvas is passed on as a null container.
    SetBaseFormObject(baseForm);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    if (CreateCanvas(owner, container, nullptr, GetRect(), 0, GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
        return nullptr;
    (void)CreateChildCanvas(canvas.Get(), this);
    return canvas.Get();
}

int32_t Cy_TabComponent::OnCreated()
{
    // The sub-buttons have no definition of their own that would complete them, so this control
    // does it, before the first arranging uses them.
    for (Cy_Button* button : {spinUpButton.Get(), spinDownButton.Get(), extraButton.Get()})
        if (button)
            (void)button->RunOnCreated();
    // The effect's name resolves now that the form's animations exist.
    if (auto* trigger = CyObjectAs<Cy_EffectTrigger>(tabindexchangeeffect.IsNotNull() ? tabindexchangeeffect.GetObject()
                                                                                      : nullptr))
        if (!trigger->GetText().IsEmpty())
            trigger->Init(Cy_XString(trigger->GetText()));
    // Tab pages take their layout sizes once the strip is laid out.
    Cy_LayoutManager* layouts = GetLayoutManager();
    // Visits only children that really are Tabpages; other children are passed over. The count is
    // read on each round, so a list that changes during a visit is not overrun.
    auto forEachTabpage = [this](auto&& visit) {
        for (int i = 0; i < GetTabPageCount(); ++i)
            if (auto* page = CyObjectAs<Cy_Tabpage>(GetChild(i)))
                visit(*page);
    };
    // The pages are marked as changing layout before the strip is laid out and released only after
    // their default size and layout names are set. CheckValidLayout therefore runs for each page
    // once these values are complete.
    if (layouts)
        forEachTabpage([](Cy_Tabpage& page) { page.SetLayoutChanging(1); });
    (void)RecalcLayout(4);
    (void)RearrangeButton(1);
    if (layouts)
        forEachTabpage([layouts](Cy_Tabpage& page) {
            // The default size is taken from the page as it now stands, which is why this follows
            // the arranging. Current and previous layout both start as "default", so no layout
            // change is pending.
            layouts->ResetDefaultLayoutSize(&page);
            page.SetCurrentLayoutName(Cy_XString("default"));
            page.SetPreviousLayoutName(Cy_XString("default"));
            page.SetLayoutChanging(0);
            (void)page.CheckValidLayout();
        });
    // Second chance for the platform object when the parent had none at OnCreate. The test against
    // this object avoids asking the control itself.
    if (!GetPlatformGlobal())
        if (auto* base = CyObjectAs<Cy_FormBase>(GetBaseForm()); base && base != this && base->GetPlatformGlobal())
            SetPlatformGlobal(base->GetPlatformGlobal());
    if (IsFocusAcceptable()) {
        // A strip that accepts the focus starts with the focus state on its selected button. With
        // no selection the index is -1, and HaveContainerOnlyFocus then answers 0 although the
        // flag is set.
        containerFocusIndex = tabIndex;
        containerOnlyFocus = 1;
    }
    return Cy_FormBase::OnCreated();
}

void Cy_TabComponent::OnDestroy()
{
    for (Cy_ObjectPtrT<Cy_EventObject>* event :
         {&onlbuttondown, &onlbuttonup, &onmouseenter, &onmousemove, &onmouseleave, &onmousedown, &onmouseup,
          &onrbuttondown, &onrbuttonup, &ondrag, &ondragenter, &ondragmove, &ondragleave, &ondrop}) {
        // Removes the first handler until none is left, since the later ones move up after each
        // removal. The event objects themselves stay; only their links to handlers are cut.
        if (*event)
            while ((*event)->RemoveHandlerByIndex(0)) {
            }
    }
// The property list applies this to each of its style holders, so a property added to that list is
// destroyed here without another line.
#define CY_DESTROY_TAB_STYLE(name) name.Destroy();
    CY_TAB_STYLE_PROPERTIES(CY_DESTROY_TAB_STYLE)
#undef CY_DESTROY_TAB_STYLE
    buttonRects.clear();
    // The rectangle lists are emptied before the base runs, so HasButton answers false from here
    // on, even while pages still exist.
    buttonLabelRects.clear();
    extraButtonRects.clear();
    Cy_FormBase::OnDestroy();
}

// --- layout hooks -------------------------------------------------------------------------------------------

int32_t Cy_TabComponent::OnRecalcLayout()
{
    (void)RearrangeButton(0);
    // Asked for after the arranging, which passes 0 and so leaves the visibility of the pages
    // alone: a new size does not change which page is selected.
    Redraw(4);
    return 0;
}

int32_t Cy_TabComponent::OnRecalcWindowedControl()
{
    // Only the selected page is told, because the others are hidden; ChangeTabIndex does the same
    // for a page when it comes to the front. Without a selection nothing happens.
    if (auto* page = CyObjectAs<Cy_Component>(PageAt(tabIndex)))
        (void)page->OnRecalcWindowedControl();
    return 0;
}

void Cy_TabComponent::OnNcMeasure(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // The four numbers at lParam are the widths of the non-client edges. Zeroing them makes the
    // client area the whole control, which the strip and its sub-buttons count on. lParam must
    // point to at least four 32-bit integers when it is set.
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (record && record->lParam) {
        auto* out = reinterpret_cast<int32_t*>(record->lParam);
        std::fill(out, out + 4, 0);
    }
}

int32_t Cy_TabComponent::OnDrawNC(Cy_Object*)
{
    // Nothing to draw, as OnNcMeasure leaves no non-client area.
    return 0;
}

int Cy_TabComponent::GetSkipRegion(Cy_Rect&)
{
    // The rectangle is left untouched and 0 tells the caller that there is no region to skip.
    return 0;
}

// --- focus and keys -------------------------------------------------------------------------------------------

int Cy_TabComponent::CanHaveContainerOnlyFocus() const
{
    return IsFocusAcceptable();
}

int Cy_TabComponent::HaveContainerOnlyFocus() const
{
    // Needs both the flag and a button index; the flag alone is not enough, since there may be no
    // button to carry the focus.
    return containerOnlyFocus && containerFocusIndex >= 0 ? 1 : 0;
}

void Cy_TabComponent::SetContainerOnlyFocus(int on)
{
    // A strip without pages cannot hold the focus by itself, so the request is dropped when the
    // page list is empty.
    containerOnlyFocus = on && GetTabPageCount() > 0 ? 1 : 0;
}

int Cy_TabComponent::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // Script handlers run inside Fire and may close the form, so the control is held until the
    // method returns.
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // The event comes first so that script sees the key before the strip acts on it. Its result is
    // what the method returns, also when the strip then uses the key.
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeydown, record);
    if (!record)
        return result;
    const int32_t keys = HeldKeysOf(record);
    const bool ctrl = (keys & CY_KEY_CTRL) != 0;
    const bool shift = (keys & CY_KEY_SHIFT) != 0;
    // The record's result marks the key as handled for the ones after.
    const bool handled = record->result != 0;
    // The arrow keys count only when the message was aimed at the strip's own canvas, so an edit
    // field on a page keeps its arrows. Ctrl+Tab has no such condition and also works from inside
    // a page.
    const bool onStrip = canvas && record->target == canvas.Get();
    int step = 0;
    switch (VirtualKeyOf(record)) {
    case kKeyBackspace:
        // Acts like a click on the extra button of the selected page, and only if that page has
        // one.
        if (ctrl && !handled && IsUseCtrlKey() && IsExtraButton(tabIndex)) {
            (void)OnExtraButtonClick(tabIndex, info);
            record->result = 1;
        }
        break;
    case kKeyTab:
        // Ctrl+Tab goes forward and Ctrl+Shift+Tab back, both wrapping: with 4 pages,
        // Ctrl+Shift+Tab on the first one selects index 3.
        if (ctrl && !handled && IsUseCtrlKey())
            step = shift ? -1 : 1;
        break;
    case kKeyLeft: step = IsFocusAcceptable() && onStrip ? -1 : 0; break;
    case kKeyRight: step = IsFocusAcceptable() && onStrip ? 1 : 0; break;
    default: break;
    }
    if (step != 0) {
        StepSelection(step);
        // Marked as handled whenever a step was tried, so that later receivers of the same record
        // do not act on the key as well.
        record->result = 1;
    }
    return result;
}

int Cy_TabComponent::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    // The hot key gives the control the focus and leaves the selection as it is; 1 reports the key
    // as used.
    return 1;
}

int Cy_TabComponent::OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)SetCapture();
    // Handled here without a selection change. The mouse is captured so that the button release
    // that follows also reaches this control.
    return 1;
}

// --- accessibility handled here -------------------------------------------------------------------------------

int Cy_TabComponent::AccessibleDoDefaultAction(int child)
{
    // Accessibility numbers the pages from 1, with 0 for the control itself: child 3 of 5 selects
    // index 2. Zero, negative and too large numbers go to the base.
    if (child > GetTabPageCount() || child < 1)
        return Cy_FormBase::AccessibleDoDefaultAction(child);
    (void)SelectTab(child - 1);
    return 0;
}

int Cy_TabComponent::GetAccessibleDefaultAction(int, Cy_XString&)
{
    // The text is left unset; the negative answer stands for having no default action to name.
    return -2;
}

Cy_XString Cy_TabComponent::GetAccessibleValue(int)
{
    // Neither the control nor its pages have a value of their own to report, so the text is empty
    // for every child.
    return Cy_XString();
}
