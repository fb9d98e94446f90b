// The script tokenizer: blanks and comments, punctuation (longest form
// wins), string and number literals, keywords and identifiers.
#include "lumbase/ScriptLib/Cy_ParseUtil.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/text/Cy_NumberScan.h"
#include "text/Cy_Pcre_p.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The words carry their lengths and stand shortest first: a word of the
// text is checked against the keywords of its own length only (most words
// of a script are no keyword at all).
struct Keyword {
    std::string_view word;
    int code;
};

constexpr Keyword kKeywords[] = {
    {"if", CYEXPR_RV_IF}, {"do", CYEXPR_RV_DO}, {"in", CYEXPR_OP_IN}, {"is", CYEXPR_OP_IS},
    {"var", CYEXPR_RV_VAR}, {"for", CYEXPR_RV_FOR}, {"let", CYEXPR_RV_LET}, {"try", CYEXPR_RV_TRY},
    {"new", CYEXPR_OP_NEW}, {"int", CYEXPR_RV_INT},
    {"true", CYEXPR_OP_TRUE}, {"null", CYEXPR_OP_NULL}, {"else", CYEXPR_RV_ELSE}, {"case", CYEXPR_RV_CASE},
    {"this", CYEXPR_OP_THIS}, {"with", CYEXPR_RV_WITH}, {"each", CYEXPR_RV_EACH}, {"void", CYEXPR_OP_VOID},
    {"byte", CYEXPR_RV_BYTE}, {"char", CYEXPR_RV_CHAR}, {"enum", CYEXPR_RV_ENUM}, {"goto", CYEXPR_RV_GOTO},
    {"false", CYEXPR_OP_FALSE}, {"break", CYEXPR_RV_BREAK}, {"while", CYEXPR_RV_WHILE}, {"catch", CYEXPR_RV_CATCH},
    {"throw", CYEXPR_RV_THROW}, {"const", CYEXPR_RV_CONST}, {"class", CYEXPR_RV_CLASS}, {"super", CYEXPR_OP_SUPER},
    {"final", CYEXPR_RV_FINAL}, {"float", CYEXPR_RV_FLOAT},
    {"return", CYEXPR_RV_RETURN}, {"switch", CYEXPR_RV_SWITCH}, {"delete", CYEXPR_OP_DELETE},
    {"typeof", CYEXPR_OP_TYPEOF}, {"double", CYEXPR_RV_DOUBLE}, {"import", CYEXPR_RV_IMPORT},
    {"export", CYEXPR_RV_EXPORT}, {"native", CYEXPR_RV_NATIVE}, {"public", CYEXPR_RV_PUBLIC},
    {"static", CYEXPR_RV_STATIC},
    {"default", CYEXPR_RV_DEFAULT}, {"finally", CYEXPR_RV_FINALLY}, {"extends", CYEXPR_RV_EXTENDS},
    {"decimal", CYEXPR_RV_DECIMAL}, {"boolean", CYEXPR_RV_BOOLEAN}, {"package", CYEXPR_RV_PACKAGE},
    {"dynamic", CYEXPR_RV_DYNAMIC}, {"include", CYEXPR_RV_INCLUDE}, {"private", CYEXPR_RV_PRIVATE},
    {"function", CYEXPR_RV_FUNCTION}, {"continue", CYEXPR_RV_CONTINUE}, {"internal", CYEXPR_RV_INTERNAL},
    {"abstract", CYEXPR_RV_ABSTRACT}, {"debugger", CYEXPR_RV_DEBUGGER}, {"volatile", CYEXPR_RV_VOLATILE},
    {"interface", CYEXPR_RV_INTERFACE}, {"protected", CYEXPR_RV_PROTECTED}, {"transient", CYEXPR_RV_TRANSIENT},
    {"instanceof", CYEXPR_OP_INSTANCEOF}, {"implements", CYEXPR_RV_IMPLEMENTS},
    {"synchronized", CYEXPR_RV_SYSNCHRONIZED},
};

// This is the length of "synchronized". It sizes the index below and bounds the lookup in
// KeywordCode, so a longer keyword needs it raised; the assertion below refuses to compile until
// it is.
constexpr size_t kLongestKeyword = 12;

