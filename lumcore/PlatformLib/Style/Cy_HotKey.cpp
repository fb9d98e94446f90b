// The hot-key value and its keyword tables.
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"

#include <cctype>

// Converts a key combination between text and one integer, and keeps a list of such codes. The key
// code sits in the low byte and the modifier bits above it, so "CTRL+A" is 1 * 256 + 65 = 321.
// Slot 0 of m_codes is the value that Load and Save handle, with -1 for no key; Add appends
// further codes from slot 1 on. An empty list means the same as a lone -1 in slot 0, and the
// methods keep these two states equal.
const Cy_StyleEnumInfo g_Enum_HotKeyModifier{{"CONTROL", 1, 1}, {"CTRL", 1, 0}, {"SHIFT", 2, 0}, {"ALT", 4, 0}};

// The numbers are Windows virtual-key codes. Each fits in one byte, which ConvToKeyString needs to
// separate the key from the modifiers. Names have to be in upper case, because ConvToKeyCode
// raises its text before the lookup.
const Cy_StyleEnumInfo g_Enum_HotKeyKey{
    {"A", 65, 0},         {"B", 66, 0},         {"C", 67, 0},         {"D", 68, 0},        {"E", 69, 0},
    {"F", 70, 0},         {"G", 71, 0},         {"H", 72, 0},         {"I", 73, 0},        {"J", 74, 0},
    {"K", 75, 0},         {"L", 76, 0},         {"M", 77, 0},         {"N", 78, 0},        {"O", 79, 0},
    {"P", 80, 0},         {"Q", 81, 0},         {"R", 82, 0},         {"S", 83, 0},        {"T", 84, 0},
    {"U", 85, 0},         {"V", 86, 0},         {"W", 87, 0},         {"X", 88, 0},        {"Y", 89, 0},
    {"Z", 90, 0},         {"1", 49, 0},         {"2", 50, 0},         {"3", 51, 0},        {"4", 52, 0},
    {"5", 53, 0},         {"6", 54, 0},         {"7", 55, 0},         {"8", 56, 0},        {"9", 57, 0},
    {"0", 48, 0},         {"BACK", 0x08, 0},    {"TAB", 0x09, 0},     {"RETURN", 0x0D, 0}, {"PAUSE", 0x13, 0},
    {"CAPITAL", 0x14, 0}, {"ESCAPE", 0x1B, 0},  {"SPACE", 0x20, 0},   {"PRIOR", 0x21, 0},  {"NEXT", 0x22, 0},
    {"END", 0x23, 0},     {"HOME", 0x24, 0},    {"LEFT", 0x25, 0},    {"UP", 0x26, 0},     {"RIGHT", 0x27, 0},
    {"DOWN", 0x28, 0},    {"INSERT", 0x2D, 0},  {"DELETE", 0x2E, 0},  {"NUMPAD0", 0x60, 0}, {"NUMPAD1", 0x61, 0},
    {"NUMPAD2", 0x62, 0}, {"NUMPAD3", 0x63, 0}, {"NUMPAD4", 0x64, 0}, {"NUMPAD5", 0x65, 0}, {"NUMPAD6", 0x66, 0},
    {"NUMPAD7", 0x67, 0}, {"NUMPAD8", 0x68, 0}, {"NUMPAD9", 0x69, 0}, {"MULTIPLY", 0x6A, 0}, {"ADD", 0x6B, 0},
    {"SEPARATOR", 0x6C, 0}, {"SUBTRACT", 0x6D, 0}, {"DECIMAL", 0x6E, 0}, {"DIVIDE", 0x6F, 0}, {"F1", 0x70, 0},
    {"F2", 0x71, 0},      {"F3", 0x72, 0},      {"F4", 0x73, 0},      {"F5", 0x74, 0},     {"F6", 0x75, 0},
    {"F7", 0x76, 0},      {"F8", 0x77, 0},      {"F9", 0x78, 0},      {"F10", 0x79, 0},    {"F11", 0x7A, 0},
};

CY_IMPLEMENT_STYLE_VALUE(Cy_HotKey, Cy_PropertyValue_Interface)

Cy_HotKey::Cy_HotKey(Cy_VisualObject*) {}

Cy_HotKey::~Cy_HotKey() = default;

void Cy_HotKey::Init(Cy_VisualObject* owner)
{
    m_owner = owner;
    CyNoteStyleValueChange();
}

void Cy_HotKey::Init(const Cy_XString& text)
{
    Load(text);
}

void Cy_HotKey::OnDestroy()
{
    m_owner = nullptr;
    CyNoteStyleValueChange();
}

// Clears slot 0 only and leaves added codes alone. It does not note the change; SetDefault and
// Load do that themselves.
void Cy_HotKey::ResetKey()
{
    if (!m_codes.empty())
        m_codes[0] = -1;
}

