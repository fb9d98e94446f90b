// cssNode: one token of a style sheet as the CSS model keeps it (its kind
// and its exact text), and the small character tests that the declaration
// and selector readers share. Every character of a sheet lives in exactly
// one token, so joining the tokens renders the source back unchanged.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

// Token kinds of declarations (the blank and comment kinds are shared
// with selectors).
inline constexpr int CSS_TOKEN_END = 0;
inline constexpr int CSS_ATTR_NAME = 0x2001;
inline constexpr int CSS_ATTR_COLON = 0x2002;
inline constexpr int CSS_ATTR_VALUE = 0x2003;
inline constexpr int CSS_ATTR_SEMICOLON = 0x2004;
inline constexpr int CSS_OPEN_BRACE = 0x20FE;
inline constexpr int CSS_CLOSE_BRACE = 0x20FF;
inline constexpr int CSS_BLANK = 0x8001;
inline constexpr int CSS_COMMENT = 0x8002;
inline constexpr int CSS_ATTR_ERROR = 0x8F01;

class cssNode {
public:
    cssNode() = default;
    cssNode(int kind, CString text) : m_kind(kind), m_text(std::move(text)) {}

    int GetKind() const { return m_kind; }
    const CString& GetText() const { return m_text; }
    void SetKind(int kind) { m_kind = kind; }
    void SetText(CString text) { m_text = std::move(text); }

private:
    int m_kind = CSS_TOKEN_END;
    CString m_text;
};

using cssNodeList = std::vector<cssNode>;

namespace csschar {

inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
inline bool IsWord(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-' ||
           c == u'_';
}
// Deepest nesting of parentheses the readers follow in one run; a value
// nested deeper is answered as a parse error rather than followed.
inline constexpr int kMaxNesting = 256;

// The texts of tokens [from, to) joined.
inline std::u16string Join(const cssNodeList& tokens, size_t from, size_t to)
{
    std::u16string out;
    for (size_t i = from; i < to && i < tokens.size(); ++i)
        out += tokens[i].GetText().str();
    return out;
}

}  // namespace csschar
