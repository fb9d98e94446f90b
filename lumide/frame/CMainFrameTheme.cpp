// The active application's theme and style sheets on the design-time
// engine (CMainFrame.h). The application object and the engine are the
// project explorer's (its item objects stand on that engine, so the
// engine's theme sheet the application's list borrows lives as long as
// they do); the form design views refresh through the form views' port.
#include "lumide/frame/CMainFrame.h"

#include "lumide/engines/CQDMultiPlatformGlobalTools.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Resource/Cy_CHMResourceManager.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceManager.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int kItemApplicationDefinition = 21;
constexpr const char* kFileScheme = "file://";

std::string UrlOf(_xmlNode* element)
{
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>("url"));
    std::string text(value != nullptr ? reinterpret_cast<const char*>(value) : "");
    xmlFree(value);
    return text;
}

// The engine's own application takes the theme id of the application
// being designed, and the engine's theme sheet is made again for it.
void ResetEngineTheme(Cy_PlatformGlobal& engine, const Cy_ApplicationObject& application)
{
    if (auto* own = dynamic_cast<Cy_ApplicationObject*>(engine.GetApplicationObject()); own && own != &application)
        own->SetThemeId(application.GetThemeId());
    // The package and its files are read again: a theme just saved must not
    // come from the copies the engine keeps for the session.
    Cy_Service* service = nullptr;
    if (const Cy_XString package = engine.GetCHMURL(Cy_XString("theme"), service); !package.IsEmpty())
        (void)engine.GetHelpPackageResourceManager().DropReleasedItem(package);
    engine.GetImageResourceManager().ResetContent();
    engine.GetStyleSheets().ClearStyleSheet();
    (void)engine.BuildThemeStyle();
}

// The frames the applications on the engine hold took rules of the sheets
// just replaced: they take the new ones before anything reads their style
// (their old rules are gone).
void RestyleApplications(Cy_PlatformGlobal& engine, Cy_ApplicationObject& application)
{
    application.RestyleOpenForms();
    if (auto* own = dynamic_cast<Cy_ApplicationObject*>(engine.GetApplicationObject()); own && own != &application)
        own->RestyleOpenForms();
}

// The "Style" children's sheets, their URLs taken against the application
// definition's file; one that does not translate is skipped. Each is read
// again: a sheet just saved must not come from a shared copy.
void AddApplicationStyles(Cy_PlatformGlobal& engine, Cy_ApplicationObject& application, _xmlNode* element,
                          const Cy_XString& definitionPath)
{
    Cy_CSSObjectList* list = application.GetStyleSheetList();
    if (list == nullptr)
        return;
    const Cy_XString savedBase = engine.GetBaseUrl();
    engine.SetBaseUrl(definitionPath);
    for (_xmlNode* child = element ? element->children : nullptr; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(child->name), "Style") != 0)
            continue;
        const std::string url = UrlOf(child);
        if (url.empty())
            continue;
        Cy_XString full;
        Cy_Service* service = nullptr;
        // Asked of the engine that loaded the application: the object's
        // own engine may be one set aside, which never knew its folder.
        if (engine.TransUrlIntoFullUrl(definitionPath, Cy_XString(url.c_str()), full, service) > 0 &&
            engine.AdmitDefinition(full, &application, __LINE__))
            (void)application.BuildStyle(full, nullptr, service, list, 1);
    }
    engine.SetBaseUrl(savedBase);
}

// Whether one of the "Style" children names the file at `path`.
bool NamesStyleSheet(Cy_PlatformGlobal& engine, _xmlNode* element, const Cy_XString& definitionPath,
                     const std::string& path)
{
    for (_xmlNode* child = element ? element->children : nullptr; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(child->name), "Style") != 0)
            continue;
        const std::string url = UrlOf(child);
        Cy_XString full;
        Cy_Service* service = nullptr;
        if (!url.empty() && engine.TransUrlIntoFullUrl(definitionPath, Cy_XString(url.c_str()), full, service) > 0 &&
            full.GetString() != nullptr) {
            std::string_view named(full.GetString());
            if (named.rfind(kFileScheme, 0) == 0)
                named.remove_prefix(std::strlen(kFileScheme));
            if (named == path)
                return true;
        }
    }
    return false;
}

}  // namespace

int CMainFrame::ApplyApplicationTheme()
{
    // Reloading the explorer's theme items can ask for the theme again.
    if (m_applyingTheme)
        return 0;
    Cy_ApplicationObject* application = m_project->GetActiveApplicationObject();
    Cy_PlatformGlobal* engine = application != nullptr ? m_project->GetDesignPlatformGlobal() : nullptr;
    if (application == nullptr || engine == nullptr)
        return 0;
    m_applyingTheme = true;
    ResetEngineTheme(*engine, *application);
    // The form views draw on the tools' screenless engine, which reads no
    // definition: it takes the application's theme too.
    Cy_PlatformGlobal* forms = GetPlatformGlobalTools().GetPlatformGlobal(0);
    if (forms != nullptr && forms != engine)
        ResetEngineTheme(*forms, *application);
    if (Cy_CSSObjectList* list = application->GetStyleSheetList()) {
        list->ClearTheme();
        list->ClearStyle();
        (void)list->AddTheme("theme", &engine->GetStyleSheets());
    }
    AddApplicationStyles(*engine, *application, m_project->GetActiveApplicationElement(),
                         Cy_XString(m_project->GetActiveApplicationPath().ToUtf8().c_str()));
    RestyleApplications(*engine, *application);
    if (auto* own = forms != nullptr && forms != engine ? dynamic_cast<Cy_ApplicationObject*>(forms->GetApplicationObject())
                                                        : nullptr;
        own != nullptr && own != application)
        own->RestyleOpenForms();
    GetFormViewsSite()->ApplyApplicationToForms(application);
    m_project->ReloadThemeItems();
    GetFormViewsSite()->ReloadViewsOfScreen(Cy_XString(), Cy_XString());
    m_applyingTheme = false;
    return 1;
}

int CMainFrame::OnCssSaved(CQDView* view)
{
    if (view == nullptr)
        return 0;
    HTREEITEM application = view->GetTreeItem();
    while (application != nullptr && GetOpenPort()->GetItemType(application) != kItemApplicationDefinition)
        application = GetOpenPort()->GetParentItem(application);
    if (application == nullptr) {
        // A sheet outside the applications' items (the project's theme
        // folder) that the active application names styles it all.
        Cy_PlatformGlobal* engine = m_project->GetDesignPlatformGlobal();
        const Cy_XString definition(m_project->GetActiveApplicationPath().ToUtf8().c_str());
        if (engine != nullptr && !definition.IsEmpty() &&
            NamesStyleSheet(*engine, m_project->GetActiveApplicationElement(), definition,
                            view->GetDocumentPath().ToUtf8()))
            return ApplyApplicationTheme();
        GetFormViewsSite()->ReapplyStylesOfFile(view->GetDocumentPath());
        return 1;
    }
    const Cy_XString active(m_project->GetActiveApplicationPath().ToUtf8().c_str());
    if (active.IsEmpty() || std::strcmp(GetOpenPort()->GetItemPath(application).GetString(), active.GetString()) != 0)
        return 0;
    return ApplyApplicationTheme();
}
