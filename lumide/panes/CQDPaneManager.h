// CQDPaneManager: the IDE's docking-pane manager, a member of the main
// frame. It knows every pane by id (its caption, template, side and the
// class of the window that fills it), creates the panes, attaches their
// windows, keeps the normal and the debugging arrangement under
// "NormalLayout" and "DebugLayout", and folds the listed panes away on the
// hide-all toggle.
//
// The windows come from a registry of pane factories by id: the libraries
// that build a pane (the project explorer, the property pane, the output
// pane, the debugger's panes ...) register a factory for its id, and the
// shell never includes their headers. A pane id without a factory gets an
// empty pane (CQDEmptyPane) that carries the pane's id, caption and class
// name until its library registers itself.
#pragma once

#include "lumide/controls/pane/QDPane.h"
#include "lumide/controls/pane/QDStatus.h"
#include "lumuikit/docking/CXTPDockingPaneManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace lumide {

// One pane the IDE knows: its id (also its View command and its string),
// caption, dialog template, the class of the window that fills it and the
// side it is created on (0 left, 1 right, 3 bottom).
struct PaneInfo {
    UINT id;
    const char16_t* caption;
    UINT templateId;
    const char* className;
    int side;
};

// The panes in creation order (left, right, then bottom groups).
const std::vector<PaneInfo>& PaneTable();
const PaneInfo* FindPaneInfo(UINT id);

// Makes the window of one pane (not yet created: the manager creates a
// window without a handle from the pane's template, parent the frame).
using PaneFactory = std::function<std::unique_ptr<CWnd>(const PaneInfo& info)>;

// The process-wide registry. A later registration for the same id
// replaces the earlier one; RemovePaneFactory puts the empty pane back.
void RegisterPaneFactory(UINT id, PaneFactory factory);
void RemovePaneFactory(UINT id);
bool HasPaneFactory(UINT id);

}  // namespace lumide

// The window of a pane whose library has not registered it: an empty pane
// with the pane's id, caption and the class name of the window it stands for.
class CQDEmptyPane : public CQDPane {
    LUM_DECLARE_DYNAMIC(CQDEmptyPane)
public:
    explicit CQDEmptyPane(const lumide::PaneInfo& info);
    ~CQDEmptyPane() override;
    BOOL CreateEmpty(CWnd* parent);

    UINT m_nPaneID;
    CString m_strCaption;
    CString m_strClassName;
};

class CQDPaneManager : public CXTPDockingPaneManager, public CQDStatus {
public:
    static constexpr int kNormalLayout = 1;
    static constexpr int kDebugLayout = 16;
    static constexpr UINT kToggleAllPanesCommand = 34575;
    static constexpr UINT kAnimationEditor = 3917;

    CQDPaneManager();
    ~CQDPaneManager() override;

    // Once, after the manager is installed on the frame: the panes, their
    // windows and the normal arrangement (ResetLayout when none loads).
    void SetupPanes();
    BOOL CreatePaneIfMissing(int id, int side, int neighbour);
    // Creates the window of the pane's id when it has none (through its
    // factory, else an empty pane) and attaches it; FALSE when creation fails.
    BOOL AttachPaneWindow(int id);
    void DockPaneById(int id, int side, int neighbour);
    void AttachPaneToPane(int id, int target);
    void SetPaneHiddenState(BOOL hide, int id);
    void ToggleAllPanesHidden();
    void OnShowPane(UINT id);
    void ResetLayout(int layout);
    void SaveLayout(int layout);
    void LoadLayout(int layout);
    // Destroys every pane whose id is not one of the IDE's (a saved layout
    // of another version may name more).
    void RemoveLeftOverPanes();

    // The window attached to the pane's id; null when none was made.
    CWnd* GetPaneWindow(UINT id) const;

    // The kit's notifications: a pane activated runs the activation hook
    // (the frame empties its insert-mode pane); a pane pinned from an
    // auto-hide panel docks on that panel's side.
    LRESULT NotifyOwner(UINT nCode, LPARAM lParam) override;
    void SetPaneActivatedHook(std::function<void(CXTPDockingPane*)> hook) { m_onActivated = std::move(hook); }
    // Asked as the Toolbox (3904) is shown: -1 when the active view is no
    // form design view, 1 when one edits its form in a layout other than
    // the default one, else 0. The pane's enable options follow: 0 then 7
    // for another layout, 3 otherwise.
    void SetToolBoxStateHook(std::function<int()> hook) { m_toolBoxState = std::move(hook); }
    int GetCurrentLayout() const { return m_nLayout; }
    BOOL IsAllHidden() const { return m_bAllHidden; }

    BOOL m_bAllHidden = FALSE;
    int m_nLayout = kNormalLayout;

private:
    void SetPaneIcons();
    void AttachPaneWindows();
    struct Made {
        UINT id;
        std::unique_ptr<CWnd> window;
    };
    std::vector<Made> m_windows;
    std::function<void(CXTPDockingPane*)> m_onActivated;
    std::function<int()> m_toolBoxState;
};
