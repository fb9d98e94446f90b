// The three expression rewrites. Only the first "new" of a text is looked
// at, wherever it stands (also at the end of a longer word): the runtime's
// script library has always read expressions so, and stored projects rely
// on it.
#include "lumemit/text/ExpressionRewrites.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumemit {

Cy_NamedStrArrayObject* g_MathCallRewrites = nullptr;

namespace {

// Fills the map when the program starts and releases it at exit.
struct MathCallRewritesHolder {
    MathCallRewritesHolder()
    {
        AddNamedString("Math.ceil(", &g_MathCallRewrites, "Math.ceil2(");
        AddNamedString("Math.floor(", &g_MathCallRewrites, "Math.floor2(");
        AddNamedString("Math.round(", &g_MathCallRewrites, "Math.round2(");
    }
    ~MathCallRewritesHolder()
    {
        if (g_MathCallRewrites)
            g_MathCallRewrites->Release();
        g_MathCallRewrites = nullptr;
    }
};

MathCallRewritesHolder g_mathCallRewritesHolder;

// The position where the constructor's class name starts: behind the first
// "new", one blank and any further blanks; -1 when the text does not
// qualify.
int ConstructorNameAt(const Cy_XString& text, int minimumLength)
{
    if (text.GetLength() < minimumLength)
        return -1;
    const int at = text.Find("new", 0);
    if (at < 0 || text.GetAt(at + 3) != ' ')
        return -1;
    int q = at + 4;
    while (q < text.GetLength() && text.GetAt(q) == ' ')
        ++q;
    return q < text.GetLength() ? q : -1;
}

}  // namespace

int AddNamedString(const char* name, Cy_NamedStrArrayObject** holder, const char* value)
{
    if (!holder)
        return -1;
    if (!*holder) {
        *holder = new Cy_NamedStrArrayObject;
        (*holder)->AddRef();
    }
    return (*holder)->Add(name ? name : "", value ? value : "");
}

Cy_XString ReplaceMathCalls(Cy_XString text)
{
    if (!g_MathCallRewrites)
        return text;
    for (int i = 0; i < g_MathCallRewrites->GetSize(); ++i) {
        const Cy_NamedStr& pair = g_MathCallRewrites->GetAt(i);
        if (!pair.name.IsEmpty())
            text.Replace(pair.name.GetString(), pair.value.GetString());
    }
    return text;
}

Cy_XString ConvertNewDate(Cy_XString text)
{
    const int q = ConstructorNameAt(text, 8);
    if (q >= 0 && text.Find("Date", q) == q)
        text.Insert(q + 4, "2");
    return text;
}

Cy_XString ConvertNewImage(Cy_XString text)
{
    const int q = ConstructorNameAt(text, 9);
    if (q >= 0 && text.Find("Image", q) == q)
        text.Insert(q, "lumetra.");
    return text;
}

namespace {

bool IsWordByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '$' || static_cast<unsigned char>(ch) >= 0x80;
}

// Whether a "/" after this code reads as a regular expression: after an
// operator, an opening bracket, the start or one of the words that take an
// operand; after a name, a number or a closing bracket it divides.
bool RegexMayFollow(std::string_view code)
{
    size_t end = code.size();
    while (end > 0 && (code[end - 1] == ' ' || code[end - 1] == '\t' || code[end - 1] == '\r' || code[end - 1] == '\n'))
        --end;
    if (end == 0)
        return true;
    const char last = code[end - 1];
    if (last == ')' || last == ']' || last == '}' || last == '"' || last == '\'' || last == '`')
        return false;
    if (!IsWordByte(last))
        return true;
    size_t start = end;
    while (start > 0 && IsWordByte(code[start - 1]))
        --start;
    const std::string_view word = code.substr(start, end - start);
    for (std::string_view keyword : {"return", "typeof", "case", "in", "of", "new", "delete", "void", "throw", "else",
                                     "do", "instanceof", "yield", "await"})
        if (word == keyword)
            return true;
    return false;
}

// The index after a literal opened at `at` by its quote (or "/" of a
// regular expression), its escapes skipped; the text's end when it stays
// open.
size_t PastLiteral(std::string_view text, size_t at)
{
    const char close = text[at];
    bool inClass = false;
    for (size_t i = at + 1; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\\') {
            ++i;
        } else if (close == '/' && ch == '[') {
            inClass = true;
        } else if (close == '/' && ch == ']') {
            inClass = false;
        } else if (ch == close && !inClass) {
            return i + 1;
        } else if (ch == '\n' && close != '`') {
            return i;
        }
    }
    return text.size();
}

}  // namespace

Cy_XString NotEqualAsScript(const Cy_XString& script)
{
    const std::string_view text(script.GetString(), size_t(script.GetLength()));
    if (text.find("<>") == std::string_view::npos)
        return script;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        size_t next = i + 1;
        if (ch == '"' || ch == '\'' || ch == '`') {
            next = PastLiteral(text, i);
        } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            next = text.find('\n', i);
            next = next == std::string_view::npos ? text.size() : next;
        } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            next = text.find("*/", i + 2);
            next = next == std::string_view::npos ? text.size() : next + 2;
        } else if (ch == '/' && RegexMayFollow(std::string_view(out))) {
            next = PastLiteral(text, i);
        } else if (ch == '<' && i + 1 < text.size() && text[i + 1] == '>') {
            out += "!=";
            i += 2;
            continue;
        }
        out.append(text.substr(i, next - i));
        i = next;
    }
    return Cy_XString(out.data(), int(out.size()));
}

}  // namespace lumemit
