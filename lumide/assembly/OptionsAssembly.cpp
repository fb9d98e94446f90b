// The options dialog's site in the IDE (OptionsAssembly.h).
#include "lumide/assembly/OptionsAssembly.h"

#include "lumide/assembly/BuildAssembly.h"

#include "lumide/frame/CMainFrame.h"
#include "lumide/menus/MainMenu.h"
#include "lumide/options/pages/dialogs/CDlgOptions.h"
#include "lumide/options/pages/model/FontCatalogue.h"
#include "lumide/options/pages/model/OptSCMPage.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/OptionsFileEnvironment.h"
#include "lumide/resources/StudioIds.h"

#include <optional>

namespace lumide {
namespace {

class FrameOptionsSite : public optpages::OptionsPagesSite {
public:
    explicit FrameOptionsSite(CMainFrame& frame) : m_frame(frame) {}

    optpages::ProjectEnvironmentPort* ProjectEnvironment() override
    {
        ShellProjectPort* project = m_frame.GetProjectPort();
        if (project == nullptr || !project->IsProjectOpen())
            return nullptr;
        if (!m_environment)
            m_environment.emplace(CQDOptionsFileItem::GetInstance());
        return &*m_environment;
    }
    void RebuildMainMenu() override { (void)LoadMainMenu(m_frame.GetCommandBars(), IDR_MAIN_MENU); }
    void RebuildExternalToolsBar() override { m_frame.RebuildExternalToolsBar(); }

private:
    CMainFrame& m_frame;
    std::optional<COptionsFileEnvironment> m_environment;
};

}  // namespace

INT_PTR RunOptionsDialog(CMainFrame& frame, const char* firstPage)
{
    FrameOptionsSite site(frame);
    std::unique_ptr<optpages::FontCatalogue> fonts = optpages::MakeSystemFontCatalogue();
    optpages::CQDOptionsTree tree(site);
    // The Source Control page only when the manager found an adaptor.
    optpages::PageFactory makeScm;
    if (optpages::ScmChoice* choice = SourceControlChoice())
        makeScm = [&site, choice] { return std::make_unique<optpages::OptSCMPage>(site, *choice); };
    optpages::BuildMainOptionsTree(tree, site, *fonts, makeScm);
    CDlgOptions dialog(tree, &frame);
    if (firstPage != nullptr)
        dialog.SetInitialEntry(firstPage);
    return dialog.DoModal();
}

}  // namespace lumide
