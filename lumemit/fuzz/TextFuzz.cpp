// Hunts crashes, leaks and wrong output in the encoders and rewrites: the
// escaped script string and the escaped XML text must unescape to the
// input exactly, and no rewrite may touch a byte of 0x80 or above.
#include "lumemit/text/ExpressionRewrites.h"
#include "lumemit/text/TextEncoders.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Inverse of EscapeScriptString for the round trip below. It accepts just the seven escapes
// listed, so an escape of another form aborts even if a script engine would read it.
std::string UnescapeScript(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // The escape's second character is consumed here, so an escaped backslash followed by n
        // gives a backslash and a plain n, not a line feed. A lone backslash at the end reads the
        // string's terminating zero and aborts.
        switch (text[++i]) {
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: std::abort();
        }
    }
    return out;
}

// Decodes in one pass: "&amp;lt;" gives "&lt;", not "<". Numeric entities are read as decimal, so
// "&#10;" becomes a line feed.
std::string UnescapeXml(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t end = text.find(';', i);
        const std::string entity = text.substr(i + 1, end - i - 1);
        if (entity == "quot")
            out += '"';
        else if (entity == "amp")
            out += '&';
        else if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity.size() > 1 && entity[0] == '#')
            out += char(std::atoi(entity.c_str() + 1));
        else
            std::abort();
        // Stops on the semicolon; the loop's own step then moves past it.
        i = end;
    }
    return out;
}

// The cast matters where char is signed: there a byte such as 0xC3 is negative and would never
// reach 0x80.
size_t HighBytes(const std::string& text)
{
    size_t count = 0;
    for (char c : text)
        count += static_cast<unsigned char>(c) >= 0x80;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    input.erase(std::remove(input.begin(), input.end(), '\0'), input.end());
    const Cy_XString text(input.c_str(), int(input.size()));
    // Copies by length, so a zero byte in an encoder's output stays visible to the comparisons.
    auto bytes = [](const Cy_XString& value) { return std::string(value.GetString(), size_t(value.GetLength())); };
    if (UnescapeScript(bytes(lumemit::EscapeScriptString(text))) != input)
        std::abort();
    if (UnescapeXml(bytes(lumemit::EscapeXmlText(text))) != input)
        std::abort();
    // "expr" is plain ASCII and adds nothing to the count of high bytes.
    const std::string rewritten = bytes(lumemit::RewriteExpressionValue(Cy_XString("expr"), text));
    if (HighBytes(rewritten) != HighBytes(input))
        std::abort();
    (void)lumemit::BackslashPairsToSlash(text);
    (void)lumemit::IsAllDigits(text);
    return 0;
}