// kKeywordsOfLength[n] up to kKeywordsOfLength[n + 1]: the keywords of n
// characters.
constexpr auto kKeywordsOfLength = [] {
    // There are two slots more than the longest length, for lengths 0 to 13, so that the end of
    // the last group, entry 12 + 1, can be read like any other.
    std::array<size_t, kLongestKeyword + 2> first{};
    size_t k = 0;
    for (size_t n = 0; n < first.size(); ++n) {
        // k only moves forward, which gives the right groups because the table is sorted by
        // length. The four two-letter words give first[2] = 0 and first[3] = 4, and the six
        // three-letter ones give first[4] = 10.
        while (k < std::size(kKeywords) && kKeywords[k].word.size() < n)
            ++k;
        first[n] = k;
    }
    return first;
}();

// The index is right only for a sorted table: a word out of place would fall into the group of
// another length, and KeywordCode compares without looking at the length again. Order within one
// length is free.
static_assert([] {
    for (size_t k = 1; k < std::size(kKeywords); ++k)
        if (kKeywords[k].word.size() < kKeywords[k - 1].word.size())
            return false;
    return kKeywords[std::size(kKeywords) - 1].word.size() == kLongestKeyword;
}(), "the keywords stand shortest first");

const char kIdentifierPattern[] = "^([\\p{L}\\p{Nl}$_]|\\\\u[0-9a-fA-F]{4})"
                                  "([\\p{L}\\p{Nl}\\p{Mn}\\p{Mc}\\p{Nd}\\p{Pc}$_]|\\\\u[0-9a-fA-F]{4})*+";

// Compiled once for the process; pcre_exec on a shared pattern is safe.
pcre* IdentifierPattern()
{
    // The language runs a local static's initializer once, even when several threads arrive
    // together. If the compile fails the pointer stays null for good, and MatchIdentifier then
    // finds no name that needs the pattern.
    static pcre* const pattern = [] {
        const char* error = nullptr;
        int errorOffset = 0;
        return pcre_compile(kIdentifierPattern, PCRE_UTF8 | PCRE_NO_AUTO_CAPTURE | PCRE_NO_UTF8_CHECK, &error,
                            &errorOffset, nullptr);
    }();
    return pattern;
}

// $ is not counted here, though names may hold it; MatchIdentifier tests for it separately. Bytes
// from 0x80 up are never word characters here.
bool IsAsciiWordChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Compiling the pattern here moves its cost out of the first token that needs it.
Cy_ParseUtil::Cy_ParseUtil() { IdentifierPattern(); }

Cy_ParseUtil::~Cy_ParseUtil() = default;

// The text is borrowed, not copied, so it must outlive the scanning. A null text counts as empty
// whatever length says, lines count from 0, and a nonzero keep leaves the operations already in
// ops in place.
void Cy_ParseUtil::Set(const char* text, int length, Cy_ExprOpList* ops, int keep)
{
    m_text = text;
    m_length = text ? length : 0;
    m_offset = 0;
    m_line = 0;
    m_ops = ops;
    if (ops && !keep)
        ops->SetCount(0);
}

int Cy_ParseUtil::FindWordEnd(const char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0)
            return length;
        if (!IsAsciiWordChar(c))
            return i;
    }
    return length;
}

// Returns the offset just past the closing quote, so 'ab' with its quotes gives 4, or -1 when the
// text does not open with a quote or the literal is never closed.
int Cy_ParseUtil::FindQuoteEnd(const char* text, int length)
{
    if (length < 1 || (text[0] != '"' && text[0] != '\''))
        return -1;
    const char quote = text[0];
    for (int i = 1; i < length;) {
        const char c = text[i];
        if (c == quote)
            return i + 1;
        // The escaped byte is skipped unseen, so an escaped quote does not close the literal and
        // an escaped line break continues it. CR LF after the backslash must be skipped as a pair,
        // or the LF left over would end the literal as unclosed. A jump past the end just ends the
        // loop.
        if (c == '\\') {
            if (i + 2 < length && text[i + 1] == '\r' && text[i + 2] == '\n')
                i += 3;
            else
                i += 2;
            continue;
        }
        if (c == '\r' || c == '\n' || c == 0)
            return -1;
        ++i;
    }
    return -1;
}

