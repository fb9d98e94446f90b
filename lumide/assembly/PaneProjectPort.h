// The frame's ports to the project explorer, over the real project pane:
// the shell's project port (opening, saving and closing the project, its
// paths, elements and component list, Save All's items) and the open
// port's project-tree half (items found by path, their types, files and
// paths, the project's three paths), both answered from the pane's model.
// The pane makes them and hands them to the frame once its window is in
// the frame; they never outlive the pane.
#pragma once

#include "lumide/frame/FramePorts.h"
#include "lumide/frame/open/OpenPorts.h"

class CBarProject;

namespace lumide {

class PaneProjectPort : public ShellProjectPort {
public:
    explicit PaneProjectPort(CBarProject& pane) : m_pane(pane) {}

    // A project file, or an application definition opened as a project
    // of its own.
    BOOL OpenProject(const CString& path) override;
    BOOL IsProjectOpen() const override;
    int SaveModified() override;
    bool AskSaveAll(const std::vector<std::string>& paths) override;
    void CloseProject() override;
    CString GetProjectPath() const override;
    bool TreeHasFocus() const override;
    _xmlNode* GetComponentInfoGroup() const override;
    void SaveSelectedItem() override;
    std::vector<SaveAllItem> GetSaveAllItems() const override;
    bool SaveItem(const SaveAllItem& item) override;
    CString GetActiveApplicationPath() const override;
    _xmlNode* GetActiveApplicationElement() const override;
    CBasicCompList* GetComponentList() const override;
    // The model keeps the pane's own engines: the frame's are released
    // and made again whenever it configures them for an open project,
    // which the tree's item objects would not survive.
    void SetDesignTools(project::DesignGlobalTools*) override {}
    _xmlNode* GetProjectRootElement() const override;
    // The active definition's object as the model holds it, and the
    // model's screenless engine the tree's item objects are built on.
    Cy_ApplicationObject* GetActiveApplicationObject() const override;
    Cy_PlatformGlobal* GetDesignPlatformGlobal() override;
    // The active theme loaded again, the application frames' styles with it.
    void ReloadThemeItems() override;

private:
    CBarProject& m_pane;
};

class PaneOpenPort : public FrameOpenPort {
public:
    explicit PaneOpenPort(CBarProject& pane) : m_pane(pane) {}

    HTREEITEM FindProjectTreeItemByPath(const Cy_XString& path, int type) override;
    int GetItemType(HTREEITEM item) override;
    CTiFileItem* GetItemFile(HTREEITEM item) override;
    // A form item's document read when the tree has not read it yet; and
    // whether the file is a form definition the designer shows.
    bool PrepareFormItem(HTREEITEM item) override;
    bool CheckFormVersion(const Cy_XString& path) override;
    // An application definition or the global variables may be edited as
    // source once their document is read.
    bool PrepareSourceEdit(CTiFileItem* file) override;
    long CountFormComponents(const Cy_XString& path, long stopAfter) override;
    // Through the project's services; a prefix naming none fails.
    bool ResolveServiceUrl(const Cy_XString& url, Cy_XString* resolved, Cy_XString* prefix) override;
    Cy_XString GetItemPath(HTREEITEM item) override;
    HTREEITEM GetParentItem(HTREEITEM item) override;
    HTREEITEM GetFileItemTreeItem(CTiFileItem* file) override;
    // The project tree's item of a tree object (a frame's, the menu's).
    HTREEITEM GetObjectItem(CTiObject* object) override;
    HTREEITEM GetSelectedItem() override;
    Cy_XString GetProjectFolder() override;
    Cy_XString GetTypeDefinitionPath() override;
    Cy_XString GetGlobalVariablesPath() override;
    // The imported form's layout list, over its item.
    void RunLayoutSet(HTREEITEM item) override;
    // Import over the project's form services (ShellDialogsAssembly.h).
    bool RunImportDialog(const Cy_XString& path, const Cy_XString& name, int index, ImportChoice* choice) override;
    // The imported form's item under its service's item, read from the
    // file; the document handed in is let go.
    HTREEITEM InsertFormItem(const Cy_XString& group, const Cy_XString& name, const Cy_XString& path,
                             _xmlDoc* document) override;
    // The new file dialog over the main frame.
    bool RunNewFiles(int kind, Cy_XString* path, HTREEITEM* item) override;
    void AddToSourceControl(const Cy_XString& path) override;

private:
    CBarProject& m_pane;
};

}  // namespace lumide
