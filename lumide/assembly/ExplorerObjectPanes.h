// What the project explorer's model tells the frame as it renames and
// removes items: the views that follow a renamed file and the
// source-control manager's rename and delete, the open frame view of an
// application told of the frames added, removed and changed (undo's
// replays among them), and the property pane emptied of an object that
// goes; a file open in a view is saved under a new name by that view.
// The pane's reloads, the other owner views, the screen list and
// the image pane follow the tree through their own roads, so those calls
// answer as with no panes.
#pragma once

#include "lumide/project/model/ports/ObjectPanes.h"

namespace lumide {

class ExplorerObjectPanes : public project::ObjectPanes {
public:
    // The frame's property pane: what it shows, emptied (an object whose
    // item goes is let go of first).
    CTiObject* GetShownObject() override;
    void ClearProperties() override;
    void ReloadProperties() override {}
    void ShowSelectedItem(HTREEITEM) override {}
    int TellView(const char* ownerPath, int viewKind, int change, CTiObject* object, int position) override;
    // Every open document of the old file takes the new path.
    void MoveViews(const char* oldPath, const char* newPath) override;
    // The Save As of the first view showing the file (case ignored).
    void SaveViewAs(const char* path) override;
    bool RenameInSourceControl(const char* oldPath, const char* newPath) override;
    void DeleteInSourceControl(const char* path) override;
    bool IsTitleTextShown() override { return false; }
    void RefillScreenList() override {}
};

}  // namespace lumide
