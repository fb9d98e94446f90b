// The widget's script surface: 16 property rows and 11 method rows merged
// over the object's maps only, so that a widget shows scripts none of the
// frame's other members; and the accessors that do more than read or store
// a field.
#include "lumcore/PlatformLib/Form/Cy_WidgetObject.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <type_traits>
#include <strings.h>

namespace {

using W = Cy_WidgetObject;

// A getter that already has the row's own function type goes in unchanged. A member function is
// wrapped in WidgetGet, so that const and base-class getters alike end up with one signature. A
// row without a Setter keeps it null, as "parent" and "form" do.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t typeCode, const void* table, const char* defaultText,
                                uint32_t flags, const char* help)
{
    // Rows that name their work (Cy_ScriptRows.h) are called as they are.
    _MAP_OBJPROP_INFO row{};
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Getter)>, CY_PROP_GETTER>)
        row = CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, 8);
    else
        row = CyPropRow<&W::WidgetGet<Getter>, Setter>(name, -1, flags, help, defaultText, 8);
    // CyPropRow takes neither a type code nor a keyword table, so both are filled in afterwards.
    // Only "openstatus" brings a table.
    row.info.typeCode = typeCode;
    row.info.valueTable = table;
    return row;
}

// A text or a switch as the script reads it.
int32_t StoreText(Cy_Variant& out, const Cy_XString& text)
{
    out.Set(text);
    return 0;
}

int32_t StoreBoolean(Cy_Variant& out, int32_t value)
{
    out.SetBoolean(value ? 1 : 0);
    return 0;
}

// The default texts repeat the field initialisers in the class: layered starts at 1 and says
// "true", showontaskbar starts at 0 and says "false". Change the two together. Rows built with
// CyRead read the field directly, so a getter that must compute something needs a member function
// here instead.
const auto kPropertyRows = std::to_array<_MAP_OBJPROP_INFO>({
    Row<CyRead<&StoreText, CyValue, &W::widgetId>, &W::set_name>("name", 1, nullptr, "", 0x20, "Name Property"),
    Row<CyRead<&StoreText, CyValue, &W::formurl>, &W::set_formurl>("formurl", 1, nullptr, "", 0x0, "formurl Property"),
    Row<CyRead<&StoreBoolean, CyValue, &W::visible>, &W::set_visible>("visible", 2, nullptr, "true", 0x0, "Visible Property"),
    Row<CyRead<&StoreText, CyValue, &W::backgroundimage>, &W::set_backgroundimage>("backgroundimage", 1, nullptr, "", 0x0,
                                                           "backgroundimage Property"),
    Row<CyRead<&StoreText, CyValue, &W::openeffect>, &W::set_openeffect>("openeffect", 1, nullptr, "", 0x0, "openeffect Property"),
    Row<&W::get_hideeffect, &W::set_hideeffect>("hideeffect", 1, nullptr, "", 0x0, "hideeffect Property"),
    Row<CyRead<&StoreBoolean, CyValue, &W::layered>, &W::set_layered>("layered", 2, nullptr, "true", 0x0, "layered Property"),
    Row<CyRead<&StoreBoolean, CyValue, &W::showontaskbar>, &W::set_showontaskbar>("showontaskbar", 2, nullptr, "false", 0x0,
                                                       "showontaskbar Property"),
    Row<&Cy_FrameBase::get_titletext, &Cy_FrameBase::set_titletext>("titletext", 1, nullptr, "", 0x0,
                                                                      "titletext Property"),
    Row<&W::get_openstatus, &W::set_openstatus>("openstatus", 21, &g_Enum_WidgetOpenStatus, "normal", 0x0,
                                                 "openstatus Property"),
    Row<&W::get_icon, &W::set_icon>("icon", 1, nullptr, "", 0x0, "icon Property"),
    Row<&Cy_FrameBase::get_topmost, &Cy_FrameBase::set_topmost>("topmost", 2, nullptr, "false", 0x0,
                                                                  "topmost Property"),
    Row<&W::get_parent>("parent", 100, nullptr, "", 0x20, "parent Property"),
    Row<&W::get_form>("form", 100, nullptr, "", 0x20, "form Property"),
    Row<CyReadMember<&W::backgroundimagewidth>>("backgroundimagewidth", 0, nullptr, "", 0x20,
                                      "backgroundimagewidth Property"),
    Row<CyReadMember<&W::backgroundimageheight>>("backgroundimageheight", 0, nullptr, "", 0x20,
                                       "backgroundimageheight Property"),
});

