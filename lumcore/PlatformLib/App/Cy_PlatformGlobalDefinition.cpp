// The application definition: fetching the ".jadl" document by URL and
// building the application it describes into the platform global: its
// script, the application object with its screen, the type definition, the
// theme style, the application's frames and windows and its global
// variables. A failure leaves what was built; the creator destroys the
// whole global.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/ScriptLib/Cy_JErrorObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

#include <libxml/tree.h>

#include <cstring>
#include <strings.h>

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
constexpr int32_t kBadUrl = int32_t(0x80010006u);
constexpr int32_t kNoElement = int32_t(0x80010023u);
constexpr int32_t kScriptFailed = int32_t(0x85000002u);
constexpr int32_t kWarning = 0x00010001;
// Stage messages of the splash window.
constexpr uint32_t kStageTypeDefinition = 3095;
constexpr uint32_t kStageBuilding = 3096;

bool NameIs(const Cy_XmlNode& node, const char* name)
{
    const char* own = node.GetName();
    return own && strcasecmp(own, name) == 0;
}

bool SameNoCase(const char* a, const char* b)
{
    return strcasecmp(a ? a : "", b ? b : "") == 0;
}

void SendStage(uint32_t stage)
{
    Cy_WaitWnd* splash = CyGetApp()->GetStartupWindow();
    if (splash && splash->IsVisible())
        splash->SendWindowMessage(stage, 0, nullptr, nullptr);
}

// The text content of an element, or the empty text.
Cy_XString ContentOf(const Cy_XmlNode& node)
{
    xmlChar* content = xmlNodeGetContent(node.GetNode());
    Cy_XString text(content ? reinterpret_cast<const char*>(content) : "");
    if (content)
        xmlFree(content);
    return text;
}

// The score of a Screen against this system: at least 1 when each
// criterion it names matches and it names one; 0 otherwise.
int ScreenScore(const Cy_XmlNode& screen, const Cy_XString& system, const Cy_XString& os, const Cy_XString& device)
{
    int score = 0;
    const struct {
        const char* attribute;
        const Cy_XString& value;
    } criteria[] = {{"systemtype", system}, {"os", os}, {"device", device}};
    for (const auto& criterion : criteria) {
        if (!screen.IsHaveAttr(criterion.attribute))
            continue;
        if (!SameNoCase(screen.GetAttrStr(criterion.attribute), criterion.value.GetString()))
            return 0;
        ++score;
    }
    return score;
}

}  // namespace

void Cy_PlatformGlobal::ReportDefinitionError(int32_t code, std::span<const Cy_FmtArg> args, int line,
                                              bool showInitError)
{
    Cy_Object* source = GetApplicationObject();
    if (showInitError && m_parsedCmd && m_parsedCmd->GetShowInitError() == 1)
        OnSystemErrorMsgBox(code, source, kUnit, line, args);
    else
        OnSystemError(0, code, source, kUnit, line, args);
}

int32_t Cy_PlatformGlobal::LoadADL(const Cy_XString& url)
{
    const Cy_FmtArg urlArgs[] = {url};
    const auto fail = [this, &urlArgs](int line) {
        ReportDefinitionError(kBadUrl, urlArgs, line, true);
        return -1;
    };
    if (url.IsEmpty())
        return fail(__LINE__);
    const int separator = Cy_UrlHlp::FindLastUrlIndicator(url);
    if (separator < 0)
        return fail(__LINE__);
    m_definitionBase = url.Left(separator + 1);
    m_definitionUrl = url;
    // A relative address has nothing to be relative to: nothing is fetched.
    if (!Cy_UrlHlp::IsFullUrl(m_definitionUrl))
        return fail(__LINE__);

    (void)LoadGlobalValueFile();
    (void)Cy_UrlHlp::TransAbsUrl(Cy_XString(), m_definitionUrl);
    // A host that builds a global itself names the definition here.
    if (m_adlUrl.IsEmpty())
        m_adlUrl = m_definitionUrl;

    Cy_ObjectPtrT<Cy_XMLDomResourceResponse> response = new Cy_XMLDomResourceResponse();
    if (!response)
        return -1;
    response->SetPlatformGlobal(this);
    Cy_XMLDomResourceManager& manager = GetXmlDocManager();
    const int32_t requested = manager.LoadDocument(m_definitionUrl, url, CY_CACHELEVEL_SESSION, Cy_XString("0"),
                                                   nullptr, 0, 0, response.Get(), m_referrer);
    if (requested < 0)
        return fail(__LINE__);
    if (requested == 1)
        (void)response->WaitCompleted(-1);

    m_definitionDocument = response->GetDocument();
    if (!m_definitionDocument) {
        (void)manager.ReleaseDocument(m_definitionUrl, CY_CACHELEVEL_SESSION);
        return fail(__LINE__);
    }
    Cy_XmlNode root(m_definitionDocument->GetRootNode());
    const int32_t result = BuildADL(root.IsNull() ? nullptr : &root);
    // The host hears of the end whatever the build gave.
    if (m_eventHandler)
        m_eventHandler->LoadCompleted(m_definitionUrl);
    (void)manager.ReleaseDocument(m_definitionUrl, CY_CACHELEVEL_SESSION);
    return result;
}

