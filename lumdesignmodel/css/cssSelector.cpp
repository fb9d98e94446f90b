// cssSelector: reading a selector into tokens and segments, and editing
// and rendering its segments.
#include "lumdesignmodel/css/cssSelector.h"

using namespace csschar;

namespace {

// The blank that means "descendant" is a combinator of its own kind, distinct from CSS_BLANK. The
// comma is not one, since it ends the selector.
bool IsCombinator(int kind)
{
    return kind == CSS_SEL_DESCENDANT || kind == CSS_SEL_CHILD || kind == CSS_SEL_ADJACENT;
}
// Relies on the codes 0x1240 to 0x1245 being contiguous. The range takes in the word in front of
// "[" and the "]" itself, so a caller that means strictly inside must exclude the latter.
bool InBrackets(int kind) { return kind >= CSS_SEL_WORD_ATTR && kind <= CSS_SEL_ATTR_CLOSE; }
bool StartsCompound(char16_t c) { return IsWord(c) || c == u'#' || c == u'*' || c == u'.' || c == u':'; }
// Marks that need something in front of them: at the start of a compound, an empty universal token
// is put there.
bool IsMark(int kind) { return kind == CSS_SEL_CLASS_MARK || kind == CSS_SEL_ID_MARK || kind == CSS_SEL_PSEUDO_MARK; }
// Blanks and comments are kept as tokens but never become the previous kind that steers the
// tokenizer.
bool IsSignificant(int kind) { return kind != CSS_BLANK && kind != CSS_COMMENT; }

int SingleKind(char16_t c)
{
    switch (c) {
    case u'{': return CSS_OPEN_BRACE;
    case u'*': return CSS_SEL_UNIVERSAL;
    case u'#': return CSS_SEL_ID_MARK;
    case u'.': return CSS_SEL_CLASS_MARK;
    case u'[': return CSS_SEL_ATTR_OPEN;
    case u']': return CSS_SEL_ATTR_CLOSE;
    case u'>': return CSS_SEL_CHILD;
    case u'+': return CSS_SEL_ADJACENT;
    case u':': return CSS_SEL_PSEUDO_MARK;
    case u',': return CSS_SEL_SEPARATOR;
    default: return CSS_SEL_ERROR;
    }
}

// The kind of a word ended by `c` outside brackets and pseudo arguments.
int WordKind(char16_t c)
{
    // The character that ends a word gives the word its kind and is left for the next call.
    // "div.a" reads as a class word "div", the mark "." and a plain word "a", while "div*" is
    // refused.
    switch (c) {
    case u'#': return CSS_SEL_WORD_ID;
    case u'.': return CSS_SEL_WORD_CLASS;
    case u'[': return CSS_SEL_WORD_ATTR;
    case u':': return CSS_SEL_WORD_PSEUDO;
    case u'*':
    case u']': return CSS_SEL_ERROR;
    default: return CSS_SEL_WORD;
    }
}

// A quoted run from text[pos] through the same quote; false when open.
bool ReadQuoted(int& pos, const std::u16string& text, std::u16string& out)
{
    // Both quotes go into the output. A backslash takes the next character along, so an escaped
    // quote does not close the run. On failure pos is at the end of the text and the caller has to
    // put it back.
    const int len = static_cast<int>(text.size());
    char16_t quote = text[pos];
    out += text[pos++];
    while (pos < len) {
        char16_t ch = text[pos++];
        out += ch;
        if (ch == u'\\' && pos < len)
            out += text[pos++];
        else if (ch == quote)
            return true;
    }
    return false;
}

}  // namespace