void Cy_HotKey::SetDefault()
{
    ResetKey();
    CyNoteStyleValueChange();
}

int Cy_HotKey::ChkDefault() const
{
    return m_codes.empty() || m_codes[0] == -1 ? 1 : 0;
}

// "Ctrl+Shift+a" becomes "CTRL+SHIFT+A": the last plus is at 10, the words before it give 1 | 2 =
// 3, the key gives 65, and the result is 3 * 256 + 65 = 833. An unknown modifier word adds 0 and
// is ignored, while an unknown or absent key, as in "CTRL+", makes the result -1.
int Cy_HotKey::ConvToKeyCode(const Cy_XString& text)
{
    if (text.IsEmpty())
        return -1;
    std::string upper(text.GetString(), size_t(text.GetLength()));
    // toupper is undefined for negative values, hence the cast for bytes from 0x80 up.
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const size_t plus = upper.rfind('+');
    int modifiers = 0;
    if (plus != std::string::npos && plus >= 1) {
        Cy_XStrArray words;
        CyStyleSplit(Cy_XString(upper.c_str(), int(plus)), Cy_XString("+"), true, false, words);
        for (int i = 0; i < words.GetCount(); ++i)
            modifiers |= g_Enum_HotKeyModifier.ConvToValue(words.GetAt(i).GetString(), 0);
    }
    const std::string key = plus == std::string::npos ? upper : upper.substr(plus + 1);
    if (key.empty())
        return -1;
    const int code = g_Enum_HotKeyKey.ConvToValue(key.c_str(), -1);
    return code < 0 ? -1 : modifiers * 256 + code;
}

// Reverses ConvToKeyCode: 833 splits into modifiers 3 and key 65 and prints "CTRL+SHIFT+A".
// Modifiers come out in table order, whatever order the text had.
Cy_XString Cy_HotKey::ConvToKeyString(int code)
{
    Cy_XString text;
    const int modifiers = (code >> 8) & 0xFF;
    for (int i = 0; i < g_Enum_HotKeyModifier.GetCount(); ++i) {
        const Cy_StyleEnumInfo::Entry* entry = g_Enum_HotKeyModifier.GetAt(i);
        // Entries with flag 1 are second spellings for reading only. CONTROL and CTRL share the
        // bit 1, so without this test both would be printed.
        if (entry->flag == 1 || (modifiers & entry->value) != entry->value)
            continue;
        text += entry->name;
        text += "+";
    }
    text += g_Enum_HotKeyKey.ConvToName(code & 0xFF);
    return text;
}

int32_t Cy_HotKey::Load(const Cy_XString& text, const Cy_XString&)
{
    const Cy_StyleValueWrite write;
    // The old key is cleared first, so a text that cannot be read leaves no key set.
    ResetKey();
    if (text.IsEmpty())
        return 0;
    const int code = ConvToKeyCode(text);
    if (code == -1)
        return -1;
    if (m_codes.empty())
        m_codes.push_back(code);
    else
        m_codes[0] = code;
    return 0;
}

int32_t Cy_HotKey::Save(Cy_XString& out, const Cy_XString&) const
{
    out = ChkDefault() ? Cy_XString() : ConvToKeyString(m_codes.empty() ? -1 : m_codes[0]);
    return 0;
}

int Cy_HotKey::GetKeyCode(int i) const
{
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. An
    // index outside the list gives -1, the same answer as an unset key.
    return i >= 0 && size_t(i) < m_codes.size() ? m_codes[size_t(i)] : -1;
}

int Cy_HotKey::Find(int code) const
{
    // An empty list acts as if slot 0 held -1, so searching for -1 finds index 0 in both states.
    if (m_codes.empty())
        return code == -1 ? 0 : -1;
    for (size_t i = 0; i < m_codes.size(); ++i)
        if (m_codes[i] == code)
            return int(i);
    return -1;
}

int Cy_HotKey::Add(int code)
{
    // Slot 0 is filled with -1 first, so an added code never becomes the main key. The first Add
    // on an empty list returns 1. Duplicates are not looked for.
    if (m_codes.empty())
        m_codes.push_back(-1);
    m_codes.push_back(code);
    CyNoteStyleValueChange();
    return int(m_codes.size() - 1);
}

// Drops the added codes and keeps the main key in slot 0.
void Cy_HotKey::Clear()
{
    // Erased rather than resized: GCC cannot see that resize only shrinks
    // here and warns about the growing road it would never take.
    if (m_codes.size() > 1)
        m_codes.erase(m_codes.begin() + 1, m_codes.end());
    CyNoteStyleValueChange();
}

int Cy_HotKey::Remove(int code) const
{
    for (size_t i = 1; i < m_codes.size(); ++i)
        if (m_codes[i] == code)
            return int(i);
    return -1;
}