// Because the maps build on Cy_Object alone, an inherited operation such as move or alert reaches
// scripts only through its own row here, even though its implementation stays in the base class.
const auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&W::method_constructor>("constructor", "constructor(strid[,nLeft,nTop,strURL,strBackGroundImage])",
                                        0, 0, 0, 0),
    CyMethodRow<&W::method_init>("init", "init(strid[,nLeft,nTop,strURL,strBackGroundImage])", 0, 0, 1, 0),
    CyMethodRow<&W::method_show>("show", "show()", 0, 0, 1, 0),
    CyMethodRow<&W::method_destroy>("destroy", "destroy()", 0, 1, 1, 0),
    CyMethodRow<&W::method_getOwnerFrame>("getOwnerFrame", "getOwnerFrame()", 0, 1, 1, 0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 0, 2, 1, 0),
    CyMethodRow<&Cy_Component::method_print>("print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0,
                                             0),
    CyMethodRow<&Cy_FrameBase::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0),
});

// Either source is enough: the global design switch, or the state of the application behind this
// platform global. A missing state counts as not in design. The conditional applies to the whole
// or-expression.
int InDesign(Cy_PlatformGlobal* global)
{
    const Cy_AppState* state = Cy_AppStateOf(global);
    return Cy_DesignMode::IsOn() || (state && state->IsDesignMode()) ? 1 : 0;
}

// Null and empty values both become an empty text, so assigning null to a text property clears it.
Cy_XString Text(const Cy_Variant& value)
{
    return value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_WidgetObject, Cy_Object, kPropertyRows, kMethodRows)

// --- properties ----------------------------------------------------------------------

int32_t Cy_WidgetObject::set_name(const Cy_Variant& value)
{
    const Cy_XString name = Text(value);
    // The comparison is exact, so a change of case alone does rename the widget.
    if (name != widgetId)
        SetName(name.GetString());
    return 0;
}

int32_t Cy_WidgetObject::set_formurl(const Cy_Variant& value)
{
    const Cy_XString url = Text(value);
    // URLs are compared without case. Assigning "MAIN" over "main" neither reloads the form nor
    // changes the stored spelling.
    if (strcasecmp(url.GetString() ? url.GetString() : "", formurl.GetString() ? formurl.GetString() : "") == 0)
        return 0;
    formurl = url;
    // Before creation the URL is only remembered, and the main form is loaded from it when the
    // widget is created. Afterwards a new URL replaces the form at once. A failed load is not
    // reported to the script, and formurl keeps the new value.
    if ((statusFlags & CY_COMPONENT_CREATED) && !InDesign(GetPlatformGlobal()))
        (void)LoadMainForm(formurl);
    return 0;
}

int32_t Cy_WidgetObject::set_visible(const Cy_Variant& value)
{
    const int32_t show = value.ToBoolean() ? 1 : 0;
    // Repeating the current state touches neither the component nor the window.
    if (show == visible)
        return 0;
    (void)Cy_Component::set_visible(value);
    // Before the widget is created there is no window yet, and only the component's own state
    // changes.
    if (Cy_Window* window = GetFormWindow())
        (void)window->SetVisible(show);
    return 0;
}

int32_t Cy_WidgetObject::set_backgroundimage(const Cy_Variant& value)
{
    backgroundimage = Text(value);
    // During initialisation the name is only stored. Later the image is loaded immediately, even
    // when the same name is assigned again. The result is dropped, so a script sees no error when
    // the image cannot be loaded.
    if (!IsInit())
        (void)LoadBackgroundImage();
    return 0;
}

int32_t Cy_WidgetObject::set_openeffect(const Cy_Variant& value)
{
    openeffect = Text(value);
    return 0;
}

int32_t Cy_WidgetObject::get_hideeffect(Cy_Variant& out)
{
    return StoreText(out, hideeffect);
}

int32_t Cy_WidgetObject::set_hideeffect(const Cy_Variant& value)
{
    hideeffect = Text(value);
    return 0;
}

