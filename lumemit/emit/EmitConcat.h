// The one way the emitters build their texts: the pieces of a template,
// literal and input, joined in order into a new value with a single
// allocation. Inputs are taken as byte ranges of their full length, so a
// text holding a NUL byte is written whole.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumemit {

inline std::string_view EmitPiece(const Cy_XString& text)
{
    return std::string_view(text.GetString(), size_t(text.GetLength()));
}

inline Cy_XString EmitConcat(std::initializer_list<std::string_view> pieces)
{
    size_t total = 0;
    for (std::string_view piece : pieces)
        total += piece.size();
    std::string text;
    text.reserve(total);
    for (std::string_view piece : pieces)
        text.append(piece);
    return Cy_XString(text.data(), int(text.size()));
}

namespace emitdetail {
// An input as a piece of a template.
inline std::string_view Of(const Cy_XString& text) { return EmitPiece(text); }
}  // namespace emitdetail

// An input is empty when it has no bytes (a null text included).
inline bool EmitEmpty(const Cy_XString& text) { return text.GetLength() == 0; }

// "." after a non-empty path, nothing after an empty one.
inline std::string_view DotAfter(const Cy_XString& path) { return EmitEmpty(path) ? std::string_view() : "."; }

// The text between double quotes.
inline Cy_XString QuotedText(const Cy_XString& text) { return EmitConcat({"\"", EmitPiece(text), "\""}); }

}  // namespace lumemit
