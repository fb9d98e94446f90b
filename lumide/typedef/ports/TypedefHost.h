// What the type-definition editor and its tab models ask of the IDE around
// them: the file lock, the project tree's redraw, the component toolbar and
// toolbox, the file write, source control, the rename run, the recovery
// copy, the generator, the project's folders, the file chooser, the
// design-time engine, the module viewer, the message boxes, the views
// and tree items of services, the OS and device catalogue and the tree's
// update folder. The IDE answers with its own windows and engines; the
// tests answer with a recording host.
#pragma once

#include "lumbase/xml/Cy_XmlNode.h"

#include <string>
#include <utility>
#include <vector>

class CQDServiceFolderOp;

namespace lumide::project {
class GenerateQueue;
}

// A component's default size and toolbox image (a ComponentInfo).
struct TDComponentInfo {
    std::string width;
    std::string height;
    std::string image;
};

class TypedefHost {
public:
    virtual ~TypedefHost() = default;

    // The file lock: operation 0 locks, 1 unlocks; a lock answers the
    // file's state (0 or 1: ours to write; 2 in use elsewhere, 3 missing,
    // 4 read-only).
    virtual int LockFile(const std::string& path, int operation) = 0;
    virtual void SetTreeRedraw(bool on) = 0;
    // The component toolbar and the toolbox built again from the list.
    virtual void RebuildComponentBars() = 0;
    // The bytes written to path; false when the write failed.
    virtual bool WriteFile(const std::string& path, const std::string& bytes) = 0;
    virtual bool SourceControlActive() = 0;
    // Source control reads the project root's status again.
    virtual void RefreshSourceControl() = 0;
    // The rename dialog over the recorded renames.
    virtual void RunRename() = 0;
    virtual bool AutoRecoverOn() = 0;
    virtual void SaveRecoveryCopy() = 0;
    virtual bool DeployRunning() = 0;
    // The active application definition's file; empty without one.
    virtual std::string ActiveApplicationFile() = 0;
    virtual lumide::project::GenerateQueue& Generator() = 0;

    // The base library folder ("baselibpath", else the IDE's own library
    // folder), ending in "/".
    virtual std::string ProjectLibraryPath() = 0;

    // A message box with its string id, its filled-in text and caption;
    // the button the user pressed (1 for OK).
    virtual int MessageBox(int stringId, const std::string& text, const std::string& caption) = 0;

    // The module file chooser, opened in folder; false on cancel.
    virtual bool ChooseModuleFile(const std::string& folder, std::string& path) = 0;

    // The default design-time engine loads the listed modules again; 0 on
    // success.
    virtual int LoadModules(const Cy_XmlNode& modules) = 0;

    // The ComponentInfo named id (any case), from the project file, else
    // from the IDE's configuration; false when neither has one.
    virtual bool FindComponentInfo(const std::string& id, TDComponentInfo& info) = 0;

    // The open project file's root element; a null cursor without one.
    virtual Cy_XmlNode ProjectRoot() = 0;
    // The ComponentInfo named id (any case) in the IDE's configuration.
    virtual bool FindConfigComponentInfo(const std::string& id, TDComponentInfo& info) = 0;
    virtual void SaveProjectFile() = 0;
    virtual void ToolboxSetImage(const std::string& id, const std::string& image) = 0;

    // The design-time engine's components.
    virtual void EngineAddComponent(const Cy_XmlNode& component) = 0;
    virtual void EngineDeleteComponent(const std::string& id) = 0;
    // The component toolbox's entries, by component id.
    virtual bool ToolboxHasEntry(const std::string& id) = 0;
    virtual void ToolboxAdd(const std::string& id, const std::string& className, const std::string& type,
                            int image) = 0;
    virtual void ToolboxRename(const std::string& oldId, const std::string& newId) = 0;
    virtual void ToolboxSetType(const std::string& id, const std::string& type) = 0;
    virtual void ToolboxRemove(const std::string& id) = 0;
    // The project tree's components folder: an item (kind 5) appended, an
    // item found by its text (any case) renamed or deleted.
    virtual void TreeAddComponent(const std::string& id, const Cy_XmlNode& component) = 0;
    virtual void TreeRenameComponent(const std::string& oldId, const std::string& newId) = 0;
    virtual void TreeDeleteComponent(const std::string& id) = 0;
    // The project's form files whose text holds id.
    virtual std::vector<std::string> FormsUsingId(const std::string& id) = 0;
    // The delete confirmation over the ids still used by forms (each with
    // its form files); false on Cancel, else true with the ids the user
    // unticked in kept.
    virtual bool ConfirmDeletedIds(const std::vector<std::pair<std::string, std::vector<std::string>>>& uses,
                                   std::vector<std::string>& kept) = 0;
    // The open form designers whose forms use one of the ids, reloaded.
    virtual void ReloadFormsUsing(const std::vector<std::string>& ids) = 0;
    // The tree item of the registered user-object file at module becomes a
    // plain project file again.
    virtual void UnregisterModuleFile(const std::string& module) = 0;

    // A line in the output pane.
    virtual void OutputLine(const std::string& line) = 0;

    // The read-only viewer of a module file's text.
    virtual void ShowJson(const std::string& title, const std::string& text) = 0;

    // Whether the absolute folder lies inside the folder of one of the
    // active application's extern themes.
    virtual bool InExternThemeFolder(const std::string& folder) = 0;
    // The views of files under the service folder closed; with showMessage
    // the user is told first. True when a window was closed.
    virtual bool CloseViewsOfService(const std::string& folder, bool showMessage) = 0;
    // The project tree's service items (kind 2, found by their text): one
    // appended under the project's item and refreshed (file: the item's
    // ".jds" file of a "bs" service, else empty); one renamed in place and
    // refreshed; one deleted. False when the item is not found.
    virtual void TreeAddService(const std::string& prefix, const Cy_XmlNode& service, const std::string& file) = 0;
    virtual bool TreeUpdateService(const std::string& oldPrefix, const std::string& newPrefix) = 0;
    virtual bool TreeDeleteService(const std::string& prefix) = 0;
    // The "Service URL Changed" question over the folder operation's three
    // choices; the choice taken (CQDServiceFolderOp::Choice).
    virtual int AskServiceUrlChange(const CQDServiceFolderOp& operation) = 0;
    // Every design-time engine reloads its services from the element.
    virtual void ReloadServices(const Cy_XmlNode& services) = 0;

    // The icon chooser's first file, the number of icons a file holds, and
    // an icon of a file made one of the project's user icons: its image
    // number in the component images (-1 on failure). ComponentImageCount
    // is the number of those images.
    virtual std::string DefaultIconFile() = 0;
    virtual int CountFileIcons(const std::string& path) = 0;
    virtual int AddUserIcon(const std::string& path, int index) = 0;
    virtual int ComponentImageCount() = 0;

    // Where the IDE keeps its OS and device catalogue.
    virtual std::string OsDeviceCataloguePath() = 0;
    // The project tree's "Update" folder under the type definition built
    // again: one item per Item of the element.
    virtual void RebuildUpdateFolder(const Cy_XmlNode& update) = 0;
};
