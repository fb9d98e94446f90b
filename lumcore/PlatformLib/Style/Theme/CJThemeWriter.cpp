// Packing entries into a theme package (see CJThemeWriter.h).
#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"

#include <algorithm>

namespace {

// Folds ASCII letters only, so the bytes of multi-byte characters pass through unchanged.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

}  // namespace

CJThemeFile CJThemePack(std::vector<CJThemePackEntry> entries)
{
    // Paths that differ only in ASCII case compare equal and keep the caller's order.
    std::stable_sort(entries.begin(), entries.end(), [](const CJThemePackEntry& a, const CJThemePackEntry& b) {
        const std::string la = Lower(a.path), lb = Lower(b.path);
        // Plain char may be signed, which would put byte 0xC3 before 'a'.
        return std::lexicographical_compare(la.begin(), la.end(), lb.begin(), lb.end(),
                                            [](char x, char y) { return (unsigned char)x < (unsigned char)y; });
    });
    std::vector<CJThemeItem> items(entries.size());
    int32_t dataSize = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].diskPath.empty())
            items[i].Set(Cy_Buffer(reinterpret_cast<const unsigned char*>(entries[i].bytes.data()),
                                   int(entries[i].bytes.size())));
        else
            items[i].Set(entries[i].diskPath.c_str());
        // The whole path goes into the table; the reader splits it into folders.
        items[i].name = entries[i].path.c_str();
        dataSize += items[i].GetLength();
    }
    CJThemeFile file;
    const unsigned char mask[2] = {kJThemeMask0, kJThemeMask1};
    bool ok = file.Write(mask, 1) && file.Write(mask + 1, 1) && file.WriteString(kJThemeMagic) &&
              file.WriteString(kJThemeVersion) && file.WriteInt32(int32_t(items.size())) && file.WriteInt32(dataSize);
    for (const CJThemeItem& item : items)
        ok = ok && file.WriteString(item.name) && file.WriteInt32(item.size) && file.WriteInt32(item.storedSize);
    // Must run in table order: the table holds no offsets, so the reader adds up stored sizes from
    // the file's end minus dataSize. Stored sizes 10 and 5 in a 100-byte file start at 85 and 95.
    for (const CJThemeItem& item : items)
        ok = ok && file.Write(item.data.GetData(), item.storedSize);
    // After one failed write the rest are skipped, and the partial package is dropped here.
    if (!ok)
        file.Clear();
    return file;
}
