// The style-text and Boolean-text rules of TiPropStyleText.h. Every walk is
// a loop over positions; the bounds are checked before any work.
#include "lumdesignkit/propgrid/values/TiPropStyleText.h"

namespace {

// Divides a component's style text into the normal declarations and the pseudo-state blocks, and
// puts such texts together again. Reading runs from TiDivideStyleText through TiFindPseudoBlock to
// TiScanStyleDeclarations, and TiLayoutStyleDeclarations chains the three. The composing functions
// write the shape that the readers expect, so a change to the separators on one side needs the
// same change on the other. The Boolean and colour helpers stand apart from this path, and no
// function keeps state between calls.
CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

bool IsNameStart(char16_t c)
{
    // The hyphen lets names such as "-x-y" start a declaration. A colon is not a name start, which
    // is how the scan stops at a pseudo block.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'-' || c >= 0x80;
}

bool IsNameChar(char16_t c)
{
    return IsNameStart(c) || (c >= u'0' && c <= u'9');
}

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v';
}

}  // namespace

bool TiDivideStyleText(const CString& style, CString& normal, CString& pseudo)
{
    normal.Empty();
    pseudo.Empty();
    if (style.GetLength() > TI_STYLE_TEXT_MAX)
        return false;
    CString s = Trimmed(style);
    int open = s.Find(u'{');
    if (open < 0) {
        normal = style;
        return true;
    }
    // "{a:1;}:hover {b:2;}" gives "a:1;" as normal and ":hover {b:2;}" as pseudo. Without a
    // closing brace, everything after the first brace is normal.
    if (open == 0) {
        int close = s.Find(u'}', 1);
        if (close < 0) {
            normal = s.Mid(1);
            return true;
        }
        normal = s.Mid(1, close - 1);
        pseudo = s.Mid(close + 1);
        return true;
    }
    if (s.GetAt(0) == u':') {
        pseudo = style;
        return true;
    }
    int colon = -1;
    // Searches backwards from the brace, because the declarations contain colons too. In
    // "color:red; :hover {color:blue;}" the brace is at 18 and the nearest colon before it at 11,
    // so normal is the first 10 characters.
    for (int at = open - 1; at >= 0; --at) {
        if (s.GetAt(at) == u':') {
            colon = at;
            break;
        }
    }
    if (colon < 0) {
        // No block name before the brace: nothing tells the parts apart.
        normal = s;
        pseudo = s;
        return true;
    }
    // The character before the colon is the separating blank.
    normal = colon > 0 ? s.Left(colon - 1) : CString();
    pseudo = s.Mid(colon);
    return true;
}

bool TiFindPseudoBlock(const CString& pseudoPart, CString& declarations, const CString& pseudoName)
{
    declarations.Empty();
    if (pseudoPart.GetLength() > TI_STYLE_TEXT_MAX)
        return false;
    CString rest = Trimmed(pseudoPart);
    CString wanted = Trimmed(pseudoName);
    for (int blocks = 0; blocks < TI_STYLE_BLOCKS_MAX; ++blocks) {
        int open = rest.Find(u'{');
        int close = rest.Find(u'}');
        // Stops on a missing brace, a brace with no name before it, or a closing brace that comes
        // first. Past this test none of the Mid lengths below can be negative.
        if (open <= 0 || close <= open)
            return false;
        CString name = Trimmed(rest.Mid(1, open - 1));
        CString body = Trimmed(rest.Mid(open + 1, close - open - 1));
        // Cuts the block off before the name is compared, so each round starts at the next block
        // and the loop always advances.
        rest = Trimmed(rest.Mid(close + 1));
        if (name.CompareNoCase(wanted) == 0) {
            declarations = body;
            return true;
        }
    }
    return false;
}

CString TiJoinStyleText(const CString& normal, const CString& pseudo)
{
    if (normal.IsEmpty())
        return pseudo;
    if (pseudo.IsEmpty())
        return normal;
    return normal + u' ' + pseudo;
}

