// The name checks and table accessors of TiNames.h.
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_CodePage.h"
#include "util/TiNameTables_p.h"

#include <cstring>
#include <string>
#include <utility>
#include <strings.h>

namespace {

// Tab, line feed, carriage return and the characters no file name holds.
const char16_t kFileNameSet[] = u"\t\n\r\\/:;'*?\"<>|";
// The percent sign is listed twice in the original text; once counts.
const char16_t kWebSet[] = u"!@#$%^&()-+=~[]{},`";

const char kPlainList[] = "( space(' '), \\t, \\n, \\r, \\, /, :, ;, *, ?, ', \", <, >, | )";
const char kWebList[] = "( space(' '), \\t, \\n, \\r, \\, /, :, ;, *, ?, ', \", <, >, |, !, @, #, $, %, ^, &&, "
                        "(, ) , -, +, =, ~, [, ], {, }, `, comma(,))";

bool InSet(char16_t c, const char16_t* set)
{
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

CString Wide(const char* utf8)
{
    return XSTR_TO_CSTR(utf8);
}

std::string Narrow(const CString& text)
{
    Cy_XString utf8(text.GetString(), text.GetLength());
    return std::string(utf8.GetString(), utf8.GetLength());
}

// How a message shows an invalid character: escapes and blanks spelled
// out, the ampersand doubled so a message box shows one.
std::string Shown(char16_t c)
{
    switch (c) {
    case u' ': return "space(' ')";
    case u'\t': return "\\t";
    case u'\n': return "\\n";
    case u'\r': return "\\r";
    case u'&': return "&&";
    case u',': return "comma(,)";
    default: return Narrow(CString(std::u16string(1, c)));
    }
}

void SetMessage(CString* message, const std::string& text)
{
    if (message)
        *message = Wide(text.c_str());
}

} // namespace

CString XSTR_TO_CSTR(const char* text)
{
    if (!text || !*text)
        return CString();
    // Nearly every name and value is ASCII: widened unit by unit, with no
    // conversion buffer between.
    const size_t length = std::strlen(text);
    std::u16string ascii(length, u'\0');
    for (size_t i = 0; i < length; ++i) {
        const auto unit = static_cast<unsigned char>(text[i]);
        if (unit >= 0x80) {
            Cy_WString wide(text, static_cast<int>(length));
            return CString(wide.GetString(), wide.GetLength());
        }
        ascii[i] = static_cast<char16_t>(unit);
    }
    return CString(std::move(ascii));
}

int HasSpecialCharsInString(const CString& text, bool spaceForbidden)
{
    for (char16_t c : text.str())
        if (InSet(c, kFileNameSet) || (spaceForbidden && c == u' '))
            return 1;
    return 0;
}

int HasSpecialCharsInString(const CString& text, CString* message, const CString& subject, bool web)
{
    for (char16_t c : text.str()) {
        if (c != u' ' && !InSet(c, kFileNameSet) && !(web && InSet(c, kWebSet)))
            continue;
        std::string what = subject.IsEmpty() ? std::string("resource name") : Narrow(subject);
        SetMessage(message, "( " + Shown(c) + " ) is an invalid character in " + what + ".\n\"" +
                                (web ? kWebList : kPlainList) + "\"");
        return 1;
    }
    return 0;
}

int HasSpecialCharsInStringToWeb(const CString& text)
{
    for (char16_t c : text.str())
        if (InSet(c, kWebSet))
            return 1;
    return 0;
}

int HasReservedScriptsInString(const CString& text, CString* message, int extraWord)
{
    std::string name = Narrow(text);
    bool reserved = extraWord && strcasecmp(name.c_str(), "application") == 0;
    for (int i = 0; i < kTiReservedWordCount && !reserved; ++i)
        reserved = strcasecmp(name.c_str(), kTiReservedWords[i]) == 0;
    if (!reserved)
        return 0;
    SetMessage(message, "Cannot use the name. The name '" + name + "' is a invalid identifier.");
    return 1;
}

int HasDblByteCharsInString(const CString&)
{
    return 0;
}

int StartNumberString(const CString& text)
{
    return !text.IsEmpty() && text[0] >= u'0' && text[0] <= u'9' ? 1 : 0;
}

int CheckValidIDString(const CString& text, CString* message, int idFlag)
{
    std::string subject = idFlag ? "ID" : "Name";
    if (text.IsEmpty()) {
        SetMessage(message, subject + " is empty. Enter " + subject + ".");
        return 0;
    }
    if (text.Find(u'.') >= 0) {
        SetMessage(message, "( . ) is an invalid character in " + subject);
        return 0;
    }
    if (StartNumberString(text)) {
        SetMessage(message, "Number cannot be used as a first character.");
        return 0;
    }
    if (HasSpecialCharsInString(text, message, Wide(subject.c_str()), true))
        return 0;
    return 1;
}

int IsControlCharacter(int code)
{
    return (code & 0xFF) < 0x80 && code < 32 && code != 9 && code != 10 && code != 13 ? 1 : 0;
}

int uxs_codepages_count()
{
    return kTiCharsetCount;
}

int uxs_langtable_count()
{
    return kTiLanguageCount;
}

uint32_t uxs_codepages_cp(int index)
{
    return kTiCharsets[index].codePage;
}

CString uxs_codepages_name(int index)
{
    return Wide(kTiCharsets[index].name);
}

uint32_t uxs_langtable_lcid(int index)
{
    return kTiLanguages[index].lcid;
}

CString uxs_langtable_LangCode(int index)
{
    return Wide(kTiLanguages[index].code);
}

CString uxs_langtable_LangStr(int index)
{
    return Wide(kTiLanguages[index].name);
}

int GetDefaultCharsetIndex()
{
    for (int i = 0; i < kTiCharsetCount; ++i)
        if (std::strcmp(kTiCharsets[i].name, "utf-8") == 0)
            return i;
    return 0;
}

int GetLanguageIndex(uint32_t lcid)
{
    for (int i = 0; i < kTiLanguageCount; ++i)
        if (kTiLanguages[i].lcid == lcid)
            return i;
    return 0;
}
