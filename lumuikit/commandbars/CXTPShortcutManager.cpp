// The command bars' shortcuts: the defaults from an accelerator table,
// the current set in the site frame's table, their texts and their saved
// form (CXTPShortcutManager.h).
#include "lumuikit/commandbars/CXTPShortcutManager.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/resource/ResourceModule.h"

#include <algorithm>

namespace {

// A table or saved value longer than this is damage, not shortcuts.
constexpr size_t kMaxShortcuts = 4096;
constexpr BYTE kSavedVersion = 1;
constexpr size_t kSavedRowBytes = 5;  // modifiers, key (2), command (2)
// Other bits of fVirt play no part when SameKey compares two rows, and LoadShortcuts refuses a row
// that has any.
constexpr BYTE kKnownModifiers = FVIRTKEY | FSHIFT | FCONTROL | FALT;
const char16_t kShortcutsEntry[] = u"Shortcuts";

struct KeyName {
    WORD key;
    const char16_t* name;
};
// Read in both directions, by FormatShortcut and ParseShortcut, so a key and its name must each
// appear once for a text to lead back to its key.
const KeyName kKeyNames[] = {
    {VK_BACK, u"Backspace"}, {VK_TAB, u"Tab"},        {VK_RETURN, u"Enter"},     {VK_ESCAPE, u"Esc"},
    {VK_SPACE, u"Space"},    {VK_PRIOR, u"PgUp"},     {VK_NEXT, u"PgDn"},        {VK_END, u"End"},
    {VK_HOME, u"Home"},      {VK_LEFT, u"Left"},      {VK_UP, u"Up"},            {VK_RIGHT, u"Right"},
    {VK_DOWN, u"Down"},      {VK_INSERT, u"Ins"},     {VK_DELETE, u"Del"},       {VK_OEM_2, u"/"},
    {VK_OEM_COMMA, u","},    {VK_OEM_MINUS, u"-"},    {VK_OEM_PERIOD, u"."},     {VK_OEM_PLUS, u"="},
};
struct ModifierName {
    BYTE flag;
    const char16_t* name;
};
// The order here is the order in the formatted text: Ctrl, then Shift, then Alt.
const ModifierName kModifiers[] = {{FCONTROL, u"Ctrl+"}, {FSHIFT, u"Shift+"}, {FALT, u"Alt+"}};

// FVIRTKEY takes part in the comparison, so a character row for 'A' and a virtual-key row for 'A'
// count as two different keys.
bool SameKey(const ACCEL& a, const ACCEL& b)
{
    return a.key == b.key && (a.fVirt & kKnownModifiers) == (b.fVirt & kKnownModifiers);
}

bool EqualsNoCase(const CString& text, const char16_t* name)
{
    return text.CompareNoCase(name) == 0;
}

}  // namespace

CXTPShortcutManager::CXTPShortcutManager(CXTPCommandBars* pCommandBars) : m_pCommandBars(pCommandBars) {}

// The frame may be gone before its bars: it is not touched here, and a
// frame that outlives them finds its table handle stale (no key matches).
CXTPShortcutManager::~CXTPShortcutManager()
{
    if (m_hAccel)
        ::DestroyAcceleratorTable(m_hAccel);
}

BOOL CXTPShortcutManager::SetAccelerators(UINT nIDResource)
{
    const lummfc::ResourceBlock* block =
        lummfc::FindResourceBlockInModules(RT_ACCELERATOR, MAKEINTRESOURCEW(nIDResource));
    // block->size is used as a number of ACCEL rows, not of bytes. The checks come before any
    // assignment, so a refusal leaves both lists and the table alone.
    if (!block || !block->data || block->size == 0 || block->size > kMaxShortcuts)
        return FALSE;
    const auto* rows = static_cast<const ACCEL*>(block->data);
    m_defaults.assign(rows, rows + block->size);
    m_current = m_defaults;
    Apply();
    return TRUE;
}

// Searches the current shortcuts, not m_defaults. A row whose key has no name is passed over in
// favour of a later one that can be shown; strShortcut is written only on success.
BOOL CXTPShortcutManager::FindDefaultAccelerator(UINT nCmd, CString& strShortcut) const
{
    for (const ACCEL& accel : m_current) {
        if (accel.cmd != nCmd)
            continue;
        CString text = FormatShortcut(accel);
        if (text.IsEmpty())
            continue;
        strShortcut = text;
        return TRUE;
    }
    return FALSE;
}

