// Escaping and number forms of the query result text.
#include "lumengine/device/litedb/Cy_SQLQueryText.h"

#include "lumv8base/io/Cy_Buffer.h"

#include <charconv>
#include <cmath>

namespace lumrt {

// Appends query values to a UTF-8 string that the caller owns, never clearing what is already
// there. Text is copied in runs between escaped characters, numbers go through a stack buffer, and
// blobs become Base64.
void CyAppendQueryTextEscaped(std::string& out, const char* text, size_t length)
{
    size_t run = 0;
    for (size_t i = 0; i < length; ++i) {
        // Unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control characters and pass
        // unchanged.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const char* replacement = nullptr;
        char numeric[8];
        switch (c) {
        case '"': replacement = "&quot;"; break;
        case '\'': replacement = "&apos;"; break;
        case '\\': replacement = "&#92;"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                // Digits start after "&#": 127 fills positions 2 to 4, then ';' and the terminator
                // take 5 and 6 of the 8.
                auto end = std::to_chars(numeric + 2, numeric + 6, static_cast<int>(c)).ptr;
                numeric[0] = '&';
                numeric[1] = '#';
                *end++ = ';';
                *end = '\0';
                replacement = numeric;
            }
            break;
        }
        if (!replacement)
            continue;
        // For a"b the quote at 1 flushes "a", and run moves to 2.
        out.append(text + run, i - run);
        out.append(replacement);
        run = i + 1;
    }
    out.append(text + run, length - run);
}

void CyAppendQueryInteger(std::string& out, int64_t value)
{
    char digits[24];
    // The longest int64_t takes 20 characters, so the conversion cannot run out of room.
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void CyAppendQueryFloat(std::string& out, double value)
{
    // SQLite keeps no NaN; an infinity is written as a number too large
    // for a double, which JSON readers take as infinity.
    if (std::isinf(value)) {
        out.append(value < 0 ? "-1e999" : "1e999");
        return;
    }
    char digits[32];
    // Gives the shortest digits that read back as the same double.
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void CyAppendQueryBase64(std::string& out, const uint8_t* bytes, size_t length)
{
    if (length == 0)
        return;
    out.append(Cy_Buffer(bytes, static_cast<int32_t>(length)).EncodeBase64().ToUtf8String());
}

}  // namespace lumrt
