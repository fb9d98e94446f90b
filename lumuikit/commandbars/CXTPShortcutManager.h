// CXTPShortcutManager: the command bars' keyboard shortcuts. It starts
// from an accelerator table of the resources (SetAccelerators), which it
// keeps as the defaults, and puts its current shortcuts into the site
// frame's accelerator table, so the frame's key translation uses them.
// Shortcuts are read and given as texts ("Ctrl+F9", "Shift+F5", "/",
// "Alt+/"); a key belongs to one command at a time. The shortcuts are
// saved in the profile in the kit's own versioned form; a damaged or
// oversized value loads nothing and leaves the shortcuts as they are.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinUser.h"

#include <vector>

class CXTPCommandBars;

class CXTPShortcutManager {
public:
    explicit CXTPShortcutManager(CXTPCommandBars* pCommandBars);
    ~CXTPShortcutManager();
    CXTPShortcutManager(const CXTPShortcutManager&) = delete;
    CXTPShortcutManager& operator=(const CXTPShortcutManager&) = delete;

    // Table nIDResource (through the resource lookup) becomes the
    // shortcuts and their defaults; FALSE, with nothing changed, when
    // there is no such table.
    BOOL SetAccelerators(UINT nIDResource);
    // The table in use: the site frame's accelerators (null when none).
    HACCEL GetDefaultAccelerator() const { return m_hAccel; }

    // The first shortcut of the command as text; FALSE when it has none.
    BOOL FindDefaultAccelerator(UINT nCmd, CString& strShortcut) const;
    // Gives the command the shortcut of the text, taken from any command
    // that had it; FALSE for a text that names no key.
    BOOL AddShortcut(UINT nCmd, LPCWSTR lpszShortcut);
    // Drops every shortcut of the command.
    void RemoveShortcuts(UINT nCmd);
    // The defaults again.
    void Reset();
    const std::vector<ACCEL>& GetAccelerators() const { return m_current; }

    // The text of a key with its modifiers, or empty for a key without a
    // name; and the key of a text (FALSE when it names none).
    static CString FormatShortcut(const ACCEL& accel);
    static BOOL ParseShortcut(LPCWSTR lpszShortcut, ACCEL& accel);

    // The shortcuts under the profile name (section); FALSE when the
    // profile refuses them, or (Load) nothing sound is stored.
    BOOL SaveShortcuts(LPCWSTR lpszProfileName) const;
    BOOL LoadShortcuts(LPCWSTR lpszProfileName);

private:
    // Makes the table again and hands it to the site frame.
    void Apply();

    CXTPCommandBars* m_pCommandBars;
    std::vector<ACCEL> m_defaults;
    std::vector<ACCEL> m_current;
    HACCEL m_hAccel = nullptr;  // ours, destroyed when replaced
};