BOOL CXTPShortcutManager::AddShortcut(UINT nCmd, LPCWSTR lpszShortcut)
{
    ACCEL accel{};
    // ACCEL::cmd is 16 bits wide, so a larger command would be cut to a different one; 0 is
    // refused here as it is in LoadShortcuts.
    if (nCmd == 0 || nCmd > 0xFFFF || !ParseShortcut(lpszShortcut, accel))
        return FALSE;
    if (m_current.size() >= kMaxShortcuts)
        return FALSE;
    accel.cmd = static_cast<WORD>(nCmd);
    // The key's earlier holder goes first, which keeps one command per key. The new row goes to
    // the end, so FindDefaultAccelerator still reports an older shortcut of the same command
    // before it.
    std::erase_if(m_current, [&](const ACCEL& held) { return SameKey(held, accel); });
    m_current.push_back(accel);
    Apply();
    return TRUE;
}

void CXTPShortcutManager::RemoveShortcuts(UINT nCmd)
{
    std::erase_if(m_current, [nCmd](const ACCEL& held) { return held.cmd == nCmd; });
    Apply();
}

void CXTPShortcutManager::Reset()
{
    m_current = m_defaults;
    Apply();
}

void CXTPShortcutManager::Apply()
{
    // The old table is destroyed last, after the frame has been given the new one, so that the
    // frame does not hold a destroyed handle in between.
    HACCEL old = m_hAccel;
    // An accelerator table needs at least one row, so an empty list is expressed as a null handle.
    m_hAccel = m_current.empty() ? nullptr
                                 : ::CreateAcceleratorTableW(m_current.data(), static_cast<int>(m_current.size()));
    if (CFrameWnd* frame = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr)
        frame->m_hAccelTable = m_hAccel;
    if (old)
        ::DestroyAcceleratorTable(old);
}

CString CXTPShortcutManager::FormatShortcut(const ACCEL& accel)
{
    CString key;
    if (!(accel.fVirt & FVIRTKEY)) {
        // Character codes below 0x20 are control characters, with nothing printable to show.
        if (accel.key < 0x20)
            return CString();
        key = CString(static_cast<char16_t>(accel.key), 1);
    } else if ((accel.key >= 'A' && accel.key <= 'Z') || (accel.key >= '0' && accel.key <= '9')) {
        // The virtual-key codes of the letters and digits equal their character codes, so the code
        // is itself the text.
        key = CString(static_cast<char16_t>(accel.key), 1);
    } else if (accel.key >= VK_F1 && accel.key < VK_F1 + 24) {
        // F1 to F24 have consecutive codes: VK_F1 + 8 gives "F9".
        key.Format(u"F%d", accel.key - VK_F1 + 1);
    } else {
        for (const KeyName& name : kKeyNames)
            if (name.key == accel.key)
                key = name.name;
        if (key.IsEmpty())
            return CString();
    }
    CString text;
    for (const ModifierName& modifier : kModifiers)
        if (accel.fVirt & modifier.flag)
            text += modifier.name;
    return text + key;
}