int32_t Cy_WidgetObject::set_layered(const Cy_Variant& value)
{
    // Only the field changes here; a window that already exists is not restyled by this setter.
    layered = value.ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_WidgetObject::set_showontaskbar(const Cy_Variant& value)
{
    // The window's task-bar button is decided when the window is made.
    if (IsInit() || InDesign(GetPlatformGlobal()))
        showontaskbar = value.ToBoolean() ? 1 : 0;
    // An assignment that comes too late is ignored but still answers 0.
    return 0;
}

int32_t Cy_WidgetObject::get_openstatus(Cy_Variant& out)
{
    // Without the enum object the answer is the same "normal" that the property row gives as its
    // default.
    if (!openstatus)
        return StoreText(out, Cy_XString("normal"));
    // The window can change state without the script, so the keyword is brought up to date from
    // the live status before it is read. A status other than these three leaves the last keyword
    // in place, and in design mode the assigned keyword is reported untouched.
    if (!InDesign(GetPlatformGlobal())) {
        if (GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE)
            openstatus->Init(&g_Enum_WidgetOpenStatus, Cy_XString("minimize"));
        else if (GetCurOpenStatus() == CY_OPENSTATUS_NORMAL || GetCurOpenStatus() == CY_OPENSTATUS_RESTORED)
            // A restored widget is a normal one again, as a frame reads it.
            openstatus->Init(&g_Enum_WidgetOpenStatus, Cy_XString("normal"));
    }
    Cy_XString text;
    (void)openstatus->Save(text);
    return StoreText(out, text);
}

int32_t Cy_WidgetObject::set_openstatus(const Cy_Variant& value)
{
    if (!openstatus)
        return 0;
    (void)openstatus->Load(Text(value));
    // While the widget is initialising, the keyword is only kept. Once it exists, the window is
    // changed to the parsed value straight away.
    if (!IsInit() && !InDesign(GetPlatformGlobal()))
        (void)ChangeOpenStatus(openstatus->GetCurValue());
    return 0;
}

int32_t Cy_WidgetObject::get_icon(Cy_Variant& out)
{
    return StoreText(out, icon);
}

int32_t Cy_WidgetObject::set_icon(const Cy_Variant& value)
{
    icon = Text(value);
    // The icon is applied at run time only for a widget with a task-bar button; for others just
    // the text is stored.
    if (!IsInit() && !InDesign(GetPlatformGlobal()) && showontaskbar == 1)
        (void)ApplyIcon();
    return 0;
}

int32_t Cy_WidgetObject::get_parent(Cy_Variant& out)
{
    // The parent in scripts is the application, never a frame. A widget that has not been given an
    // owner answers null.
    if (ownerApplication)
        out.SetObject(ownerApplication.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_WidgetObject::get_form(Cy_Variant& out)
{
    if (mainForm)
        out.SetObject(mainForm.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

// --- methods -------------------------------------------------------------------------

int32_t Cy_WidgetObject::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)SetInit(args, argc, result);
    // SetInit answers -1 when there is no argument. That result is dropped, so the call itself
    // still succeeds.
    return 0;
}

int32_t Cy_WidgetObject::method_init(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    (void)SetInit(args, argc, result);
    return 0;
}

int32_t Cy_WidgetObject::method_show(const Cy_Variant*, int, Cy_Variant&)
{
    // The loaded flag and visibility are set before OnCreated runs, so creation already sees a
    // loaded, visible widget.
    statusFlags |= CY_COMPONENT_LOADED;
    Cy_Variant shown;
    shown.SetBoolean(1);
    (void)set_visible(shown);
    // Only the first show creates the widget. A later one, for example after visible was set to
    // false, just makes it visible again.
    if (IsInit()) {
        (void)OnCreated();
        // set_formurl tests this flag. Setting it after OnCreated means a URL assigned during
        // creation does not start a second load from the setter.
        statusFlags |= CY_COMPONENT_CREATED;
    }
    return 0;
}

int32_t Cy_WidgetObject::method_destroy(const Cy_Variant*, int, Cy_Variant&)
{
    // The application's list could hold the last reference, so this one keeps the object alive
    // until OnDestroy has returned.
    const Cy_ObjectPtrT<Cy_WidgetObject> keep(this);
    if (Cy_ApplicationObject* application = CyApplicationOf(GetPlatformGlobal()))
        (void)application->RemoveObject(this);
    // The teardown runs even when no application is found to remove the widget from.
    OnDestroy();
    return 0;
}

int32_t Cy_WidgetObject::method_getOwnerFrame(const Cy_Variant*, int, Cy_Variant& result)
{
    // A widget belongs to the application and not to a frame, so there is none to return.
    result.SetNULL();
    return 0;
}
