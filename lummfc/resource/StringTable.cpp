// String tables (StringTable.h) and the lookup CString::LoadString reads
// them through (lumstrings/strings/StringLookup.h), installed as the
// framework loads.
#include "lummfc/resource/StringTable.h"

#include "lummfc/resource/ResourceModule.h"
#include "lumstrings/strings/StringLookup.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>

namespace {

// Keeps each module's strings by id and serves them to LoadStringW and to CString's lookup.
// RegisterStringTable fills the map and also files the strings' blocks in the resource registry,
// so that a search by module can find them. FindString reads one module's strings, and TableLookup
// adds the step from the current module to the application's. The map holds pointers into the
// registered rows, so their texts must live as long as the entries.
struct StringTables {
    std::shared_mutex lock;
    std::map<std::pair<HINSTANCE, UINT>, LPCWSTR> texts;
};

StringTables& TheStringTables()
{
    static auto* strings = new StringTables;  // outlives the static destructors of callers
    return *strings;
}

// Windows keeps strings in blocks of sixteen, a block named id / 16 + 1:
// registering the block lets AfxFindResourceHandle find a string's module.
LPCWSTR BlockName(UINT id) { return MAKEINTRESOURCEW(id / 16 + 1); }

}  // namespace

namespace lummfc {

void ForgetStringTable(HINSTANCE module)
{
    StringTables& strings = TheStringTables();
    std::unique_lock hold(strings.lock);
    // Removes the texts only; the RT_STRING blocks leave the registry in RemoveModuleResources,
    // which calls this.
    std::erase_if(strings.texts, [module](const auto& entry) { return entry.first.first == module; });
}

void RegisterStringTable(HINSTANCE module, const STRINGTABLEROW* rows, int count)
{
    if (!rows || count <= 0)
        return;
    StringTables& strings = TheStringTables();
    {
        std::unique_lock hold(strings.lock);
        for (int i = 0; i < count; ++i)
            strings.texts[{module, rows[i].id}] = rows[i].text ? rows[i].text : u"";
    }
    // Runs after the string lock is released, so the two locks aren't nested. String 331 falls in
    // block 331 / 16 + 1 = 21, as do ids 320 to 335; their rows just register that block again.
    for (int i = 0; i < count; ++i)
        RegisterResource(module, RT_STRING, BlockName(rows[i].id), rows, static_cast<size_t>(count));
}

LPCWSTR FindString(HINSTANCE module, UINT id)
{
    StringTables& strings = TheStringTables();
    std::shared_lock hold(strings.lock);
    auto it = strings.texts.find({module, id});
    return it == strings.texts.end() ? nullptr : it->second;
}

}  // namespace lummfc

int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int maxCount)
{
    LPCWSTR text = lummfc::FindString(module, id);
    if (!buffer || maxCount < 0)
        return 0;
    // With a count of 0, `buffer` is taken as the place for a pointer: it receives the address of
    // the stored text, and nothing is copied. The caller must have room for a pointer there.
    if (maxCount == 0) {
        if (!text)
            return 0;
        *reinterpret_cast<LPCWSTR*>(buffer) = text;
        return static_cast<int>(std::char_traits<char16_t>::length(text));
    }
    int length = 0;
    if (text) {
        // One place is kept for the closing zero: "Print" with a maxCount of 4 gives "Pri" and
        // returns 3. A missing string leaves an empty buffer and returns 0.
        while (text[length] && length < maxCount - 1) {
            buffer[length] = text[length];
            ++length;
        }
    }
    buffer[length] = 0;
    return length;
}

namespace {

// The current resource module's table first, then the application's.
class TableLookup : public lummfc::StringLookup {
public:
    const char16_t* Find(HINSTANCE module, UINT id) const override { return lummfc::FindString(module, id); }
    const char16_t* Find(UINT id) const override
    {
        // Only a null moves on to the application's table; an empty text in the current module is
        // an answer.
        if (const char16_t* text = lummfc::FindString(AfxGetResourceHandle(), id))
            return text;
        return lummfc::FindString(lummfc::GetApplicationModule(), id);
    }
};

const TableLookup g_tableLookup;
// The comma expression makes the install call run during static initialization. It must stay below
// g_tableLookup, since objects in one file are initialized in the order they are defined.
[[maybe_unused]] const bool g_lookupInstalled = (lummfc::SetStringLookup(&g_tableLookup), true);

}  // namespace