// Gives a virtual-key row in fVirt and key, both written only when the whole text has been
// understood; cmd is left for the caller to fill.
BOOL CXTPShortcutManager::ParseShortcut(LPCWSTR lpszShortcut, ACCEL& accel)
{
    if (!lpszShortcut || !*lpszShortcut)
        return FALSE;
    CString rest(lpszShortcut);
    BYTE modifiers = FVIRTKEY;
    // Strips prefixes until a full pass finds none, so their order and case do not matter.
    // "shift+ctrl+f5" loses "shift+" in the first pass and "ctrl+" in the second, leaving "f5". A
    // prefix must be followed by something: "Ctrl+" alone is not stripped and then fails the name
    // search.
    for (bool found = true; found;) {
        found = false;
        for (const ModifierName& modifier : kModifiers) {
            const CString prefix(modifier.name);
            if (rest.GetLength() > prefix.GetLength() && rest.Left(prefix.GetLength()).CompareNoCase(prefix) == 0) {
                modifiers |= modifier.flag;
                rest = rest.Mid(prefix.GetLength());
                found = true;
            }
        }
    }
    WORD key = 0;
    if (rest.GetLength() == 1 && ((rest[0] >= u'A' && rest[0] <= u'Z') || (rest[0] >= u'a' && rest[0] <= u'z') ||
                                  (rest[0] >= u'0' && rest[0] <= u'9'))) {
        // Lower-case letters become the upper-case code, which is the virtual key: 'a' (97) gives
        // 65.
        key = static_cast<WORD>(rest[0] >= u'a' ? rest[0] - 32 : rest[0]);
    } else if (rest.GetLength() >= 2 && rest.GetLength() <= 3 && (rest[0] == u'F' || rest[0] == u'f')) {
        // A lone "F" was already taken as the letter above. "F12" yields 12 and VK_F1 + 11; "F0",
        // "F25" and "Fx" are refused.
        int number = 0;
        for (int i = 1; i < rest.GetLength(); ++i) {
            if (rest[i] < u'0' || rest[i] > u'9')
                return FALSE;
            number = number * 10 + (rest[i] - u'0');
        }
        if (number < 1 || number > 24)
            return FALSE;
        key = static_cast<WORD>(VK_F1 + number - 1);
    } else {
        for (const KeyName& name : kKeyNames)
            if (EqualsNoCase(rest, name.name))
                key = name.key;
        if (key == 0)
            return FALSE;
    }
    accel.fVirt = modifiers;
    accel.key = key;
    return TRUE;
}

BOOL CXTPShortcutManager::SaveShortcuts(LPCWSTR lpszProfileName) const
{
    CWinApp* app = AfxGetApp();
    if (!app || !lpszProfileName)
        return FALSE;
    // The header is the version and the row count, low byte first. Every way into m_current is
    // bounded by kMaxShortcuts, so the count fits two bytes. Two shortcuts make 3 + 2 * 5 = 13
    // bytes.
    std::vector<BYTE> bytes{kSavedVersion, static_cast<BYTE>(m_current.size() & 0xFF),
                            static_cast<BYTE>(m_current.size() >> 8)};
    for (const ACCEL& accel : m_current) {
        const BYTE row[kSavedRowBytes] = {accel.fVirt, static_cast<BYTE>(accel.key & 0xFF),
                                          static_cast<BYTE>(accel.key >> 8), static_cast<BYTE>(accel.cmd & 0xFF),
                                          static_cast<BYTE>(accel.cmd >> 8)};
        bytes.insert(bytes.end(), row, row + kSavedRowBytes);
    }
    return app->WriteProfileBinary(lpszProfileName, kShortcutsEntry, bytes.data(), static_cast<UINT>(bytes.size()));
}

BOOL CXTPShortcutManager::LoadShortcuts(LPCWSTR lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app || !lpszProfileName)
        return FALSE;
    std::vector<BYTE> bytes;
    // The length test stands before bytes[0] is read, and also covers the two count bytes read
    // below.
    if (!app->GetProfileBinary(lpszProfileName, kShortcutsEntry, bytes) || bytes.size() < 3 ||
        bytes[0] != kSavedVersion)
        return FALSE;
    const size_t count = bytes[1] | static_cast<size_t>(bytes[2]) << 8;
    // The count is bounded before it is multiplied, and the size must match exactly, so the row
    // reads below stay inside the buffer.
    if (count > kMaxShortcuts || bytes.size() != 3 + count * kSavedRowBytes)
        return FALSE;
    // Rows are gathered apart from m_current, so one bad row refuses the whole value and the
    // shortcuts in use stay.
    std::vector<ACCEL> loaded;
    loaded.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const BYTE* row = &bytes[3 + i * kSavedRowBytes];
        const ACCEL accel{row[0], static_cast<WORD>(row[1] | row[2] << 8), static_cast<WORD>(row[3] | row[4] << 8)};
        if ((accel.fVirt & ~kKnownModifiers) != 0 || accel.cmd == 0)
            return FALSE;
        loaded.push_back(accel);
    }
    // m_defaults is not touched, so Reset still returns to the resource table. A stored count of 0
    // is valid and leaves no shortcuts.
    m_current = std::move(loaded);
    Apply();
    return TRUE;
}