// Returns the offset past the closing slash and its flags: "/ab/gi;" gives 6. A line feed before
// the closing slash gives -1, while text that simply runs out gives its full length. FindToken
// does not call this and reports a slash as a division.
int Cy_ParseUtil::FindRegExpEnd(const char* text, int length)
{
    if (length < 1 || text[0] != '/')
        return -1;
    for (int i = 1; i < length;) {
        const char c = text[i];
        if (c == '\\') {
            i += 2;
            continue;
        }
        if (c == '\n')
            return -1;
        if (c == '/') {
            ++i;
            while (i < length && IsAsciiWordChar(static_cast<unsigned char>(text[i])))
                ++i;
            return i;
        }
        ++i;
    }
    return length;
}

// Returns the length in bytes of the name at the start of text, or 0 when there is none.
int Cy_ParseUtil::MatchIdentifier(const char* text, int length)
{
    if (length <= 0)
        return 0;
    // Plain ASCII names need no pattern.
    const unsigned char first = static_cast<unsigned char>(text[0]);
    // The digit test is needed because IsAsciiWordChar accepts digits, which cannot start a name.
    if ((first < 0x80 && (IsAsciiWordChar(first) || first == '$')) && !IsDigit(char(first))) {
        int i = 1;
        while (i < length && (IsAsciiWordChar(static_cast<unsigned char>(text[i])) || text[i] == '$'))
            ++i;
        // The run is the whole name only if the next byte cannot continue it. "abc+" is answered
        // here with 3, but a byte from 0x80 up or a backslash may belong to the name, so the
        // pattern then measures it from the start.
        if (i == length || (static_cast<unsigned char>(text[i]) < 0x80 && text[i] != '\\'))
            return i;
    } else if (first < 0x80 && first != '\\') {
        return 0;
    }
    // The window the pattern may cover: it is checked as UTF-8 first, since
    // the pattern runs without PCRE's own check only on sound text.
    int window = 0;
    // The window ends at the first ASCII byte that no name can hold, so the UTF-8 check covers
    // this stretch and not the rest of the script. All bytes from 0x80 up are taken, so it never
    // ends inside a character.
    while (window < length) {
        const unsigned char c = static_cast<unsigned char>(text[window]);
        if (c >= 0x80 || IsAsciiWordChar(c) || c == '$' || c == '\\')
            ++window;
        else
            break;
    }
    pcre* pattern = IdentifierPattern();
    if (!pattern)
        return 0;
    // For text that is not sound the option is dropped, so pcre_exec makes its own check and
    // answers malformed UTF-8 with a negative code, which reads as no name.
    int options = PCRE_NO_UTF8_CHECK;
    if (!lum::CyIsPcreSafeUtf8(text, window))
        options = 0;
    pcre_extra extra = lum::CyPcreLimits();
    // PCRE keeps the last third of the vector as workspace, so three ints hold just the pair of
    // the whole match. The pattern is anchored and compiled without captures, so vector[1] is the
    // length of the name.
    int vector[3] = {0, 0, 0};
    const int matched = pcre_exec(pattern, &extra, text, window, 0, options, vector, 3);
    return matched >= 0 ? vector[1] : 0;
}

// Returns 0 for a word that is no keyword; case matters. The length check comes first because it
// keeps both index reads below inside kKeywordsOfLength.
int Cy_ParseUtil::KeywordCode(const char* word, int length) const
{
    if (length <= 0 || size_t(length) > kLongestKeyword)
        return 0;
    // A two-letter word is compared with entries 0 to 3 only. Each entry of the group has exactly
    // length characters, so comparing that many bytes is a full match and word needs no
    // terminator.
    for (size_t k = kKeywordsOfLength[size_t(length)]; k < kKeywordsOfLength[size_t(length) + 1]; ++k)
        if (std::memcmp(kKeywords[k].word.data(), word, size_t(length)) == 0)
            return kKeywords[k].code;
    return 0;
}

