// Hunts for crashes, reads outside a line and line numbers that leave the
// file when the rename's file scans meet any bytes and any id: the first
// byte gives the id's length (at most 15), the id follows, the rest is the
// file, scanned as a form and as a plain file, for a prefix and for tags.
// Every hit must lie inside the bytes and carry numbers between 0 and the
// file's line count (its script line no larger either), and the case-blind
// search must find what a plain byte-by-byte one finds.
#include "lumide/rename/model/RenameFileScan.h"
#include "lumide/rename/model/RenamePatterns.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t idLength = std::min<size_t>(data[0] & 0x0F, size - 1);
    const std::string id(reinterpret_cast<const char*>(data + 1), idLength);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1 + idLength), size - 1 - idLength);
    int lines = 0;
    for (size_t at = 0; at < bytes.size(); ++at)
        if (bytes[at] == '\n' || at + 1 == bytes.size())
            ++lines;
    // An id with a NUL stops at it, as the lists hold it.
    const Cy_XString oldId(id.c_str());
    const lumide::rename::RenameHitSink check = [&](const lumide::rename::RenameFileHit& hit) {
        if (hit.text.data() < bytes.data() || hit.text.data() + hit.text.size() > bytes.data() + bytes.size())
            std::abort();
        if (hit.line < 0 || hit.line > lines || hit.scriptLine > lines || hit.scriptLine < -1)
            std::abort();
    };
    for (const bool form : {true, false}) {
        lumide::rename::ScanPrefix(bytes, form, oldId, check);
        lumide::rename::ScanTags(bytes, form, oldId, check);
    }
    if (lumide::rename::CountLinesBeforeScript(bytes) > lines)
        std::abort();
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    size_t plain = std::string_view::npos;
    for (size_t at = 0; !id.empty() && at + id.size() <= bytes.size() && plain == std::string_view::npos; ++at) {
        size_t i = 0;
        while (i < id.size() && lower(bytes[at + i]) == lower(id[i]))
            ++i;
        if (i == id.size())
            plain = at;
    }
    if (lumide::rename::FindNoCase(bytes, id) != plain)
        std::abort();
    return 0;
}
