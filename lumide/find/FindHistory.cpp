// The recent lists over the registry layer. Saving deletes the list's key
// and writes it again, numbering only the entries written, so a list never
// keeps a stale value past its end.
#include "lumide/find/FindHistory.h"

#include "platform/registry/Registry.h"

#include <string>

namespace lumide::find {

CString HistoryKeyPath(const char16_t* listName)
{
    CString path(u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\14\\Settings\\");
    path += listName;
    return path;
}

}  // namespace lumide::find

namespace {

// Counted in characters, not bytes, as RegEnumValueW expects for the name buffer.
constexpr uint32_t kNameCapacity = 520;

// The value at index as text; false when the enumeration has ended.
bool ReadValue(plat::HKEY key, uint32_t index, CString& text, bool& isText)
{
    char16_t name[kNameCapacity];
    uint32_t nameLength = kNameCapacity;
    uint32_t type = 0;
    uint32_t size = 0;
    // No data buffer is passed, so type and size are known before anything is allocated. A failure
    // here ends the list just as its real end does.
    uint32_t result = plat::RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, &size);
    if (result != 0 && result != plat::ERROR_MORE_DATA)
        return false;
    isText = type == plat::REG_SZ || type == plat::REG_EXPAND_SZ;
    text.Empty();
    // True with isText false means "skip this one and go on"; false would stop the caller's loop.
    if (!isText)
        return true;
    const uint32_t cap = uint32_t(lumide::find::kHistoryValueCap * sizeof(char16_t));
    if (size > cap) {
        isText = false;  // too long to be a typed entry: passed over
        return true;
    }
    // The spare unit leaves room for an odd byte count: 5 bytes give 2 + 1 units, a buffer of 6
    // bytes.
    std::u16string data(size / sizeof(char16_t) + 1, u'\0');
    uint32_t bytes = uint32_t(data.size() * sizeof(char16_t));
    if (plat::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(data.data()), &bytes) != 0) {
        isText = false;
        return true;
    }
    // Registry strings may be stored with or without a terminator, so trailing nulls are cut;
    // otherwise equal texts could differ in length.
    data.resize(bytes / sizeof(char16_t));
    while (!data.empty() && data.back() == u'\0')
        data.pop_back();
    text = CString(std::move(data));
    return true;
}

}  // namespace

void LoadSearchHistory(const char16_t* listName, std::vector<CString>& out)
{
    plat::HKEY key = nullptr;
    const CString path = lumide::find::HistoryKeyPath(listName);
    if (plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, path.GetString(), 0, plat::KEY_READ, &key) != 0)
        return;
    size_t added = 0;
    CString text;
    bool isText = false;
    // The index moves past skipped values and duplicates, but the limit of 16 counts appended
    // entries alone, so neither uses up a place. Entries that were in out before the call do not
    // count either.
    for (uint32_t index = 0; added < lumide::find::kHistoryEntries && ReadValue(key, index, text, isText); ++index) {
        if (!isText)
            continue;
        bool present = false;
        for (const CString& entry : out)
            present = present || entry.Compare(text.GetString()) == 0;
        if (!present) {
            out.push_back(text);
            ++added;
        }
    }
    plat::RegCloseKey(key);
}

void SaveSearchHistory(const char16_t* listName, std::vector<CString>& list, const CString& newText, bool store)
{
    if (newText.IsEmpty())
        return;
    // Removing before inserting moves a reused text to the front in its new spelling: saving "foo"
    // drops "Foo". newText must not refer to an entry of list, since the removal shifts the
    // entries.
    std::erase_if(list, [&newText](const CString& entry) { return entry.CompareNoCase(newText.GetString()) == 0; });
    list.insert(list.begin(), newText);
    // Guarded, because resize on a shorter list would pad it with empty entries.
    if (list.size() > lumide::find::kHistoryEntries)
        list.resize(lumide::find::kHistoryEntries);
    if (!store)
        return;
    // The result is ignored, as on a first save there is no key to delete.
    const CString path = lumide::find::HistoryKeyPath(listName);
    (void)plat::RegDeleteKeyW(plat::HKEY_CURRENT_USER, path.GetString());
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, path.GetString(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE,
                              plat::KEY_WRITE, nullptr, &key, nullptr) != 0)
        return;
    int number = 0;
    for (const CString& entry : list) {
        // An empty entry takes no number, so the stored names stay consecutive.
        if (entry.IsEmpty())
            continue;
        const std::u16string name = u"String" + CString::FromUtf8(std::to_string(number)).str();
        // The size is in bytes and includes the terminator: "abc" is stored as 8.
        const uint32_t bytes = uint32_t((entry.GetLength() + 1) * sizeof(char16_t));
        if (plat::RegSetValueExW(key, name.c_str(), 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(entry.GetString()),
                                 bytes) != 0)
            break;
        ++number;
    }
    plat::RegCloseKey(key);
}
