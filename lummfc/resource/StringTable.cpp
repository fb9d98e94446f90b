// String tables (StringTable.h) and CString::LoadString, which reads them.
#include "lummfc/resource/StringTable.h"

#include "lummfc/resource/ResourceModule.h"
#include "lumstrings/strings/CString.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>

namespace {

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
    if (maxCount == 0) {
        if (!text)
            return 0;
        *reinterpret_cast<LPCWSTR*>(buffer) = text;
        return static_cast<int>(std::char_traits<char16_t>::length(text));
    }
    int length = 0;
    if (text) {
        while (text[length] && length < maxCount - 1) {
            buffer[length] = text[length];
            ++length;
        }
    }
    buffer[length] = 0;
    return length;
}

BOOL CString::LoadString(HINSTANCE module, UINT id)
{
    LPCWSTR text = lummfc::FindString(module, id);
    if (!text)
        return FALSE;
    *this = text;
    return TRUE;
}

BOOL CString::LoadString(UINT id)
{
    if (LoadString(AfxGetResourceHandle(), id))
        return TRUE;
    return LoadString(lummfc::GetApplicationModule(), id);
}