// Reads one token at pos and returns its kind, which is also stored in out. What a character means
// depends on previous, the kind of the last token that was neither blank nor comment, or 0 at the
// start; callers must keep to that, or attribute and pseudo parts are misread.
int cssSelector::TokenizeSelector(int& pos, const std::u16string& text, int previous, cssNode& out)
{
    const int len = static_cast<int>(text.size());
    std::u16string word;
    auto answer = [&](int kind, std::u16string tokenText) {
        out = cssNode(kind, CString(std::move(tokenText)));
        return kind;
    };
    // An error token carries the character at pos, or nothing at the end of the text. ParseCSS
    // builds its message from the position left here.
    auto error = [&]() { return answer(CSS_SEL_ERROR, pos < len ? std::u16string(1, text[pos]) : u""); };
    while (pos < len) {
        char16_t c = text[pos];
        if (IsBlank(c) && word.empty()) {
            int start = pos;
            while (pos < len && IsBlank(text[pos]))
                ++pos;
            // A run of blanks is a combinator only between two compounds, so the character after
            // the run decides. In "a b" it is a descendant; in "a > b" the first run is followed
            // by ">" and the second preceded by it, so both are plain blanks, as is the one in "a
            // {".
            bool descendant =
                pos < len && previous != 0 && !IsCombinator(previous) && StartsCompound(text[pos]);
            return answer(descendant ? CSS_SEL_DESCENDANT : CSS_BLANK, text.substr(start, pos - start));
        }
        if (c == u'/' && pos + 1 < len && text[pos + 1] == u'*') {
            size_t close = text.find(u"*/", pos + 2);
            // An unclosed comment swallows the rest of the text and gets its own kind, which
            // ParseSelector treats as the end of the text and not as an error.
            if (close == std::u16string::npos) {
                word.append(text, pos, std::u16string::npos);
                pos = len;
                return answer(CSS_SEL_OPEN_COMMENT, std::move(word));
            }
            word.append(text, pos, close + 2 - pos);
            pos = static_cast<int>(close) + 2;
            return answer(CSS_COMMENT, std::move(word));
        }
        if (IsWord(c)) {
            word += c;
            ++pos;
            continue;
        }
        // A word behind ":" is a pseudo class, with its argument if "(" follows. For "::before"
        // the second ":" arrives with an empty word, passes this test by and becomes another mark.
        if (previous == CSS_SEL_PSEUDO_MARK && !word.empty()) {
            if (c == u'(') {
                // The argument becomes part of the same token, nested parentheses included: in
                // "not(:nth-child(2))" the depth goes 1, 2, 1, 0 and the token ends at the last
                // ")".
                int depth = 0;
                while (pos < len) {
                    char16_t ch = text[pos];
                    // A brace cannot belong to an argument. Stopping at it keeps an unclosed "("
                    // from running on into the declarations.
                    if (ch == u'{' || ch == u'}')
                        return error();
                    word += ch;
                    ++pos;
                    if (ch == u'(' && ++depth > kMaxNesting)
                        return error();
                    if (ch == u')' && --depth == 0)
                        return answer(CSS_SEL_PSEUDO_CLASS, std::move(word));
                }
                return error();
            }
            return answer(CSS_SEL_PSEUDO_CLASS, std::move(word));
        }
        if (previous == CSS_SEL_ATTR_OPEN && !word.empty())
            return answer(CSS_SEL_ATTR_NAME, std::move(word));
        // Behind an attribute name only "=", "|=", "~=" or "]" is accepted; any other character is
        // an error.
        if (previous == CSS_SEL_ATTR_NAME) {
            if (c == u'=') {
                ++pos;
                return answer(CSS_SEL_ATTR_OPERATOR, u"=");
            }
            if ((c == u'|' || c == u'~') && pos + 1 < len && text[pos + 1] == u'=') {
                pos += 2;
                return answer(CSS_SEL_ATTR_OPERATOR, std::u16string{c, u'='});
            }
            if (c == u']') {
                ++pos;
                return answer(CSS_SEL_ATTR_CLOSE, u"]");
            }
            return error();
        }
        bool quote = c == u'"' || c == u'\'';
        if (previous == CSS_SEL_ATTR_OPERATOR && !word.empty())
            return answer(CSS_SEL_ATTR_VALUE, std::move(word));
        // Either quote may open a value behind an operator. A single quote is also taken elsewhere
        // within the brackets, but not after the "]".
        if (quote && word.empty() &&
            (previous == CSS_SEL_ATTR_OPERATOR || (c == u'\'' && InBrackets(previous) && previous != CSS_SEL_ATTR_CLOSE))) {
            int at = pos;
            // ReadQuoted has run to the end of the text by now, so pos goes back for the error to
            // point at the opening quote.
            if (!ReadQuoted(pos, text, word)) {
                pos = at;
                return error();
            }
            return answer(CSS_SEL_ATTR_VALUE, std::move(word));
        }
        if (!word.empty()) {
            int kind = WordKind(c);
            return kind == CSS_SEL_ERROR ? error() : answer(kind, std::move(word));
        }
        int kind = SingleKind(c);
        if (kind == CSS_SEL_ERROR)
            return error();
        ++pos;
        return answer(kind, std::u16string(1, c));
    }
    if (word.empty())
        return error();
    // At the end of the text no character follows to classify the word, so the previous kind alone
    // decides. An attribute name must be followed by an operator or "]", which makes a further
    // word an error.
    switch (previous) {
    case CSS_SEL_PSEUDO_MARK: return answer(CSS_SEL_PSEUDO_CLASS, std::move(word));
    case CSS_SEL_ATTR_OPEN: return answer(CSS_SEL_ATTR_NAME, std::move(word));
    case CSS_SEL_ATTR_OPERATOR: return answer(CSS_SEL_ATTR_VALUE, std::move(word));
    case CSS_SEL_ATTR_NAME: return error();
    default: return answer(CSS_SEL_WORD, std::move(word));
    }
}