// Skips to the next token and returns its code, with its size in length. m_offset is left on the
// token's first byte and not moved past it, so a second call without a move finds the same token
// and counts no line twice. The end of the text gives 0, and errors come back through the same
// return value with length 0.
int Cy_ParseUtil::FindToken(int& length)
{
    length = 0;
    if (!m_text || m_offset < 0)
        return 0;
    const char* t = m_text;
    const int n = m_length;
    int off = m_offset;
    // Blanks, comments and "!!" pairs.
    while (off < n) {
        const char c = t[off];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++off;
        } else if (c == '\n') {
            ++m_line;
            ++off;
        } else if (c == '/' && off + 1 < n && t[off + 1] == '/') {
            off += 2;
            while (off < n && t[off] != '\n')
                ++off;
            if (off < n) {
                ++m_line;
                ++off;
            }
        } else if (c == '/' && off + 1 < n && t[off + 1] == '*') {
            int at = off + 2;
            // Line breaks are added to m_line only once the comment is closed. For an open one,
            // m_line and m_offset both stay at its start, which is where the error then points.
            int lines = 0;
            while (at + 1 < n && !(t[at] == '*' && t[at + 1] == '/')) {
                if (t[at] == '\n')
                    ++lines;
                ++at;
            }
            if (at + 1 >= n) {
                m_offset = off;
                return CY_E_SCRIPT_OPEN_COMMENT;
            }
            m_line += lines;
            off = at + 2;
        } else if (c == '!' && off + 1 < n && t[off + 1] == '!') {
            // Pairs are dropped from the left, so "!!!a" leaves a single "!" to be read as a
            // token.
            off += 2;
        } else {
            break;
        }
    }
    m_offset = off;
    if (off >= n)
        return 0;

    const char c = t[off];
    // Lookahead past the end reads as 0, which matches no operator character, so the cases below
    // need no bounds checks.
    const char c1 = off + 1 < n ? t[off + 1] : 0;
    const char c2 = off + 2 < n ? t[off + 2] : 0;
    const char c3 = off + 3 < n ? t[off + 3] : 0;
    auto token = [&](int len, int code) {
        length = len;
        return code;
    };
    switch (c) {
    case '!':
        if (c1 == '=')
            return c2 == '=' ? token(3, CYEXPR_OP_EXNTEQ) : token(2, CYEXPR_OP_NTEQ);
        return token(1, CYEXPR_OP_NOT);
    case '%':
        return c1 == '=' ? token(2, CYEXPR_OP_MODSET) : token(1, CYEXPR_OP_MOD);
    case '&':
        if (c1 == '&')
            return c2 == '=' ? token(3, CYEXPR_OP_LANDSET) : token(2, CYEXPR_OP_AND);
        return c1 == '=' ? token(2, CYEXPR_OP_ANDSET) : token(1, CYEXPR_OP_BAND);
    case '|':
        if (c1 == '|')
            return c2 == '=' ? token(3, CYEXPR_OP_LORSET) : token(2, CYEXPR_OP_OR);
        return c1 == '=' ? token(2, CYEXPR_OP_ORSET) : token(1, CYEXPR_OP_BOR);
    case '^':
        if (c1 == '^')
            return c2 == '=' ? token(3, CYEXPR_OP_LXORSET) : token(2, CYEXPR_OP_XOR);
        return c1 == '=' ? token(2, CYEXPR_OP_XORSET) : token(1, CYEXPR_OP_BXOR);
    case '*':
        return c1 == '=' ? token(2, CYEXPR_OP_MULSET) : token(1, CYEXPR_OP_MUL);
    case '/':
        return c1 == '=' ? token(2, CYEXPR_OP_DIVSET) : token(1, CYEXPR_OP_DIV);
    case '+':
        if (c1 == '+')
            return token(2, CYEXPR_OP_SININC);
        return c1 == '=' ? token(2, CYEXPR_OP_ADDSET) : token(1, CYEXPR_OP_ADD);
    case '-':
        if (c1 == '-')
            return token(2, CYEXPR_OP_SINDEC);
        return c1 == '=' ? token(2, CYEXPR_OP_MINSET) : token(1, CYEXPR_OP_MIN);
    case '<':
        if (c1 == '<')
            return c2 == '=' ? token(3, CYEXPR_OP_LSHSET) : token(2, CYEXPR_OP_LSHIFT);
        if (c1 == '=')
            return token(2, CYEXPR_OP_LTEQ);
        // "<>" is a second spelling of "!=" and gives the same code.
        if (c1 == '>')
            return token(2, CYEXPR_OP_NTEQ);
        return token(1, CYEXPR_OP_LT);
    case '>':
        if (c1 == '>') {
            if (c2 == '>')
                return c3 == '=' ? token(4, CYEXPR_OP_ZRSHSET) : token(3, CYEXPR_OP_ZRSHIFT);
            return c2 == '=' ? token(3, CYEXPR_OP_RSHSET) : token(2, CYEXPR_OP_RSHIFT);
        }
        return c1 == '=' ? token(2, CYEXPR_OP_GTEQ) : token(1, CYEXPR_OP_GT);
    case '=':
        if (c1 == '=')
            return c2 == '=' ? token(3, CYEXPR_OP_EXEQ) : token(2, CYEXPR_OP_EQ);
        return token(1, CYEXPR_OP_SET);
    case '?':
        return token(1, CYEXPR_OP_QUESTION);
    case ':':
        return token(1, CYEXPR_OP_COLON);
    case '~':
        return token(1, CYEXPR_OP_BNOT);
    case ';':
        return token(1, CYEXPR_RV_SEMICOL);
    case ',':
        return token(1, CYEXPR_RV_COMMA);
    case '(':
        return token(1, CYEXPR_OP_PAREN);
    case ')':
        return token(1, CYEXPR_MASK_SS_POP);
    case '[':
        return token(1, CYEXPR_OP_BRACKET);
    case ']':
        return token(1, CYEXPR_OP_POPBRACKET);
    case '{':
        return token(1, CYEXPR_OP_BRACE);
    case '}':
        return token(1, CYEXPR_OP_POPBRACE);
    case '.':
        // A dot directly before a digit starts a number, as in ".5"; any other dot is member
        // access.
        if (IsDigit(c1))
            return ScanNumber(length);
        return token(1, CYEXPR_OP_DOT);
    case '"':
    case '\'': {
        // The token's length includes both quotes, and the escapes inside are left as written.
        const int end = FindQuoteEnd(t + off, n - off);
        if (end < 0)
            return token(0, CY_E_SCRIPT_OPEN_STRING);
        return token(end, CYEXPR_OP_STRING);
    }
    default:
        break;
    }
    if (IsDigit(c))
        return ScanNumber(length);
    // A word directly after a dot is a member name even when it is spelled like a keyword: in
    // "a.delete" the last token is a plain name.
    if (off == 0 || t[off - 1] != '.') {
        // The whole run is looked up, so "iffy" is compared with the four-letter keywords and not
        // taken for "if".
        const int run = FindWordEnd(t + off, n - off);
        if (run > 0) {
            const int code = KeywordCode(t + off, run);
            if (code)
                return token(run, code);
        }
    }
    const int matched = MatchIdentifier(t + off, n - off);
    if (matched <= 0)
        return token(0, CY_E_SCRIPT_INVALID_CHAR);
    return token(matched, CYEXPR_OP_VAR);
}

