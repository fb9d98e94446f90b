// Fuzzes the cutting of "iplist" texts into addresses and the draw of the
// next one, hunting for crashes, undefined behaviour and leaks. It aborts
// when a law breaks:
//   - every port is in 0-65535;
//   - no host has white space at either end;
//   - there are never more entries than commas plus one;
//   - drawing gives every entry exactly once, then none, and again after
//     the marks are cleared.
#include "Tyrse/Owner/Cy_IP.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// What the engine's trimming takes for white space.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void Check(bool law)
{
    if (!law)
        std::abort();
}

void DrawEveryEntryOnce(Cy_IPArrayObject& list)
{
    std::set<Cy_IP*> given;
    for (int32_t k = 0; k < list.GetCount(); ++k) {
        Cy_IP* entry = list.PickNextAddress();
        Check(entry != nullptr && entry->tried == 1);
        Check(given.insert(entry).second);
    }
    Check(list.PickNextAddress() == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Texts are small in practice; the draw's cost grows with the count.
    if (size > 4096)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Cy_ObjectPtrT<Cy_IPArrayObject> list = Cy_IPArrayObject::Parse(Cy_XString(text.c_str()));
    Check(list.Get() != nullptr);
    size_t commas = 0;
    for (const char c : text)
        commas += c == ',' ? 1 : 0;
    Check(size_t(list->GetCount()) <= commas + 1);
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        const Cy_IP* entry = list->GetAddressAt(i);
        Check(entry != nullptr && entry->tried == 0);
        Check(entry->port >= 0 && entry->port <= 65535);
        const std::string host = entry->host.GetString();
        Check(host.empty() || (!IsBlank(host.front()) && !IsBlank(host.back())));
    }
    DrawEveryEntryOnce(*list);
    list->ClearTriedMarks();
    DrawEveryEntryOnce(*list);
    return 0;
}
