// The script lexer (ScriptLexer.h).
//
// Its state at a line end:
//   bits 0-3  kInCode, or the comment style a block comment goes on in
//             (kScriptComment, kScriptDocComment);
//   bit 4     a "/" here would divide (the token before was a value), so
//             it starts no regular expression.
// Between tokens of code the state is kInCode with bit 4 as it stands:
// that and the position are all the rest of the line depends on. A token
// looks at most kLookAhead bytes past its end ("1e" before "5", "/**/"),
// except a "/" that found no regular expression: that looked to the line
// end.
#include "lumcodeedit/lexers/ScriptLexer.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/LexerText.h"

#include <algorithm>

namespace codeedit {

namespace ScriptLexerParts {

constexpr int32_t kInCode = 0;
constexpr int32_t kAfterValue = 16;

bool IsNameStart(char c)
{
    return IsLetterByte(c) || c == '_' || c == '$' || IsHighByte(c);
}
bool IsNameByte(char c)
{
    return IsNameStart(c) || IsDigitByte(c);
}
bool IsHexByte(char c)
{
    return IsDigitByte(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A quoted string from the opening quote: to the closing quote, or, when
// the line ends first, the unclosed-string style up to the line end.
void LexString(LineCursor& cursor, char quote, uint8_t style)
{
    const size_t end = cursor.ContentEnd();
    size_t i = cursor.at + 1;
    while (i < end && cursor.line[i] != quote)
        i += cursor.line[i] == '\\' ? 2 : 1;
    if (i < end) {
        cursor.PaintTo(i + 1, style);
    } else {
        cursor.PaintTo(end, kScriptStringEol);
        cursor.PaintRest(kScriptDefault);
    }
}

void LexNumber(LineCursor& cursor)
{
    size_t i = cursor.at;
    const std::string_view line = cursor.line;
    if (line[i] == '0' && i + 1 < line.size() && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
        i += 2;
        while (i < line.size() && IsHexByte(line[i]))
            ++i;
    } else {
        while (i < line.size() && (IsDigitByte(line[i]) || line[i] == '.'))
            ++i;
        if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
            size_t j = i + 1;
            if (j < line.size() && (line[j] == '+' || line[j] == '-'))
                ++j;
            if (j < line.size() && IsDigitByte(line[j])) {
                i = j;
                while (i < line.size() && IsDigitByte(line[i]))
                    ++i;
            }
        }
    }
    // A suffix ("10L", "3f") is part of the number.
    while (i < line.size() && IsNameByte(line[i]))
        ++i;
    cursor.PaintTo(i, kScriptNumber);
}

// A regular expression from its "/": to the closing "/" (not inside a
// character class, not escaped) and its flags; false when the line ends
// first, styling nothing.
bool LexRegex(LineCursor& cursor)
{
    const size_t end = cursor.ContentEnd();
    bool inClass = false;
    size_t i = cursor.at + 1;
    for (; i < end; ++i) {
        const char c = cursor.line[i];
        if (c == '\\') {
            ++i;
        } else if (c == '[') {
            inClass = true;
        } else if (c == ']') {
            inClass = false;
        } else if (c == '/' && !inClass) {
            break;
        }
    }
    if (i >= end || i == cursor.at + 1)
        return false;
    ++i;
    while (i < end && IsLetterByte(cursor.line[i]))
        ++i;
    cursor.PaintTo(i, kScriptRegex);
    return true;
}

constexpr size_t kLookAhead = 4;

bool IsOperatorByte(char c)
{
    return std::string_view("+-*/%=&|^!~<>?:;,.()[]{}").find(c) != std::string_view::npos;
}

} // namespace ScriptLexerParts

int32_t ScriptLexer::Number() const
{
    using namespace ScriptLexerParts;
    return kLexerScript;
}

bool ScriptLexer::IsCommentStyle(uint8_t style) const
{
    using namespace ScriptLexerParts;
    return style == kScriptComment || style == kScriptLineComment || style == kScriptDocComment ||
           style == kScriptLineDoc;
}

bool ScriptLexer::IsStringStyle(uint8_t style) const
{
    using namespace ScriptLexerParts;
    return style == kScriptString || style == kScriptCharacter || style == kScriptStringEol;
}

int32_t ScriptLexer::LexLine(std::string_view line, int32_t startState, uint8_t* styles) const
{
    return LexLineFrom(line, 0, startState, styles, nullptr);
}

int32_t ScriptLexer::LexLineFrom(std::string_view line, int32_t from, int32_t startState, uint8_t* styles,
                                 LexPoints* points) const
{
    using namespace ScriptLexerParts;
    LineCursor cursor{line, styles};
    const int32_t mode = startState & 15;
    bool afterValue = (startState & kAfterValue) != 0;
    size_t examined = 0;
    if (from > 0) {
        cursor.at = static_cast<size_t>(from);
    } else if (mode == kScriptComment || mode == kScriptDocComment) {
        if (!cursor.PaintThrough("*/", static_cast<uint8_t>(mode)))
            return startState;
    }
    // A line whose first byte past the blanks is "#" is a preprocessor line.
    if (mode == kInCode && from == 0) {
        size_t first = 0;
        while (first < line.size() && IsBlankByte(line[first]))
            ++first;
        if (first < line.size() && line[first] == '#') {
            cursor.PaintTo(first, kScriptDefault);
            cursor.PaintRest(kScriptPreprocessor);
            return startState;
        }
    }
    while (cursor.More()) {
        examined = std::max(examined, std::min(cursor.at + kLookAhead, line.size()));
        if (points && !points->Reached(static_cast<int32_t>(cursor.at), afterValue ? kAfterValue : kInCode,
                                       static_cast<int32_t>(examined)))
            return afterValue ? kAfterValue : kInCode;
        const char c = cursor.Peek();
        if (IsBlankByte(c) || IsLineEndByte(c) || c == '\0') {
            cursor.Paint(1, kScriptDefault);
        } else if (cursor.StartsWith("/*")) {
            const bool doc = cursor.StartsWith("/**") && !cursor.StartsWith("/**/");
            const uint8_t style = doc ? kScriptDocComment : kScriptComment;
            cursor.Paint(2, style);
            if (!cursor.PaintThrough("*/", style))
                return style | (afterValue ? kAfterValue : 0);
        } else if (cursor.StartsWith("//")) {
            const bool doc = cursor.StartsWith("///") && !cursor.StartsWith("////");
            // The line end belongs to the comment: a caret there is in it.
            cursor.PaintRest(doc ? kScriptLineDoc : kScriptLineComment);
        } else if (c == '"' || c == '\'') {
            LexString(cursor, c, c == '"' ? kScriptString : kScriptCharacter);
            afterValue = true;
        } else if (IsDigitByte(c) || (c == '.' && IsDigitByte(cursor.Peek(1)))) {
            LexNumber(cursor);
            afterValue = true;
        } else if (IsNameStart(c)) {
            size_t end = cursor.at;
            while (end < line.size() && IsNameByte(line[end]))
                ++end;
            const std::string_view word = line.substr(cursor.at, end - cursor.at);
            if (Keywords(0).Contains(word)) {
                cursor.PaintTo(end, kScriptKeyword);
                // "return /x/": a keyword is no value, except the few
                // that are.
                afterValue = word == "this" || word == "true" || word == "false" || word == "null";
            } else {
                cursor.PaintTo(end, Keywords(1).Contains(word) ? kScriptKeyword2 : kScriptIdentifier);
                afterValue = true;
            }
        } else if (c == '/' && !afterValue && LexRegex(cursor)) {
            afterValue = true;
        } else if (IsOperatorByte(c)) {
            if (c == '/' && !afterValue)
                examined = line.size();
            cursor.Paint(1, kScriptOperator);
            afterValue = c == ')' || c == ']';
        } else {
            cursor.Paint(1, kScriptDefault);
        }
    }
    return afterValue ? kAfterValue : kInCode;
}

} // namespace codeedit
