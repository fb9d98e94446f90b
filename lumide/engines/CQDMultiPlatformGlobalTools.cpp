// The screen engines. Each is made from the project's paths by the base's
// road, named with its key and given the key as its application's theme
// id. Configuring adds the engines of new screens (document order) and then
// removes, from the back, those whose key no screen names any more; the
// add compares keys exactly, the removal without regard to case, so a key
// that differs only in case from an engine's is added once more and the old
// engine kept.
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"

#include "lumide/engines/ScreenHost.h"
#include "lumide/project/model/lookup/ProjectXml.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include <libxml/tree.h>

#include <algorithm>

namespace {

constexpr int kProgressRange = 500000;

Cy_XString ThemeIdOf(_xmlNode* screen)
{
    return Cy_XString(lumide::project::AttributeOf(screen, "themeid").c_str());
}

void ChangeThemeOf(Cy_PlatformGlobal* global, const Cy_XString& themeId)
{
    if (auto* application = dynamic_cast<Cy_ApplicationObject*>(global->GetApplicationObject()))
        (void)application->ChangeThemeID(themeId);
}

template <typename Visit>
void ForEachScreen(_xmlNode* screenInfo, Visit visit)
{
    for (_xmlNode* child = screenInfo->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            visit(child);
    }
}

} // namespace

CQDMultiPlatformGlobalTools::CQDMultiPlatformGlobalTools(ScreenHost& host, std::vector<std::string> modules)
    : CQDPlatformGlobalTools(std::move(modules)), m_host(host)
{
}

CQDMultiPlatformGlobalTools::~CQDMultiPlatformGlobalTools()
{
    DestroyScreenGlobals();
}

Cy_PlatformGlobal* CQDMultiPlatformGlobalTools::GetScreenAt(int index) const
{
    return index >= 0 && index < GetScreenCount() ? m_screens[static_cast<size_t>(index)] : nullptr;
}

