// The launcher plug-in object: its construction from the page, the embed
// element's attributes, the scriptable object's properties and methods,
// and the delivery of errors to the page function named in `error`.
#include "Cy_QJLauncherPlugin.h"

#include "Cy_NPBrowser_p.h"
#include "Cy_UrlDownLoadPlugin.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace {

std::string Trim(const std::string& text)
{
    const char* blank = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// A text's leading decimal number (blanks and one sign first), 0 when
// there are no digits; held to 32 bits.
int32_t LeadingNumber(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > int64_t(INT32_MAX) + 1)
            value = int64_t(INT32_MAX) + 1;
    }
    value = negative ? -value : value;
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A number property's value: a text by its leading digits, anything else
// as a 32-bit integer.
int32_t NumberOf(const NPVariant& value)
{
    switch (value.type) {
    case NPVariantType_String: {
        std::string text;
        cy_np::StringOf(value, text);
        return LeadingNumber(text);
    }
    case NPVariantType_Int32: return value.value.intValue;
    case NPVariantType_Double: {
        const double number = value.value.doubleValue;
        if (std::isnan(number))
            return 0;
        return int32_t(std::clamp(std::trunc(number), double(INT32_MIN), double(INT32_MAX)));
    }
    case NPVariantType_Bool: return value.value.boolValue ? 1 : 0;
    default: return 0;
    }
}

// A flag property's value: a boolean, or the embed element's "true" or
// "false"; anything else leaves the flag alone.
bool FlagOf(const NPVariant& value, int32_t& flag)
{
    if (value.type == NPVariantType_Bool) {
        flag = value.value.boolValue ? 1 : 0;
        return true;
    }
    std::string text;
    if (!cy_np::StringOf(value, text))
        return false;
    text = Trim(text);
    if (strcasecmp(text.c_str(), "true") == 0)
        flag = 1;
    else if (strcasecmp(text.c_str(), "false") == 0)
        flag = 0;
    return true;
}

std::string TextArgument(const NPVariant* args, uint32_t count, uint32_t index)
{
    std::string text;
    if (index < count)
        (void)cy_np::StringOf(args[index], text);
    return text;
}

bool BoolArgument(const NPVariant* args, uint32_t count, uint32_t index)
{
    return index < count && args[index].type == NPVariantType_Bool && args[index].value.boolValue;
}

void SetBool(bool value, NPVariant* result)
{
    result->type = NPVariantType_Bool;
    result->value.boolValue = value;
}

}  // namespace

const char* const Cy_QJLauncherPlugin::kPropertyNames[kPropertyCount] = {
    "commthreadcount", "commthreadwaittime", "componentpath", "errorfile",     "globalvalue",
    "key",             "onlyone",            "splashimage",   "bjson",         "version",
    "showiniterror",   "enginesetupkey",     "splashmessage", "error",
};

const char* const Cy_QJLauncherPlugin::kMethodNames[kMethodCount] = {
    "launch", "makeshortcut", "download", "addWebInfo", "isexistshortcut", "getengineversion", "deleteshortcut",
};

Cy_QJLauncherPlugin::Cy_QJLauncherPlugin(NPP instance, bool windowless)
    : m_instance(instance), m_windowless(windowless)
{
    NPObject* window = nullptr;
    if (cy_np::g_browser.getvalue && cy_np::g_browser.getvalue(instance, NPNVWindowNPObject, &window) == NPERR_NO_ERROR)
        m_pageWindow = window;
    for (const char* name : kPropertyNames)
        m_propertyIds.push_back(cy_np::Identifier(name));
    for (const char* name : kMethodNames)
        m_methodIds.push_back(cy_np::Identifier(name));
    m_commThreadCount = 0;
    m_commThreadWaitTime = -1;
    m_onlyOne = 0;
    m_splashMessage = "default";
    m_pageUrl = PageText("document", "URL");
}

