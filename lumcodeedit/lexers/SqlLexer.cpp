// The SQL lexer (SqlLexer.h).
//
// Its state at a line end: 0 in plain text, else what is still open -
// a block comment, a '...' string, a "..." name or a [...] name.
#include "lumcodeedit/lexers/SqlLexer.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/LexerText.h"

namespace codeedit {

namespace SqlLexerParts {

// Styles one line of SQL in a single left-to-right pass. LexLine first has Resume finish whatever
// the line before left open, then takes one token at a time for as long as the state is kPlain. An
// opening delimiter is painted on its own and its body goes to Resume as well, so a construct
// opened here and one carried over end by the same rules. The state returned has to come in as
// startState for the next line, so lines are lexed in order.
enum : int32_t { kPlain = 0, kInComment = 1, kInString = 2, kInQuotedName = 3, kInBracketName = 4 };

bool IsNameByte(char c)
{
    return IsLetterByte(c) || IsDigitByte(c) || c == '_' || c == '$' || IsHighByte(c);
}

// Paints up to and including the closing quote; a doubled quote stays
// inside. False when the line ends first (all painted).
bool PaintQuoted(LineCursor& cursor, char close, uint8_t style)
{
    // The cursor must already be past the opening quote. In 'it''s' the scan starts at 1, meets
    // the pair at 3 and 4, jumps to 5 and closes at 6, so 7 bytes end up styled.
    size_t i = cursor.at;
    while (i < cursor.line.size()) {
        if (cursor.line[i] == close) {
            if (close != ']' && i + 1 < cursor.line.size() && cursor.line[i + 1] == close) {
                i += 2;
                continue;
            }
            cursor.PaintTo(i + 1, style);
            return true;
        }
        ++i;
    }
    cursor.PaintRest(style);
    return false;
}

// Carries on an open construct from the line before; the state after it.
int32_t Resume(LineCursor& cursor, int32_t state)
{
    // An empty line holds no close, so an open construct stays open across it.
    switch (state) {
    case kInComment: return cursor.PaintThrough("*/", kSqlComment) ? kPlain : kInComment;
    case kInString: return PaintQuoted(cursor, '\'', kSqlString) ? kPlain : kInString;
    case kInQuotedName: return PaintQuoted(cursor, '"', kSqlQuotedName) ? kPlain : kInQuotedName;
    case kInBracketName: return PaintQuoted(cursor, ']', kSqlQuotedName) ? kPlain : kInBracketName;
    default: return kPlain;
    }
}

} // namespace SqlLexerParts

int32_t SqlLexer::Number() const
{
    return kLexerSql;
}

bool SqlLexer::IsCommentStyle(uint8_t style) const
{
    return style == kSqlComment || style == kSqlLineComment;
}

bool SqlLexer::IsStringStyle(uint8_t style) const
{
    return style == kSqlString || style == kSqlQuotedName;
}

int32_t SqlLexer::LexLine(std::string_view line, int32_t startState, uint8_t* styles) const
{
    using namespace SqlLexerParts;
    LineCursor cursor{line, styles};
    int32_t state = Resume(cursor, startState);
    while (state == kPlain && cursor.More()) {
        const char c = cursor.Peek();
        if (IsBlankByte(c) || IsLineEndByte(c)) {
            cursor.Paint(1, kSqlDefault);
        } else if (cursor.StartsWith("--")) {
            cursor.PaintRest(kSqlLineComment);
        } else if (cursor.StartsWith("/*")) {
            cursor.Paint(2, kSqlComment);
            state = Resume(cursor, kInComment);
        } else if (c == '\'' || c == '"' || c == '[') {
            cursor.Paint(1, c == '\'' ? kSqlString : kSqlQuotedName);
            state = Resume(cursor, c == '\'' ? kInString : c == '"' ? kInQuotedName : kInBracketName);
        } else if (IsDigitByte(c) || (c == '.' && IsDigitByte(cursor.Peek(1)))) {
            // "1e-5" is one number because the minus follows an e, while "1-5" stops before the
            // minus. The first byte is taken unchecked, so line[end - 1] is a byte of this number.
            size_t end = cursor.at + 1;
            while (end < line.size() && (IsNameByte(line[end]) || line[end] == '.' ||
                                         ((line[end] == '+' || line[end] == '-') &&
                                          (line[end - 1] == 'e' || line[end - 1] == 'E'))))
                ++end;
            cursor.PaintTo(end, kSqlNumber);
        } else if (IsNameByte(c)) {
            size_t end = cursor.at + 1;
            while (end < line.size() && IsNameByte(line[end]))
                ++end;
            const std::string_view word = line.substr(cursor.at, end - cursor.at);
            cursor.PaintTo(end, Keywords(0).ContainsNoCase(word) ? kSqlKeyword : kSqlIdentifier);
        } else {
            cursor.Paint(1, kSqlOperator);
        }
    }
    return state;
}

} // namespace codeedit
