// Cy_Tabpage's class object, its script rows and its behaviour: the title,
// the url that waits for the Tab's leave to load, activation notices, and
// the tie-back to the tab control (a title change re-arranges the strip, a
// focus on the page clears the strip's own focus mark).
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Tab/Cy_TabComponent.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ActivateEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Tabpage, Cy_Div, 1, 1)

namespace {

using cy_widget_style_rows::EventRow;
using cy_widget_style_rows::Row;
constexpr int32_t kGroupText = 2;

}  // namespace

// The array sizes are fixed here, apart from the rows. More rows than declared do not compile, but
// fewer would leave blank rows at the end, so change the size and the rows together.
template <>
struct Cy_ScriptTable<Cy_Tabpage> {
    static const _MAP_OBJPROP_INFO properties[24];
    static const _MAP_OBJMETHOD_INFO methods[14];
};

// Most rows lead straight to natives of Cy_Component or Cy_FormBase, so changing those changes the
// page too. Only `text` and `url` go to the page's own functions. `displaytext` and `components`
// name no setter.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Tabpage>::properties[24] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_left>, &Cy_Component::set_left>("left", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_top>, &Cy_Component::set_top>("top", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_right>, &Cy_Component::set_right>("right", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_bottom>, &Cy_Component::set_bottom>("bottom", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_width>, &Cy_Component::set_width>("width", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_height>, &Cy_Component::set_height>("height", &g_Unit_Position2Type),
    CyImportedPropRow<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop"),
    CyImportedPropRow<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<&Cy_Component::get_visible, &Cy_Component::set_visible>("visible"),
    CyImportedPropRow<&Cy_Component::get_anchor, &Cy_Component::set_anchor>("anchor"),
    CyImportedPropRow<&Cy_Component::get_displaytext>("displaytext"),
    CyImportedPropRow<&Cy_FormBase::get_titletext, &Cy_FormBase::set_titletext>("titletext"),
    CyImportedPropRow<&Cy_FormBase::get_statustext, &Cy_FormBase::set_statustext>("statustext"),
    CyImportedPropRow<&Cy_FormBase::get_components>("components"),
    Row<&Cy_Tabpage::get_text, &Cy_Tabpage::set_text>("text", 0, 28, "", "", kGroupText, "Text Property", 1),
    Row<&Cy_Tabpage::get_url, &Cy_Tabpage::set_url>("url", 0, 30, "", "", kGroupText, "Url Property", 1),
    CyImportedPropRow<&Cy_Component::get_positionstep, &Cy_Component::set_positionstep>("positionstep",
                                                                                        &g_Unit_PositionStep),
    CyImportedPropRow<&Cy_FormBase::get_layoutselecttype, &Cy_FormBase::set_layoutselecttype>("layoutselecttype",
                                                                                              &g_Enum_LayoutSelectType),
    CyImportedPropRow<&Cy_FormBase::get_layoutautofittype, &Cy_FormBase::set_layoutautofittype>(
        "layoutautofittype", &g_Enum_LayoutAutoFitType),
    CyImportedPropRow<&Cy_Component::get_position2, &Cy_Component::set_position2>("position2"),
    CyImportedPropRow<&Cy_Component::get_positiontype, &Cy_Component::set_positiontype>("positiontype"),
    EventRow<&Cy_Component::onmouseenter, "onmouseenter">("onmouseenter(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onmousemove, "onmousemove">("onmousemove(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onmouseleave, "onmouseleave">("onmouseleave(obj:Object,e:lumetra.MouseEventInfo)"),
};

// getStepCount and setStepIndex are the page's own natives; the remaining methods are taken from
// Cy_Component and Cy_Form.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Tabpage>::methods[14] = {
    CyMethodRow<&Cy_Component::method_destroy>("destroy", "destroy()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Tabpage::method_getStepCount>("getStepCount", "getStepCount()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Tabpage::method_setStepIndex>("setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_moveToNext>("moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1,
                                                  1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToPrev>("moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1,
                                                  1, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_Component::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 0, 0x80),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 0, 0x80),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_Form::method_resetScroll>("resetScroll", "resetScroll()", 0, 0, 1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Tabpage, Cy_Div, Cy_ScriptTable<Cy_Tabpage>::properties,
                         Cy_ScriptTable<Cy_Tabpage>::methods)

namespace {

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO g_tabpageStatus[5] = {
    cy_status_rows::kPageEnabled,
    cy_status_rows::kPageDisabled,
    cy_status_rows::kPageFocused,
    cy_status_rows::kPageUnfocused,
    cy_status_rows::kEnd,
};

// The size counts the closing kEnd row. A new pseudo-class needs a larger array and must stand
// before kEnd.
_MAP_OBJPSEUDO_INFO g_tabpagePseudo[5] = {
    cy_pseudo_rows::kPageDisabled,
    cy_pseudo_rows::kPageFocused,
    cy_pseudo_rows::kPageMouseOver,
    cy_pseudo_rows::kPageSelected,
    cy_pseudo_rows::kEnd,
};

}  // namespace

CY_IMPLEMENT_STATUS_MAP(Cy_Tabpage, g_tabpageStatus)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Tabpage, g_tabpagePseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Tabpage::Cy_Tabpage() = default;
Cy_Tabpage::~Cy_Tabpage() = default;

// Gives null when there is no parent, when the page is its own parent, or when the parent is not a
// tab control. Callers have to expect this, for instance after the Tab has dropped the page and
// cleared its parent.
Cy_TabComponent* Cy_Tabpage::OwnerTab() const
{
    Cy_Object* parent = GetParentObject();
    return parent && parent != this ? CyObjectAs<Cy_TabComponent>(parent) : nullptr;
}

int32_t Cy_Tabpage::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The page's url attribute is only recorded now: the Div's creation
    // asks LoadDivContents, which waits for the Tab's leave.
    return Cy_Div::OnCreate(parent, node, args, argc);
}

void Cy_Tabpage::OnDestroy()
{
    // Cleared before the base teardown, so a deactivation that arrives during it finds the page
    // inactive and fires no "ondeactivate".
    m_active = 0;
    Cy_Div::OnDestroy();
}

int32_t Cy_Tabpage::LoadDivContents(int flag)
{
    // Returns 0 without touching the contents. The url stays recorded, and a later call loads it
    // once SetLoadPermitted(1) has been given.
    if (!m_loadPermitted)
        return 0;
    // The loaded form's root element brings a position of its own (none,
    // for most forms), but where a page stands is its Tab's to say: it
    // keeps the place the Tab gave it.
    const Cy_Rect place = GetRect();
    const int32_t result = Cy_Div::LoadDivContents(flag);
    // The page is moved back only if the load really changed its rectangle, which spares a
    // needless move.
    if (!(GetRect() == place))
        (void)MovePosition(place);
    return result;
}

// --- title and url -------------------------------------------------------------------------

int32_t Cy_Tabpage::get_text(Cy_Variant& out)
{
    // A title that was never set holds a null string; the script then reads an empty string
    // instead.
    out = Cy_Variant(m_title.GetString() ? m_title : Cy_XString(""));
    return 0;
}

// The strip is re-arranged even when the title is unchanged, so setting the same text again also
// refreshes it. Without an owning tab control the title is just stored.
int32_t Cy_Tabpage::set_text(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (!(text == m_title))
        m_title = text;
    if (Cy_TabComponent* tab = OwnerTab()) {
        // The strip is measured again; a page whose button lies beyond the
        // shown range becomes the first shown.
        (void)tab->RearrangeButton(0);
        // The last shown index depends on the first, so it is worked out again when the scroll
        // index call answers 0, and before the redraw.
        if (tab->SetScrollIndexOfPage(this) == 0)
            tab->CalcLastVisibleIndex();
        tab->Redraw(1);
    }
    return 0;
}

int32_t Cy_Tabpage::get_url(Cy_Variant& out)
{
    return Cy_Div::get_url(out);
}

// The form around a page is its tab control, no Form, so the chain check
// starts from the page's parent object.
int32_t Cy_Tabpage::set_url(const Cy_Variant& value)
{
    // The second argument is true only when there are both a parent object and a platform global.
    // The answer of ChangeUrl goes back to the caller unchanged.
    return ChangeUrl(value.Deref().ToString(), GetParentObject() && GetPlatformGlobal());
}

// --- style sheets ---------------------------------------------------------------------------

int32_t Cy_Tabpage::ApplyCSSObject(Cy_XString* classFilter)
{
    // Builds the style tree from two sources: first the form around the Tab, then the page's own
    // sub-form if it has one. The tree is cleared once beforehand, so the second pass adds to the
    // first. Outside a tab control or a form the Div's own way is used.
    Cy_TabComponent* tab = OwnerTab();
    Cy_Object* outer = tab ? tab->GetBaseForm() : nullptr;
    if (!outer || outer == this)
        return Cy_Div::ApplyCSSObject(classFilter);
    (void)ClearStyleTree();
    int32_t result = InitStylesFromSheetsOf(outer, classFilter, 0);
    // A page that loaded a sub-form is that form's base too.
    if (Cy_Object* own = GetBaseForm(); own && own != outer) {
        // A -1 from the sub-form does not hide what the outer form gave. If the outer pass gave 0
        // and this one -1, the result stays 0; if the outer pass gave -1 and this one 0, the
        // result becomes 0.
        const int32_t mine = InitStylesFromSheetsOf(own, classFilter, 1);
        if (mine != -1)
            result = mine;
    }
    (void)OnApplyCSSObject();
    // Styles are passed on to the canvas and through the helper only when IsInit answers true.
    // Otherwise just the style tree has been prepared.
    if (IsInit()) {
        (void)ApplyCanvasStyleAll();
        (void)ApplyCSSObject_Helper(this, classFilter);
    }
    return result;
}

// --- input and focus ------------------------------------------------------------------------

namespace {

// Plays the animation named by an effect property on the page. A missing trigger or a trigger
// without an animation simply plays nothing. The animation is held in a counted pointer, so it
// lasts through all three calls.
void PlayEffect(Cy_Tabpage& page, Cy_StyleProperty& holder, const char* name)
{
    Cy_EffectTrigger* trigger = CyStyleValueOf<Cy_EffectTrigger>(page, holder, name);
    const Cy_ObjectPtrT<Cy_Animation> animation(trigger ? trigger->GetAnimation() : nullptr);
    if (!animation)
        return;
    animation->DoBeginTransition(&page);
    animation->DoEndTransition(&page);
    animation->DoRun(&page);
}

}  // namespace

int Cy_Tabpage::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // Enter notices for another canvas, or for a page that has no canvas, are answered with 0 and
    // go no further.
    if (!canvas || target != canvas.Get())
        return 0;
    // Keeps the page alive until the Div's handling returns, even if a script handler removes it
    // from the Tab meanwhile.
    const Cy_ObjectPtrT<Cy_Tabpage> keep(this);
    return Cy_Div::OnMouseEnter(target, info);
}

