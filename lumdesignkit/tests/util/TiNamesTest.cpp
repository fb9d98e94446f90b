// Name checks with their exact messages, reserved words, control
// characters and the table rows the IDE's combo boxes rely on.
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignkit/util/TiNameCombos.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lummfc/controls/CComboBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns the UTF-16 text into a std::string so that gtest compares by content and prints it
// readably on failure.
std::string Utf8(const CString& text)
{
    Cy_XString utf8(text.GetString(), text.GetLength());
    return utf8.GetString();
}

TEST(TiNames, InvalidIdentifiersSayWhy)
{
    // The message quotes one of these two lists in full. The web list starts with the same
    // characters as the plain one and adds more, the comma among them.
    const std::string plainList = "( space(' '), \\t, \\n, \\r, \\, /, :, ;, *, ?, ', \", <, >, | )";
    const std::string webList = "( space(' '), \\t, \\n, \\r, \\, /, :, ;, *, ?, ', \", <, >, |, !, @, #, $, %, ^, "
                                "&&, (, ) , -, +, =, ~, [, ], {, }, `, comma(,))";
    // idFlag only picks the wording, "ID" for 1 and "Name" for 0. The forbidden character comes
    // first in the message, followed by the web list, but the dot, the empty text and the leading
    // digit have messages without a list.
    struct Row {
        const char16_t* text;
        int idFlag;
        int valid;
        std::string message;
    } rows[] = {
        {u"my btn", 1, 0, "( space(' ') ) is an invalid character in ID.\n\"" + webList + "\""},
        {u"my btn", 0, 0, "( space(' ') ) is an invalid character in Name.\n\"" + webList + "\""},
        {u"a,b", 1, 0, "( comma(,) ) is an invalid character in ID.\n\"" + webList + "\""},
        {u"a&b", 0, 0, "( && ) is an invalid character in Name.\n\"" + webList + "\""},
        {u"a\tb", 0, 0, "( \\t ) is an invalid character in Name.\n\"" + webList + "\""},
        {u"", 1, 0, "ID is empty. Enter ID."},
        {u"a.b", 0, 0, "( . ) is an invalid character in Name"},
        {u"1abc", 1, 0, "Number cannot be used as a first character."},
        {u"btn_00", 1, 1, "untouched"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Utf8(CString(row.text)));
        // The preset text shows whether the message was written: for the valid btn_00 it must
        // still read "untouched".
        CString message(u"untouched");
        EXPECT_EQ(row.valid, CheckValidIDString(CString(row.text), &message, row.idFlag));
        EXPECT_EQ(row.message, Utf8(message));
        EXPECT_EQ(row.valid, CheckValidIDString(CString(row.text), nullptr, row.idFlag));
    }
    CString message;
    // The result has the opposite sense to CheckValidIDString, as 1 here means that a forbidden
    // character was found. The empty third argument makes the message speak of a "resource name".
    EXPECT_EQ(1, HasSpecialCharsInString(CString(u"a:b"), &message, CString(), false));
    EXPECT_EQ("( : ) is an invalid character in resource name.\n\"" + plainList + "\"", Utf8(message));
    // The comma is only in the web list, so with false as last argument it passes.
    EXPECT_EQ(0, HasSpecialCharsInString(CString(u"a,b"), &message, CString(u"x"), false));
    EXPECT_EQ(1, HasSpecialCharsInString(CString(u"a b"), &message, CString(u"x"), false));  // blanks always
    // This shorter form reports a blank only when its flag is true, while the form with a message
    // above reports it even with false.
    EXPECT_EQ(0, HasSpecialCharsInString(CString(u"a b"), false));
    EXPECT_EQ(1, HasSpecialCharsInString(CString(u"a b"), true));
    EXPECT_EQ(1, HasSpecialCharsInStringToWeb(CString(u"50%")));
    EXPECT_EQ(0, HasSpecialCharsInStringToWeb(CString(u"a_b")));
}

