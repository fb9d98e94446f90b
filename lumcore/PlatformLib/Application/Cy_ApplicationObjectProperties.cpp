// The application object's settings as script properties: the keyword
// tables, one accessor per kind of member, and the property rows in the
// order the design tools list them. The "Application" element's attributes
// reach the members through these rows when the object is created.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Util/Cy_TraceLog.h"

#include <array>

// --- keyword tables -------------------------------------------------------------------------

const Cy_StyleEnumInfo g_Enum_LogLevel{{"fatal", 0, 0}, {"error", 1, 0}, {"warn", 2, 0}, {"info", 3, 0}, {"debug", 4, 0}};

namespace {

const Cy_StyleEnumInfo kTraceModes{{"none", 0, 0}, {"append", 2, 0}, {"new", 1, 0}};
const Cy_StyleEnumInfo kMouseWheelTypes{{"default", 6, 0}, {"focus", 1, 0}, {"mouseover", 2, 0}};
const Cy_StyleEnumInfo kImePasteModes{
    {"deny", 1, 0}, {"front,keep", 2, 0}, {"rear,keep", 3, 0}, {"front,complete", 4, 0}, {"rear,complete", 5, 0}};
const Cy_StyleEnumInfo kSecureLevels{{"all", 0, 0}, {"private", 1, 0}};
const Cy_StyleEnumInfo kErrorLevels{{"runtime", 2, 0}, {"all", 0, 0}};
const Cy_StyleEnumInfo kWindowedBitmapAnimations{{"all", 2, 0}, {"form", 1, 0}, {"none", 0, 0}};
const Cy_StyleEnumInfo kAccessibilityTypes{{"standard", 0, 0}, {"sensereader", 1, 0}, {"jaws", 2, 0}};
const Cy_StyleEnumInfo kOkCloseButtons{{"none", 0, 0}, {"ok", 1, 0}, {"close", 4, 0}};
const Cy_StyleEnumInfo kTabKeyCirculations{{"form,cycle", 0, 0}, {"form,nocycle", 1, 0}};
const Cy_StyleEnumInfo kModalLockModes{{"default", 0, 0}, {"all", 1, 0}};
const Cy_StyleEnumInfo kDescriptionReadTypes{{"label", 1, 0}, {"action", 2, 0}, {"description", 4, 0}};
const Cy_StyleEnumInfo kWholeReadTypes{{"none", 0, 0}, {"load", 1, 0}, {"change", 2, 0}, {"load,change", 3, 0}};
const Cy_StyleEnumInfo kLayoutAutoFitTypes{{"none", 0, 0}, {"width", 1, 0}};

// Property type codes of the rows.
enum : int32_t {
    kInteger = 0,
    kText = 1,
    kBoolean = 2,
    kUrl = 11,
    kKeyword = 21,
    kKeywordSet = 35,
    kHotKey = 36,
    kEvent = 37,
    kObject = 100,
    kShowEffect = 102,
    kHideEffect = 103,
};

Cy_XString TextOf(const Cy_Variant& value)
{
    return value.Deref().ToString();
}

}  // namespace

void Cy_ApplicationObject::InitKeywordValues()
{
    if (m_traceMode)
        m_traceMode->Init(&kTraceModes);
    if (m_layoutAutoFitType)
        m_layoutAutoFitType->Init(&kLayoutAutoFitTypes, Cy_XString("none"));
    if (m_accessibilityDescReadType) {
        m_accessibilityDescReadType->Init(&kDescriptionReadTypes);
        (void)m_accessibilityDescReadType->SetEnum(Cy_XString("label"));
    }
}

int32_t Cy_ApplicationObject::GetTraceMode() const
{
    return m_traceMode ? m_traceMode->GetCurValue() : 0;
}

// --- accessors ----------------------------------------------------------------------------------

