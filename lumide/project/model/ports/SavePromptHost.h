// What the save prompts of the project pane reach outside it: the dataset
// pane's and the global dataset view's leave checks, the property pane's
// edit in progress, the view manager's modified views and its closing of
// windows, and the save-all dialog, which saves what it lists when the
// user confirms. The main frame implements it; the tests record it.
#pragma once

#include <string>
#include <vector>

class CTiFileItem;

namespace lumide::project {

class SavePromptHost {
public:
    virtual ~SavePromptHost() = default;
    // The dataset pane may be left (its check with 512); the active view,
    // when it is the global dataset view, may be left.
    virtual bool CanLeaveDatasetPane() = 0;
    virtual bool CanLeaveActiveView() = 0;
    // The property pane commits the edit in progress.
    virtual void CommitPropertyEdit() = 0;
    // The files of the modified open views (the active one only with
    // includeActive).
    virtual std::vector<std::string> CollectModifiedViews(bool includeActive) = 0;
    // The save-all dialog of the mode over the views' files and the
    // items without view; shown only by the caller's choice. IDCANCEL when
    // the user cancelled, else the dialog's result.
    virtual int ShowSaveAll(int mode, const std::vector<std::string>& views,
                            const std::vector<CTiFileItem*>& items) = 0;
    // After a save-all that closes: the view manager's first view
    // activated (its busy mark cleared), or every child window but the
    // active one destroyed.
    virtual void ActivateFirstView() = 0;
    virtual void CloseInactiveWindows() = 0;
    // The files of the open theme views, and whether a view of a file
    // holds unsaved changes.
    virtual std::vector<std::string> OpenThemeViews() = 0;
};

} // namespace lumide::project
