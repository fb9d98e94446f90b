// What the source-control manager reads and asks of the IDE around it:
// the settings of source control, the open project and its tree, the
// project explorer's remove, rename and reload, the views of a file, the
// save-all question, the frame's status bar, cursor and toolbars. The IDE
// implements it over its frame and project explorer; the tests build a
// small tree of their own.
//
// Paths are UTF-8 with "/" between folders; a folder never ends with "/".
#pragma once

#include "platform/window/WinControls.h"

#include <string>
#include <utility>
#include <vector>

class CString;
class CTiFile;
class CXTPToolBar;

namespace lumide::scm {

class SourceControlSite {
public:
    virtual ~SourceControlSite() = default;

    // ---- settings ----
    // The folder the adaptor libraries are found in: the module folder.
    virtual std::string AdaptorFolder();
    // The IDE's install folder, as the adaptor is told it.
    virtual std::string InstallFolder() = 0;
    // The setting that source control is in use, switched off when no
    // adaptor binds.
    virtual bool IsInUse() = 0;
    virtual void SetInUse(bool on) = 0;
    // The configured tool name and its stored option pairs, in order.
    virtual std::string ConfiguredTool() = 0;
    virtual std::vector<std::pair<std::string, std::string>> StoredOptions() = 0;

    // ---- the project ----
    // The project file's full path, "" when none is open, and its folder.
    virtual std::string ProjectFilePath() = 0;
    virtual std::string ProjectFolder() = 0;
    // The explorer closes the project to open it again (a reload).
    virtual bool IsReloadingProject() { return false; }

    // ---- the project tree ----
    virtual HTREEITEM RootItem() = 0;
    virtual HTREEITEM SelectedItem() = 0;
    virtual HTREEITEM ParentItem(HTREEITEM item) = 0;
    virtual std::vector<HTREEITEM> ChildItems(HTREEITEM item) = 0;
    virtual int ItemType(HTREEITEM item) = 0;
    // The file of the item's file item, null for an item without one.
    virtual CTiFile* ItemFile(HTREEITEM item) = 0;
    // The file item's document is modified (saved or not).
    virtual bool IsItemModified(HTREEITEM item) = 0;
    // The service folder of a service item (its url resolved), "" when it
    // cannot be resolved.
    virtual std::string ServiceFolder(HTREEITEM service) = 0;
    // The top-level item of a service by its name, null when absent.
    virtual HTREEITEM FindServiceItem(const std::string& name) = 0;

    // ---- the project explorer ----
    virtual bool CanRemove(HTREEITEM item) = 0;
    // The explorer's remove with its own question; false when refused.
    virtual bool RemoveItem(HTREEITEM item) = 0;
    virtual bool CanRename(HTREEITEM item) = 0;
    // The explorer's Rename command on the item (it reports the rename
    // back through NotifyFileRename).
    virtual void StartRename(HTREEITEM item) = 0;
    // The explorer's reload of an item (the root's closes and opens the
    // project again); the item that stands for it afterwards.
    virtual HTREEITEM ReloadItem(HTREEITEM item) = 0;
    // Whether the explorer keeps a reloaded item's views open itself.
    virtual bool KeepsViewsOnReload(HTREEITEM item) = 0;

    // ---- views ----
    virtual bool IsFileOpenInView(const std::string& path) = 0;
    // A form file open in a form design view whose document is modified.
    virtual bool IsFormViewModified(const std::string& path) = 0;
    virtual void CloseViews(const std::string& path) = 0;
    virtual void OpenTextView(const std::string& path, const char* kind) = 0;
    virtual void OpenItem(HTREEITEM item) = 0;
    // The save-all list over the files: true when they were saved (OK).
    virtual bool AskSaveAll(const std::vector<std::string>& paths) = 0;

    // ---- the frame ----
    virtual void SetStatusText(const char* text) = 0;
    virtual void ShowWaitCursor(bool on) = 0;
    virtual void RedrawFrame() = 0;
    // A new toolbar of the frame's command bars (null when none can be
    // made) and its removal.
    virtual CXTPToolBar* AddToolBar(const CString& title) = 0;
    virtual void RemoveToolBar(CXTPToolBar* bar) = 0;
};

}  // namespace lumide::scm
