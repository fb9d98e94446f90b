// The theme view's joining (ThemeViewAssembly.h).
#include "lumide/assembly/ThemeViewAssembly.h"

#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/themes/CQDThemeManager.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/views/theme/view/CThemeView.h"
#include "lumide/views/theme/view/ThemeViewSite.h"

#include <string>
#include <string_view>

namespace {

// Answers the theme views' requests from the main frame, the project model and the theme manager,
// and registers the theme view's class for its template. The site has no state and looks its
// partners up on each call, any of which may be missing. Its main path is ThemeSaved, which
// carries a saved theme on to the recent-theme list, the project tree, the generator and the
// engines, in that order.
class FrameThemeViewSite : public lumide::theme::ThemeViewSite {
public:
    std::string ExternFolderOf(const std::string& themePath) override
    {
        lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
        // Without a project model the base class's own answer is used.
        return model != nullptr ? model->GetThemeWorkFolder(themePath.c_str()) : ThemeViewSite::ExternFolderOf(themePath);
    }
    bool IsInThemeFolder(const std::string& path) override
    {
        lumide::themes::CQDThemeManager* manager = Manager();
        // With no theme manager, no path counts as being in the theme folder.
        return manager != nullptr && manager->IsGlobal(path);
    }
    CQDView* OpenCssView(const CString& path) override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->OpenCssView(Cy_XString(path.ToUtf8().c_str()), nullptr) : nullptr;
    }
    void ThemeSaved(const std::string& path, bool anyExtern) override
    {
        // The manager and model updates come before the frame check, and each has its own null
        // test, so one missing partner does not stop the other's update.
        if (lumide::themes::CQDThemeManager* manager = Manager())
            (void)manager->SetRecentThemeExtern(path, anyExtern ? "true" : "false");
        // The theme's items show whether files of it live outside (88) or
        // not (49).
        if (lumide::project::CBarProjectModel* model = lumide::FrameProjectModel())
            (void)model->SetThemeItemImages(path.c_str(), anyExtern);
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr)
            return;
        // While a deploy runs, the saved theme is not queued for generation; the engines below are
        // still told to reload it.
        if (!frame->IsDeploying()) {
            if (lumide::ShellGeneratePort* generate = frame->GetGeneratePort())
                generate->AddPendingTarget(CString::FromUtf8(path.c_str()), 0, 0);
        }
        (void)frame->GetPlatformGlobalTools().ReloadScreenTheme(Cy_XString(path.c_str()));
        // The active application's own theme: its form views draw with it.
        if (IsActiveApplicationTheme(path))
            (void)frame->ApplyApplicationTheme();
    }
    void AddOutputLine(int kind, const CString& line) override
    {
        lumide::project::AddOutputLine(kind, 0, Cy_XString(line.ToUtf8().c_str()));
    }

private:
    // Tells whether the saved path is the theme named by the active application's "themeid". It is
    // false when there is no model, no theme id, or the id does not resolve.
    static bool IsActiveApplicationTheme(const std::string& path)
    {
        CMainFrame* frame = GetMainFrame();
        lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
        lumide::ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
        _xmlNode* application = project != nullptr ? project->GetActiveApplicationElement() : nullptr;
        const std::string theme = lumide::project::AttributeOf(application, "themeid");
        Cy_XString resolved;
        // The null test on the resolved text matters because a string_view cannot be built from a
        // null pointer.
        if (model == nullptr || theme.empty() || model->ResolveServiceUrl(theme.c_str(), &resolved, nullptr) != 1 ||
            resolved.GetString() == nullptr)
            return false;
        std::string_view named(resolved.GetString());
        if (named.rfind("file://", 0) == 0)
            named.remove_prefix(7);
        return named == path;
    }
    // Follows the chain from the frame to the project pane's themes to their manager, and gives
    // null as soon as a link is missing.
    static lumide::themes::CQDThemeManager* Manager()
    {
        CMainFrame* frame = GetMainFrame();
        lumide::themes::PaneThemeManager* pane = frame != nullptr ? lumide::ProjectPaneThemes(*frame) : nullptr;
        return pane != nullptr ? &pane->Manager() : nullptr;
    }
};

// The shared instance that FrameThemeViewSite() hands out by reference.
FrameThemeViewSite g_themeSite;

}  // namespace

namespace lumide {

// Setting the class to null in RemoveThemeViews undoes this, so both must use the same template
// number.
void InstallThemeViews() { SetTemplateViewClass(193, LUM_RUNTIME_CLASS(CThemeView)); }

void RemoveThemeViews() { SetTemplateViewClass(193, nullptr); }

theme::ThemeViewSite& FrameThemeViewSite() { return g_themeSite; }

}  // namespace lumide
