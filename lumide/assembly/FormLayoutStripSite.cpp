// The layout strips' site over the main frame (FormLayoutStripSite.h).
#include "lumide/assembly/FormLayoutStripSite.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/themes/CQDThemeManager.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumide/wizards/core/layout/ScreenKeys.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/docking/CXTPDockingPane.h"

#include <libxml/tree.h>

namespace lumide {

namespace {

// What the screen keys are made from, read from the frame at each ask.
class FrameScreenKeySources : public wizards::ScreenKeySources {
public:
    // Gives the first direct ScreenInfo element below the active application's element, its name
    // matched with case. The node belongs to the application's document and is only lent; null
    // means no frame, no project, no application or no such element.
    _xmlNode* ScreenInfo() override
    {
        CMainFrame* frame = GetMainFrame();
        ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
        _xmlNode* application = project != nullptr ? project->GetActiveApplicationElement() : nullptr;
        // Starting from null when there is no application makes the loop fall through to the null
        // answer; text and comment nodes are passed over by the type test.
        for (_xmlNode* child = application != nullptr ? application->children : nullptr; child != nullptr;
             child = child->next)
            if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "ScreenInfo") == 0)
                return child;
        return nullptr;
    }
    std::vector<std::pair<Cy_XString, Cy_XString>> ApplicationThemes() override
    {
        std::vector<std::pair<Cy_XString, Cy_XString>> themes;
        CMainFrame* frame = GetMainFrame();
        ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
        themes::PaneThemeManager* manager = frame != nullptr ? ProjectPaneThemes(*frame) : nullptr;
        // The project gives the application's path and the manager reads its themes, so with
        // either missing the list stays empty.
        if (project == nullptr || manager == nullptr)
            return themes;
        themes::CQDThemeManager::EntryList entries;
        (void)manager->Manager().GetThemeList(project->GetActiveApplicationPath().ToUtf8(), entries);
        // The pairs keep the manager's order, theme name first and path second.
        for (const auto& [name, path] : entries)
            themes.emplace_back(Cy_XString(name.c_str()), Cy_XString(path.c_str()));
        return themes;
    }
    Cy_XString ProjectFolder() override
    {
        Cy_XString folder;
        // The call's result is dropped: the caller gets the folder as the call left it, and an
        // empty string when there is no project model.
        if (project::CBarProjectModel* model = FrameProjectModel())
            (void)model->GetProjectFolder(folder, true);
        return folder;
    }
    Cy_XString LaunchTarget() override
    {
        CMainFrame* frame = GetMainFrame();
        CQDLaunchToolbar* launch = frame != nullptr ? frame->GetLaunchToolbar() : nullptr;
        CXTPControlComboBox* combo = launch != nullptr ? launch->GetBrowserCombo() : nullptr;
        // The text shown in the browser combo is the target, not an index into its list; a missing
        // toolbar or combo gives an empty string.
        return combo != nullptr ? Cy_XString(combo->GetEditText().ToUtf8().c_str()) : Cy_XString();
    }
    bool HasEngineInstance(const Cy_XString& key) override
    {
        CMainFrame* frame = GetMainFrame();
        // A key counts as served when the engine tools return an engine for it; without a frame no
        // key does.
        return frame != nullptr && frame->GetPlatformGlobalTools().GetPlatformGlobal(key, 1) != nullptr;
    }
};

}  // namespace

wizards::ScreenKeySources* FrameLayoutStrip::ScreenKeys()
{
    // One object serves every strip. It has no fields, so sharing it mixes nothing up, and callers
    // must not delete the pointer.
    static FrameScreenKeySources sources;
    return &sources;
}

void FrameLayoutStrip::EnableToolboxPane(int value)
{
    CMainFrame* frame = GetMainFrame();
    CXTPDockingPane* pane = frame != nullptr ? frame->m_paneManager.FindPane(CMainFrame::kToolBoxPane) : nullptr;
    // The value goes on as the number it is, not reduced to true or false; when the pane is not
    // found the request is dropped and not remembered.
    if (pane != nullptr)
        pane->SetEnabled(value);
}

}  // namespace lumide
