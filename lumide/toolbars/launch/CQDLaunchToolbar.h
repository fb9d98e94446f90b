// CQDLaunchToolbar: the "Build" toolbar (resource 430): the generate
// commands, the combos that choose what preview, generation and launch
// use (the application definition 34545, its theme 34546, the screen
// 34674 and the launch target 32928) and Launch Project and Quick View.
// The launch target is the runtime (entry 0) or a browser found on this
// machine; choosing a browser turns Quick View and Launch Project into
// their browser forms in the frame's routing.
//
// What the bar shows of the project comes through CQDLaunchToolbarSite;
// the bar keeps nothing of it beyond the combos' contents and is refilled
// on every project change.
#pragma once

#include "lumide/toolbars/launch/BrowserEntries.h"

#include "lumbase/text/Cy_XString.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class CQDToolbarImages;
class CXTPControlComboBox;
struct XTP_COMMANDBARS_CREATECONTROL;

class CQDLaunchToolbarSite {
public:
    struct Application {
        CString text;
        DWORD_PTR item = 0;  // the project-tree item
    };
    struct Theme {
        CString name;        // as the theme manager lists it
        std::string file;    // its full path
    };

    virtual ~CQDLaunchToolbarSite() = default;
    virtual bool IsProjectOpen() = 0;
    // The application definitions under the project's root, in tree order.
    virtual std::vector<Application> GetApplications() = 0;
    virtual DWORD_PTR GetActiveApplication() = 0;
    // The active application's "themeid" ("" when it has none).
    virtual CString GetActiveThemeId() = 0;
    // The theme manager's list for the active application's file.
    virtual std::vector<Theme> GetThemes() = 0;
    // The file as a service URL ("prefix::name.ext") when it lies in a
    // service folder, else "".
    virtual CString MakeServiceUrl(const std::string& file) = 0;
    // The "name" of each "Screen" of the active application's
    // "ScreenInfo"; nothing when it has no such element.
    virtual std::optional<std::vector<CString>> GetScreens() = 0;
    virtual std::vector<BrowserEntry> GetBrowsers() { return FindInstalledBrowsers(); }
};

class CQDLaunchToolbar : public CXTPToolBar {
    LUM_DECLARE_DYNCREATE(CQDLaunchToolbar)
public:
    static constexpr UINT kBarId = 430;
    static constexpr int kQuickView = 25047;
    static constexpr int kBrowser = 32928;
    static constexpr int kApplication = 34545;
    static constexpr int kTheme = 34546;
    static constexpr int kScreen = 34674;
    static constexpr const char16_t* kRuntimeEntry = u"Runtime";
    static constexpr const char16_t* kNoScreen = u"(none)";
    static constexpr const char16_t* kDefaultTheme = u"default.jtheme";

    void SetSite(CQDLaunchToolbarSite* site) { m_pSite = site; }
    void SetImages(CQDToolbarImages* images) { m_pImages = images; }

    // The bar's table, in order (0 a separator).
    static const UINT kButtons[13];

    // The kit's load, then MakeSpecialControls.
    BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE) override;
    // Each control of an id of the table below that the bar's site did
    // not make becomes that control in its place; then BindControls.
    void MakeSpecialControls();
    // The control of a special id (the create record gets it); FALSE for
    // every other id.
    BOOL CreateControl(XTP_COMMANDBARS_CREATECONTROL* create);
    // The four combos found by id.
    void BindControls();
    void Refresh();
    // Non-zero keeps the selected index; 0 the entry of the same text.
    void FillScreenCombo(int keepIndex);
    Cy_XString GetSelectedTheme() const;
    // "" for "(none)".
    Cy_XString GetSelectedScreen() const;
    // The runtime is the launch target: no browser combo, or its first
    // entry chosen.
    BOOL IsRuntimeSelected() const;
    // The chosen browser's desktop entry ("" for the runtime).
    std::string GetSelectedBrowserEntry() const;
    // The runtime's leading arguments for a launch of the start file:
    // first (-V or -VQ), "true", -S and the start URL, and -SCR with the
    // chosen screen when there is one; each value in double quotes.
    std::string MakeLaunchArguments(const std::string& first, const std::string& startUrl) const;

    CXTPControlComboBox* GetApplicationCombo() const { return m_pApplication; }
    CXTPControlComboBox* GetThemeCombo() const { return m_pTheme; }
    CXTPControlComboBox* GetScreenCombo() const { return m_pScreen; }
    CXTPControlComboBox* GetBrowserCombo() const { return m_pBrowser; }

private:
    void FillBrowsers();
    void FillApplications();
    void FillThemes();

    CQDLaunchToolbarSite* m_pSite = nullptr;
    CQDToolbarImages* m_pImages = nullptr;
    CXTPControlComboBox* m_pApplication = nullptr;
    CXTPControlComboBox* m_pTheme = nullptr;
    CXTPControlComboBox* m_pScreen = nullptr;
    CXTPControlComboBox* m_pBrowser = nullptr;
    std::vector<std::string> m_browserEntries;
};