template <auto Member>
int32_t Cy_ApplicationObject::GetInt(Cy_Variant& out) const
{
    out = Cy_Variant(int32_t(this->*Member));
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::SetInt(const Cy_Variant& value)
{
    this->*Member = value.Deref().ToInt32();
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::GetBool(Cy_Variant& out) const
{
    out.SetBoolean(this->*Member != 0);
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::SetBool(const Cy_Variant& value)
{
    this->*Member = value.ToBoolean() ? 1 : 0;
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::GetText(Cy_Variant& out) const
{
    out = Cy_Variant(this->*Member);
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::SetText(const Cy_Variant& value)
{
    this->*Member = TextOf(value);
    return 0;
}

template <auto Member, const Cy_StyleEnumInfo* Table>
int32_t Cy_ApplicationObject::GetKeyword(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString(Table->ConvToName(this->*Member)));
    return 0;
}

template <auto Member, const Cy_StyleEnumInfo* Table, int32_t Fallback>
int32_t Cy_ApplicationObject::SetKeyword(const Cy_Variant& value)
{
    this->*Member = Table->ConvToValue(TextOf(value).GetString(), Fallback);
    return 0;
}

template <auto Member, const Cy_StyleEnumInfo* Table>
int32_t Cy_ApplicationObject::GetKeywordAt(Cy_Variant& out) const
{
    const Cy_StyleEnumInfo::Entry* entry = Table->GetAt(this->*Member);
    out = Cy_Variant(Cy_XString(entry ? entry->name : ""));
    return 0;
}

template <auto Member, const Cy_StyleEnumInfo* Table>
int32_t Cy_ApplicationObject::SetKeywordAt(const Cy_Variant& value)
{
    this->*Member = Table->Find(TextOf(value));
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::GetHotKey(Cy_Variant& out) const
{
    Cy_XString text;
    if (const Cy_HotKey* key = (this->*Member).Get())
        (void)key->Save(text, Cy_XString());
    out = Cy_Variant(text);
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::SetHotKey(const Cy_Variant& value)
{
    if (Cy_HotKey* key = (this->*Member).Get())
        (void)key->Load(TextOf(value), Cy_XString());
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::GetObject(Cy_Variant& out) const
{
    out.SetObject((this->*Member).Get(), 0);
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::GetEffect(Cy_Variant& out) const
{
    if (Cy_Object* effect = (this->*Member).Get())
        out.SetObject(effect, 0);
    return 0;
}

template <auto Member>
int32_t Cy_ApplicationObject::SetEffect(const Cy_Variant& value)
{
    // Anything but an animation is ignored, and still succeeds.
    Cy_Object* object = value.Deref().ToObject();
    if (object && object->IsInstanceOf(Cy_Animation::_TypeCode()) && object != (this->*Member).Get())
        this->*Member = object;
    return 0;
}

template <auto Getter>
int32_t Cy_ApplicationObject::GetGlobalText(Cy_Variant& out) const
{
    if (m_global)
        out = Cy_Variant(Cy_XString((m_global->*Getter)()));
    return 0;
}

template <auto Getter>
int32_t Cy_ApplicationObject::GetGlobalInt(Cy_Variant& out) const
{
    if (m_global)
        out = Cy_Variant(int32_t((m_global->*Getter)()));
    return 0;
}

int32_t Cy_ApplicationObject::get_mousewheeltype(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString(kMouseWheelTypes.ConvToName(m_mouseWheelType & 0xF)));
    return 0;
}

int32_t Cy_ApplicationObject::set_mousewheeltype(const Cy_Variant& value)
{
    const int32_t type = kMouseWheelTypes.ConvToValue(TextOf(value).GetString(), 6);
    m_mouseWheelType = (m_mouseWheelType & ~0xF) | (type & 0xF);
    return 0;
}

int32_t Cy_ApplicationObject::get_tracemode(Cy_Variant& out) const
{
    out.SetObject(m_traceMode.Get(), 0);
    return 0;
}

int32_t Cy_ApplicationObject::set_tracemode(const Cy_Variant& value)
{
    if (!m_traceMode)
        return 0;
    (void)m_traceMode->Load(TextOf(value), Cy_XString());
    // Anything but "append" starts the application's log afresh.
    if (m_traceMode->GetCurValue() == 2 || !m_global)
        return 0;
    Cy_XString path = m_global->GetTraceLogPath();
    if (path.IsEmpty())
        (void)MakeTraceLogFile(m_global->GetDefinitionUrl(), nullptr, path);
    (void)DeleteTraceFile(path);
    return 0;
}

int32_t Cy_ApplicationObject::set_themeid(const Cy_Variant& value)
{
    return ChangeThemeID(TextOf(value));
}

int32_t Cy_ApplicationObject::get_locale(Cy_Variant& out) const
{
    const auto* items = g_Enum_LocaleCode.GetItems();
    out = Cy_Variant(m_locale >= 0 && items && m_locale < items->GetCount() ? items->GetAt(m_locale).name
                                                                            : Cy_XString());
    return 0;
}

int32_t Cy_ApplicationObject::set_locale(const Cy_Variant& value)
{
    const auto* items = g_Enum_LocaleCode.GetItems();
    m_locale = items ? items->IndexOf(TextOf(value).GetString()) : -1;
    return 0;
}

int32_t Cy_ApplicationObject::get_accessibilitydescreadtype(Cy_Variant& out) const
{
    out.SetObject(m_accessibilityDescReadType.Get(), 0);
    return 0;
}

int32_t Cy_ApplicationObject::set_accessibilitydescreadtype(const Cy_Variant& value)
{
    if (m_accessibilityDescReadType && m_accessibilityDescReadType->Load(TextOf(value), Cy_XString()) < 0)
        return CY_STYLE_E_BADVALUE;
    return 0;
}

int32_t Cy_ApplicationObject::get_layoutautofittype(Cy_Variant& out) const
{
    out.SetObject(m_layoutAutoFitType.Get(), 0);
    return 0;
}

int32_t Cy_ApplicationObject::set_layoutautofittype(const Cy_Variant& value)
{
    if (m_layoutAutoFitType && m_layoutAutoFitType->Load(TextOf(value), Cy_XString()) < 0)
        return CY_STYLE_E_BADVALUE;
    return 0;
}

int32_t Cy_ApplicationObject::set_layoutselecttype(const Cy_Variant& value)
{
    const int32_t type = g_Enum_LayoutSelectType.ConvToValue(TextOf(value).GetString(), 0);
    if (type == m_layoutSelectType)
        return 0;
    m_layoutSelectType = type;
    if (Cy_FrameBase* frame = GetMainFrame())
        frame->OnLayoutSelectTypeChanged();
    return 0;
}

int32_t Cy_ApplicationObject::get_onlyone(Cy_Variant& out) const
{
    if (m_global)
        out.SetBoolean(m_global->GetOnlyOne() == 1);
    return 0;
}

int32_t Cy_ApplicationObject::get_errorfile(Cy_Variant& out) const
{
    if (m_global)
        out = Cy_Variant(m_global->GetErrorAgent().GetFilePath());
    return 0;
}

int32_t Cy_ApplicationObject::get_mainframe(Cy_Variant& out) const
{
    if (m_mainFrame)
        out.SetObject(m_mainFrame.Get(), 0);
    return 0;
}

int32_t Cy_ApplicationObject::get_all(Cy_Variant& out) const
{
    if (m_all.Get())
        out.SetObject(m_all.Get(), 0);
    return 0;
}

// --- rows ------------------------------------------------------------------------------------------

namespace {

// A row of accessor kind 1 with its type code, design flag, keyword table,
// type name and the word after the setter.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t typeCode, int32_t flag, uint32_t flags, int32_t group,
                                const char* defaultText, const char* help, CyRowValueTable table = nullptr,
                                const char* typeName = "", int32_t word = -1)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, word, flags, help, defaultText, group);
    row.info.designFlag = flag;
    row.info.typeCode = typeCode;
    row.info.typeName = typeName;
    row.info.valueTable = table.For(typeName);
    return row;
}

}  // namespace

struct Cy_ApplicationObjectRows {
    using A = Cy_ApplicationObject;

#define CY_INT(name, member, flag, flags, group, def) \
    Row<&A::GetInt<&A::member>, &A::SetInt<&A::member>>(#name, kInteger, flag, flags, group, def, #name " Property")
#define CY_BOOL(name, member, flag, flags, group, def, help) \
    Row<&A::GetBool<&A::member>, &A::SetBool<&A::member>>(#name, kBoolean, flag, flags, group, def, help)
#define CY_SWITCH(name, member, flag, flags, group, def, help) \
    Row<&A::GetInt<&A::member>, &A::SetBool<&A::member>>(#name, kBoolean, flag, flags, group, def, help)
#define CY_TEXT(name, member, type, flag, flags, group, help) \
    Row<&A::GetText<&A::member>, &A::SetText<&A::member>>(#name, type, flag, flags, group, "", help)
#define CY_KEYWORD(name, member, table, fallback, flag, flags, group, def, help)                                   \
    Row<&A::GetKeyword<&A::member, &table>, &A::SetKeyword<&A::member, &table, fallback>>(#name, kKeyword, flag, \
                                                                                          flags, group, def, help, \
                                                                                          &table)
#define CY_KEYWORD_AT(name, member, table, flag, flags, group, def, help)                                          \
    Row<&A::GetKeywordAt<&A::member, &table>, &A::SetKeywordAt<&A::member, &table>>(#name, kKeyword, flag, flags, \
                                                                                    group, def, help, &table)
#define CY_HOTKEY(name, member, help, typeName)                                                                 \
    Row<&A::GetHotKey<&A::member>, &A::SetHotKey<&A::member>>(#name, kHotKey, 1, 0x2000, 1, "", help, nullptr, \
                                                              typeName)
#define CY_GLOBAL_TEXT(name, getter, flag) \
    Row<&A::GetGlobalText<&Cy_PlatformGlobal::getter>>(#name, kText, flag, 0x20, 8, "", #name " Property")
#define CY_GLOBAL_INT(name, getter) \
    Row<&A::GetGlobalInt<&Cy_PlatformGlobal::getter>>(#name, kInteger, 0, 0x20, 8, "", #name " Property")
#define CY_OBJECT(name, member, flag) \
    Row<&A::GetObject<&A::member>>(#name, kObject, flag, 0x20, 8, "", #name " Property")

    // An event of the application, made and named on first read; listed for
    // the design tools, which register its handler.
    template <A::EventSlot Slot>
    static int32_t ReadEvent(const Cy_Object& self, Cy_Variant& out)
    {
        out.SetObject(const_cast<A&>(static_cast<const A&>(self)).GetEventObject(Slot, 1), 0);
        return 0;
    }
#define CY_EVENT(name, slot)                                                                                     \
    CyReadOnly(Row<&Cy_Object::GetThrough<&ReadEvent<A::slot>>>(#name, kEvent, 1, CY_PROPFLAG_EVENT, 6, "", \
                                                                 #name " Event"))

    static constexpr char kReplayKey[] = "accessibilityreplayhotkey";
    static constexpr char kForwardKey[] = "accessibilityforwardkey";
    static constexpr char kBackwardKey[] = "accessibilitybackwardkey";
    static constexpr char kHistoryCount[] = "accessibilityhistorycount";
    static constexpr char kFrameMoveType[] = "framemovetype";
    static constexpr char kMouseHoverTime[] = "mousehovertime";
    static constexpr char kMousePushTime[] = "mousepushtime";
    static constexpr char kReplayKeyHelp[] = "accessibilityreplayhotkey Property";
    static constexpr char kForwardKeyHelp[] = "accessibilityforwardkey Property";
    static constexpr char kBackwardKeyHelp[] = "accessibilitybackwardkey Property";
    static constexpr char kHistoryCountHelp[] = "accessibilityhistorycount Property";
    static constexpr char kFrameMoveTypeHelp[] = "framemovetype Property";
    static constexpr char kMouseHoverTimeHelp[] = "mousehovertime Property";
    static constexpr char kMousePushTimeHelp[] = "mousepushtime Property";

#define CY_RESERVED(name, type, flag, flags, group, def, table, word)                                          \
    Row<&A::GetReservedRow<name>, &A::SetReservedRow<name>>(name, type, flag, flags, group, def, name##Help, table, \
                                                            type == kHotKey ? "HotKey" : "", word)

    static inline const auto kProperties = std::to_array<_MAP_OBJPROP_INFO>({
        CY_TEXT(name, m_name, kText, 1, 0x20, 8, "name Property"),
        CY_BOOL(enableevent, m_enableEvent, 0, 0x0, 1, "true", "enableevent Property"),
        CY_TEXT(loginformurl, m_loginFormUrl, kUrl, 0, 0x80, 8, "loginformurl Property"),
        CY_TEXT(loginformstyle, m_loginFormStyle, kText, 0, 0x80, 8, "loginformstyle Property"),
        Row<&A::GetEffect<&A::m_showEffect>, &A::SetEffect<&A::m_showEffect>>(
            "showeffect", kShowEffect, 0, 0x2080, 8, "", "showeffect Property"),
        Row<&A::GetEffect<&A::m_hideEffect>, &A::SetEffect<&A::m_hideEffect>>(
            "hideeffect", kHideEffect, 0, 0x2080, 8, "", "hideeffect Property"),
        // Numbers held although the rows say text.
        Row<&A::GetInt<&A::m_codePage>, &A::SetInt<&A::m_codePage>>("codepage", kText, 0, 0x80, 8, "",
                                                                   "codepage Property"),
        Row<&A::GetInt<&A::m_language>, &A::SetInt<&A::m_language>>("language", kText, 0, 0x80, 8, "",
                                                                   "language Property"),
        CY_TEXT(version, m_version, kText, 1, 0x0, 8, "version Property"),
        Row<&A::get_tracemode, &A::set_tracemode>("tracemode", kKeyword, 1, 0x0, 8, "", "tracemode Property",
                                                  &kTraceModes),
        CY_INT(traceduration, m_traceDuration, 1, 0x0, 8, "-1"),
        CY_BOOL(usehttpkeepalive, m_useHttpKeepAlive, 0, 0x0, 23, "0", "httpkeepalive Property"),
        CY_BOOL(useproxykeepalive, m_useProxyKeepAlive, 0, 0x0, 23, "0", "proxykeepalive Property"),
        CY_INT(httptimeout, m_httpTimeout, 1, 0x0, 23, "30"),
        CY_INT(proxytimeout, m_proxyTimeout, 0, 0x0, 23, "30"),
        Row<&A::GetInt<&A::m_httpRetry>, &A::SetInt<&A::m_httpRetry>>("httpretry", kInteger, 0, 0x0, 23, "3",
                                                                     "httpretroy Property"),
        CY_INT(proxyretry, m_proxyRetry, 0, 0x0, 23, "3"),
        CY_INT(httptransferlimit, m_httpTransferLimit, 0, 0x0, 23, "256"),
        CY_INT(httpdownloadlimit, m_httpDownloadLimit, 0, 0x0, 23, "256"),
        CY_INT(httptransfertime, m_httpTransferTime, 0, 0x0, 23, "600"),
        Row<&A::GetText<&A::m_themeId>, &A::set_themeid>("themeid", kUrl, 1, 0x0, 8, "", "themeid Property"),
        CY_SWITCH(usewaitcursor, m_useWaitCursor, 1, 0x0, 23, "true", "usewaitcursor Property"),
        Row<&A::get_mousewheeltype, &A::set_mousewheeltype>("mousewheeltype", kKeyword, 0, 0x0, 8, "default",
                                                            "mousewheeltype Property", &kMouseWheelTypes),
        CY_KEYWORD(imepastemode, m_imePasteMode, kImePasteModes, 5, 0, 0x0, 8, "rear,complete",
                   "imepastemode Property"),
        CY_SWITCH(addcookietovariable, m_addCookieToVariable, 1, 0x0, 23, "true", "addcookietovariable Property"),
        CY_KEYWORD(okclosebutton, m_okCloseButton, kOkCloseButtons, -1, 0, 0x0, 8, "none", "okclosebutton Property"),
        CY_SWITCH(fullscreen, m_fullScreen, 0, 0x0, 8, "false", "fullscreen    Property"),
        CY_KEYWORD(loglevel, m_logLevel, g_Enum_LogLevel, 4, 1, 0x0, 8, "debug", "loglevel Property"),
        CY_KEYWORD(errorlevel, m_errorLevel, kErrorLevels, 2, 0, 0x0, 8, "runtime", "errorlevel Property"),
        CY_KEYWORD(filesecurelevel, m_fileSecureLevel, kSecureLevels, 1, 1, 0x200, 24, "private",
                   "filesecurelevel Property"),
        CY_KEYWORD(networksecurelevel, m_networkSecureLevel, kSecureLevels, 1, 1, 0x200, 24, "private",
                   "networksecurelevel Property"),
        CY_GLOBAL_TEXT(key, GetKey, 1),
        CY_GLOBAL_TEXT(jadl, GetADLUrl, 1),
        CY_GLOBAL_TEXT(componentpath, GetComponentPath, 0),
        CY_GLOBAL_INT(commthreadcount, GetCommThreadCount),
        CY_GLOBAL_INT(commthreadwaittime, GetCommThreadWaitTime),
        CY_GLOBAL_TEXT(cachedir, GetCacheDir, 0),
        Row<&A::get_errorfile>("errorfile", kText, 0, 0x20, 8, "", "errorfile Property"),
        Row<&A::get_onlyone>("onlyone", kBoolean, 0, 0x20, 8, "", "onlyone Property"),
        CY_TEXT(engineversion, m_engineVersion, kText, 1, 0x0, 8, "engineversion Property"),
        CY_TEXT(engineurl, m_engineUrl, kUrl, 1, 0x0, 8, "engineurl Property"),
        CY_TEXT(enginesetupkey, m_engineSetupKey, kText, 1, 0x0, 8, "enginesetupkey Property"),
        Row<&A::get_locale, &A::set_locale>("locale", kKeyword, 1, 0x0, 8, "", "Locale Property"),
        CY_SWITCH(enabletouchevent, m_enableTouchEvent, 1, 0x0, 8, "false", "enabletouchevent Property"),
        Row<&A::get_all>("all", kObject, 1, 0x20, 8, "", "all Property"),
        CY_OBJECT(popupframes, m_popupFrames, 1),
        Row<&A::get_mainframe>("mainframe", kObject, 1, 0x20, 8, "", "mainframe Property"),
        CY_OBJECT(trays, m_trays, 0),
        CY_OBJECT(widgets, m_widgets, 0),
        CY_SWITCH(enableaccessibility, m_enableAccessibility, 1, 0x0, 8, "false", "enableaccessibility Property"),
        CY_SWITCH(enableanimation, m_enableAnimation, 0, 0x0, 8, "true", "enableanimation Property"),
        CY_TEXT(accessibilityfirstovertext, m_accessibilityFirstOverText, kText, 1, 0x0, 1,
                "accessibilityfirstovertext Property"),
        CY_TEXT(accessibilitylastovertext, m_accessibilityLastOverText, kText, 1, 0x0, 1,
                "accessibilitylastovertext Property"),
        CY_TEXT(hithemeid, m_hiThemeId, kUrl, 1, 0x0, 8, "themeid Property"),
        CY_RESERVED(kReplayKey, kHotKey, 1, 0x2000, 1, "", nullptr, -1),
        CY_RESERVED(kForwardKey, kHotKey, 1, 0x2000, 1, "", nullptr, -1),
        CY_RESERVED(kBackwardKey, kHotKey, 1, 0x2000, 1, "", nullptr, -1),
        CY_RESERVED(kHistoryCount, kInteger, 1, 0x0, 1, "5", nullptr, -1),
        CY_KEYWORD_AT(accessibilitytype, m_accessibilityType, kAccessibilityTypes, 1, 0x0, 8, "standard",
                      "accessibilitytype Property"),
        Row<&A::get_accessibilitydescreadtype, &A::set_accessibilitydescreadtype>(
            "accessibilitydescreadtype", kKeywordSet, 1, 0x1, 8, "label", "AccessibilityDescReadType Property",
            &kDescriptionReadTypes),
        CY_HOTKEY(accessibilitywholereadhotkey, m_accessibilityWholeReadHotKey,
                  "AccessibilityWholeReadHotkey Property", "Hotkey"),
        CY_KEYWORD_AT(accessibilitywholereadtype, m_accessibilityWholeReadType, kWholeReadTypes, 1, 0x1, 1, "none",
                      "AccessibilityWholeReadType Property"),
        CY_HOTKEY(accessibilityheadingnexthotkey, m_accessibilityHeadingNextHotKey,
                  "Accessibilityheadingnexthotkey Property", "HotKey"),
        CY_HOTKEY(accessibilityheadingprevhotkey, m_accessibilityHeadingPrevHotKey,
                  "Accessibilityheadingprevhotkey Property", "HotKey"),
        CY_HOTKEY(accessibilitycomponentnexthotkey, m_accessibilityComponentNextHotKey,
                  "Accessibilityheadingnexthotkey Property", "HotKey"),
        CY_HOTKEY(accessibilitycomponentprevhotkey, m_accessibilityComponentPrevHotKey,
                  "Accessibilityheadingprevhotkey Property", "HotKey"),
        CY_KEYWORD(windowedbitmapanimation, m_windowedBitmapAnimation, kWindowedBitmapAnimations, 1, 0, 0x80, 8,
                   "form", "windowedbitmapanimation Property"),
        CY_SWITCH(useajaximagefilter, m_useAjaxImageFilter, 1, 0x0, 8, "false", "useajaximagefilter"),
        CY_RESERVED(kFrameMoveType, kKeyword, 0, 0x0, 8, "default", &g_Enum_FrameMoveType, 0),
        CY_RESERVED(kMouseHoverTime, kInteger, 0, 0x0, 8, "500", nullptr, 0),
        CY_RESERVED(kMousePushTime, kInteger, 0, 0x0, 8, "500", nullptr, 0),
        CY_KEYWORD(modallockmode, m_modalLockMode, kModalLockModes, 0, 0, 0x200, 8, "default",
                   "modallocktype Property"),
        Row<&A::GetKeyword<&A::m_layoutSelectType, &g_Enum_LayoutSelectType>, &A::set_layoutselecttype>(
            "layoutselecttype", kKeyword, 0, 0x0, 8, "inner,width", "layoutselecttype Property", &g_Enum_LayoutSelectType),
        CY_BOOL(usevml, m_useVml, 1, 0x0, 8, "true", "usevml Property"),
        Row<&A::GetKeyword<&A::m_tabKeyCirculation, &kTabKeyCirculations>,
            &A::SetKeyword<&A::m_tabKeyCirculation, &kTabKeyCirculations, 0>>(
            "tabkeycirculation", kKeyword, 1, 0x0, 1, "form,cycle", "tabkeycirculation Property",
            &kTabKeyCirculations, "", 0),
        Row<&A::get_usecontextmenu, &A::set_usecontextmenu>("usecontextmenu", kKeyword, 1, 0x0, 8, "all",
                                                            "usecontextmenu Property", &g_Enum_UseContextMenu),
        Row<&A::GetText<&A::m_loadingImage>, &A::SetText<&A::m_loadingImage>>(
            "loadingimage", kUrl, 1, 0x0, 23, "", "loadingimage Property", nullptr, "", 0),
        Row<&A::get_layoutautofittype, &A::set_layoutautofittype>("layoutautofittype", kKeyword, 1, 0x1, 8, "none",
                                                                  "", &kLayoutAutoFitTypes, "Enum", 0),
        CY_EVENT(onexit, kOnExit),
        CY_EVENT(onload, kOnLoad),
        CY_EVENT(onerror, kOnError),
        CY_EVENT(onbeforeexit, kOnBeforeExit),
        CY_EVENT(onloadtypedefinition, kOnLoadTypeDefinition),
        CY_EVENT(onloadingglobalvariables, kOnLoadingGlobalVariables),
        CY_EVENT(ondownloadactivex, kOnDownloadActiveX),
        CY_EVENT(oncopydata, kOnCopyData),
        CY_EVENT(onbeforeuserconfirm, kOnBeforeUserConfirm),
        CY_EVENT(onafteruserconfirm, kOnAfterUserConfirm),
        CY_EVENT(onusernotify, kOnUserNotify),
        CY_EVENT(onaddlog, kOnAddLog),
        CY_EVENT(onduplicateexcution, kOnDuplicateExcution),
        CY_EVENT(onloadforms, kOnLoadForms),
        CY_EVENT(onaccessibilitykey, kOnAccessibilityKey),
    });

#undef CY_INT
#undef CY_BOOL
#undef CY_SWITCH
#undef CY_TEXT
#undef CY_KEYWORD
#undef CY_KEYWORD_AT
#undef CY_HOTKEY
#undef CY_GLOBAL_TEXT
#undef CY_GLOBAL_INT
#undef CY_OBJECT
#undef CY_EVENT
#undef CY_RESERVED
};

namespace {

// The script methods, in the order scripts enumerate them; the dialogs, the
// active frame and form, style loading and the trust lists join them as
// they are built.
const auto kApplicationMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_ApplicationObject::method_alert>("alert", "alert(strText[, strCaption])", 0, 1, 2, 0),
    CyMethodRow<&Cy_ApplicationObject::method_confirm>("confirm", "confirm(strText[, strCaption])", 0, 1, 2, 0),
    CyMethodRow<&Cy_ApplicationObject::method_exit>("exit", "exit()", 0, 0, 2, 0),
    CyMethodRow<&Cy_ApplicationObject::method_trace>("trace", "trace(strLog)", 0, 1, 2, 0),
    CyMethodRow<&Cy_ApplicationObject::method_getKeyState>("getKeyState", "getKeyState(nKeyNum)", 0, 1, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_getActiveForm>("getActiveForm", "getActiveForm()", 0, 0, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_getPrivateProfile>("getPrivateProfile", "getPrivateProfile(strKey)", 0, 2, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_setPrivateProfile>("setPrivateProfile", "setPrivateProfile(strKey, strValue)", 0, 1, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_getActiveFrame>("getActiveFrame", "getActiveFrame()", 0, 0, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_userNotify>("userNotify", "userNotify(nNotifyID,strMessage)", 0, 2, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_addTray>("addTray", "addTray(strTrayID,objTray)", 0, 2, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_addWidget>("addWidget", "addWidget(strWidgetID,objWidget)", 0, 2, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_addVariable>("addVariable", "addVariable(strID,var[, nScope])", 0, 2, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_removeVariable>("removeVariable", "removeVariable(strID[, nScope])", 0, 2, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_transaction>("transaction", "transaction(strSvcID,strURL,strInDatasets,strOutDatasets,strArgument,strCallbackFunc[,bAsync[,bBinary]])", 0, 6, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_startMemDump>("startMemDump", "startMemDump()", 0, 6, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_endMemDump>("endMemDump", "endMemDump()", 0, 6, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_loadStyle>("loadStyle", "loadStyle(strURL[, bClear])", 0, 1, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_isExistVariable>("isExistVariable", "isExistVariable(strID)", 0, 1, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_enableOnlyOne>("enableOnlyOne", "enableOnlyOne()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_setVariable>("setVariable", "setVariable(strID,strValue[,strScope])", 0, 2, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_deleteCacheDB>("deleteCacheDB", "deleteCacheDB()", 0, 0, 2, 0),
    CyMethodRow<&Cy_ApplicationObject::method_flashWindow>("flashWindow", "flashWindow(strType,[nCount[,nInterval]])", 0, 1, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_getTrustPathList>("getTrustPathList", "getTrustPathList()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_getTrustDomainList>("getTrustDomainList", "getTrustDomainList()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_clearTrustPathList>("clearTrustPathList", "clearTrustPathList()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_clearTrustDomainList>("clearTrustDomainList", "clearTrustDomainList()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_connMgrConnect>("connMgrConnect", "connMgrConnect()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_connMgrReleseConnect>("connMgrReleseConnect", "connMgrReleseConnect()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_connMgrIsConnected>("connMgrIsConnected", "connMgrIsConnected()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_connMgrGetConnectStatus>("connMgrGetConnectStatus", "connMgrGetConnectStatus()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_findAccessibility>("findAccessibility", "findAccessibility(comp,startcomp,findvalue,type,dir,depth)", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_dialog>("dialog", "dialog(strName,strFormURL,objParentFrame,{objArgumentList},strOpenStyle,nLeft,nTop[,nRight,nBottom[,objOpener[,callbackFunc[,bAsync]]]]))", 0, 0, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_open>("open", "open(strName,strFormURL,objParentFrame,{objArgumentList},strOpenStyle,nLeft,nTop[,nRight,nBottom[,objOpener]])", 0, 0, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_dialogAsync>("dialogAsync", "dialogAsync(strName,strFormURL,objParentFrame,{objArgumentList},strOpenStyle,nLeft,nTop[,nRight,nBottom][,objOpener],callbackFunction)", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_isShowSip>("isShowSip", "isShowSip()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_showSip>("showSip", "showSip(nShowSipType)", 0, 1, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_hideSip>("hideSip", "hideSip()", 0, 0, 0, 0),
    CyMethodRow<&Cy_ApplicationObject::method_lookup>("lookup", "lookup(name)", 0, 1, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_lookupSetter>("lookupSetter", "lookupSetter(name, fnname)", 0, 2, 1, 0),
    CyMethodRow<&Cy_ApplicationObject::method_lookupFunc>("lookupFunc", "lookupFunc(name)", 0, 1, 1, 0),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ApplicationObject, Cy_Object, Cy_ApplicationObjectRows::kProperties,
                         std::span<const _MAP_OBJMETHOD_INFO>(kApplicationMethods))