Cy_QJLauncherPlugin::~Cy_QJLauncherPlugin()
{
    RestoreWindow();
    cy_np::DetachScriptObject(m_scriptable);
    if (cy_np::g_browser.releaseobject) {
        if (m_pageWindow)
            cy_np::g_browser.releaseobject(m_pageWindow);
        if (m_scriptable)
            cy_np::g_browser.releaseobject(m_scriptable);
    }
}

std::string Cy_QJLauncherPlugin::PageText(const char* objectName, const char* propertyName) const
{
    if (!m_pageWindow || !cy_np::g_browser.getproperty)
        return std::string();
    NPVariant object {};
    object.type = NPVariantType_Void;
    std::string text;
    if (cy_np::g_browser.getproperty(m_instance, m_pageWindow, cy_np::Identifier(objectName), &object) &&
        object.type == NPVariantType_Object && object.value.objectValue) {
        NPVariant value {};
        value.type = NPVariantType_Void;
        if (cy_np::g_browser.getproperty(m_instance, object.value.objectValue, cy_np::Identifier(propertyName), &value))
            (void)cy_np::StringOf(value, text);
        cy_np::Release(value);
    }
    cy_np::Release(object);
    return text;
}

void Cy_QJLauncherPlugin::ApplyAttributes(int16_t count, char* names[], char* values[])
{
    if (!names || !values)
        return;
    for (int16_t i = 0; i < count; ++i) {
        if (!names[i] || !values[i])
            continue;
        const int property = PropertyOf(cy_np::Identifier(names[i]));
        if (property < 0)
            continue;
        NPVariant value {};
        value.type = NPVariantType_String;
        value.value.stringValue = {values[i], uint32_t(std::strlen(values[i]))};
        (void)SetProperty(property, value);
    }
}

int Cy_QJLauncherPlugin::PropertyOf(NPIdentifier name) const
{
    for (size_t i = 0; i < m_propertyIds.size(); ++i)
        if (name && m_propertyIds[i] == name)
            return int(i);
    return -1;
}

int Cy_QJLauncherPlugin::MethodOf(NPIdentifier name) const
{
    for (size_t i = 0; i < m_methodIds.size(); ++i)
        if (name && m_methodIds[i] == name)
            return int(i);
    return -1;
}

bool Cy_QJLauncherPlugin::GetProperty(int property, NPVariant* result)
{
    const auto number = [result](int32_t value) {
        result->type = NPVariantType_Int32;
        result->value.intValue = value;
    };
    switch (property) {
    case kCommThreadCount: number(m_commThreadCount); return true;
    case kCommThreadWaitTime: number(m_commThreadWaitTime); return true;
    case kComponentPath:
        cy_np::SetString(m_componentPath.empty() ? ResolveAlias("%COMPONENT%", std::string(), 0) : m_componentPath,
                         result);
        return true;
    case kErrorFile: cy_np::SetString(m_errorFile, result); return true;
    case kGlobalValue:
        if (m_globalValue.empty())
            result->type = NPVariantType_Null;
        else
            cy_np::SetString(m_globalValue, result);
        return true;
    case kKey: cy_np::SetString(m_key, result); return true;
    case kOnlyOne: SetBool(m_onlyOne != 0, result); return true;
    case kSplashImage: cy_np::SetString(m_splashImage, result); return true;
    case kBjson: cy_np::SetString(m_bootstrap, result); return true;
    case kVersion: cy_np::SetString(m_version, result); return true;
    case kShowInitError: SetBool(m_showInitError != 0, result); return true;
    case kEngineSetupKey: cy_np::SetString(m_engineSetupKey, result); return true;
    case kSplashMessage: cy_np::SetString(m_splashMessage, result); return true;
    case kError: cy_np::SetString(m_errorFunction, result); return true;
    default: return false;
    }
}