void Cy_PlatformGlobal::SelectScreen(Cy_XmlNode& screenInfo)
{
    Cy_ApplicationObject* application = m_application.Get();
    Cy_XString system, os;
    (void)Cy_SystemUtil::GetDeviceInfo(system);
    (void)Cy_SystemUtil::GetOSInfo(os);
    // No device name is known on this system.
    const Cy_XString device;
    const Cy_XString named = m_parsedCmd ? m_parsedCmd->GetSCRValue() : Cy_XString();

    Cy_XmlNode chosen;
    for (_xmlNode* element = screenInfo.GetFirstChild(); element; element = Cy_XmlNode(element).GetNext()) {
        Cy_XmlNode screen(element);
        if (!NameIs(screen, "Screen"))
            continue;
        if (!named.IsEmpty()) {
            const char* name = screen.GetAttrStr("name");
            if (name && named.Compare(name) == 0) {
                chosen = screen;
                break;
            }
            continue;
        }
        if (screen.GetAttrCount() > 1 && ScreenScore(screen, system, os, device) >= 1) {
            chosen = screen;
            break;
        }
    }
    if (chosen.IsNull())
        return;
    // Only a screen named on the command line is handed to the layouts,
    // which take it when it names a system, an OS or a device.
    if (!named.IsEmpty() && m_layoutManager)
        m_layoutManager->SetScreenDescription(chosen);
    if (application) {
        const char* name = chosen.GetAttrStr("name");
        const char* theme = chosen.GetAttrStr("theme");
        application->SetScreenName(Cy_XString(name ? name : ""));
        application->SetThemeId(Cy_XString(theme ? theme : ""));
    }
}

