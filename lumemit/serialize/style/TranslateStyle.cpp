// The style text translation: the text is split into its base part and its
// state part, and each part's declarations are read with the style
// tokenizer.
//
//   "color:red; :focused {color:blue;} :pushed {color:green;}"
//    `-- base --'`------ state part: one block per state -------'
//
// The base part may also stand in braces of its own at the start
// ("{color:red;}").
#include "lumemit/serialize/style/TranslateStyle.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/SerializeText.h"
#include "lumemit/serialize/style/StyleTokenizer.h"
#include "lumemit/text/TextEncoders.h"

#include <string>
#include <vector>

namespace lumemit {

namespace {

// background-color -> backgroundColor.
std::string CamelName(const std::string& name)
{
    std::string out;
    bool upper = false;
    for (char ch : name) {
        if (ch == '-') {
            upper = true;
            continue;
        }
        out += upper && ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
        upper = false;
    }
    return out;
}

// A text that was escaped for a script string, made safe again after
// entity decoding may have brought in quotes, control bytes or stray
// backslashes: the escapes EscapeScriptString writes stay as they are,
// everything else that would end or break the string is escaped. A text
// without a quote, backslash or control byte keeps its bytes.
std::string KeepScriptStringSafe(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\\' && i + 1 < text.size() &&
            std::string("btnfr\"\\").find(text[i + 1]) != std::string::npos) {
            out += ch;
            out += text[++i];
        } else if (ch == '\\' || ch == '"' || (unsigned char)ch < 0x20) {
            out += StdText(EscapeScriptString(XText(std::string(1, ch))));
        } else {
            out += ch;
        }
    }
    return out;
}

// The path a URL value refers to: between the first and the last single
// quote after "URL", else the double quotes, else the parentheses.
std::string ReferencedPath(const std::string& value, size_t url)
{
    for (const char* pair : {"''", "\"\"", "()"}) {
        const size_t open = value.find(pair[0], url);
        const size_t close = value.rfind(pair[1]);
        if (open != std::string::npos && close != std::string::npos && close > open)
            return value.substr(open + 1, close - open - 1);
    }
    return std::string();
}

void WarnOutsidePath(const std::string& value)
{
    const size_t url = value.find("URL");
    if (url == std::string::npos)
        return;
    const std::string path = ReferencedPath(value, url);
    if (path.compare(0, 2, "..") == 0)
        LogMessage(kLogWarning, "Cannot applied to specified path. Outside the scope of project path. (%s)\n",
                   path.c_str());
}

// The value of a base declaration: a quoted value loses its quotes and
// has its escapes resolved, then is escaped again for the script string.
std::string BaseValue(const std::string& value)
{
    if (!value.empty() && (value[0] == '\'' || value[0] == '"'))
        return StdText(EscapeScriptString(CyUnQuoteStr(XText(value))));
    return KeepScriptStringSafe(value);
}

class DeclarationWriter {
public:
    DeclarationWriter(const Cy_ObjectMapPtr& map, const Cy_XString& object, Cy_XString& out)
        : m_map(map), m_object(object), m_out(out)
    {
    }

    // One part's declarations; state empty for the base part.
    void Write(const std::string& part, const std::string* state)
    {
        const std::string text = StdText(CyDecodeXml(XText(part)));
        StyleTokenizer tokens(text.data(), int(text.size()));
        int length = 0;
        while (tokens.NextToken(length) == kStyleIdentifier) {
            const std::string name = TrimmedText(CamelName(std::string(tokens.Current(), size_t(length))));
            tokens.Advance(length);
            const bool known = PropertyState(m_map, XText(name)) != -1;
            if (tokens.NextToken(length) != kStyleColon)
                return;
            tokens.Advance(length);
            if (tokens.NextValueRun(length) != kStyleValueRun)
                return;
            const std::string value = TrimmedText(std::string(tokens.Current(), size_t(length)));
            tokens.Advance(length);
            if (known)
                WriteDeclaration(name, value, state);
            if (tokens.NextToken(length) == kStyleSemicolon)
                tokens.Advance(length);
        }
    }

private:
    void WriteDeclaration(const std::string& name, const std::string& value, const std::string* state)
    {
        if (state) {
            m_out += ScriptSetStyleValue(m_object, XText(name), XText(KeepScriptStringSafe(*state)),
                                         XText(KeepScriptStringSafe(value)));
            return;
        }
        WarnOutsidePath(value);
        for (const std::string& written : m_written)
            if (written == name)
                return;
        m_written.push_back(name);
        m_out += ScriptSetter(m_object, XText(name), XText(BaseValue(value)), 1);
    }

    const Cy_ObjectMapPtr& m_map;
    const Cy_XString& m_object;
    Cy_XString& m_out;
    std::vector<std::string> m_written;  // base names of this call
};

// Splits the trimmed text into its base part and its state part.
void SplitStyleText(const std::string& text, std::string& base, std::string& states)
{
    const size_t brace = text.find('{');
    if (brace == std::string::npos) {
        base = text;
        return;
    }
    if (brace == 0) {
        const size_t close = text.find('}', 1);
        base = close == std::string::npos ? text.substr(1) : text.substr(1, close);
        states = close == std::string::npos ? std::string() : text.substr(close + 1);
        return;
    }
    if (text[0] == ':') {
        states = text;
        return;
    }
    const size_t colon = text.rfind(':', brace);
    if (colon == std::string::npos) {
        base = text;
        return;
    }
    base = text.substr(0, colon);
    // The separator before the state's colon goes; a value's last byte
    // standing right against it stays.
    if (!base.empty() && (base.back() == ';' || IsStyleBlank(base.back())))
        base.pop_back();
    states = text.substr(colon);
}

void WriteStateBlocks(DeclarationWriter& writer, std::string text)
{
    text = TrimmedText(text);
    for (;;) {
        const size_t open = text.find('{', 1);
        if (text.empty() || open == std::string::npos)
            return;
        const size_t close = text.find('}', open + 1);
        if (close == std::string::npos)
            return;
        const std::string state = TrimmedText(text.substr(1, open - 1));
        writer.Write(TrimmedText(text.substr(open + 1, close - open - 1)), &state);
        text = TrimmedText(text.substr(close + 1));
    }
}

}  // namespace

Cy_XString TranslateStyle(const Cy_ObjectMapPtr& memberMap, const Cy_XString& styleText,
                          const Cy_XString& objectExpr)
{
    Cy_XString out;
    if (!memberMap || styleText.IsEmpty())
        return out;
    std::string base, states;
    SplitStyleText(TrimmedText(StdText(styleText)), base, states);
    DeclarationWriter writer(memberMap, objectExpr, out);
    if (!base.empty())
        writer.Write(base, nullptr);
    if (!states.empty())
        WriteStateBlocks(writer, states);
    return out;
}

}  // namespace lumemit
