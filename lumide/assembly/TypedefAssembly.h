// The type-definition editor's host in the IDE: the file lock, the project
// pane's tree and model, the main frame's component toolbar and toolbox,
// design-time engines, views, output pane, generator and message boxes,
// and the project's user icons. The editor's own windows (the module
// chooser, the delete confirmation, the service URL question, the module
// viewer and the rename run) come through TypedefDialogs, whose defaults
// change nothing: no module chosen, a confirmation cancelled, a service
// URL only used, nothing shown or renamed.
#pragma once

#include "lumide/typedef/model/CQDTypedefEdit.h"
#include "lumide/typedef/ports/TypedefHost.h"
#include "platform/window/WinControls.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CMainFrame;

namespace lumide {

namespace project {
class CBarProjectModel;
}

class FrameTypedefGenerator;

class TypedefDialogs {
public:
    virtual ~TypedefDialogs() = default;
    virtual bool ChooseModuleFile(const std::string&, std::string&) { return false; }
    virtual bool ConfirmDeletedIds(const std::vector<std::pair<std::string, std::vector<std::string>>>&,
                                   std::vector<std::string>&)
    {
        return false;
    }
    virtual int AskServiceUrlChange(const CQDServiceFolderOp&) { return 0; }
    virtual void ShowJson(const std::string&, const std::string&) {}
    virtual void RunRename() {}
};

class FrameTypedefHost : public TypedefHost {
public:
    FrameTypedefHost(CMainFrame& frame, project::CBarProjectModel& model, TypedefDialogs& dialogs);
    ~FrameTypedefHost() override;

    // The editor over the project's type definition, opened (lock taken);
    // null without a loaded type definition.
    std::unique_ptr<CQDTypedefEdit> OpenEditor();

    int LockFile(const std::string& path, int operation) override;
    void SetTreeRedraw(bool on) override;
    void RebuildComponentBars() override;
    bool WriteFile(const std::string& path, const std::string& bytes) override;
    bool SourceControlActive() override;
    void RefreshSourceControl() override;
    void RunRename() override;
    bool AutoRecoverOn() override;
    void SaveRecoveryCopy() override;
    bool DeployRunning() override;
    std::string ActiveApplicationFile() override;
    project::GenerateQueue& Generator() override;
    std::string ProjectLibraryPath() override;
    int MessageBox(int stringId, const std::string& text, const std::string& caption) override;
    bool ChooseModuleFile(const std::string& folder, std::string& path) override;
    int LoadModules(const Cy_XmlNode& modules) override;
    bool FindComponentInfo(const std::string& id, TDComponentInfo& info) override;
    Cy_XmlNode ProjectRoot() override;
    bool FindConfigComponentInfo(const std::string& id, TDComponentInfo& info) override;
    void SaveProjectFile() override;
    void ToolboxSetImage(const std::string& id, const std::string& image) override;
    void EngineAddComponent(const Cy_XmlNode& component) override;
    void EngineDeleteComponent(const std::string& id) override;
    bool ToolboxHasEntry(const std::string& id) override;
    void ToolboxAdd(const std::string& id, const std::string& className, const std::string& type,
                    int image) override;
    void ToolboxRename(const std::string& oldId, const std::string& newId) override;
    void ToolboxSetType(const std::string& id, const std::string& type) override;
    void ToolboxRemove(const std::string& id) override;
    void TreeAddComponent(const std::string& id, const Cy_XmlNode& component) override;
    void TreeRenameComponent(const std::string& oldId, const std::string& newId) override;
    void TreeDeleteComponent(const std::string& id) override;
    std::vector<std::string> FormsUsingId(const std::string& id) override;
    bool ConfirmDeletedIds(const std::vector<std::pair<std::string, std::vector<std::string>>>& uses,
                           std::vector<std::string>& kept) override;
    void ReloadFormsUsing(const std::vector<std::string>& ids) override;
    void UnregisterModuleFile(const std::string& module) override;
    void OutputLine(const std::string& line) override;
    void ShowJson(const std::string& title, const std::string& text) override;
    bool InExternThemeFolder(const std::string& folder) override;
    bool CloseViewsOfService(const std::string& folder, bool showMessage) override;
    void TreeAddService(const std::string& prefix, const Cy_XmlNode& service, const std::string& file) override;
    bool TreeUpdateService(const std::string& oldPrefix, const std::string& newPrefix) override;
    bool TreeDeleteService(const std::string& prefix) override;
    int AskServiceUrlChange(const CQDServiceFolderOp& operation) override;
    void ReloadServices(const Cy_XmlNode& services) override;
    std::string DefaultIconFile() override;
    int CountFileIcons(const std::string& path) override;
    int AddUserIcon(const std::string& path, int index) override;
    int ComponentImageCount() override;
    std::string OsDeviceCataloguePath() override;
    void RebuildUpdateFolder(const Cy_XmlNode& update) override;

private:
    HTREEITEM TypedefChild(int type) const;

    CMainFrame& m_frame;
    project::CBarProjectModel& m_model;
    TypedefDialogs& m_dialogs;
    std::unique_ptr<FrameTypedefGenerator> m_generator;
};

// The host over the process's main frame and its project pane; null
// without either.
std::unique_ptr<FrameTypedefHost> MakeFrameTypedefHost(TypedefDialogs& dialogs);

// The editor's own windows in the IDE: the module chooser, the delete
// confirmation, the service URL question, the module file viewer and the
// rename window.
class IdeTypedefDialogs : public TypedefDialogs {
public:
    bool ChooseModuleFile(const std::string& folder, std::string& path) override;
    bool ConfirmDeletedIds(const std::vector<std::pair<std::string, std::vector<std::string>>>& uses,
                           std::vector<std::string>& kept) override;
    int AskServiceUrlChange(const CQDServiceFolderOp& operation) override;
    void ShowJson(const std::string& title, const std::string& text) override;
    void RunRename() override;
};

// The type-definition editor over the open project's type definition, run
// modally on the tab given (1 Objects from the project tree, 2 Services
// from the wizards); IDOK or IDCANCEL. Without a loaded type definition
// it opens without pages.
int RunTypeDefinitionEditor(int tab);

}  // namespace lumide