bool Cy_QJLauncherPlugin::SetProperty(int property, const NPVariant& value)
{
    if (property < 0 || property >= kPropertyCount)
        return false;
    switch (property) {
    case kCommThreadCount: m_commThreadCount = NumberOf(value); return true;
    case kCommThreadWaitTime: m_commThreadWaitTime = NumberOf(value); return true;
    case kOnlyOne: (void)FlagOf(value, m_onlyOne); return true;
    case kShowInitError: (void)FlagOf(value, m_showInitError); return true;
    default: break;
    }
    std::string text;
    if (!cy_np::StringOf(value, text))
        return true;
    switch (property) {
    case kComponentPath: m_componentPath = text; break;
    case kErrorFile: m_errorFile = text; break;
    case kGlobalValue: m_globalValue = text; break;
    case kKey: m_key = Trim(text); break;
    case kSplashImage: m_splashImage = text; break;
    case kBjson: m_bootstrap = Trim(text); break;
    case kVersion: m_version = text; break;
    case kEngineSetupKey: m_engineSetupKey = text; break;
    case kSplashMessage: m_splashMessage = text; break;
    default: m_errorFunction = text; break;
    }
    return true;
}

bool Cy_QJLauncherPlugin::Invoke(int method, const NPVariant* args, uint32_t count, NPVariant* result)
{
    if (!args)
        count = 0;
    switch (method) {
    case kLaunch: Launch(); break;
    case kMakeShortcut:
        if (count < 3) {
            ReportError(9, nullptr);
            break;
        }
        (void)MakeShortcut(TextArgument(args, count, 0), TextArgument(args, count, 1), TextArgument(args, count, 2),
                           BoolArgument(args, count, 3));
        break;
    case kDownload: Download(); break;
    case kAddWebInfo: {
        // The cookie is read only when it is a text; otherwise it stays.
        NPVariant document {};
        document.type = NPVariantType_Void;
        if (m_pageWindow && cy_np::g_browser.getproperty &&
            cy_np::g_browser.getproperty(m_instance, m_pageWindow, cy_np::Identifier("document"), &document) &&
            document.type == NPVariantType_Object && document.value.objectValue) {
            NPVariant cookie {};
            cookie.type = NPVariantType_Void;
            if (cy_np::g_browser.getproperty(m_instance, document.value.objectValue, cy_np::Identifier("cookie"),
                                             &cookie))
                (void)cy_np::StringOf(cookie, m_cookie);
            cy_np::Release(cookie);
        }
        cy_np::Release(document);
        break;
    }
    case kIsExistShortcut:
    case kDeleteShortcut: {
        if (count < 3) {
            ReportError(9, nullptr);
            break;
        }
        const std::string name = TextArgument(args, count, 0), position = TextArgument(args, count, 1);
        const bool allUsers = BoolArgument(args, count, 2);
        const int32_t answer = method == kIsExistShortcut ? IsExistShortcut(name, position, allUsers)
                                                          : DeleteShortcut(name, position, allUsers);
        if (result)
            SetBool(answer == 0, result);
        break;
    }
    case kGetEngineVersion:
        if (count != 1) {
            ReportError(9, nullptr);
            break;
        }
        if (result)
            cy_np::SetString(GetDisplayVersion(TextArgument(args, count, 0)), result);
        break;
    default: break;
    }
    return true;
}

std::unique_ptr<Cy_UrlDownLoadBase> Cy_QJLauncherPlugin::CreateDownloader()
{
    return std::make_unique<Cy_UrlDownLoadPlugin>(*this);
}

void Cy_QJLauncherPlugin::ReportError(int32_t code, const std::string* message)
{
    if (m_errorFunction.empty() || !m_pageWindow || !cy_np::g_browser.invoke)
        return;
    const NPIdentifier function = cy_np::Identifier(m_errorFunction);
    const std::string text = ErrorToReport(code, message);
    NPVariant args[2] {};
    args[0].type = NPVariantType_Int32;
    args[0].value.intValue = code;
    args[1].type = NPVariantType_String;
    args[1].value.stringValue = {text.c_str(), uint32_t(text.size())};
    NPVariant result {};
    result.type = NPVariantType_Void;
    if (cy_np::g_browser.invoke(m_instance, m_pageWindow, function, args, 2, &result))
        cy_np::Release(result);
}