// Stores the tokens and notes in m_index where each segment starts. For "div.a > b {" the tokens
// are "div", ".", "a", blank, ">", blank, "b", blank, and the segments start at 0 and 4.
int cssSelector::ParseSelector(int& pos, const CString& text)
{
    const std::u16string& source = text.str();
    const int len = static_cast<int>(source.size());
    int previous = 0;
    bool significant = false;
    for (;;) {
        cssNode node;
        int kind = TokenizeSelector(pos, source, previous, node);
        if (kind == CSS_SEL_ERROR)
            return kind;
        if (kind == CSS_OPEN_BRACE) {
            // A rule that starts with "{" gets a universal token with empty text, so it has one
            // segment while ToString still renders nothing in front of the brace.
            if (!significant) {
                m_index.push_back(static_cast<int>(m_tokens.size()));
                m_tokens.emplace_back(CSS_SEL_UNIVERSAL, CString());
            }
            return kind;
        }
        if (kind == CSS_SEL_SEPARATOR)
            return kind;
        if (kind == CSS_SEL_OPEN_COMMENT) {
            m_tokens.emplace_back(CSS_COMMENT, node.GetText());
            return CSS_SEL_END;
        }
        // ".a" is stored as an empty universal token, "." and "a", and likewise behind a
        // combinator. Every compound that opens with such a mark thus has a first token, and the
        // rendered text does not change.
        if (IsMark(kind) && (previous == 0 || IsCombinator(previous))) {
            // The index is taken before the token is appended, when the size is still the position
            // it will get. Behind a combinator no entry is added, as the segment already starts
            // there.
            if (!significant)
                m_index.push_back(static_cast<int>(m_tokens.size()));
            m_tokens.emplace_back(CSS_SEL_UNIVERSAL, CString());
            significant = true;
        }
        m_tokens.push_back(std::move(node));
        if (pos >= len)
            return CSS_SEL_END;
        if (IsSignificant(kind)) {
            // The first significant token opens segment 0 and each combinator opens the next one,
            // so a combinator belongs to the segment behind it.
            if (!significant || IsCombinator(kind))
                m_index.push_back(static_cast<int>(m_tokens.size()) - 1);
            significant = true;
            previous = kind;
        }
    }
}

// Rebuilds the segment starts after an edit has moved the tokens. Every edit must end here,
// because SegmentRange trusts m_index without checking it.
void cssSelector::ReArrange()
{
    m_index.clear();
    if (m_tokens.empty())
        return;
    // Segment 0 now starts at token 0, leading blanks included, whereas ParseSelector starts it at
    // the first significant token. For " a>b {" parsing gives 1 and 2, and this gives 0 and 2.
    m_index.push_back(0);
    for (size_t i = 1; i < m_tokens.size(); ++i)
        if (m_tokens[i].GetKind() >= CSS_SEL_DESCENDANT && m_tokens[i].GetKind() <= CSS_SEL_SEPARATOR)
            m_index.push_back(static_cast<int>(i));
}

// The index must be in range; the callers check it. A descendant blank has its own kind and is not
// trimmed, and a segment of blanks alone comes out empty, with from equal to to.
void cssSelector::SegmentRange(int index, size_t& from, size_t& to) const
{
    from = m_index[index];
    to = index + 1 < GetCount() ? m_index[index + 1] : m_tokens.size();
    while (to > from && m_tokens[to - 1].GetKind() == CSS_BLANK)
        --to;
}

// For "div.a > b" index 0 gives the class word kind with "div.a", and index 1 gives the child kind
// with "b". An index out of range gives kind 0 and empty text.
selector cssSelector::Get(int index) const
{
    selector record;
    if (index < 0 || index >= GetCount())
        return record;
    size_t from, to;
    SegmentRange(index, from, to);
    std::u16string text;
    for (size_t i = from; i < to; ++i) {
        const cssNode& token = m_tokens[i];
        if (record.kind == 0 && token.GetKind() != CSS_BLANK)
            record.kind = token.GetKind();
        if (token.GetKind() == CSS_BLANK || IsCombinator(token.GetKind()))
            continue;
        text += token.GetText().str();
    }
    record.text = CString(std::move(text));
    return record;
}