int CQDMultiPlatformGlobalTools::IndexOfScreen(const Cy_XString& key) const
{
    for (size_t i = 0; i < m_screens.size(); ++i) {
        if (CompareStr(m_screens[i]->GetName(), key.GetString()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int CQDMultiPlatformGlobalTools::AddScreenGlobal(const Cy_XString& key, const Cy_XString& applicationPath,
                                                 const Cy_XString& typeDefinitionPath,
                                                 const Cy_XString& globalVariablesPath)
{
    if (key.IsEmpty() || IndexOfScreen(key) >= 0)
        return 0;
    Cy_PlatformGlobal* made = NewPlatformGlobal();
    Cy_PlatformGlobal* global = CreatePlatformGlobal(
        made, applicationPath.IsEmpty() ? GetApplicationPath() : applicationPath,
        typeDefinitionPath.IsEmpty() ? GetTypeDefinitionPath() : typeDefinitionPath,
        globalVariablesPath.IsEmpty() ? GetGlobalVariablesPath() : globalVariablesPath, GetEventHandler());
    if (!global) {
        DestroyPlatformGlobal(made);
        return 0;
    }
    ChangeThemeOf(global, key);
    global->SetName(key.GetString());
    m_screens.push_back(global);
    return 1;
}

int CQDMultiPlatformGlobalTools::RemoveScreenGlobal(const Cy_XString& key)
{
    const int index = IndexOfScreen(key);
    if (index < 0)
        return 0;
    DestroyPlatformGlobal(m_screens[static_cast<size_t>(index)]);
    m_screens.erase(m_screens.begin() + index);
    return 1;
}

int CQDMultiPlatformGlobalTools::SetScreenTheme(const Cy_XString& key, const Cy_XString& themeId)
{
    const int index = IndexOfScreen(key);
    if (index < 0)
        return 0;
    Cy_PlatformGlobal* global = m_screens[static_cast<size_t>(index)];
    ChangeThemeOf(global, themeId);
    global->SetName(themeId.GetString());
    // Open design forms take the theme now, not when reopened: those that
    // named the engine by its new key and those still naming the old one
    // (which now resolves to whatever engine bears it, else the default).
    m_host.ReloadViewsOfScreen(themeId, Cy_XString());
    if (CompareStr(key.GetString(), themeId.GetString()) != 0)
        m_host.ReloadViewsOfScreen(key, Cy_XString());
    return 1;
}

void CQDMultiPlatformGlobalTools::DestroyScreenGlobals()
{
    for (Cy_PlatformGlobal* global : m_screens)
        DestroyPlatformGlobal(global);
    m_screens.clear();
}

_xmlNode* CQDMultiPlatformGlobalTools::ScreenInfo() const
{
    _xmlNode* application = m_host.GetActiveApplication();
    return application ? lumide::project::FirstChildNamed(application, "ScreenInfo") : nullptr;
}

void CQDMultiPlatformGlobalTools::AddScreens(_xmlNode* screenInfo, bool progress, bool reloadViews)
{
    ForEachScreen(screenInfo, [&](_xmlNode* screen) {
        if (progress) {
            m_host.StepProgress();
            m_host.SetStatusText("ADL is configured....");
        }
        const Cy_XString key = ThemeIdOf(screen);
        if (AddScreenGlobal(key, Cy_XString(), Cy_XString(), Cy_XString()) != 1)
            return;
        (void)LoadApplication(1, key);
        if (reloadViews)
            m_host.ReloadViewsOfScreen(key, Cy_XString());
    });
}

int CQDMultiPlatformGlobalTools::ConfigureScreens()
{
    _xmlNode* screenInfo = ScreenInfo();
    if (!screenInfo)
        return -1;
    int count = 0;
    ForEachScreen(screenInfo, [&](_xmlNode*) { ++count; });
    m_host.ShowProgress();
    m_host.SetProgressStep(kProgressRange / std::max(count, 1));
    AddScreens(screenInfo, true, true);
    m_host.HideProgress();
    m_host.SetStatusText("Ready");
    for (size_t i = m_screens.size(); i-- > 0;) {
        bool named = false;
        ForEachScreen(screenInfo, [&](_xmlNode* screen) {
            named = named || CompareStrNoCase(m_screens[i]->GetName(), ThemeIdOf(screen).GetString()) == 0;
        });
        if (!named) {
            DestroyPlatformGlobal(m_screens[i]);
            m_screens.erase(m_screens.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return GetScreenCount();
}

int CQDMultiPlatformGlobalTools::RebuildScreens(int showProgress)
{
    DestroyScreenGlobals();
    _xmlNode* screenInfo = ScreenInfo();
    if (!screenInfo)
        return -1;
    if (showProgress) {
        int count = 0;
        ForEachScreen(screenInfo, [&](_xmlNode*) { ++count; });
        m_host.ShowProgress();
        m_host.SetProgressStep(kProgressRange / std::max(count, 1));
    }
    AddScreens(screenInfo, showProgress != 0, true);
    if (showProgress) {
        m_host.HideProgress();
        m_host.SetStatusText("Ready");
    }
    return GetScreenCount();
}

void CQDMultiPlatformGlobalTools::LoadInto(Cy_PlatformGlobal* global)
{
    const Cy_XString& path = GetApplicationPath();
    if (!path.IsEmpty())
        (void)global->LoadADL(Cy_XString("file://") + path);
    global->GetXmlDocManager().ResetContent();
    ChangeThemeOf(global, Cy_XString(global->GetName()));
}

int CQDMultiPlatformGlobalTools::LoadApplication(int mode, const Cy_XString& key)
{
    if (mode == 0) {
        for (Cy_PlatformGlobal* global : m_screens)
            LoadInto(global);
    } else if (mode == 1) {
        if (Cy_PlatformGlobal* global = GetPlatformGlobal(key, 1))
            LoadInto(global);
    }
    return 0;
}

int CQDMultiPlatformGlobalTools::ReloadScreenTheme(const Cy_XString& path)
{
    const Cy_XString folder = m_host.ExpandThemeFolder();
    for (Cy_PlatformGlobal* global : m_screens) {
        if (CompareStr((folder + global->GetName()).GetString(), path.GetString()) != 0)
            continue;
        global->GetXmlDocManager().ResetContent();
        const Cy_XString key(global->GetName());
        ChangeThemeOf(global, key);
        m_host.ReloadViewsOfScreen(key, Cy_XString());
        break;
    }
    return 0;
}

Cy_PlatformGlobal* CQDMultiPlatformGlobalTools::GetPlatformGlobal(const Cy_XString& key, int create)
{
    if (key.IsEmpty())
        return GetPlatformGlobal(create);
    if (create && m_screens.empty() && RebuildScreens(0) <= 0)
        return nullptr;
    const int index = IndexOfScreen(key);
    return index >= 0 ? m_screens[static_cast<size_t>(index)] : GetPlatformGlobal();
}

int CQDMultiPlatformGlobalTools::ReleasePlatformGlobal()
{
    DestroyScreenGlobals();
    return CQDPlatformGlobalTools::ReleasePlatformGlobal();
}

void CQDMultiPlatformGlobalTools::ForEachPlatformGlobal(const std::function<void(Cy_PlatformGlobal*)>& visit)
{
    CQDPlatformGlobalTools::ForEachPlatformGlobal(visit);
    for (Cy_PlatformGlobal* global : m_screens)
        visit(global);
}
