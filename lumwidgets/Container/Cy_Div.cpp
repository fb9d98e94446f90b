// Cy_Div's class object, its script rows and its lifecycle: creation with
// inline or url contents, the url property with its deferred load, the
// loading and clearing of contents, the variables a loaded sub-form's root
// element brings, and the empty Div's text.
#include "lumwidgets/Container/Cy_Div.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <cstring>
#include <strings.h>

// Hosts either inline contents or a form loaded from an address, and switches between the two at
// run time. A new url passes through ChangeUrl, which asks the close events and then loads at once
// or through a posted window message; both ways end in LoadFormByUrl and LoadDivContents. The
// url-loaded flag is the state shared by nearly all of this: it decides how OnCreate treats an
// element, which link-style type applies, where AddVariable stores and whether the client area is
// drawn. It has to be set before LoadUrl runs, because the contents are built inside that call.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Div, Cy_Form, 0, 1)

namespace {

// How the div hands its style to its children ("applystyletype", default
// "cascade,keep"); "cascade,keep" is one keyword. Its row comes with the property.
Cy_StyledEnumInfo g_Enum_ApplyStyleType(4, "keep", 1, 0, "apply", 4, 0, "cascade", 5, 0, "cascade,keep", 3, 0);

// Only the first reload row binds a method of the Div itself; the other rows bind methods of the
// component and the form base.
constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyMethodRow<&Cy_Div::method_reload>("reload", "reload()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Component::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 1, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToNext>("sendToNext", "sendToNext()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_sendToBack>("sendToBack", "sendToBack()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_bringToPrev>("bringToPrev", "bringToPrev()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_bringToFront>("bringToFront", "bringToFornt()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToNext>(
        "moveToNext", "moveToNext(objTarget)\nmoveToNext(strTargetid)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_moveToPrev>(
        "moveToPrev", "moveToPrev(objTarget)\nmoveToPrev(strTargetid)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Component::method_init>("init", "init(strid[,nLeft,nTop,nRight,nBottm])", 0, 5, 1, 0x0),
    CyMethodRow<&Cy_Component::method_show>("show", "show()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_destroy>("destroy", "destroy()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_getStepCount>("getStepCount", "getStepCount()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_setStepIndex>("setStepIndex", "setStepIndex(nIndex)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_getStepIndex>("getStepIndex", "getStepIndex()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_FormBase::method_getFocus>("getFocus", "getFocus()", 1, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_close>("close", "close()", 0, 0, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_go>("go", "go(strURL)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_loadStyle>("loadStyle", "loadStyle(strURL[, bClear])", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_reload>("reload", "reload()", 0, 0, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 1, 0, 2, 0x80),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 1, 0, 2, 0x80),
    CyMethodRow<&Cy_FormBase::method_sleep>("sleep", "sleep(msec)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_transaction>(
        "transaction", "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,"
        "strCallbackFunc[,bAsync[,bBinary]])", 0, 6, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_setTimer>("setTimer", "setTimer(nEventID,nElapse)", 0, 2, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_killTimer>("killTimer", "killTimer(nEventID)", 0, 1, 1, 0x80),
    CyMethodRow<&Cy_FormBase::method_setWaitCursor>("setWaitCursor", "setWaitCursor([bWaitFlag])", 0, 1, 1, 0x80),
};

using cy_widget_style_rows::Row;
using cy_widget_style_rows::kCategoryStyle;
// Both go into the category argument of Row: kGroupText for url, applystyletype and async,
// kGroupStyle for linkstyle. The row of urlchangeeffect uses the shared kCategoryStyle instead.
constexpr int32_t kGroupText = 2;
constexpr int32_t kGroupStyle = 19;

// Imported rows give just the accessors, the name and sometimes a value table. The five properties
// with accessors in the Div itself spell out their flags, type, default text and support code
// through Row.
constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyImportedPropRow<CyRead<&Cy_Component::get_anchor>, &Cy_Component::set_anchor>(
        "anchor", &g_Enum_AnchorSubChild),
    CyImportedPropRow<CyRead<&Cy_Component::get_taborder>, &Cy_Component::set_taborder>("taborder"),
    CyImportedPropRow<CyRead<&Cy_Component::get_tabstop>, &Cy_Component::set_tabstop>("tabstop"),
    Row<&Cy_Div::get_url, &Cy_Div::set_url>("url", 0, 30, "", "", kGroupText, "Url Property", 1),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_classname>, &Cy_FormBase::set_classname>("classname"),
    Row<&Cy_Div::get_applystyletype, &Cy_Div::set_applystyletype>(
        "applystyletype", 0, 21, "Enum", "cascade,keep", kGroupText, "ApplyStyleType Property", 1,
        &g_Enum_ApplyStyleType),
    CyImportedPropRow<CyRead<&Cy_Component::get_text>, &Cy_Component::set_text>("text"),
    CyImportedPropRow<CyRead<&Cy_Component::get_positionstep>, &Cy_Component::set_positionstep>(
        "positionstep", &g_Unit_PositionStep),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_layoutselecttype>, &Cy_FormBase::set_layoutselecttype>(
        "layoutselecttype", &g_Enum_LayoutSelectType),
    CyImportedPropRow<CyRead<&Cy_Component::get_position>, &Cy_Component::set_position>("position", &g_Enum_PositionType),
    CyImportedPropRow<CyRead<&Cy_Component::get_left>, &Cy_Component::set_left>("left", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_top>, &Cy_Component::set_top>("top", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_right>, &Cy_Component::set_right>("right", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_bottom>, &Cy_Component::set_bottom>("bottom", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_width>, &Cy_Component::set_width>("width", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_height>, &Cy_Component::set_height>("height", &g_Unit_Position2Type),
    CyImportedPropRow<CyRead<&Cy_Component::get_position2>, &Cy_Component::set_position2>("position2"),
    CyImportedPropRow<CyRead<&Cy_Component::get_positiontype>, &Cy_Component::set_positiontype>(
        "positiontype", &g_Enum_PositionUsingType),
    Row<&Cy_Div::get_async, &Cy_Div::set_async>("async", 0, 2, "", "TRUE", kGroupText, "asyncmode Property", 1),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_titletext>, &Cy_FormBase::set_titletext>("titletext"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_statustext>, &Cy_FormBase::set_statustext>("statustext"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_components>, nullptr>("components"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_locale>, &Cy_FormBase::set_locale>("locale", &g_Enum_LocaleCode),
    Row<&Cy_Div::get_linkstyle, &Cy_Div::set_linkstyle>("linkstyle", 0x80, 0, "", "", kGroupStyle,
                                                         "LinkStyle Property", 0),
    Row<&Cy_Div::get_urlchangeeffect, &Cy_Div::set_urlchangeeffect>(
        "urlchangeeffect", 0x8, 111, "EffectTrigger", "", kCategoryStyle, "UrlChangeEffect Property", 0),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_inheritanceid>, &Cy_FormBase::set_inheritanceid>("inheritanceid"),
    CyImportedPropRow<CyRead<&Cy_FormBase::get_layoutautofittype>, &Cy_FormBase::set_layoutautofittype>(
        "layoutautofittype", &g_Enum_LayoutAutoFitType),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Div, Cy_Form, kProperties, kMethods)

namespace {

_MAP_OBJSTATUS_INFO g_divStatus[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO g_divPseudo[4] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE};

// The platform window's "load this form by its url" message; its handler
// calls LoadFormByUrl(0) on the form it carries.
constexpr UINT kLoadFormMessage = 0x0B21;
// These codes lie above the positive range of int32_t, so the casts turn them into negative
// numbers. CheckUrlChain reports this one, LoadDivContents the unresolved address and
// method_reload the missing canvas.
constexpr int32_t kSameFormUrl = static_cast<int32_t>(0x8700003Au);
constexpr int32_t kUnresolvedUrl = static_cast<int32_t>(0x80010016u);
constexpr int32_t kNoCanvas = static_cast<int32_t>(0x80010031u);
// The kPseudo numbers are arguments for ApplyPseudoClass, while the int16_t constants below are
// compared with status fields. The two sets must not be mixed, although some numbers coincide.
constexpr int kPseudoNormal = 0;
constexpr int kPseudoMouseOver = 17;
constexpr int kPseudoFocused = 12;
constexpr int kPseudoDisabled = 2;
// kDisabled and kFocused share the number 12 without clashing, because one is compared with
// enableStatus and the other with focusStatus.
constexpr int16_t kDisabled = 12;
constexpr int16_t kFocused = 12;
constexpr int16_t kUnfocused = 13;
constexpr int16_t kMouseInside = 80;
constexpr int16_t kMouseOutside = 81;
// The link-style types SetStyleLinkType takes: 1 is the Div's own.
constexpr int kLinkOwn = 1;
// The lookup writes this tag into the variant when it only peeks.
constexpr uint8_t kPeekTag = 0x42;

// The type test has to come before the cast. A null object and one that is no form both give null,
// so callers need a single check.
Cy_FormBase* FormOf(Cy_Object* object)
{
    return object && object->IsDerivedFrom(Cy_FormBase::_TypeCode()) ? static_cast<Cy_FormBase*>(object) : nullptr;
}

}  // namespace

CY_IMPLEMENT_STATUS_MAP(Cy_Div, g_divStatus)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Div, g_divPseudo)

// --- construction ---------------------------------------------------------------------------

Cy_Div::Cy_Div() = default;

// OnDestroy drops the effect as well; this covers a Div that is deleted without having gone
// through it.
Cy_Div::~Cy_Div()
{
    urlchangeeffect.Destroy();
}

void Cy_Div::OnDestroy()
{
    // A load request still queued finds the Div gone and does nothing.
    m_destroyed = 1;
    // The Div's own requests, variables and effect go first, while the form base is still whole;
    // its teardown comes last.
    m_pending.RemoveAll();
    m_variables.clear();
    urlchangeeffect.Destroy();
    Cy_Form::OnDestroy();
}

// --- creation -------------------------------------------------------------------------------

int32_t Cy_Div::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // Resolving an address and reading layouts both need the platform object, so a Div that has
    // none yet takes it from the form it is created in.
    if (!GetPlatformGlobal() && parent)
        if (Cy_FormBase* form = FormOf(parent))
            if (form != this)
                SetPlatformGlobal(form->GetPlatformGlobal());

    // The root element of a sub-form loaded into the Div: only its events
    // and its own variables reach the Div.
    if (IsUrlLoaded()) {
        // The Div already exists at this point, so the element must not run through the
        // component's creation a second time. The early return also keeps the layouts and the load
        // below from starting again inside a load.
        ApplyRootAttributes(node);
        return -2;
    }

    SetCSSObjTypeName(GetTypeName());
    // The component's creation, not the form's: a Div written inline is no
    // base of its own (the form's creation would make it one), so its
    // contents find the form that holds it as their base form, with its
    // style sheets, scripts and bindings.
    (void)Cy_Component::OnCreate(parent, node, args, argc);

    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (node && global && !IsDesign())
        if (Cy_LayoutManager* layouts = Cy_AppSettingsOf(global) ? Cy_AppSettingsOf(global)->GetLayoutManager() : nullptr) {
            // Clearing comes before parsing, so the Div ends with the layouts of this node rather
            // than these added to earlier ones.
            layouts->ClearLayout(this);
            layouts->ParseLayouts(this, *node, global);
        }
    // While the Div is being initialised, ChangeUrl merely stores the text, so the load it left
    // out happens here. A failed load does not fail the creation: the result is ignored, and
    // OnCreated tries again while the contents are not loaded.
    if (!m_urlText.IsEmpty())
        (void)LoadDivContents(0);
    else
        SetStyleLinkType(kLinkOwn);
    return 0;
}

// Sorts each attribute of the sub-form's root element. A name with a property row is applied if
// the row is an event and dropped otherwise, so the sub-form cannot override the Div's own
// settings: url="a.xml" on the root is ignored, since url has a row without the event flag. Of the
// remaining names, id is skipped, style goes to the link style, and the others become variables
// holding the attribute's text.
void Cy_Div::ApplyRootAttributes(Cy_XmlNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->GetAttrCount(); ++i) {
        const char* name = node->GetAttrID(i);
        const char* value = node->GetAttrStr(i);
        if (!name)
            continue;
        if (const _MAP_OBJPROP_INFO* row = FindObjPropInfo(name)) {
            if (row->info.flags & CY_PROPFLAG_EVENT)
                (void)LoadPropertyItem(name, value ? value : "");
            continue;
        }
        // The comparison ignores case, so "ID" does not turn into a variable either.
        if (strcasecmp(name, "id") == 0)
            continue;
        if (std::strcmp(name, "style") == 0) {
            // The link type is switched to the configured one before the style text is written
            // into the link style object.
            SetStyleLinkType(m_applyStyleType);
            if (Cy_LinkStyleObject* link = GetLinkStyleObject())
                (void)link->SetStyleProperty(value ? value : "");
            continue;
        }
        (void)AddVariable(Cy_XString(name), Cy_Variant(Cy_XString(value ? value : "")));
    }
}

int32_t Cy_Div::OnCreated()
{
    // The parent form is a second source for the platform object, for a Div that did not get one
    // in OnCreate.
    Cy_Form* parentForm = GetParentFormObject();
    if (!GetPlatformGlobal() && parentForm)
        SetPlatformGlobal(parentForm->GetPlatformGlobal());
    if (!IsUrlLoaded() && !m_urlText.IsEmpty()) {
        // A result of 0 means nothing was loaded, so the form's own creation step still has to run
        // here. After a successful load with a canvas, ApplyChangeURL has already called OnCreated
        // again with the loaded flag set, and running the form's step here would repeat it.
        if (canvas && LoadDivContents(0) == 0)
            return Cy_Form::OnCreated();
        if (IsUrlLoaded())
            SetStyleLinkType(m_applyStyleType);
        return 0;
    }
    // Reached when there is no address to load or the contents are loaded already, which includes
    // the nested call from ApplyChangeURL.
    const int32_t result = Cy_Form::OnCreated();
    if (IsUrlLoaded())
        SetStyleLinkType(m_applyStyleType);
    return result;
}

int32_t Cy_Div::OnCreateSubCanvas(Cy_Object* object, Cy_Object* parent)
{
    // The form base goes first, and the resize button is looked up only if it succeeded. A Div
    // without such a button is left alone.
    const int32_t result = Cy_Form::OnCreateSubCanvas(object, parent);
    if (result == 0)
        if (Cy_Component* resize = GetResizeButton())
            (void)resize->SetVisible(0);
    return result;
}

// Keeps the Div's place among its siblings when its canvas is made anew. The old position is read
// first, since the canvas member may change in the call to the form base. If the old canvas was at
// 2 and the new one lands at 4, it is moved back to 2. On first creation place stays -1 and
// nothing is moved.
Cy_Canvas* Cy_Div::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    int place = -1;
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    if (canvas && container)
        place = container->GetChildWindowPos(canvas.Get());
    Cy_Canvas* made = Cy_Form::CreateComponentCanvas(owner, parentCanvas, baseForm);
    if (made && container && place >= 0) {
        const int now = container->GetChildWindowPos(made);
        if (now >= 0 && now != place)
            (void)container->MoveChild(now, place);
    }
    return made;
}

// --- url ------------------------------------------------------------------------------------

int32_t Cy_Div::ResolveUrl(const Cy_XString& url, Cy_XString& full)
{
    full = Cy_XString();
    // The answer is 1 for a resolved address, -1 for one that could not be resolved and 0 without
    // a platform object, in which case full stays empty. Callers must therefore compare with 1 and
    // not just test for nonzero.
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!global)
        return 0;
    Cy_FormBase* base = FormOf(GetBaseForm());
    // A Div that is its own base form is passed over, because its address is that of the contents
    // being replaced and would be the wrong base for a relative text. If this leaves no address,
    // the parent form's is used.
    Cy_XString baseUrl = base && base != this ? base->GetUrl() : Cy_XString();
    if (baseUrl.IsEmpty())
        if (Cy_FormBase* parent = GetParentFormObject())
            baseUrl = parent->GetUrl();
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    Cy_Service* service = nullptr;
    return urls && urls->TransUrlIntoFullUrl(baseUrl, url, full, service) == 1 ? 1 : -1;
}

// Stops a form from loading itself through a Div inside it, which would otherwise go on without
// end. It returns -1 after reporting the error, and 0 when the address may be loaded or is empty.
int32_t Cy_Div::CheckUrlChain(const Cy_XString& full)
{
    if (full.IsEmpty())
        return 0;
    // Every form the Div sits in, out to the frame; url-loaded Divs among
    // them count towards the nesting bound.
    int nested = 0;
    bool refused = false;
    Cy_XString hit;
    // The walk starts at the parent, so the Div's own current address is not compared and loading
    // the same address again is allowed.
    Cy_Object* step = GetParentObject();
    // The guard bounds the walk even if the parent links form a loop.
    for (int guard = 0; step && guard < 4 * kMaxUrlNesting && !refused; ++guard) {
        Cy_FormBase* form = FormOf(step);
        if (!form)
            break;
        // Case is ignored, so two spellings of an address that differ only in case count as the
        // same form.
        if (form->GetUrl().GetString() && full.CompareNoCase(form->GetUrl().GetString()) == 0) {
            refused = true;
            hit = form->GetUrl();
        }
        // The increment comes last in the condition, so only url-loaded Divs are counted; the one
        // that brings the count to kMaxUrlNesting causes the refusal.
        if (form->IsUrlLoaded() && form->IsInstanceOf(Cy_Div::_TypeCode()) && ++nested >= kMaxUrlNesting) {
            refused = true;
            hit = full;
        }
        Cy_Object* next = form->GetParentObject();
        // An object that names itself as its parent ends the walk.
        step = next == step ? nullptr : next;
    }
    if (!refused)
        return 0;
    OnSystemError(1, kSameFormUrl, kSourceFile, 0,
                  {Cy_FmtArg(GetName() ? GetName() : ""), Cy_FmtArg("url"),
                   Cy_FmtArg(hit.GetString() ? hit.GetString() : "")});
    return -1;
}

int32_t Cy_Div::get_url(Cy_Variant& out)
{
    // Returns the text as it was assigned, not the resolved address, and an empty string when the
    // text holds no characters.
    out = Cy_Variant(m_urlText.GetString() ? m_urlText : Cy_XString(""));
    return 0;
}

int32_t Cy_Div::set_url(const Cy_Variant& value)
{
    // The chain check needs a parent form to walk from and a platform object to resolve with, so
    // it is left out when either is absent.
    return ChangeUrl(value.Deref().ToString(), GetParentFormObject() && GetPlatformGlobal());
}

int32_t Cy_Div::ChangeUrl(const Cy_XString& url, bool checkChain)
{
    if (checkChain) {
        Cy_XString full;
        // Only a resolved address that the chain check refuses stops here. One that cannot be
        // resolved passes and is reported by LoadDivContents when the load is tried.
        if (ResolveUrl(url, full) == 1 && CheckUrlChain(full) != 0)
            return -1;
    }
    // During initialisation there are no contents to close, so no events fire and the text is kept
    // for OnCreate to load.
    if (IsInit()) {
        SetLastSource(1);
        m_urlText = url;
        return 0;
    }
    // Assigning the same text does nothing if the contents are loaded or the Div holds no
    // components. With components present but nothing loaded, the change goes on, so assigning an
    // empty text to a Div with inline contents still clears them.
    const bool same = (url.IsEmpty() && m_urlText.IsEmpty()) || url == m_urlText;
    if (same && (IsUrlLoaded() || GetComponentObjectCount() == 0))
        return 0;

    // The answer starts as 1, so the change goes ahead unless the event turns it to false. In that
    // case the method returns before m_urlText is touched and the old address stays.
    Cy_Variant answer(int32_t(1));
    const int32_t asked = FireBeforeCloseEvent(answer, nullptr);
    if (!answer.Deref().ToBoolean())
        return asked;
    (void)FireCloseEvent(answer, nullptr);
    SetLastSource(1);
    m_urlText = url;
    if (m_async && !IsDesign())
        RequestDeferredLoad(url);
    else
        (void)LoadFormByUrl(0);
    return 0;
}

void Cy_Div::RequestDeferredLoad(const Cy_XString& url)
{
    (void)m_pending.Add(url);
    // Without a window to post to, the method ends here and no message is sent.
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(global);
    Cy_Window* window = host ? host->GetEngineWindow() : nullptr;
    if (!window)
        return;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1);
    if (!args)
        return;
    // Counted: the Div stays alive until the message is handled.
    args[0].SetObject(this, 0);
    // A nonzero result is taken as not posted, so the arguments are cleared here, which also gives
    // up the counted reference to the Div. Otherwise the clearing function handed over with the
    // message does that.
    if (window->PostWindowMessage(kLoadFormMessage, 1, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
        Cy_Canvas::ClearPostMessageArgs(1, args);
}

int32_t Cy_Div::LoadFormByUrl(int flag)
{
    if (m_destroyed)
        return 0;
    if (m_async && !IsDesign()) {
        // Each request posts its own message, but the first one handled empties the list and loads
        // whatever m_urlText holds by then. If the url is set to "a" and then "b" before any
        // message arrives, the first message loads "b" and the second finds the list empty and
        // returns.
        if (m_pending.GetCount() == 0)
            return 0;
        m_pending.RemoveAll();
    }
    // The transition begins while the old contents are still in place; ApplyChangeURL ends and
    // runs it once the new ones are built. Design mode has no effect.
    if (Cy_Animation* effect = IsDesign() ? nullptr : UrlChangeAnimation())
        (void)effect->DoBeginTransition(this);
    if (canvas)
        (void)LoadDivContents(flag);
    return 0;
}

// Returns 1 when the contents were loaded or cleared, and 0 when the Div is destroyed or the
// address is unresolved, refused or fails to load. OnCreated depends on this difference.
int32_t Cy_Div::LoadDivContents(int flag)
{
    if (m_destroyed)
        return 0;
    // The flag and the link style left by the previous root element are reset first, so a load
    // that stops early does not leave the Div marked as loaded.
    SetUrlLoaded(0);
    if (Cy_LinkStyleObject* link = GetLinkStyleObject())
        (void)link->SetStyleProperty("");

    if (!m_urlText.IsEmpty()) {
        Cy_XString full;
        if (GetPlatformGlobal()) {
            if (ResolveUrl(m_urlText, full) != 1) {
                // Said, not dropped: the address names no file (relative
                // without a base, or a ".." above its root).
                OnSystemError(1, kUnresolvedUrl, kSourceFile, __LINE__, {Cy_FmtArg(m_urlText.GetString())});
                return 0;
            }
            // The chain is checked again although ChangeUrl may have done so, because an address
            // stored during initialisation or loaded later reaches this point as well.
            if (CheckUrlChain(full) != 0)
                return 0;
        }
        SetUrl(full);
        // Must be set before LoadUrl: OnCreate recognises the sub-form's root element by this
        // flag, and AddVariable uses it to put the root's variables into the Div's own table.
        SetUrlLoaded(1);
        // Holds the Div until this branch is left, so that it outlives whatever the load runs,
        // including the calls after it.
        const Cy_ObjectPtrT<Cy_Div> keep(this);
        // No parent object: the form base then builds the contents before
        // it returns, rather than handing the load to a queued item. The
        // address resolved above goes: the Div's own URL is the new one
        // now, and a relative text would be resolved against it again
        // (each ".." climbing twice).
        if (LoadUrl(full, nullptr, 0, 1, flag) < 0) {
            // Taking the flag back lets OnDrawClient draw the Div as an unloaded one again, and
            // the redraw makes that visible.
            SetUrlLoaded(0);
            Redraw(1);
            return 0;
        }
        // The form base builds the contents but leaves their canvases to
        // the form that asked: a Div already on screen rebuilds its own.
        if (canvas)
            (void)ApplyChangeURL();
        return 1;
    }

    // Cleared: the new empty canvas takes the old one's place.
    Cy_Canvas* container = canvas ? canvas->GetContainerParent() : nullptr;
    // The container and the position are taken from the old canvas before ResetContents destroys
    // it. The counted pointer keeps the container alive until the new canvas is in place.
    const Cy_ObjectPtrT<Cy_Canvas> holdContainer(container);
    const int place = container ? container->GetChildWindowPos(canvas.Get()) : -1;
    (void)ResetContents();
    // A new canvas is made only if the old one is really gone and had a container. A Div that had
    // no canvas yet gets none here.
    if (!canvas && container) {
        Cy_Canvas* made = CreateComponentCanvas(this, container, baseFormObject);
        const int now = made ? container->GetChildWindowPos(made) : -1;
        if (now >= 0 && place >= 0 && now != place)
            (void)container->MoveChild(now, place);
        (void)Cy_Component::OnCreated();
    }
    return 1;
}

int32_t Cy_Div::ResetContents()
{
    // The link type returns to the Div's own, as no loaded form is left to pass a style to.
    SetStyleLinkType(kLinkOwn);
    (void)PrepareReload();
    if (Cy_ClassObjectBase* held = GetClassObjectBase()) {
        // The data is cleared on a clone that takes the place of the held class object, so the
        // held one keeps its contents for whoever else refers to it.
        const Cy_ObjectPtrT<Cy_ClassObjectBase> clone(held->GetCloneObj());
        if (clone) {
            SetClassObjectBase(clone.Get());
            clone->ClearData();
        }
    }
    (void)DestroyComponentCanvas(this);
    return 0;
}

int32_t Cy_Div::ApplyChangeURL()
{
    if (canvas) {
        // Owner and container are read from the current canvas before CreateComponentCanvas
        // replaces it. The Div stands in as owner when the canvas has no attached object.
        Cy_Object* owner = canvas->GetAttachedObject();
        Cy_Canvas* container = canvas->GetContainerParent();
        const Cy_ObjectPtrT<Cy_Canvas> holdContainer(container);
        (void)ApplyCSSObject(nullptr);
        // Styles are applied before the canvas is made, and OnCreated follows it because that step
        // expects the new canvas.
        if (Cy_Canvas* made = CreateComponentCanvas(owner ? owner : this, container, baseFormObject))
            if (IsDesign())
                (void)made->SetVisible(1, 1);
        (void)OnCreated();
    }
    if (Cy_Animation* effect = IsDesign() ? nullptr : UrlChangeAnimation()) {
        (void)effect->DoEndTransition(this);
        (void)effect->DoRun(this);
    }
    return 0;
}

int32_t Cy_Div::method_reload(const Cy_Variant*, int, Cy_Variant& result)
{
    // A reload needs a canvas, since LoadFormByUrl loads nothing without one; the script gets an
    // error rather than a silent no-op.
    if (!canvas)
        return CyReturnErrorInfo(result, kNoCanvas, Cy_XString(GetName() ? GetName() : ""));
    if (IsInit())
        return 0;
    if (!GetUrl().IsEmpty()) {
        SetLastSource(1);
        if (m_async && !IsDesign())
            RequestDeferredLoad(m_urlText);
        else
            (void)LoadFormByUrl(0);
    }
    // A script whose run base is this Div gets CY_SCRIPT_STOP, while scripts running elsewhere
    // continue with 0.
    return GetRunBaseObject() == this ? CY_SCRIPT_STOP : 0;
}

// --- the other properties -------------------------------------------------------------------

int32_t Cy_Div::get_applystyletype(Cy_Variant& out)
{
    out = Cy_Variant(g_Enum_ApplyStyleType.ConvToName(m_applyStyleType));
    return 0;
}

int32_t Cy_Div::set_applystyletype(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // The 3 is the number the keyword table pairs with "cascade,keep", the default named in the
    // property row.
    m_applyStyleType = g_Enum_ApplyStyleType.ConvToValue(text.GetString() ? text.GetString() : "", 3);
    // The chosen type takes effect at once only for loaded contents. Otherwise it is just stored,
    // and OnCreated or ApplyRootAttributes applies it after a load.
    SetStyleLinkType(IsUrlLoaded() ? m_applyStyleType : kLinkOwn);
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_Div::get_async(Cy_Variant& out)
{
    out.SetBoolean(m_async ? 1 : 0);
    return 0;
}

int32_t Cy_Div::set_async(const Cy_Variant& value)
{
    m_async = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_Div::get_linkstyle(Cy_Variant& out)
{
    out.SetObject(GetLinkStyleObject(), 0);
    return 0;
}

int32_t Cy_Div::set_linkstyle(const Cy_Variant& value)
{
    Cy_LinkStyleObject* link = GetLinkStyleObject();
    const Cy_XString text = value.Deref().ToString();
    // Without a link style object the write fails with -1; otherwise the object's own result is
    // passed on.
    return link ? link->SetStyleProperty(text.GetString() ? text.GetString() : "") : -1;
}

// Gives the trigger already held, or makes one when make is true. The result is null if none is
// held and make is false, or if creation fails, so callers have to test it.
Cy_EffectTrigger* Cy_Div::UrlChangeTrigger(bool make)
{
    Cy_Object* held = urlchangeeffect.GetObject();
    if (held && held->IsInstanceOf(Cy_EffectTrigger::_TypeCode()))
        return static_cast<Cy_EffectTrigger*>(held);
    if (!make)
        return nullptr;
    Cy_Object* made = urlchangeeffect.InitNewObject(this, new Cy_EffectTrigger(this));
    return made ? static_cast<Cy_EffectTrigger*>(made) : nullptr;
}

int32_t Cy_Div::get_urlchangeeffect(Cy_Variant& out)
{
    // A peeking lookup must not create the trigger as a side effect, so it gets null while none is
    // held; an ordinary read makes one.
    const bool peek = out.GetTag() == kPeekTag;
    Cy_EffectTrigger* trigger = UrlChangeTrigger(!peek);
    if (trigger)
        out.SetObject(trigger, 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_Div::set_urlchangeeffect(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    // Null drops the held trigger. An object or a text instead initialises the trigger in place,
    // making it first if needed.
    if (given.IsNull()) {
        urlchangeeffect.Destroy();
        return 0;
    }
    Cy_EffectTrigger* trigger = UrlChangeTrigger(true);
    if (!trigger)
        return 0;
    if (Cy_Object* object = given.ToObject())
        trigger->Init(Cy_ObjectPtr(object));
    else
        trigger->Init(given.ToString(), static_cast<Cy_VisualObject*>(this));
    return 0;
}

Cy_Animation* Cy_Div::UrlChangeAnimation()
{
    // A null result means there is no effect to play, and both callers then leave the transition
    // out.
    Cy_EffectTrigger* trigger = CyStyleValueOf<Cy_EffectTrigger>(*this, urlchangeeffect, "urlchangeeffect");
    return trigger ? trigger->GetAnimation() : nullptr;
}

// --- variables ------------------------------------------------------------------------------
// The Div's own table comes before the bases'. Bit 0 of an entry's flags
// hides it from enumeration, bit 1 keeps it from being deleted.

Cy_Div::Variable* Cy_Div::FindVariable(const Cy_XString& name) const
{
    // Names are compared exactly as stored. The pointer is not const even though the method is,
    // because the setters write through it.
    for (Variable& entry : m_variables)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

int32_t Cy_Div::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (const Variable* entry = FindVariable(name)) {
        // Hands out a reference to the stored value instead of a copy, so a write through out
        // changes the variable itself.
        out.SetReference(const_cast<Cy_Variant*>(&entry->value));
        return 0;
    }
    return Cy_Form::GetProperty(name, out);
}

int32_t Cy_Div::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (Variable* entry = FindVariable(name)) {
        // Deref stores the value behind a reference, so later changes to the source variable do
        // not show up here.
        entry->value = value.Deref();
        return 0;
    }
    return Cy_Form::SetProperty(name, value);
}

int32_t Cy_Div::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    if (const Variable* entry = FindVariable(name)) {
        // A reference follows later assignments to the variable, while a copy keeps the value of
        // this moment.
        if (byReference)
            out.SetReference(const_cast<Cy_Variant*>(&entry->value));
        else
            out = entry->value;
        return 0;
    }
    return Cy_Form::GetVariable(name, out, byReference);
}

int32_t Cy_Div::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Variable* entry = FindVariable(name)) {
        entry->value = value.Deref();
        return 0;
    }
    return Cy_Form::SetVariable(name, value);
}

int32_t Cy_Div::AddVariable(const Cy_XString& name)
{
    return AddVariable(name, Cy_Variant(), 0);
}

int32_t Cy_Div::AddVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return AddVariable(name, value, 0);
}

int32_t Cy_Div::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    // An existing entry in the Div's table is overwritten whatever the state of the Div. The
    // conditions below apply only to creating a new one.
    Variable* entry = FindVariable(name);
    // The root element of a loaded sub-form makes its entries here; other
    // names go to the component's own table.
    if (!entry && IsUrlLoaded() && !name.IsEmpty() && IsInit()) {
        m_variables.push_back({name, Cy_Variant(), 0, 0});
        entry = &m_variables.back();
    }
    if (!entry)
        return Cy_Form::AddVariable(name, value, flags);
    entry->value = value.Deref();
    // Flags 0x0103 are stored as 3, hidden and not deletable, with wide set to 1. Adding an
    // existing name again replaces its old flags as well.
    entry->flags = static_cast<uint8_t>(flags & 0xFF);
    entry->wide = (flags & 0xFF00) ? 1 : 0;
    return 0;
}

int32_t Cy_Div::DelVariable(const Cy_XString& name)
{
    for (auto it = m_variables.begin(); it != m_variables.end(); ++it) {
        if (it->name != name)
            continue;
        // A protected entry ends the call here, before the form base is asked to delete the name.
        if (it->flags & 0x2)
            return -1;
        m_variables.erase(it);
        break;
    }
    return Cy_Form::DelVariable(name);
}

// --- drawing, focus, mouse-over, accessibility ---------------------------------------------

int32_t Cy_Div::OnDrawClient(Cy_Object* painter)
{
    // Loaded contents draw through their own components, so the form's client drawing runs only
    // for a Div without a loaded form.
    if (IsUrlLoaded())
        return 1;
    return Cy_Form::OnDrawClient(painter);
}

int32_t Cy_Div::onchange_focus(void*)
{
    // Losing the focus has to consider the enable status, or a disabled Div would take on the
    // normal look. Any other focus status leaves the pseudo class unchanged.
    if (focusStatus == kFocused)
        (void)ApplyPseudoClass(kPseudoFocused);
    else if (focusStatus == kUnfocused)
        (void)ApplyPseudoClass(enableStatus == kDisabled ? kPseudoDisabled : kPseudoNormal);
    return 0;
}

int32_t Cy_Div::onchange_formmouse(void*)
{
    const int16_t now = GetFormMouseStatus();
    // The previous status is kept so that a real crossing of the border can be told from a
    // repeated notice; it is replaced before anything below can lead to another call.
    const int16_t before = m_lastFormMouse;
    m_lastFormMouse = now;
    const bool disabled = enableStatus == kDisabled;
    const bool focused = focusStatus == kFocused;
    if (now == kMouseInside) {
        // Focus outranks mouse-over, so a focused Div keeps its focused look when the mouse
        // enters. A disabled Div keeps its look altogether.
        if (!disabled)
            (void)ApplyPseudoClass(focused ? kPseudoFocused : kPseudoMouseOver);
        // The redraw happens on the step from 81 to 80 only; repeated notices with the mouse still
        // inside do not cause one.
        if (before == kMouseOutside)
            Redraw(1);
    } else if (now == kMouseOutside) {
        if (!disabled)
            (void)ApplyPseudoClass(focused ? kPseudoFocused : 1);
        if (before == kMouseInside)
            Redraw(1);
    }
    return 0;
}

int Cy_Div::GetAccessibleRole(int)
{
    // The role is the same for every argument and does not depend on whether contents are loaded.
    return kRoleClient;
}
