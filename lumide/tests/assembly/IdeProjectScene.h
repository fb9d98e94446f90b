// The IDE with the program's assembly (the project pane, the view host,
// the form views' template and sites) over the studio scene, and the
// canvas's fixture project copied into the scene's folder and opened as
// the project, as File > Open Project opens it, or any project opened as
// a recent one.
#pragma once

#include "tests/app/StudioScene.h"

#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/views/CQDViewManager.h"
#include "platform/window/HeadlessScript.h"
#include "tests/TiBoxAnswer.h"

#include <filesystem>
#include <functional>
#include <string>

namespace ide_project_scene {

class IdeProjectScene : public studio_scene::StudioScene {
protected:
    void SetUp() override
    {
        formViewsSite = &lumide::FormDesignViewsSite();
        if (viewHost == nullptr)
            viewHost = &lumide::AssembledViewHost();
        StudioScene::SetUp();
        lumide::InstallProjectPane();
        lumide::InstallFormViews();
    }
    void TearDown() override
    {
        if (Frame() != nullptr)
            Frame()->m_viewManager.CloseAllViews();
        lumide::RemoveFormViews();
        lumide::RemoveProjectPane();
        StudioScene::TearDown();
    }
    // The IDE started with the project pane's port as the frame's; the
    // port, or null.
    lumide::ShellProjectPort* StartOnPanePort()
    {
        if (!Start())
            return nullptr;
        lumide::ShellProjectPort* port = lumide::ProjectPanePort(*Frame());
        if (port != nullptr)
            Frame()->SetProjectPort(port);
        return port;
    }
    // The fixture project copied to folder, changed there by change when
    // given, the IDE started on the pane's port and the application
    // opened as the project; the port, or null when the project is not
    // open.
    lumide::ShellProjectPort* OpenFixtureProject(const std::string& folder,
                                                 const std::function<void(const std::string&)>& change = {})
    {
        std::filesystem::copy(LUM_IDE_FIXTURES "/canvas", folder, std::filesystem::copy_options::recursive);
        if (change)
            change(folder);
        return OpenApplication(folder + "/sample.jadl");
    }
    // The IDE started on the pane's port and the application opened as
    // File > Open Project opens it; the port, or null when the project is
    // not open.
    lumide::ShellProjectPort* OpenApplication(const std::string& application)
    {
        lumide::ShellProjectPort* port = StartOnPanePort();
        if (port == nullptr)
            return nullptr;
        plat::headless::AnswerFileDialog({CString::FromUtf8(application).str()});
        TiBoxAnswer::ResetBoxes();
        Frame()->SendMessage(WM_COMMAND, 32923);
        Pump();
        return port->IsProjectOpen() != FALSE ? port : nullptr;
    }
    // The IDE started on the pane's port and the application opened as
    // the first of the recent projects (File > Recent Projects): the road
    // that asks no chooser, so the GTK back end takes it too. The port, or
    // null when the project did not open within done's wait.
    lumide::ShellProjectPort* OpenRecentProject(const std::string& application,
                                                const std::function<bool(const std::function<bool()>&)>& wait)
    {
        lumide::ShellProjectPort* port = StartOnPanePort();
        if (port == nullptr)
            return nullptr;
        app->AddRecentProject(CString::FromUtf8(application));
        Frame()->SendMessage(WM_COMMAND, lumide::ID_RECENT_PROJECT_FIRST);
        return wait([port] { return port->IsProjectOpen() != FALSE; }) ? port : nullptr;
    }
};

}  // namespace ide_project_scene
