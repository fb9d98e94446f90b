// Fuzzes the recent-file list over stored lists as anyone may have left
// them (values of any type and bytes) and a run of Add and Remove calls,
// hunting for reads outside the list, crashes, undefined behaviour and
// leaks. The stored values come from the input, not from files: no file
// is written per input. It aborts when a law breaks:
//   - the list keeps its size; it never holds two paths that compare equal,
//     a path with a NUL unit or one longer than the profile's bound;
//   - the paths held come first, the empty entries after them;
//   - after Add the added path is first.
#include "lummfc/app/CRecentFileList.h"

#include "lummfc/docview/PathCompare.h"
#include "platform/debug/DebugOutput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A profile whose "Recent File List" entries are cut from the input: per
// entry a type byte, a 16-bit size and that many bytes.
class InputProfile : public CAppProfile {
public:
    InputProfile(const uint8_t*& data, size_t& size)
    {
        m_pszRegistryKey = u"fuzz";
        m_pszProfileName = u"fuzz";
        for (int i = 0; i < CRecentFileList::kMaxSize && size >= 3; ++i) {
            Stored stored;
            stored.type = data[0] % 5;
            size_t length = data[1] | data[2] << 8;
            data += 3;
            size -= 3;
            length = length < size ? length : size;
            stored.bytes.assign(data, data + length);
            data += length;
            size -= length;
            m_entries.push_back(std::move(stored));
        }
    }

protected:
    bool ReadStoredValue(const char16_t*, const char16_t* entry, uint32_t type, uint32_t limit,
                         std::vector<BYTE>& out) const override
    {
        // "File<n>": the n-th stored entry.
        const std::u16string name(entry);
        if (name.size() < 5)
            return false;
        const int index = std::stoi(std::string(name.begin() + 4, name.end())) - 1;
        if (index < 0 || index >= static_cast<int>(m_entries.size()) || m_entries[index].type != type ||
            m_entries[index].bytes.size() > limit)
            return false;
        out = m_entries[index].bytes;
        return true;
    }

private:
    struct Stored {
        uint32_t type;
        std::vector<BYTE> bytes;
    };
    std::vector<Stored> m_entries;
};

void CheckLaws(const CRecentFileList& list, int size)
{
    if (list.GetSize() != size || static_cast<int>(list.m_arrNames.size()) != size)
        std::abort();
    bool emptySeen = false;
    for (size_t i = 0; i < list.m_arrNames.size(); ++i) {
        const std::u16string& name = list.m_arrNames[i].str();
        if (name.empty()) {
            emptySeen = true;
            continue;
        }
        if (emptySeen || name.find(u'\0') != std::u16string::npos || name.size() > CAppProfile::kMaxStringUnits)
            std::abort();
        for (size_t j = 0; j < i; ++j)
            if (AfxComparePath(list.m_arrNames[j].str(), name))
                std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 18))
        return 0;
    static const bool quiet = [] {
        plat::SetDebugSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    const int listSize = 1 + data[0] % CRecentFileList::kMaxSize;
    ++data;
    --size;
    InputProfile profile(data, size);
    CRecentFileList list(0, u"Recent File List", u"File%d", listSize);
    list.ReadList(profile);
    CheckLaws(list, listSize);
    // The rest: operations, two bytes each; Add takes a short path whose
    // letters vary in case so that repeats are met.
    for (; size >= 2; data += 2, size -= 2) {
        if (data[0] & 1) {
            list.Remove(static_cast<int8_t>(data[1]));
        } else {
            std::u16string path = u"/p/";
            for (int bit = 0; bit < 3; ++bit)
                path += (data[1] >> bit & 1) ? u'A' : u'a';
            path += (data[1] >> 3 & 1) ? u'\\' : u'/';
            path += static_cast<char16_t>(u'0' + (data[1] >> 4));
            list.Add(path.c_str());
            if (!(list.m_arrNames[0] == path.c_str()))
                std::abort();
        }
        CheckLaws(list, listSize);
    }
    return 0;
}
