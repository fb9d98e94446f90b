// Feeds arbitrary bytes to the tag scanner through Parse and Parse2, with a
// handler that switches modes and stops, and checks that every text handed
// to it lies inside the input.
#include "lumbase/xml/Cy_SaxParser.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Checker : Cy_SAXCtxHandler {
    const char* begin = nullptr;
    const char* end = nullptr;
    unsigned counter = 0;

    void Check(const char* t, int n)
    {
        if (n < 0 || (t && (t < begin || t + n > end)) || (!t && n != 0))
            std::abort();
    }
    int OnSingleElement(const Cy_XString&, const char* a, int n) override
    {
        Check(a, n);
        return (++counter % 29) == 0 ? -1 : 0;
    }
    int OnBeginElement(const Cy_XString&, const char* a, int n) override
    {
        Check(a, n);
        return static_cast<int>(++counter % 7) - 1 > 2 ? 0 : static_cast<int>(counter % 4) - 1;
    }
    int OnEndElement(const Cy_XString&, int& stop) override
    {
        stop = (++counter % 5) == 0;
        return 0;
    }
    int OnSpace(const char* t, int n) override { return Check(t, n), 0; }
    int OnText(const char*, int n) override
    {
        if (n < 0)
            std::abort();
        return 0;
    }
    int OnCData(const char* t, int n) override { return Check(t, n), 0; }
    int OnComment(const char* t, int n) override { return Check(t, n), 0; }
    int OnContents(const char*, int) override { return 0; }
    int GetMode() override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    // An exact-size heap copy without a terminator: reads past the length
    // are caught by the address sanitizer.
    std::vector<char> text(data, data + size);
    const int length = static_cast<int>(size);
    Checker handler;
    handler.begin = text.data();
    handler.end = text.data() + size;

    Cy_SAXIterator whole(&handler);
    int offset = 0;
    while (offset < length) {
        int consumed = whole.Parse(text.data() + offset, length - offset);
        if (consumed < 1 || consumed > length - offset)
            break;
        offset += consumed;
    }

    Cy_SAXIterator partial(&handler);
    int incomplete = 0;
    int consumed = partial.Parse2(text.data(), length, incomplete);
    if (consumed > length)
        std::abort();
    return 0;
}
