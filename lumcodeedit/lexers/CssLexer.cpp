// The CSS lexer (CssLexer.h).
//
// Its state at a line end:
//   bits 0-3  where the text stands: kSelector, kProperty (in a
//             declaration block, before a ":"), kValue (after it),
//             kRulePrelude (after an "@" rule whose block holds rules),
//             kDeclarationPrelude (after one whose block holds
//             declarations, "@font-face", "@page");
//   bit 4     inside a comment;
//   bits 5-7  how many "@" rule blocks are open around the text.
#include "lumcodeedit/lexers/CssLexer.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/LexerText.h"

namespace codeedit {

namespace CssLexerParts {

// Styles CSS one line at a time, with all that the next line needs packed into the returned state.
// LexLine unpacks that state into mode and depth, then loops, picking a branch from the next byte
// and painting a token or a single byte each turn. Comments, strings and braces are tested before
// the mode, so they are recognised wherever the text stands; the later branches depend on the
// mode. The keyword lists choose styles only and leave the mode alone.
enum : int32_t { kSelector = 0, kProperty = 1, kValue = 2, kRulePrelude = 3, kDeclarationPrelude = 4 };
constexpr int32_t kInComment = 16;
constexpr int32_t kDepthShift = 5;
// Both the mask for the three depth bits and the cap on the count, so depth never spills past bit
// 7.
constexpr int32_t kMaxDepth = 7;

bool IsNameByte(char c)
{
    return IsLetterByte(c) || IsDigitByte(c) || c == '-' || c == '_' || IsHighByte(c) || c == '\\';
}

size_t NameEnd(std::string_view line, size_t from)
{
    while (from < line.size() && IsNameByte(line[from]))
        ++from;
    return from;
}

// Folds only a, so b must already be lower case, as the literals passed here are.
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        if (x != b[i])
            return false;
    }
    return true;
}

// Paints the string whose opening quote is at the cursor. One left open stops at the end of the
// line's content, and the state has no bit for it, so the next line starts outside it.
void LexString(LineCursor& cursor, char quote)
{
    const size_t end = cursor.ContentEnd();
    size_t i = cursor.at + 1;
    // A backslash takes the next byte along: in "a\"b" the scan goes from byte 2 to 4 and closes
    // at 5. The jump may land past end, so the test below is i < end.
    while (i < end && cursor.line[i] != quote)
        i += cursor.line[i] == '\\' ? 2 : 1;
    cursor.PaintTo(i < end ? i + 1 : end, quote == '"' ? kCssDoubleString : kCssSingleString);
}

} // namespace CssLexerParts

int32_t CssLexer::Number() const
{
    using namespace CssLexerParts;
    return kLexerCss;
}

bool CssLexer::IsCommentStyle(uint8_t style) const
{
    using namespace CssLexerParts;
    return style == kCssComment;
}

bool CssLexer::IsStringStyle(uint8_t style) const
{
    using namespace CssLexerParts;
    return style == kCssDoubleString || style == kCssSingleString;
}