void TiAppendStyleBlock(CString& style, bool normalState, const CString& pseudoName, const CString& declarations)
{
    if (declarations.IsEmpty())
        return;
    // This single blank is the character that TiDivideStyleText drops in front of the pseudo
    // block's colon.
    if (!style.IsEmpty())
        style += u' ';
    if (normalState) {
        style += declarations;
        return;
    }
    style += u':';
    style += pseudoName;
    style += u" {";
    style += declarations;
    style += u'}';
}

CString TiStyleDeclaration(const CString& name, const CString& value)
{
    return name + u':' + value + u';';
}

CString TiStyleNameToRowName(const CString& name)
{
    CString row;
    bool upper = false;
    for (int i = 0; i < name.GetLength(); ++i) {
        char16_t c = name[i];
        if (c == u'-') {
            upper = true;
            continue;
        }
        // Only a to z are raised. The flag is cleared by any character but a hyphen, so "a-2b"
        // becomes "a2b", and a leading hyphen raises the first letter.
        if (upper && c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
        upper = false;
        row.AppendChar(c);
    }
    return row;
}

int TiScanStyleDeclarations(const CString& text, std::vector<CString>& names, std::vector<CString>& values)
{
    if (text.GetLength() > TI_STYLE_TEXT_MAX)
        return 0;
    const int length = text.GetLength();
    int at = 0;
    int count = 0;
    // Results are appended without clearing the vectors. "color:red; width:10" adds two pairs: the
    // semicolon lets the scan go on, and the end of the text closes the second value and stops it.
    for (;;) {
        while (at < length && IsBlank(text[at]))
            ++at;
        if (at >= length || !IsNameStart(text[at]))
            break;
        int start = at;
        while (at < length && IsNameChar(text[at]))
            ++at;
        CString name = text.Mid(start, at - start);
        while (at < length && IsBlank(text[at]))
            ++at;
        if (at >= length || text[at] != u':')
            break;
        ++at;
        int valueStart = at;
        while (at < length && text[at] != u';' && text[at] != u'}')
            ++at;
        names.push_back(TiStyleNameToRowName(name));
        values.push_back(Trimmed(text.Mid(valueStart, at - valueStart)));
        ++count;
        if (at < length && text[at] == u';')
            ++at;
        else
            break;
    }
    return count;
}

TiBoolText TiReadBoolText(const CString& text, const CString& trueText, const CString& falseText, CString& stored)
{
    stored.Empty();
    if (text.IsEmpty())
        return TiBoolText::Empty;
    CString given = text;
    // The digits are replaced before lower-casing, so "1" on a row whose true text is "Yes" ends
    // as Other with "yes" stored.
    if (given == u"1")
        given = trueText;
    else if (given == u"0")
        given = falseText;
    given.MakeLower();
    if (given == u"true" || given == u"false")
        return given.CompareNoCase(trueText) == 0 ? TiBoolText::True : TiBoolText::False;
    stored = given;
    return TiBoolText::Other;
}

int TiLayoutStyleDeclarations(const CString& style, const CString& pseudoName, const CString& normalName,
                              std::vector<CString>& names, std::vector<CString>& values)
{
    CString normal, pseudo;
    if (!TiDivideStyleText(style, normal, pseudo))
        return 0;
    // The normal state scans the undivided text, since the scan stops by itself at a colon that
    // follows a finished declaration.
    if (pseudoName.CompareNoCase(normalName) == 0)
        return TiScanStyleDeclarations(style, names, values);
    CString declarations;
    if (!TiFindPseudoBlock(pseudo, declarations, pseudoName))
        return 0;
    return TiScanStyleDeclarations(declarations, names, values);
}

CString TiStyleValueText(const CString& value)
{
    // Nine characters are the hash and eight hex digits. "#ff0000ff" loses its last two, while
    // "#ff000080" stays whole because its alpha is not ff.
    if (value.GetLength() != 9 || value[0] != u'#' || value.Right(2).CompareNoCase(u"ff") != 0)
        return value;
    for (int i = 1; i < 9; ++i) {
        const char16_t c = value[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return value;
    }
    return value.Left(7);
}