int Cy_Tabpage::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // The same test as for entering, so a leave meant for another canvas cannot trigger the page's
    // leave handling.
    if (!canvas || target != canvas.Get())
        return 0;
    const Cy_ObjectPtrT<Cy_Tabpage> keep(this);
    return Cy_Div::OnMouseLeave(target, info);
}

// The property and its name must be changed as a pair, since PlayEffect looks the value up with
// both.
void Cy_Tabpage::OnPointerEffect(bool entering)
{
    if (entering)
        PlayEffect(*this, mouseentereffect, "mouseentereffect");
    else
        PlayEffect(*this, mouseleaveeffect, "mouseleaveeffect");
}


// There are three outcomes. Without an owning tab control nothing happens, not even the Div's
// handling. If the tab control accepts the focus, only its mark is cleared and the strip redrawn.
// Otherwise the Div handles the focus as usual.
void Cy_Tabpage::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    Cy_TabComponent* tab = OwnerTab();
    if (!tab)
        return;
    // A strip that takes the focus itself loses its mark to the page.
    if (tab->IsFocusAcceptable()) {
        tab->SetContainerOnlyFocus(0);
        tab->Redraw(1);
        return;
    }
    Cy_Div::OnSetFocus(target, info);
}

// Answers 1 without calling the Div, so the Div's double-click handling does not run for a page.
int Cy_Tabpage::OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 1;
}

