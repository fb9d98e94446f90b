// The skin manager: the registry of the kit's themes, the skin file's
// reading and the selected theme's colour roles.
#include "lumuikit/theme/CXTPSkinManager.h"

#include "lumuikit/theme/CXTPColorManager.h"
#include "platform/debug/KeptForever.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Keeps the list of themes and pushes the selected one's colours into the process-wide colour
// table. LoadSkin reads a name from the skin file, looks it up together with the INI file name and
// stores the match as an index into m_themes, where -1 means the default look. Each change of
// selection ends in Apply, which alone touches the colour roles. The names are matched without
// case throughout, and the code takes no lock of its own.
bool SameName(const CString& a, LPCWSTR b)
{
    // A null name counts as empty, so it matches a theme whose section is empty.
    return a.CompareNoCase(b ? b : u"") == 0;
}

std::string TrimmedLine(std::string line)
{
    const char* blanks = " \t\r\n";
    const size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const size_t last = line.find_last_not_of(blanks);
    return line.substr(first, last - first + 1);
}

// The skin name the file gives: "Name=" in its "[Skin]" part (keys and
// part names without case), else the file's stem. False when the file
// cannot be read.
bool ReadSkinName(const std::string& path, std::string& name)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // Some platforms let a directory be opened as a stream, so opening alone does not prove there
    // is a file to read.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return false;
    std::string text(CXTPSkinManager::kMaxSkinFileBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // The fallback name is set first; a non-empty "Name=" below overwrites it, and the last such
    // line wins.
    name = std::filesystem::path(path).stem().string();
    bool inSkin = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = TrimmedLine(text.substr(start, end - start));
        // On a last line without a newline, end is the text's size, so start passes it and the
        // loop stops.
        start = end + 1;
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[') {
            inSkin = CString::FromUtf8(line).CompareNoCase(u"[Skin]") == 0;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inSkin || equals == std::string::npos)
            continue;
        if (CString::FromUtf8(TrimmedLine(line.substr(0, equals))).CompareNoCase(u"Name") != 0)
            continue;
        // Blanks around the key and value are dropped: "Name = Blue" followed by a carriage return
        // gives "Blue".
        const std::string value = TrimmedLine(line.substr(equals + 1));
        if (!value.empty())
            name = value;
    }
    return true;
}

// The theme carries no colours, so Apply treats selecting it like the default look.
XTPSkinTheme KitTheme()
{
    XTPSkinTheme theme;
    theme.name = CXTPSkinManager::kDefaultSkinName;
    theme.section = CXTPSkinManager::kDefaultSkinSection;
    return theme;
}

}  // namespace

CXTPSkinManager::CXTPSkinManager()
{
    m_themes.push_back(KitTheme());
}

void CXTPSkinManager::RegisterTheme(const XTPSkinTheme& theme)
{
    for (XTPSkinTheme& known : m_themes)
        if (SameName(known.name, theme.name) && SameName(known.section, theme.section)) {
            // Replaced in place, so m_nCurrent stays valid. Apply is not called here: new colours
            // for the selected theme show after RefreshSkin.
            known = theme;
            return;
        }
    m_themes.push_back(theme);
}

BOOL CXTPSkinManager::UnregisterTheme(LPCWSTR lpszName, LPCWSTR lpszSection)
{
    for (size_t i = 0; i < m_themes.size(); ++i) {
        if (!SameName(m_themes[i].name, lpszName) || !SameName(m_themes[i].section, lpszSection))
            continue;
        const int index = static_cast<int>(i);
        m_themes.erase(m_themes.begin() + static_cast<std::ptrdiff_t>(i));
        // The index must follow the erase: with theme 3 selected, removing theme 1 makes it 2.
        // Removing the selected theme itself needs Apply to take its colours back.
        if (m_nCurrent == index) {
            m_nCurrent = -1;
            Apply();
        } else if (m_nCurrent > index) {
            --m_nCurrent;
        }
        return TRUE;
    }
    return FALSE;
}

// The result points into m_themes, so registering or removing a theme can invalidate it; use it at
// once, as LoadSkin does.
const XTPSkinTheme* CXTPSkinManager::FindTheme(LPCWSTR lpszName, LPCWSTR lpszSection) const
{
    // A theme of that very section wins over one for any section.
    const XTPSkinTheme* any = nullptr;
    for (const XTPSkinTheme& theme : m_themes) {
        if (!SameName(theme.name, lpszName))
            continue;
        if (SameName(theme.section, lpszSection))
            return &theme;
        if (theme.section.IsEmpty() && any == nullptr)
            any = &theme;
    }
    return any;
}

BOOL CXTPSkinManager::LoadSkin(LPCWSTR lpszSkinPath, LPCWSTR lpszIniFileName)
{
    m_strSkinName.Empty();
    m_strIniFileName = lpszIniFileName ? lpszIniFileName : u"";
    // Cleared before the lookup, so a failed load leaves no earlier theme selected.
    m_nCurrent = -1;
    std::string name;
    const CString path = lpszSkinPath ? lpszSkinPath : u"";
    if (!path.IsEmpty() && ReadSkinName(path.ToUtf8(), name)) {
        m_strSkinName = CString::FromUtf8(name);
        if (const XTPSkinTheme* theme = FindTheme(m_strSkinName, m_strIniFileName))
            m_nCurrent = static_cast<int>(theme - m_themes.data());
    }
    // Runs after a failure too, since colours of the previous skin may still be in the table.
    Apply();
    return m_nCurrent >= 0;
}

void CXTPSkinManager::LoadDefaultLook()
{
    m_strSkinName.Empty();
    m_strIniFileName.Empty();
    m_nCurrent = -1;
    Apply();
}

void CXTPSkinManager::RefreshSkin()
{
    Apply();
}

void CXTPSkinManager::Reset()
{
    // This leaves m_nCurrent possibly out of range until LoadDefaultLook sets it to -1, so nothing
    // may read the selection in between.
    m_themes.assign(1, KitTheme());
    m_dwApplyOptions = 0;
    LoadDefaultLook();
}

void CXTPSkinManager::Apply()
{
    const XTPSkinTheme* theme = GetCurrentTheme();
    const bool colors = theme != nullptr && (m_dwApplyOptions & xtpSkinApplyColors) != 0 && !theme->colors.empty();
    // When neither the last theme nor this one sets colours, the table is left alone, and roles an
    // application set itself survive. Otherwise every role is reset first, including the
    // application's.
    if (m_bColorsApplied || colors)
        CXTPColorManager::RefreshColors();
    m_bColorsApplied = colors;
    if (!colors)
        return;
    for (const auto& [role, color] : theme->colors)
        CXTPColorManager::SetColor(role, color);
}

CXTPSkinManager* XTPSkinManager()
{
    static CXTPSkinManager* manager = plat::KeptForever(new CXTPSkinManager);
    return manager;
}
