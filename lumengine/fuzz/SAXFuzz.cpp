// Hunts for reads outside the input and lost state in the tag scanner:
// the input is scanned whole with Parse, and fed to Parse2 in two chunks
// the way a stream arrives (the rest of the first chunk from the returned
// position, with the second appended). Every pointer a callback gets must
// lie inside the bytes of that call, and every result inside -1..length.
#include "lumengine/xml/Cy_SAXIterator.h"

#include "fuzz/FuzzText_p.h"

#include <cstdlib>
#include <string>

namespace {

class Checker : public lumrt::Cy_SAXCtxHandler {
public:
    const char* begin = nullptr;
    const char* end = nullptr;
    int answer = 0;

    void Inside(const char* text, int length) const
    {
        if (!text) {
            if (length != 0)
                std::abort();
            return;
        }
        if (length < 0 || text < begin || text + length > end)
            std::abort();
    }
    int OnSingleElement(std::string_view name, const char* attributes, int length) override
    {
        Inside(attributes, length);
        return name.empty() ? -2 : answer;
    }
    int OnBeginElement(std::string_view name, const char* attributes, int length) override
    {
        Inside(attributes, length);
        // Every mode in turn, the abort included.
        return int(name.size() % 4) - 1 + answer;
    }
    int OnEndElement(std::string_view name, int& stop) override
    {
        stop = name.size() == 7;
        return 0;
    }
    int OnSpace(const char* text, int length) override
    {
        Inside(text, length);
        return 0;
    }
    int OnText(const char* text, int length) override
    {
        // Collected markup is the scanner's own copy.
        if (text && (text < begin || text >= end))
            return 0;
        Inside(text, length);
        return 0;
    }
    int OnCData(const char* text, int length) override
    {
        Inside(text, length);
        return 0;
    }
    int OnComment(const char* text, int length) override
    {
        Inside(text, length);
        return 0;
    }
};

void Scan(const std::string& bytes, bool streaming, lumrt::Cy_SAXIterator& scanner, Checker& checker, int& result)
{
    // A copy of exactly the bytes, so that a read past them is caught.
    std::string copy(bytes);
    char* data = copy.empty() ? nullptr : copy.data();
    checker.begin = data;
    checker.end = data ? data + copy.size() : nullptr;
    int incomplete = 0;
    result = streaming ? scanner.Parse2(data, int(copy.size()), incomplete) : scanner.Parse(data, int(copy.size()));
    if (result < -1 || result > int(copy.size()) || (incomplete != 0 && incomplete != 1))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const lumrt::fuzz::TwoParts parts = lumrt::fuzz::Split(data, size);
    Checker checker;
    int result = 0;
    {
        lumrt::Cy_SAXIterator whole(&checker);
        Scan(parts.first + parts.second, false, whole, checker, result);
    }
    Checker streaming;
    streaming.answer = 0;
    lumrt::Cy_SAXIterator stream(&streaming);
    Scan(parts.first, true, stream, streaming, result);
    const size_t from = result > 0 ? size_t(result) : 0;
    Scan(parts.first.substr(from) + parts.second, true, stream, streaming, result);
    return 0;
}