TEST(TiNames, ReservedWords)
{
    // Whole words are compared, so eval is reserved and evalx is not. The extra flag is set for
    // Application, which is then reserved, and for btn, which stays free.
    struct Row {
        const char16_t* text;
        int extra;
        int reserved;
    } rows[] = {
        {u"Function", 0, 1}, {u"NULL", 0, 1},        {u"escape", 0, 1},     {u"eval", 0, 1},
        {u"evalx", 0, 0},    {u"application", 0, 0}, {u"Application", 1, 1}, {u"yield", 0, 1},
        {u"abstract", 0, 1}, {u"btn", 1, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.reserved, HasReservedScriptsInString(CString(row.text), nullptr, row.extra))
            << Utf8(CString(row.text));
    CString message;
    // Only the text matters here, because the loop above already checks the result and does so
    // with a null message.
    HasReservedScriptsInString(CString(u"this"), &message, 0);
    EXPECT_EQ("Cannot use the name. The name 'this' is a invalid identifier.", Utf8(message));
}

TEST(TiNames, CharactersAndTables)
{
    // An empty text has no first character, so the answer is 0.
    EXPECT_EQ(0, StartNumberString(CString()));
    EXPECT_EQ(1, StartNumberString(CString(u"9a")));
    // Tab, line feed and carriage return have codes below 32 but do not count as control
    // characters, and neither does 0x85. Codes 0, 27 and 31 do.
    struct Row {
        int code, control;
    } rows[] = {{9, 0}, {10, 0}, {13, 0}, {32, 0}, {0, 1}, {27, 1}, {0x85, 0}, {31, 1}};
    for (const Row& row : rows)
        EXPECT_EQ(row.control, IsControlCharacter(row.code)) << row.code;

    // The tables are read by row number, so the rows may not be reordered or have others inserted
    // before them. Row 143 is UTF-8, code page 65001, and is also the default charset.
    EXPECT_EQ("utf-8", Utf8(uxs_codepages_name(143)));
    EXPECT_EQ(65001u, uxs_codepages_cp(143));
    EXPECT_EQ(143, GetDefaultCharsetIndex());
    EXPECT_EQ("ansi_x3.4-1986", Utf8(uxs_codepages_name(0)));
    EXPECT_EQ(932u, uxs_codepages_cp(160));
    EXPECT_EQ(0x0436u, uxs_langtable_lcid(0));
    EXPECT_EQ("Zulu", Utf8(uxs_langtable_LangStr(171)));
    EXPECT_EQ("", Utf8(uxs_langtable_LangCode(20)));  // "Azeri (Cyrillic)" has no code
    EXPECT_EQ("ko", Utf8(uxs_langtable_LangCode(GetLanguageIndex(0x0412))));
    // An unknown locale gives row 0, which is also the row of a real language, so the caller
    // cannot tell the two apart from the index alone.
    EXPECT_EQ(0, GetLanguageIndex(0x7777));
    EXPECT_TRUE(XSTR_TO_CSTR(nullptr).IsEmpty());
    // The three bytes ED 95 9C are one UTF-8 character: 0xD000 + 0x540 + 0x1C = 0xD55C.
    EXPECT_TRUE(XSTR_TO_CSTR("\xED\x95\x9C") == u"\uD55C");
    // ASCII before and after a character that is not.
    EXPECT_TRUE(XSTR_TO_CSTR("text") == u"text");
    // The literal is split after \x9C because c and d are hexadecimal digits and would otherwise
    // be read as part of the escape.
    EXPECT_TRUE(XSTR_TO_CSTR("ab\xED\x95\x9C" "cd") == u"ab\uD55Ccd");
}

} // namespace

namespace {

TEST(TiNames, CombosSelectUtf8AndTheEngineLocale)
{
    CComboBox charsets;
    InitCharsetCombo(charsets);
    // The combo has one entry per table row, 0 to 160, in table order. That is why the selection
    // can be compared with the table index 143, and the item data holds that row's code page.
    EXPECT_EQ(161, charsets.GetCount());
    EXPECT_EQ(143, charsets.GetCurSel());
    EXPECT_EQ(65001u, charsets.GetItemData(charsets.GetCurSel()));
    CComboBox languages;
    InitLanguageCombo(languages);
    EXPECT_EQ(172, languages.GetCount());
    // The expected row is worked out from the engine's current locale, so the test does not depend
    // on the language of the machine it runs on.
    int expected = GetLanguageIndex(CyGetLCID());
    EXPECT_EQ(expected, languages.GetCurSel());
    EXPECT_TRUE(languages.GetLBText(0) == u"Afrikaans");
}

} // namespace
