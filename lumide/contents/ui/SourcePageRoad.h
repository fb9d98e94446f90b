// How a contents editor with format tabs goes to and from its Source page
// (the splitter and chart contents editors): entering shows the model's
// text, the caret where it was, and moves the page tabs up by one format
// tab's height over the format tabs the source page hides; leaving hands
// the edited text to the model, and a text that does not parse keeps the
// Source page. Going between the item pages lets the model reload them.
#pragma once

#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <functional>
#include <string>

namespace lumide::contents {

struct SourcePageRoad {
    CQDResizeDialog& dialog;
    CQdTabCtrl& formatTabs;
    CQdTabCtrl& pageTabs;
    CLumcodeedit& source;
    UINT pageTabsAnchor;  // the id the page tabs are resized under
    int sourcePage;
    // Each runs with the item pages let go of the model's objects.
    std::function<std::string()> enterSource;
    std::function<bool(const std::string&)> leaveSource;
    std::function<void()> reloadItems;
    // The format tabs made again from the model after a source change.
    std::function<void()> syncFormatTabs;
};

// Moves the page tabs' top by dy and keeps the place for later resizes.
void MovePageTabs(const SourcePageRoad& road, int dy);
// Shows page; shown is the page shown before and after.
void ChangeContentsPage(const SourcePageRoad& road, int& shown, int page);

}  // namespace lumide::contents