// The page takes the focus when its hot key is pressed. Without an info nothing is done and the
// answer is 0.
int Cy_Tabpage::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}

int Cy_Tabpage::GetAccessibleRole(int)
{
    return kRolePageTab;
}

// --- activation -------------------------------------------------------------------------------

int32_t Cy_Tabpage::FireActivation(const char* event, int32_t state)
{
    if (!enableEvent)
        return 0;
    // A page shown or left while a message box is up tells nothing.
    if (const Cy_AppState* state = Cy_AppStateOf(GetPlatformGlobal()); state && state->GetMessageDialogFlag())
        return 0;
    // Without handlers the method stops before an event info is created. The event is held below,
    // because a handler may remove or replace it while it is firing.
    Cy_EventObject* target = GetFormEvent(event, 0);
    if (!target || target->GetHandlerCount() == 0)
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(target);
    const Cy_ObjectPtrT<Cy_ActivateEventInfo> info(new Cy_ActivateEventInfo());
    if (!info)
        return 0;
    // Here `state` is the parameter again, as the application state of the same name ended with
    // its if. ActivationNotice passes 1 and DeactivationNotice 0.
    info->SetState(state);
    return hold->FireEvent(this, info.Get(), 0);
}

// Tests the active flag but does not set it. The caller has to do that, as OnActivatedForm does;
// two calls in a row without it would fire the event twice.
int32_t Cy_Tabpage::ActivationNotice()
{
    if (m_active)
        return 1;
    const Cy_ObjectPtrT<Cy_Tabpage> keep(this);
    (void)FireActivation("onactivate", 1);
    return 1;
}

