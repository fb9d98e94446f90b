// The IDE shell's scene for the application, frame and pane tests: fresh
// per-user folders (the registry store and the data folder under
// XDG_CONFIG_HOME, the single-instance files under XDG_RUNTIME_DIR, the
// documents under XDG_DOCUMENTS_DIR, the data and theme folders under
// XDG_DATA_HOME), an application object whose start
// records its steps and does not sleep, and a recording project explorer.
#pragma once

#include "lumide/app/CQdStudioApp.h"
#include "lumide/frame/CMainFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace studio_scene {

// The profile key of the IDE in the registry store.
inline constexpr const char16_t* kProfileKey = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\14";

class RecordingProject : public lumide::ShellProjectPort {
public:
    BOOL OpenProject(const CString& path) override;
    BOOL IsProjectOpen() const override { return !m_open.IsEmpty(); }
    int SaveModified() override { return saveAnswer; }
    void CloseProject() override { m_open = CString(); ++closed; }
    CString GetProjectPath() const override { return m_open; }
    bool TreeHasFocus() const override { return treeFocus; }

    std::vector<std::string> opened;  // every path asked for, in order
    bool refuse = false;              // OpenProject fails
    int saveAnswer = 1;
    int closed = 0;
    bool treeFocus = false;

private:
    CString m_open;
};

class StudioScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the IDE with these arguments (after the program name); the
    // project explorer is the recording one from the frame's creation on.
    BOOL Start(std::vector<std::string> arguments = {});
    // Closes the frame as the user would (WM_CLOSE) and runs the exit.
    void Close();
    void Pump();
    std::string Folder(const std::string& name) const { return m_root + "/" + name; }
    std::string WriteFile(const std::string& name, const std::string& bytes = "x") const;
    // One more external tool in the configuration's "extrnaltools".
    static void AddExternalTool(const char* id, const std::string& path, const std::string& arg);
    static std::optional<std::u16string> ReadProfileText(const char16_t* section, const char16_t* name);
    static bool ProfileHas(const char16_t* section, const char16_t* name);
    CMainFrame* Frame() const { return app ? app->MainFrame() : nullptr; }

    std::unique_ptr<CQdStudioApp> app;
    // The sites the application makes its frame with and the views' host
    // it makes its templates with, set before SetUp (none: the answers of
    // none).
    lumide::FormViewsSite* formViewsSite = nullptr;
    lumide::FrameRecoverySite* recoverySite = nullptr;
    lumide::ViewHost* viewHost = nullptr;
    lumide::WhatsNewSite* whatsNewSite = nullptr;
    RecordingProject project;
    std::vector<std::string> steps;
    std::vector<int> sleeps;
    std::string m_root;
    bool m_exited = false;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_savedEnvironment;
};

}  // namespace studio_scene
