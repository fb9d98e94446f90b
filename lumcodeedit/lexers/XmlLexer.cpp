// The XML lexer (XmlLexer.h).
//
// Its state at a line end, one of:
//   kText        between tags;
//   kInTag       inside a tag after its name (attributes may follow);
//   kInComment   inside "<!--", kInCdata inside "<![CDATA[";
//   kInDouble, kInSingle  inside a quoted value;
// plus kInPi (bit 4) while the tag is a processing instruction, which ends
// with "?>".
#include "lumcodeedit/lexers/XmlLexer.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/LexerText.h"

namespace codeedit {

namespace XmlLexerParts {

// Styles one line of XML as a small state machine: LexLine looks at the current mode, lets that
// mode's branch paint at least one byte, and goes round again until the line is used up. Text mode
// opens tags, comments and CDATA sections; tag mode handles names and opens quoted values, which
// fall back to tag mode when they close. The pi flag runs beside the mode and survives quoted
// values. Both are packed into the returned state, which the next line needs as its startState.
enum : int32_t { kText = 0, kInTag = 1, kInComment = 2, kInCdata = 3, kInDouble = 4, kInSingle = 5 };
// Lies above the four mode bits, so the two combine without clashing: a double-quoted value left
// open in a processing instruction gives 4 | 16 = 20, which LexLine splits back into 4 and the
// flag.
constexpr int32_t kInPi = 16;

bool IsNameByte(char c)
{
    return IsLetterByte(c) || IsDigitByte(c) || c == '_' || c == ':' || c == '-' || c == '.' || IsHighByte(c);
}

// Styles to the end of text (or the whole line); whether it was found.
bool LexUntil(LineCursor& cursor, std::string_view end, uint8_t style)
{
    // The search starts at the cursor, so callers paint the opener first; otherwise an opening
    // quote would be found as its own close.
    const size_t close = cursor.Find(end);
    if (close == std::string_view::npos) {
        cursor.PaintRest(style);
        return false;
    }
    cursor.PaintTo(close + end.size(), style);
    return true;
}

size_t NameEnd(const LineCursor& cursor, size_t from)
{
    while (from < cursor.line.size() && IsNameByte(cursor.line[from]))
        ++from;
    return from;
}

// An entity reference "&name;" or "&#123;": its end, or npos.
size_t EntityEnd(const LineCursor& cursor)
{
    // "#" is no name byte, so it is stepped over by hand. For "&#123;" the name runs from 2 up to
    // 5, the semicolon is at 5 and the result is 6.
    size_t i = cursor.at + 1;
    if (i < cursor.line.size() && cursor.line[i] == '#')
        ++i;
    const size_t end = NameEnd(cursor, i);
    if (end == i || end - i > 32 || end >= cursor.line.size() || cursor.line[end] != ';')
        return std::string_view::npos;
    return end + 1;
}

} // namespace XmlLexerParts

int32_t XmlLexer::Number() const
{
    using namespace XmlLexerParts;
    return kLexerXml;
}

bool XmlLexer::IsCommentStyle(uint8_t style) const
{
    using namespace XmlLexerParts;
    return style == kXmlComment;
}

bool XmlLexer::IsStringStyle(uint8_t style) const
{
    using namespace XmlLexerParts;
    return style == kXmlDoubleString || style == kXmlSingleString || style == kXmlValue;
}

int32_t XmlLexer::LexLine(std::string_view line, int32_t startState, uint8_t* styles) const
{
    using namespace XmlLexerParts;
    LineCursor cursor{line, styles};
    int32_t mode = startState & 15;
    bool pi = (startState & kInPi) != 0;
    if (mode > kInSingle)
        mode = kText;
    while (cursor.More()) {
        switch (mode) {
        case kInComment:
            mode = LexUntil(cursor, "-->", kXmlComment) ? kText : kInComment;
            break;
        case kInCdata:
            mode = LexUntil(cursor, "]]>", kXmlCdata) ? kText : kInCdata;
            break;
        case kInDouble:
        case kInSingle:
            // pi is left as it is, so after the value "?>" can still end the instruction.
            mode = LexUntil(cursor, mode == kInDouble ? "\"" : "'",
                            mode == kInDouble ? kXmlDoubleString : kXmlSingleString)
                       ? kInTag
                       : mode;
            break;
        case kInTag: {
            const char c = cursor.Peek();
            if (c == '>') {
                cursor.Paint(1, kXmlTagEnd);
                mode = kText;
                pi = false;
            } else if (cursor.StartsWith("/>")) {
                cursor.Paint(2, kXmlTagEnd);
                mode = kText;
                pi = false;
            } else if (pi && cursor.StartsWith("?>")) {
                cursor.Paint(2, kXmlPiEnd);
                mode = kText;
                pi = false;
            } else if (c == '"' || c == '\'') {
                cursor.Paint(1, c == '"' ? kXmlDoubleString : kXmlSingleString);
                mode = c == '"' ? kInDouble : kInSingle;
            } else if (IsNameByte(c)) {
                const size_t end = NameEnd(cursor, cursor.at);
                const std::string_view name = line.substr(cursor.at, end - cursor.at);
                // A name right after "=" is an unquoted value.
                size_t before = cursor.at;
                // In "a = b" the walk from b at 4 steps back over the blank to 3 and finds "=" at
                // 2, so b is a value.
                while (before > 0 && IsBlankByte(line[before - 1]))
                    --before;
                if (before > 0 && line[before - 1] == '=')
                    cursor.PaintTo(end, kXmlValue);
                else
                    cursor.PaintTo(end, Keywords(1).Empty() || Keywords(1).Contains(name) ? kXmlAttribute
                                                                                          : kXmlAttributeUnknown);
            } else {
                cursor.Paint(1, kXmlTagOther);
            }
            break;
        }
        default: {
            const char c = cursor.Peek();
            // The longer openers are tested first, since the general "<!" test below would take a
            // comment or CDATA section for a tag.
            if (cursor.StartsWith("<!--")) {
                cursor.Paint(4, kXmlComment);
                mode = kInComment;
            } else if (cursor.StartsWith("<![CDATA[")) {
                cursor.Paint(9, kXmlCdata);
                mode = kInCdata;
            } else if (cursor.StartsWith("<?")) {
                cursor.PaintTo(NameEnd(cursor, cursor.at + 2), kXmlPiStart);
                mode = kInTag;
                pi = true;
            } else if (c == '<' && (IsNameByte(cursor.Peek(1)) || cursor.Peek(1) == '/' || cursor.Peek(1) == '!')) {
                // "</" and "<!" put the name two bytes in, so a closing tag is looked up by the
                // same name as its opening tag.
                const size_t nameStart = cursor.at + (cursor.Peek(1) == '/' || cursor.Peek(1) == '!' ? 2 : 1);
                const size_t end = NameEnd(cursor, nameStart);
                const std::string_view name = line.substr(nameStart, end - nameStart);
                // An empty list makes every tag known, and "<!" declarations are exempt from it.
                // This is settled before PaintTo, which moves the cursor that Peek reads from.
                const bool known = Keywords(0).Empty() || cursor.Peek(1) == '!' || Keywords(0).Contains(name);
                cursor.PaintTo(end, known ? kXmlTag : kXmlTagUnknown);
                mode = kInTag;
            } else if (c == '&') {
                // A "&" that starts no entity is painted alone as text, so the bytes after it are
                // examined afresh.
                const size_t end = EntityEnd(cursor);
                if (end != std::string_view::npos)
                    cursor.PaintTo(end, kXmlEntity);
                else
                    cursor.Paint(1, kXmlText);
            } else {
                cursor.Paint(1, kXmlText);
            }
            break;
        }
        }
    }
    return mode | (pi ? kInPi : 0);
}

} // namespace codeedit
