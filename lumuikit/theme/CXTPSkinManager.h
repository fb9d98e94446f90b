// CXTPSkinManager: the kit's skins. A skin is named by a skin file (a small
// INI text: "[Skin]" with "Name=" and optionally "Section=") and an INI
// section file; the manager keeps a registry of the kit's themes by skin
// name and section, and loading a skin selects the registered theme of
// those names. A missing or unreadable file, or names no theme answers to,
// keep the kit's default look: loading never fails the program, it only
// says whether a theme was found.
//
// What selecting a theme changes follows the apply options: with
// xtpSkinApplyColors its colour roles replace the colour manager's (every
// role back to the kit's palette first, so a theme never inherits another's
// roles); metrics and frame are the command bars' and panes' own, refreshed
// by the program after a load (RefreshMetrics, RedrawCommandBars).
//
// The manager is process-wide (XTPSkinManager()), as the colour roles are.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <utility>
#include <vector>

// What a loaded skin applies (SetApplyOptions), bits.
enum XTPSkinApplyOptions : DWORD {
    xtpSkinApplyMetrics = 0x0001,
    xtpSkinApplyFrame = 0x0002,
    xtpSkinApplyColors = 0x0004,
};

// One theme of the registry. An empty section answers any section file.
struct XTPSkinTheme {
    CString name;
    CString section;
    // Colour roles (the system colour indices) and their colours.
    std::vector<std::pair<int, COLORREF>> colors;
};

class CXTPSkinManager {
public:
    // The skin name the kit's own look is registered under, with the
    // section file it is shipped with: selecting it changes no colour.
    static constexpr const char16_t* kDefaultSkinName = u"DarkGray";
    static constexpr const char16_t* kDefaultSkinSection = u"NormalSkin.ini";
    // A skin file is read up to this many bytes; the rest is ignored.
    static constexpr size_t kMaxSkinFileBytes = 64 * 1024;

    CXTPSkinManager();

    DWORD GetApplyOptions() const { return m_dwApplyOptions; }
    void SetApplyOptions(DWORD dwOptions) { m_dwApplyOptions = dwOptions; }

    // Adds a theme, replacing one of the same name and section (both
    // compared without case).
    void RegisterTheme(const XTPSkinTheme& theme);
    // Removes it; FALSE when there was none. The selection falls back to
    // the default look when the removed theme was selected.
    BOOL UnregisterTheme(LPCWSTR lpszName, LPCWSTR lpszSection);
    // The theme registered for the names, or null.
    const XTPSkinTheme* FindTheme(LPCWSTR lpszName, LPCWSTR lpszSection) const;

    // Reads the skin file at lpszSkinPath: its skin name is "Name=" of its
    // "[Skin]" part, else the file's name without folder and extension.
    // Selects the theme registered for that name and lpszIniFileName and
    // applies it; TRUE then. FALSE, with the default look selected, when
    // the file cannot be read or no theme answers.
    BOOL LoadSkin(LPCWSTR lpszSkinPath, LPCWSTR lpszIniFileName);
    // Back to the kit's default look.
    void LoadDefaultLook();

    // The selected theme, null for the default look.
    const XTPSkinTheme* GetCurrentTheme() const { return m_nCurrent < 0 ? nullptr : &m_themes[m_nCurrent]; }
    // The skin name the last load read ("" when none was read).
    CString GetSkinName() const { return m_strSkinName; }
    CString GetIniFileName() const { return m_strIniFileName; }

    // Applies the selected theme's colours again (after someone else put
    // the colour roles back).
    void RefreshSkin();
    // Every theme but the kit's own removed, the default look selected,
    // the apply options 0: the manager as a process starts.
    void Reset();

private:
    void Apply();

    std::vector<XTPSkinTheme> m_themes;
    int m_nCurrent = -1;
    bool m_bColorsApplied = false;
    DWORD m_dwApplyOptions = 0;
    CString m_strSkinName;
    CString m_strIniFileName;
};

// The process's skin manager, made on first use.
CXTPSkinManager* XTPSkinManager();
