// CXTPDockingPaneLayout: a copy of a manager's arrangement that is saved
// in the application's profile under a name and loaded back. The stored
// form is the kit's own versioned text (DockingArrangement.h), one value
// of the profile section "DockingPaneLayouts". What is read back is
// outside input: a value that is absent, damaged, of another version,
// beyond the bounds or with a floating frame whose caption lies on no
// monitor (CXTPDockingPaneManager::IsOnAMonitor) does not load (Load
// answers FALSE and the layout keeps what it held), and the panes it names
// that the manager has not are dropped when it loads. A loaded layout is
// applied whole or not at all.
#pragma once

#include "lumuikit/docking/DockingArrangement.h"
#include "platform/window/WinDef.h"

class CAppProfile;
class CXTPDockingPaneManager;

class CXTPDockingPaneLayout {
public:
    explicit CXTPDockingPaneLayout(CXTPDockingPaneManager* manager);
    virtual ~CXTPDockingPaneLayout();

    // The longest layout name the profile takes.
    static constexpr size_t kMaxNameLength = 128;

    BOOL Save(const char16_t* name) const;
    BOOL Load(const char16_t* name);
    // The same, on a given profile (the application's by default).
    BOOL Save(CAppProfile& profile, const char16_t* name) const;
    BOOL Load(const CAppProfile& profile, const char16_t* name);

    // Whether the layout holds panes (one copied or loaded).
    BOOL IsValid() const;
    CXTPDockingPaneManager* GetManager() const { return m_pManager; }

    const lumuikit::docking::Arrangement& GetArrangement() const { return m_arrangement; }
    void SetArrangement(const lumuikit::docking::Arrangement& arrangement) { m_arrangement = arrangement; }

private:
    CXTPDockingPaneManager* m_pManager;
    lumuikit::docking::Arrangement m_arrangement;
};