bool cssSelector::MakeSegment(int index, const selector& record, cssNodeList& out, int& refusal)
{
    int previous = 0;
    if (index >= 1) {
        const char16_t* mark = record.kind == CSS_SEL_DESCENDANT ? u" "
                               : record.kind == CSS_SEL_CHILD    ? u">"
                               : record.kind == CSS_SEL_ADJACENT ? u"+"
                                                                 : nullptr;
        // Segments after the first need a combinator to join them to what stands before. The
        // refusal of 0 sets this case apart from unreadable text, which gives -1. For index 0 the
        // record's kind is ignored.
        if (!mark) {
            refusal = 0;
            return false;
        }
        out.emplace_back(record.kind, CString(mark));
        // With the combinator as the previous kind, a leading mark in the text gets its universal
        // token and leading blanks stay plain blanks.
        previous = record.kind;
    }
    refusal = -1;
    const std::u16string& text = record.text.str();
    int pos = 0;
    while (pos < static_cast<int>(text.size())) {
        cssNode node;
        int kind = TokenizeSelector(pos, text, previous, node);
        // These kinds would end the selector or start another segment, so the text "a b" is
        // refused for its descendant blank.
        if (kind == CSS_SEL_ERROR || kind == CSS_SEL_OPEN_COMMENT || kind == CSS_OPEN_BRACE ||
            kind == CSS_SEL_SEPARATOR || IsCombinator(kind))
            return false;
        if (IsMark(kind) && (previous == 0 || IsCombinator(previous)))
            out.emplace_back(CSS_SEL_UNIVERSAL, CString());
        out.push_back(std::move(node));
        if (IsSignificant(kind))
            previous = kind;
    }
    return true;
}

// Answers the index, or the refusal of MakeSegment. The new tokens are built before the old ones
// are touched, so a refused record changes nothing.
int cssSelector::Set(int index, const selector& record)
{
    if (index < 0 || index >= GetCount())
        return -1;
    cssNodeList fresh;
    int refusal = 0;
    if (!MakeSegment(index, record, fresh, refusal))
        return refusal;
    // Only index 0 can get here, since later segments bring at least their combinator. An empty
    // text leaves the segment as it was.
    if (fresh.empty())
        return 0;
    size_t from, to;
    SegmentRange(index, from, to);
    // The range stops before the trailing blanks, so spacing behind the segment survives. In
    // "div.a > b {", setting index 1 to a child "i" gives "div.a >i" with the blank before the
    // brace kept.
    m_tokens.erase(m_tokens.begin() + from, m_tokens.begin() + to);
    m_tokens.insert(m_tokens.begin() + from, fresh.begin(), fresh.end());
    ReArrange();
    return index;
}

// An index equal to the count appends, which is how Add works. Unlike Set, every refusal answers
// -1, empty text included.
int cssSelector::Insert(int index, const selector& record)
{
    if (index < 0 || index > GetCount())
        return -1;
    cssNodeList fresh;
    int refusal = 0;
    if (!MakeSegment(index, record, fresh, refusal) || fresh.empty())
        return -1;
    size_t at;
    if (index == 0) {
        // In front of the first segment: the old first one follows as a
        // descendant, the one combinator that needs no mark of its own.
        at = GetCount() ? m_index[0] : m_tokens.size();
        if (GetCount())
            fresh.emplace_back(CSS_SEL_DESCENDANT, u" ");
    } else if (index < GetCount()) {
        // The new segment goes in front of the old one's combinator, and both keep their own:
        // inserting a descendant "i" at index 1 of "a>b" gives "a i>b".
        at = m_index[index];
    } else {
        // An appended segment goes in front of the trailing blanks, which thus stay next to the
        // brace or comma.
        at = m_tokens.size();
        while (at > 0 && m_tokens[at - 1].GetKind() == CSS_BLANK)
            --at;
    }
    m_tokens.insert(m_tokens.begin() + at, fresh.begin(), fresh.end());
    ReArrange();
    return index;
}

// A segment leaves together with the combinator in front of it: removing index 1 of "a>b>c" gives
// "a>c", and removing index 0 of "a>b" gives ">b".
int cssSelector::Remove(int index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    size_t from, to;
    SegmentRange(index, from, to);
    // A segment of blanks alone (the leading blanks once the first one is
    // gone) goes whole, so that every removal takes a segment away.
    if (from == to)
        to = index + 1 < GetCount() ? m_index[index + 1] : m_tokens.size();
    m_tokens.erase(m_tokens.begin() + from, m_tokens.begin() + to);
    ReArrange();
    return 1;
}

// Universal tokens added while reading have empty text and do not show. Blanks around a comment
// that is left out stay.
CString cssSelector::ToString(int withComments) const
{
    std::u16string out;
    for (const cssNode& token : m_tokens)
        if (withComments || token.GetKind() != CSS_COMMENT)
            out += token.GetText().str();
    return CString(std::move(out));
}