int32_t CssLexer::LexLine(std::string_view line, int32_t startState, uint8_t* styles) const
{
    using namespace CssLexerParts;
    LineCursor cursor{line, styles};
    int32_t mode = startState & 15;
    int32_t depth = (startState >> kDepthShift) & kMaxDepth;
    if (mode > kDeclarationPrelude)
        mode = kSelector;
    // When the comment does not close on this line, the state goes on unchanged, keeping the mode
    // and depth to return to after the close.
    if ((startState & kInComment) != 0 && !cursor.PaintThrough("*/", kCssComment))
        return startState;
    while (cursor.More()) {
        const char c = cursor.Peek();
        if (IsBlankByte(c) || IsLineEndByte(c)) {
            cursor.Paint(1, kCssDefault);
        } else if (cursor.StartsWith("/*")) {
            const size_t close = line.find("*/", cursor.at + 2);
            if (close == std::string_view::npos) {
                cursor.PaintRest(kCssComment);
                return mode | kInComment | depth << kDepthShift;
            }
            cursor.PaintTo(close + 2, kCssComment);
        } else if (c == '"' || c == '\'') {
            LexString(cursor, c);
        } else if (c == '{') {
            cursor.Paint(1, kCssOperator);
            // Only "@" blocks that hold rules count in depth. In "@media x{a{b:c}}" the first
            // brace gives depth 1 and kSelector, the second gives kProperty with depth still 1.
            if (mode == kRulePrelude) {
                depth = depth < kMaxDepth ? depth + 1 : depth;
                mode = kSelector;
            } else {
                mode = kProperty;
            }
        } else if (c == '}') {
            cursor.Paint(1, kCssOperator);
            // A brace met in kSelector closes an "@" block; in any other mode it just returns to
            // kSelector. In "@media x{a{b:c}}" the first closing brace leaves depth at 1, the
            // second brings it to 0.
            if (mode == kSelector && depth > 0)
                --depth;
            mode = kSelector;
        } else if (c == '@' && (mode == kSelector || mode == kProperty)) {
            const size_t end = NameEnd(line, cursor.at + 1);
            const std::string_view name = line.substr(cursor.at + 1, end - cursor.at - 1);
            cursor.PaintTo(end, kCssDirective);
            mode = EqualsNoCase(name, "font-face") || EqualsNoCase(name, "page") ? kDeclarationPrelude : kRulePrelude;
        } else if (mode == kRulePrelude || mode == kDeclarationPrelude) {
            if (c == ';') {
                cursor.Paint(1, kCssOperator);
                mode = kSelector;
            } else {
                cursor.Paint(1, kCssDefault);
            }
        } else if (mode == kValue) {
            if (c == ';') {
                cursor.Paint(1, kCssOperator);
                mode = kProperty;
            } else if (c == '!') {
                // Blanks may stand between the mark and the word, as in "! important". Before any
                // other word just the mark is painted, and the loop goes on right after it.
                size_t i = cursor.at + 1;
                while (i < line.size() && IsBlankByte(line[i]))
                    ++i;
                const size_t end = NameEnd(line, i);
                if (EqualsNoCase(line.substr(i, end - i), "important"))
                    cursor.PaintTo(end, kCssImportant);
                else
                    cursor.Paint(1, kCssValue);
            } else {
                cursor.Paint(1, kCssValue);
            }
        } else if (mode == kProperty) {
            if (IsNameByte(c)) {
                const size_t end = NameEnd(line, cursor.at);
                const std::string_view name = line.substr(cursor.at, end - cursor.at);
                uint8_t style = kCssProperty;
                // The order decides: a name in both lists gets kCssProperty, and while list 0 is
                // empty a name found in neither keeps kCssProperty too.
                if (Keywords(0).ContainsNoCase(name))
                    style = kCssProperty;
                else if (Keywords(2).ContainsNoCase(name))
                    style = kCssProperty2;
                else if (!Keywords(0).Empty())
                    style = kCssPropertyUnknown;
                cursor.PaintTo(end, style);
            } else if (c == ':') {
                cursor.Paint(1, kCssOperator);
                mode = kValue;
            } else if (c == ';') {
                cursor.Paint(1, kCssOperator);
            } else {
                cursor.Paint(1, kCssDefault);
            }
        } else if (c == '.' || c == '#' || c == ':') {
            // A class, an id or a pseudo-class ("::" for a pseudo-element).
            size_t start = cursor.at + 1;
            // Only kSelector gets this far, so a colon here opens a pseudo-class, while in
            // kProperty it starts the value.
            if (c == ':' && cursor.Peek(1) == ':')
                ++start;
            cursor.PaintTo(start, kCssOperator);
            const size_t end = NameEnd(line, start);
            const std::string_view name = line.substr(start, end - start);
            uint8_t style = c == '.' ? kCssClass : c == '#' ? kCssId : kCssPseudoClass;
            if (c == ':' && !Keywords(1).Empty() && !Keywords(1).ContainsNoCase(name))
                style = kCssPseudoUnknown;
            cursor.PaintTo(end, style);
        } else if (c == '[') {
            const size_t close = line.find(']', cursor.at);
            cursor.PaintTo(close == std::string_view::npos ? cursor.ContentEnd() : close + 1, kCssAttribute);
        } else if (IsNameByte(c) || c == '*') {
            cursor.PaintTo(c == '*' ? cursor.at + 1 : NameEnd(line, cursor.at), kCssTag);
        } else if (std::string_view(",>+~()").find(c) != std::string_view::npos) {
            cursor.Paint(1, kCssOperator);
        } else {
            cursor.Paint(1, kCssDefault);
        }
    }
    return mode | depth << kDepthShift;
}

} // namespace codeedit
