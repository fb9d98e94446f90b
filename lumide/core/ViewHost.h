// What the document views reach outside themselves, gathered in one
// interface the IDE's assembly implements over the main frame, the project
// explorer, the file lock manager, the auto-recovery timer, the generate
// manager, source control and the editor panes; the tests record it. The
// application makes its document templates with the host, and the
// documents, frames and views of a template reach it through the template
// (CQDDocTemplate.h). Every member has a harmless default, so a view works
// (saving, closing, titles) with no host at all and a host fills in only
// what it has.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

class CQDView;
class CTiFileItem;
class CTiObject;
class CTiPropGridItem;

namespace lumide {

namespace views {
class TextViewSite;
class AdlViewSite;
}
namespace css {
class CssViewSite;
}
namespace database {
class DatabaseViewSite;
}
namespace theme {
class ThemeViewSite;
}
namespace globalds {
class GlobalDatasetViews;
}
namespace objlist {
class ObjectListViews;
}

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // The project tree: an item's file item and type (-1 without one), the
    // element name of a type for titles ("MainFrame"), an item reloaded.
    virtual CTiFileItem* GetTreeFileItem(HTREEITEM) { return nullptr; }
    virtual int GetTreeItemType(HTREEITEM) { return -1; }
    virtual CString GetItemTypeName(int) { return CString(); }
    virtual void RefreshTreeItem(HTREEITEM) {}
    // An item's children made again from its saved file while the views
    // on it stay open (a saved script's functions); it stays expanded
    // when it was.
    virtual void RebuildTreeItem(HTREEITEM) {}
    // The active application's full path, empty without one.
    virtual CString GetActiveApplicationPath() { return CString(); }

    // The file lock manager: the lock result, whether the file is listed,
    // a shared file item saved around its lock.
    virtual int LockFile(const CString&, int) { return 0; }
    virtual bool IsFileLocked(const CString&) { return false; }
    virtual bool SaveFileItem(CTiFileItem*) { return false; }

    // Auto-recovery.
    virtual void SaveRecoveryCopy(CQDView*) {}
    virtual void DeleteRecoveryCopy(CQDView*) {}
    virtual void EnableRecoveryTimer(bool) {}

    // The generate manager and source control.
    virtual bool IsGenerating() { return false; }
    virtual void AddPendingTarget(const CString&, int, int) {}
    virtual void GeneratePendingTargets() {}
    virtual void RefreshSourceControl(HTREEITEM) {}
    // A style sheet written by a view: the open forms that use it are
    // styled again.
    virtual void StyleSheetSaved(CQDView*) {}

    // The main frame: the position panes for a view (null: none), the MDI
    // tab bar, the icon of an item type shown in the frame and menu bar.
    virtual void UpdatePositionPanes(CQDView*) {}
    virtual void RefreshMdiTabs() {}
    virtual void ShowItemTypeIcon(CQDView*, int) {}
    // Whether the main frame has its command bars (a frame needs them);
    // the main frame's accelerators applied to a message first.
    virtual bool HasCommandBars() { return true; }
    virtual bool TranslateMainAccelerator(MSG*) { return false; }

    // The editor panes: bookmarks changed, a breakpoint removed, one
    // toggled at the active view's caret (false when none was).
    virtual void BookmarksChanged(CQDView*, LPARAM) {}
    // What the code-editor views reach of the frame; null gives them the
    // answers of none.
    virtual views::TextViewSite* TextViews() { return nullptr; }
    // What the CSS views reach of the frame; null gives them the answers
    // of none.
    virtual css::CssViewSite* CssViews() { return nullptr; }
    // The database view's outside (null: the defaults).
    virtual database::DatabaseViewSite* DatabaseViews() { return nullptr; }
    // What the theme views reach of the frame; null gives them the
    // answers of none.
    virtual theme::ThemeViewSite* ThemeViews() { return nullptr; }
    // The maker of the global dataset views' sites; null gives them the
    // answers of none.
    virtual globalds::GlobalDatasetViews* GlobalDatasetViews() { return nullptr; }
    // The same for the object list views.
    virtual objlist::ObjectListViews* ObjectListViews() { return nullptr; }
    // What the application frame and menu views reach of the project
    // explorer and the panes; null gives them the answers of none.
    virtual views::AdlViewSite* AdlViews() { return nullptr; }
    virtual void RemoveBreakpoint(const CString&, int) {}
    virtual bool ToggleBreakpoint() { return false; }

    // The property pane's pseudo state (its code, 0 for none) and the undo
    // area of an item type's records (0 for none).
    virtual int GetSelectedStatus() { return 0; }
    virtual int GetUndoAreaOfItemType(int) { return 0; }
};

} // namespace lumide