// Number literals: hexadecimal, octal or decimal integers and decimal
// floating numbers; the value lands in the number fields.
int Cy_ParseUtil::ScanNumber(int& length)
{
    // FindToken must have stored m_offset before calling, since the literal is read from there and
    // not from an argument.
    const char* t = m_text + m_offset;
    const int avail = m_length - m_offset;
    // The scanners want a terminated text: copy the literal's characters.
    std::string literal;
    for (int i = 0; i < avail; ++i) {
        const char c = t[i];
        // A sign belongs to the literal only right after an exponent letter: "1e+5" is copied
        // whole, "1+5" only as "1". The copy may hold more than the number; the scanners report
        // through stop where it really ends.
        const bool signAfterExponent = (c == '+' || c == '-') && i > 0 &&
                                       (t[i - 1] == 'e' || t[i - 1] == 'E' || t[i - 1] == 'd' || t[i - 1] == 'D');
        if (!(IsAsciiWordChar(static_cast<unsigned char>(c)) || c == '.' || signAfterExponent))
            break;
        literal += c;
    }
    // The copy starts at the same byte as t, so stop - begin is also an offset into the script
    // text.
    const char* begin = literal.c_str();
    const char* stop = begin;
    // Used to refuse a name glued to a number, as in "12ab". It looks at the script text, since
    // the copy ends at the first byte that cannot belong to a number.
    auto identifierAt = [&](int at) { return at < avail && MatchIdentifier(t + at, avail - at) > 0; };
    auto setDouble = [&](double value) {
        // Whole values in the 32-bit range become integers (kind 1), so "3.0" is stored as 3.
        // Fractions, larger values such as 2147483648, and infinity stay doubles (kind 2). The
        // range test must come before the cast, which is undefined for values outside it.
        if (value == std::floor(value) && value >= -2147483648.0 && value <= 2147483647.0) {
            m_numberKind = 1;
            m_numberInt = int32_t(value);
        } else {
            m_numberKind = 2;
            m_numberDouble = value;
        }
    };

    if (IsDigit(t[0]) && avail > 1 && (t[1] == 'x' || t[1] == 'X')) {
        const int32_t value = CyScanLong(begin, &stop, 16);
        int used = int(stop - begin);
        if (t[0] == '0' && used <= 2) {
            // "0x" without a digit: an empty number; the compiler meets the
            // same text again and refuses it.
            m_numberKind = 1;
            m_numberInt = 0;
            length = 0;
            return CYEXPR_OP_NUMBER;
        }
        if (identifierAt(used))
            return CY_E_SCRIPT_EXPECT_IDSTRNUM;
        m_numberKind = 1;
        m_numberInt = value;
        if (value == INT32_MAX && t[0] == '0') {
            // The 32-bit reading saturates; a larger literal is a number
            // like a decimal one (0xFFFFFFFF is 4294967295), never 2^31-1.
            double exact = 0;
            // Starts behind "0x". For 0x7FFFFFFF, which is not saturated at all, this gives
            // 2147483647 again and setDouble stores it as an integer once more.
            for (const char* p = begin + 2; p < stop; ++p)
                exact = exact * 16 + lum::HexValue(*p);
            setDouble(exact);
        }
        length = used;
        return CYEXPR_OP_NUMBER;
    }

    int used = 0;
    bool longLiteral = false;
    if (t[0] == '0') {
        // The first digit after the octal ones decides the base: "017" is octal, 15, while "019"
        // is decimal, 19.
        int j = 1;
        while (j < avail && t[j] >= '0' && t[j] <= '7')
            ++j;
        const int base = (j < avail && (t[j] == '8' || t[j] == '9')) ? 10 : 8;
        const int32_t value = CyScanLong(begin, &stop, base);
        used = int(stop - begin);
        if (used < avail && t[used] == '.') {
            // Only a single zero may stand before the point: "0.5" is a number, "01.5" is refused.
            if (used != 1)
                return CY_E_SCRIPT_EXPECT_IDSTRNUM;
            const double d = CyScanDouble(begin, &stop);
            used = int(stop - begin);
            setDouble(d);
            if (used > 18) {
                longLiteral = true;
                // Set after setDouble to override it: a literal this long stays a double even when
                // its value is a small whole number.
                m_numberKind = 2;
                m_numberDouble = d;
            }
        } else if (value == INT32_MAX || value == INT32_MIN) {
            const double d = CyScanDouble(begin, &stop);
            used = int(stop - begin);
            setDouble(d);
        } else {
            m_numberKind = 1;
            m_numberInt = value;
        }
    } else {
        const double d = CyScanDouble(begin, &stop);
        used = int(stop - begin);
        setDouble(d);
        const bool fractional = d != std::floor(d);
        const bool beyond = !fractional && (d < -2147483648.0 || d > 2147483647.0);
        // setDouble has already stored such values as doubles; what counts here is longLiteral,
        // which turns off the test for a name right after the number.
        if ((fractional && used > 17) || (beyond && used > 16)) {
            longLiteral = true;
            m_numberKind = 2;
            m_numberDouble = d;
        }
    }
    if (used <= 0)
        used = 1;
    // A refusal leaves length at the 0 FindToken gave it, but the number fields may already hold
    // the new value, so they mean something only after CYEXPR_OP_NUMBER.
    if (!longLiteral && identifierAt(used))
        return CY_E_SCRIPT_EXPECT_SEMICOLON;
    length = used;
    return CYEXPR_OP_NUMBER;
}
