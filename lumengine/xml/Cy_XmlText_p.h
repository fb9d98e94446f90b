// The UTF-16 and UTF-8 conversions the XML cursors share.
#pragma once

#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <libxml/tree.h>

#include <string>

namespace lumrt::xmltext {

// A wide text as UTF-8; has() is false for a null or empty text, which
// libxml2 then gets as no text at all.
struct Narrow {
    explicit Narrow(const char16_t* wide)
    {
        if (wide && *wide) {
            bytes = Cy_XString(wide).ToUtf8String();
            present = true;
        }
    }
    const char* get() const { return present ? bytes.c_str() : nullptr; }
    const xmlChar* x() const { return reinterpret_cast<const xmlChar*>(get()); }
    std::string bytes;
    bool present = false;
};

inline Cy_XString FromUtf8(const char* text, int length = -1)
{
    Cy_XString out;
    if (text)
        (void)out.SetUtf8(text, length);
    return out;
}

inline const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

inline const char* C(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

// Hands saved bytes over as a buffer when the save succeeded; ok back,
// or 0 when the buffer could not take them.
inline int BytesToBuffer(int ok, const std::string& bytes, Cy_Buffer& out)
{
    if (!ok)
        return 0;
    if (bytes.size() > size_t(INT32_MAX))
        return 0;
    return out.Set(bytes.data(), int32_t(bytes.size())) < 0 ? 0 : ok;
}

// A node and its subtree without declaration (the node cursors' save).
int SaveNodeNoDeclaration(_xmlNode* node, const char* encoding, int format, std::string& out);

}  // namespace lumrt::xmltext
