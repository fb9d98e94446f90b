// The panes and views that follow the project tree's objects: the
// property pane's shown object, the views of an owner file told of an
// added, removed or changed object, the views that follow a renamed file,
// the source-control manager's rename and delete, the main frame's title-text option,
// the launch toolbar's screen list, the image pane and the application
// script views. The main frame implements it; the tests record its calls.
#pragma once

#include "platform/window/WinControls.h"

class CTiObject;

namespace lumide::project {

class ObjectPanes {
public:
    virtual ~ObjectPanes() = default;
    // The property pane: the object it shows (or null), emptied, every
    // row read again, the item shown as when it was selected.
    virtual CTiObject* GetShownObject() = 0;
    virtual void ClearProperties() = 0;
    virtual void ReloadProperties() = 0;
    virtual void ShowSelectedItem(HTREEITEM item) = 0;
    // The view of the owner file of that view kind (an application view):
    // the object added (1), removed (2) or changed (3) at the position;
    // the view's result, 0 without one.
    virtual int TellView(const char* ownerPath, int viewKind, int change, CTiObject* object, int position) = 0;
    // Every view of the old file now shows the new path.
    virtual void MoveViews(const char* oldPath, const char* newPath) = 0;
    // The view of the file saves its document under a new name (57604).
    virtual void SaveViewAs(const char* path) = 0;
    // Source control renames the file when it is active (false otherwise).
    virtual bool RenameInSourceControl(const char* oldPath, const char* newPath) = 0;
    virtual void DeleteInSourceControl(const char* path) = 0;
    // Form items show their title after the name.
    virtual bool IsTitleTextShown() = 0;
    virtual void RefillScreenList() = 0;
    // The property grid's notification (its code and the object) sent to
    // the property pane as the grid sends it: 6528 after a screen's rows
    // were shown.
    virtual void NotifyPropertyPane(int, CTiObject*) {}
    // The image pane shows the object (an image item, or whatever was
    // selected).
    virtual void ShowInImagePane(CTiObject*) {}
    // The application script view (kind 43) of the file reloads its
    // script; false when none is open.
    virtual bool ReloadScriptView(const char*) { return false; }
};

} // namespace lumide::project