int32_t Cy_PlatformGlobal::BuildADL(Cy_XmlNode* root)
{
    const Cy_FmtArg applicationArgs[] = {"Application"};
    if (!root || root->IsNull()) {
        ReportDefinitionError(kNoElement, applicationArgs, __LINE__, false);
        return -1;
    }
    Cy_XmlNode script, applicationNode, typeDefinition, globalVariables;
    for (_xmlNode* element = root->GetFirstChild(); element; element = Cy_XmlNode(element).GetNext()) {
        Cy_XmlNode child(element);
        if (NameIs(child, "Script"))
            script = child;
        else if (NameIs(child, "Application"))
            applicationNode = child;
        else if (NameIs(child, "TypeDefinition"))
            typeDefinition = child;
        else if (NameIs(child, "GlobalVariables"))
            globalVariables = child;
    }
    Cy_ApplicationObject* application = m_application.Get();

    if (!script.IsNull() && !IsDesignMode() && !m_applicationScript && application) {
        const char* typeName = root->GetAttrStr("type");
        const int type = typeName && *typeName ? Cy_ScriptModule::GetTypeNo(typeName) : 0;
        const Cy_XString text = ContentOf(script);
        Cy_ObjectPtrT<Cy_ScriptModule> module = new Cy_ScriptModule();
        if (module) {
            (void)module->SetScriptInfo(m_definitionUrl, text.GetString(), text.GetLength(), 0, type);
            const int32_t parsed = module->ParseScript(this);
            if (parsed < 0) {
                ReportScriptCompileFailure(parsed);
            } else {
                (void)module->RegisterLocalVariables(application);
                (void)module->ExecuteClassScript(application);
                m_applicationScript = module;
            }
        }
    }
    if (m_applicationScript && application) {
        Cy_Variant result;
        if (m_applicationScript->ExecuteScript(application, application, nullptr, nullptr, 0, result,
                                               CYEXPR_EXEC_NORMAL) < 0) {
            const Cy_Variant last = CyLastManagedErrorValue();
            const Cy_Object* value = last.ToObject();
            if (value && value->IsInstanceOf(Cy_JErrorObject::_TypeCode())) {
                const Cy_XString message = static_cast<const Cy_JErrorObject*>(value)->GetMessage();
                FireSystemError(1, 2, message);
                NoteErrorForHost(0, message, {}, m_definitionUrl.GetString(), 0);
            } else
                ReportDefinitionError(kScriptFailed, {}, __LINE__, false);
            m_applicationScript.Release();
        }
    }

    if (applicationNode.IsNull() || !application) {
        ReportDefinitionError(kNoElement, applicationArgs, __LINE__, false);
        return -1;
    }
    const Cy_Variant hostMode{int32_t(m_hostMode)};
    (void)application->OnCreate(nullptr, &applicationNode, &hostMode, 1);

    if (!Cy_PlatformApp::IsDesignMode()) {
        for (_xmlNode* element = applicationNode.GetFirstChild(); element; element = Cy_XmlNode(element).GetNext()) {
            Cy_XmlNode child(element);
            if (NameIs(child, "ScreenInfo")) {
                SelectScreen(child);
                break;
            }
        }
    }

    // A definition without a type definition is no application.
    if (typeDefinition.IsNull())
        return -1;
    const char* typeDefinitionText = typeDefinition.GetAttrStr("url");
    const Cy_XString typeDefinitionAddress(typeDefinitionText ? typeDefinitionText : "");
    Cy_XString typeDefinitionUrl;
    Cy_Service* service = nullptr;
    if (TransUrlIntoFullUrl(m_definitionUrl, m_typeDefinitionName, typeDefinitionAddress, typeDefinitionUrl,
                            service) <= 0) {
        const Cy_FmtArg args[] = {typeDefinitionAddress};
        ReportDefinitionError(kBadUrl, args, __LINE__, false);
        return -1;
    }
    // The global holds one share of its application's definition, under
    // its name, given back at destruction: a reload gives back the earlier
    // load's share first, and a failed build holds none.
    if (!m_typeDefinitionName.IsEmpty())
        (void)CyGetApp()->ReleaseTypeDefinitionContext(m_typeDefinitionName.GetString());
    m_typeDefinitionName = typeDefinitionUrl;
    if (BuildTypeDefinitionContext(typeDefinitionUrl, service) < 0) {
        m_typeDefinitionName = Cy_XString();
        const Cy_FmtArg args[] = {typeDefinitionUrl};
        ReportDefinitionError(kBadUrl, args, __LINE__, false);
        return -1;
    }
    SendStage(kStageTypeDefinition);

    if (m_hostMode == 0 && IsRunTime()) {
        Cy_XString version, engineUrl, setupKey;
        if (Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(m_typeDefinitionName))
            (void)context->GetEngineUpdateInfo(version, engineUrl, setupKey);
        int32_t started = 0;
        if (application->UpdateEngine(version, engineUrl, setupKey, started) == 0 && started == 1)
            return -1;
    }
    SendStage(kStageBuilding);
    DeleteLoadedGlobalValueFile();
    if (m_eventHandler)
        (void)m_eventHandler->AddHandlerAll();

    if (application->CanFireEvent(Cy_ApplicationObject::kOnLoadTypeDefinition)) {
        Cy_ObjectPtrT<Cy_LoadEventInfo> info = new Cy_LoadEventInfo();
        if (info) {
            info->SetUrl(m_typeDefinitionName);
            (void)application->GetEventObject(Cy_ApplicationObject::kOnLoadTypeDefinition, 0)
                ->FireEvent(application, info.Get(), 0);
        }
    }

    if (BuildThemeStyle() < 0) {
        const Cy_XString& theme = application->GetThemeId();
        Cy_XString expected;
        expected.Format("%s%s\\%s", m_themeFolder.GetString(), theme.GetString(), theme.GetString());
        const Cy_FmtArg args[] = {expected};
        ReportDefinitionError(kWarning, args, __LINE__, false);
    }
    if (application->BuildApplication(&applicationNode, this, &m_styleSheets) == -1)
        return -1;

    if (!globalVariables.IsNull()) {
        const char* text = globalVariables.GetAttrStr("url");
        const Cy_XString address(text ? text : "");
        Cy_XString full;
        Cy_Service* variablesService = nullptr;
        if (TransUrlIntoFullUrl(m_definitionUrl, m_typeDefinitionName, address, full, variablesService) > 0) {
            m_globalVariableUrl = full;
            (void)BuildGlobalVariableContext(full, variablesService);
        } else {
            const Cy_FmtArg args[] = {address};
            ReportDefinitionError(kWarning, args, __LINE__, false);
        }
    }
    // The application hears that it is complete with or without global
    // variables: its widgets and trays wait for this.
    (void)application->OnCreated();
    return 0;
}
