// cssSelector: one selector of a rule's comma-separated list, kept as the
// tokens of its source (blanks and comments included, the separating ","
// and the "{" not) and split into segments at its combinators, so that the
// style views can list and replace segments ("div.a", ">span:hover") while
// the rest of the text stays as the user wrote it.
#pragma once

#include "lumdesignmodel/css/cssNode.h"

// Selector token codes.
inline constexpr int CSS_SEL_DESCENDANT = 0x1101;
inline constexpr int CSS_SEL_CHILD = 0x1102;
inline constexpr int CSS_SEL_ADJACENT = 0x1104;
inline constexpr int CSS_SEL_SEPARATOR = 0x1108;
inline constexpr int CSS_SEL_WORD = 0x1210;
inline constexpr int CSS_SEL_UNIVERSAL = 0x1211;
inline constexpr int CSS_SEL_WORD_CLASS = 0x1220;
inline constexpr int CSS_SEL_CLASS_MARK = 0x1221;
inline constexpr int CSS_SEL_WORD_ID = 0x1230;
inline constexpr int CSS_SEL_ID_MARK = 0x1231;
inline constexpr int CSS_SEL_WORD_ATTR = 0x1240;
inline constexpr int CSS_SEL_ATTR_OPEN = 0x1241;
inline constexpr int CSS_SEL_ATTR_NAME = 0x1242;
inline constexpr int CSS_SEL_ATTR_OPERATOR = 0x1243;
inline constexpr int CSS_SEL_ATTR_VALUE = 0x1244;
inline constexpr int CSS_SEL_ATTR_CLOSE = 0x1245;
inline constexpr int CSS_SEL_WORD_PSEUDO = 0x1280;
inline constexpr int CSS_SEL_PSEUDO_MARK = 0x1281;
inline constexpr int CSS_SEL_PSEUDO_CLASS = 0x129F;
inline constexpr int CSS_SEL_ERROR = 0x8F00;
inline constexpr int CSS_SEL_OPEN_COMMENT = 0x9000;
inline constexpr int CSS_SEL_END = 0x9001;

// A segment as the style views see it: its kind (the combinator in front
// of it, or its first token's code) and its text without blanks.
struct selector {
    int kind = 0;
    CString text;
};

class cssSelector {
public:
    // Appends the tokens of one selector read from `pos`: 0x1108 after a
    // ",", 0x20FE after the "{" (`pos` after either), 0x9001 when the text
    // ended, 0x8F00 on an error.
    int ParseSelector(int& pos, const CString& text);

    int GetCount() const { return static_cast<int>(m_index.size()); }
    selector Get(int index) const;
    int Set(int index, const selector& record);
    int Insert(int index, const selector& record);
    int Add(const selector& record) { return Insert(GetCount(), record); }
    int Remove(int index);
    // With 0 comments are left out, with 1 the selector exactly as read.
    CString ToString(int withComments) const;

    const cssNodeList& GetTokens() const { return m_tokens; }

    static int TokenizeSelector(int& pos, const std::u16string& text, int previous, cssNode& out);

private:
    // The record's combinator (for segments after the first) and text as
    // tokens; false when the text does not read as one compound selector.
    static bool MakeSegment(int index, const selector& record, cssNodeList& out, int& refusal);
    // Token range of segment i without its trailing blanks.
    void SegmentRange(int index, size_t& from, size_t& to) const;
    void ReArrange();

    cssNodeList m_tokens;
    std::vector<int> m_index;
};
