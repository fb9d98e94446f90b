// CQDMultiPlatformGlobalTools: one further design-time engine per screen of
// the active application definition, keyed by the screen's theme id (the
// engine's name; keys compare exactly), kept in step with the definition's
// "ScreenInfo" and found by key for every design view. A key no screen
// engine bears falls back to the default engine.
#pragma once

#include "lumide/engines/CQDPlatformGlobalTools.h"

#include <vector>

class ScreenHost;

class CQDMultiPlatformGlobalTools : public CQDPlatformGlobalTools {
public:
    explicit CQDMultiPlatformGlobalTools(ScreenHost& host,
                                         std::vector<std::string> modules = lumide::project::DesignEngines::StudioModules());
    ~CQDMultiPlatformGlobalTools() override;

    using CQDPlatformGlobalTools::GetPlatformGlobal;
    // Empty key: the default engine (made when create is set). Otherwise,
    // when create is set and no screen engine exists, the screens are
    // rebuilt silently first; then the key's engine, else the default one.
    virtual Cy_PlatformGlobal* GetPlatformGlobal(const Cy_XString& key, int create);
    int ReleasePlatformGlobal() override;

    int IndexOfScreen(const Cy_XString& key) const;
    int AddScreenGlobal(const Cy_XString& key, const Cy_XString& applicationPath,
                        const Cy_XString& typeDefinitionPath, const Cy_XString& globalVariablesPath);
    int RemoveScreenGlobal(const Cy_XString& key);
    int SetScreenTheme(const Cy_XString& key, const Cy_XString& themeId);
    void DestroyScreenGlobals();
    // The list in step with the active definition: the number of screen
    // engines, or -1 without a definition or its "ScreenInfo".
    int ConfigureScreens();
    int RebuildScreens(int showProgress);
    // Mode 0: every screen engine; mode 1: the key's (made when needed).
    int LoadApplication(int mode, const Cy_XString& key);
    int ReloadScreenTheme(const Cy_XString& path);

    int GetScreenCount() const { return static_cast<int>(m_screens.size()); }
    Cy_PlatformGlobal* GetScreenAt(int index) const;

protected:
    void ForEachPlatformGlobal(const std::function<void(Cy_PlatformGlobal*)>& visit) override;

private:
    _xmlNode* ScreenInfo() const;
    void AddScreens(_xmlNode* screenInfo, bool progress, bool reloadViews);
    void LoadInto(Cy_PlatformGlobal* global);

    ScreenHost& m_host;
    // Counted references, in order of creation.
    std::vector<Cy_PlatformGlobal*> m_screens;
};
