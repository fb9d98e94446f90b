// Hunts crashes, hangs and malformed lines in the style translation and
// its tokenizer over any bytes: the tokenizer must always move forward to
// its end, and every line the translation writes must be one setter or
// one state value call on the object, its strings closed on that line.
#include "lumemit/serialize/style/StyleTokenizer.h"
#include "lumemit/serialize/style/TranslateStyle.h"
#include "lumemit/text/TextEncoders.h"

#include "SerializerRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace lumemit;

// `<object>.style.set_<name>("…");` or `<object>.style.setStyleValue("…",
// "…", "…");`, nothing else.
bool IsStyleLine(const std::string& line, const std::string& object)
{
    std::string rest = line.substr(0, object.size()) == object ? line.substr(object.size()) : std::string();
    int strings = 0;
    if (rest.compare(0, 11, ".style.set_") == 0 && rest.compare(0, 20, ".style.setStyleValue") != 0) {
        size_t i = 11;
        while (i < rest.size() && rest[i] != '(')
            ++i;
        rest = rest.substr(i);
        strings = 1;
    } else if (rest.compare(0, 21, ".style.setStyleValue(") == 0) {
        rest = rest.substr(20);
        strings = 3;
    } else {
        return false;
    }
    size_t i = 1;  // after "("
    for (int s = 0; s < strings; ++s) {
        if (s && rest.compare(i, 2, ", ") != 0)
            return false;
        i += s ? 2 : 0;
        if (i >= rest.size() || rest[i] != '"')
            return false;
        for (++i; i < rest.size() && rest[i] != '"'; ++i)
            if (rest[i] == '\\')
                ++i;
        if (i >= rest.size())
            return false;
        ++i;
    }
    return rest.substr(i) == ");";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    StyleTokenizer tokens(input.data(), int(input.size()));
    for (int step = 0;; ++step) {
        int length = 0;
        const int kind = step % 3 ? tokens.NextToken(length) : tokens.NextValueRun(length);
        if (kind == kStyleNone || tokens.Position() >= int(input.size()))
            break;
        const int before = tokens.Position();
        tokens.Advance(length > 0 ? length : 1);
        if (tokens.Position() <= before)
            std::abort();
    }
    // The translation receives its text escaped for a script string.
    const Cy_XString style = EscapeScriptString(Cy_XString(input.data(), int(input.size())));
    for (const char* object : {"obj", "\t\tp.b1"}) {
        const Cy_XString lines = TranslateStyle(FuzzRowsMap(), style, Cy_XString(object));
        const std::string text(lines.GetString(), size_t(lines.GetLength()));
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            if (end == std::string::npos || !IsStyleLine(text.substr(start, end - start), object))
                std::abort();
            start = end + 1;
        }
    }
    return 0;
}
