// Fuzzes regular-expression replace and match and the text escapes on text
// from outside: malformed UTF-8, encoded surrogate halves, runaway patterns
// and odd replacement templates, hunting for reads past the text, unbounded
// runs, crashes and undefined behaviour.
#include "lumbase/text/Cy_Regex.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > 4096)
        return 0;
    // Byte 0: flags; byte 1: start offset; then subject, pattern and template
    // separated by zero bytes.
    const int flags = (data[0] & 0x0F) | (data[0] & 0x10 ? CY_REGEX_NO_AUTO_CAPTURE : 0);
    const int start = data[1] & 0x3F;
    const std::string all(reinterpret_cast<const char*>(data) + 2, size - 2);
    const size_t first = all.find('\0');
    const std::string subject = all.substr(0, first);
    std::string pattern = "(a)(b)?", tmpl = "\\1-\\{2}\\0";
    if (first != std::string::npos) {
        const size_t second = all.find('\0', first + 1);
        pattern = all.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        if (second != std::string::npos)
            tmpl = all.substr(second + 1);
    }
    const Cy_XString text(subject.data(), int(subject.size()));

    CyRegexReplace(text, pattern.c_str(), tmpl.c_str(), flags, start, data[1] >> 6);
    CyRegexReplace(text, pattern.c_str(), Cy_XStringReplace(), flags, start, 0);
    Cy_IntArrayBase groups;
    int length = 0;
    CyRegexMatch(text, pattern.c_str(), flags, start, &length, &groups);
    if (void* filter = FindPatternCompile(pattern.c_str(), flags & 1)) {
        IsMatchedPattern(filter, subject.c_str());
        FindPatternClose(filter);
    }

    CyUnQuoteStr(text);
    CyDecodeXml(CyEncodeXml(text));
    CyDecodeUrl(CyEscapeUrl(text), 0);
    CyDecodeUrl(CyEncodeUrl(text, flags & 1), 0);
    return 0;
}
