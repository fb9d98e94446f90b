// The project pane's explorer toolbar in the IDE: the pane's bar is the
// explorer toolbar (the find box, Filter, Filter Clear, the service-group
// box, Edit Sync) with its service groups from the open project; its
// buttons keep the icons the IDE's toolbar strips give their commands
// (the image lists hold none of them). The pane's host answers the
// pane's find-box questions from it (its text and history, its focus, the
// scope chosen, the filtered state).
#pragma once

#include "lumide/assembly/PaneViewHost.h"
#include "lumide/toolbars/explorer/CQDExplorerToolBar.h"

#include <memory>

class CBarProject;

namespace lumide {

class PaneExplorerBar : public CQDExplorerToolBarSite {
public:
    // Gives the pane its explorer toolbar; before the pane's window is made.
    explicit PaneExplorerBar(CBarProject& pane);

    CQDExplorerToolBar& Bar() { return *m_bar; }

    std::optional<std::vector<CString>> GetServicePrefixes() override;

private:
    CBarProject& m_pane;
    CQDExplorerToolBar* m_bar = nullptr;  // owned by the pane
};

// The pane's host in the IDE: the view openers, and the find box.
class ExplorerPaneHost : public PaneViewHost {
public:
    explicit ExplorerPaneHost(PaneExplorerBar& bar) : m_bar(bar) {}

    std::string TakeFindText() override;
    bool IsFindBoxFocused() override;
    void FocusFindBox() override;
    int GetFindScope(std::string* text) override;
    void SetFilteredState(bool filtered) override;

private:
    PaneExplorerBar& m_bar;
};

// The explorer toolbar's service groups filled again from the project
// (after a project opened or closed); nothing when the pane has no
// explorer toolbar.
void RefillExplorerServiceGroups(CBarProject* pane);

}  // namespace lumide
