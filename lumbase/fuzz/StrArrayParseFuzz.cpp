// Fuzzes the string-array parsers that read text from outside: delimited
// lists, name=value lists, named-value lookup, and regular-expression split
// and match, hunting for reads past the text, crashes, undefined behaviour
// and leaks.
#include "lumbase/text/Cy_XStrArray.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    // The first byte picks options; the text follows, split once at the first
    // zero byte into a subject and a pattern.
    const int options = data[0];
    std::string all(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t zero = all.find('\0');
    const std::string subject = all.substr(0, zero);
    const std::string pattern = zero == std::string::npos ? "," : all.substr(zero + 1);

    const int length = int(subject.size());
    // Only crashes and bad reads are hunted here: the counts are left to the
    // unit tests.
    Cy_XStrArrayBase list;
    (void)list.Parse(subject.data(), length, pattern.c_str(), options & 1, options & 2, options & 4, options & 8,
                     options & 16, options & 32);
    Cy_NamedStrArrayBase named;
    (void)named.ParseStr(subject.data(), length);
    Cy_XString value;
    CyGetNamedValue(subject.c_str(), pattern.c_str(), value, length);
    Cy_XStrArrayBase pieces;
    (void)pieces.Split(subject.data(), length, pattern.c_str(), options >> 6, options % 7, 8);
    (void)pieces.Match(subject.data(), length, pattern.c_str(), options >> 6, options % 5, 8);
    return 0;
}