// Does not test the flag itself, so calling it for an inactive page fires too; OnDeActivatedForm
// tests first. The flag is cleared after the event, so a handler still finds the page active.
int32_t Cy_Tabpage::DeactivationNotice()
{
    const Cy_ObjectPtrT<Cy_Tabpage> keep(this);
    (void)FireActivation("ondeactivate", 0);
    m_active = 0;
    return 1;
}

int32_t Cy_Tabpage::OnActivatedForm()
{
    const Cy_ObjectPtrT<Cy_Tabpage> keep(this);
    (void)Cy_Div::OnActivatedForm();
    // A hidden or disabled page fires no event but is still marked active below. The flag must be
    // set after the notice, since ActivationNotice does nothing for a page that is already active.
    if (IsVisible() && IsEnabled())
        (void)ActivationNotice();
    m_active = 1;
    return 0;
}

int32_t Cy_Tabpage::OnDeActivatedForm()
{
    const Cy_ObjectPtrT<Cy_Tabpage> keep(this);
    (void)Cy_Div::OnDeActivatedForm();
    // The event fires only for a page that was active, so a second deactivation in a row stays
    // silent.
    if (m_active)
        (void)DeactivationNotice();
    // Covers the path without a notice, and also a handler that set the flag again while the event
    // was firing.
    m_active = 0;
    return 0;
}

// --- methods ------------------------------------------------------------------------------------

int32_t Cy_Tabpage::method_getStepCount(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_Tabpage::method_setStepIndex(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_Tabpage::method_redraw(const Cy_Variant*, int, Cy_Variant&)
{
    Redraw(4);
    return 0;
}
