// The text rules of committed values and the edit-type table, without
// windows: the prefix normaliser, control characters, the number check,
// and which row class every edit type makes.
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropRowRules.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include <gtest/gtest.h>

#include <string>

namespace TiPropValuesTest {

// The character after the word decides the spelling: before ":" it becomes lower case, before "("
// upper case, so "ExPr(a)" gives "EXPR(a)" and "BiNd:c" gives "bind:c". What follows is untouched,
// as "BIND(Ab:C)" shows. Without either character directly after it, as in "expr" or "exprs:a",
// there is no prefix and the text stays as it is.
TEST(TiPropValueText, PrefixesTakeTheirOneSpelling)
{
    struct Case {
        const char16_t* text;
        const char16_t* normalised;
        bool prefixed;
    } cases[] = {
        {u"Expr:a", u"expr:a", true},   {u"bind(x", u"BIND(x", true}, {u"ExPr(a)", u"EXPR(a)", true},
        {u"BiNd:c", u"bind:c", true},   {u"expr", u"expr", false},     {u"exprs:a", u"exprs:a", false},
        {u"", u"", false},              {u"bind:", u"bind:", true},     {u"BIND(Ab:C)", u"BIND(Ab:C)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        // Asked of the raw text, so the check itself has to ignore case and cannot rely on the
        // normaliser having run.
        EXPECT_EQ(c.prefixed, TiHasValuePrefix(c.text));
        EXPECT_EQ(CString(c.normalised), TiNormaliseValuePrefix(c.text));
    }
}

TEST(TiPropValueText, ControlCharactersGoTabAndLineBreaksStay)
{
    // The literals are split because a hex escape takes every hex digit that follows: "\x01a"
    // would be one character, not a control character and an "a".
    EXPECT_EQ(CString(u"a\tb\r\nc"), TiRemoveControlChars(CString(u"\x01" u"a\tb\r\n\x1f" u"c\x07")));
    // Only codes below the blank are removed; 0x7f and letters beyond ASCII stay.
    EXPECT_EQ(CString(u"\x7f\u00e9"), TiRemoveControlChars(CString(u"\x7f\u00e9")));
}

// The stored text decides, not the typed one: with "12" stored the owner is told even if "12ab"
// was typed, while a stored "12ab" stays silent. An empty integer passes, and a string row takes
// any of this.
TEST(TiPropValueText, NumberRowsTellOnlyOfNumbers)
{
    // For reals the stored text must equal its own formatted form. Under "%0.1f" 1.55 prints as
    // 1.6, so a stored "1.55" is silent and a stored "1.6" notifies.
    struct Case {
        int editType;
        const char16_t* stored;
        const char16_t* text;
        bool notifies;
    } cases[] = {
        {CY_VTINT, u"12ab", u"12ab", false}, {CY_VTINT, u"12", u"12", true},    {CY_VTINT, u"12", u"12ab", true},
        {CY_VTINT, u"", u"", true},          {CY_VTINT, u"0x1", u"0x1", false}, {CY_VTREAL, u"1.5", u"1.5", true},
        {CY_VTREAL, u"1.55", u"1.55", false}, {CY_VTREAL, u"1.6", u"1.55", true}, {CY_VTSTR, u"12ab", u"12ab", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(c.notifies, TiCommitNotifies(c.editType, c.stored, c.text, CString(u"%0.1f")));
    }
    // A format that is no single real conversion is never handed to printf.
    EXPECT_EQ(CString(u"2.5"), TiCanonicalReal(CString(u"2.5"), CString(u"%s%n")));
    // A single real conversion is still refused when its precision is this large; the text then
    // comes back unchanged.
    EXPECT_EQ(CString(u"2.5"), TiCanonicalReal(CString(u"2.5"), CString(u"%0.400f")));
    // The explicit length of 4 keeps the null character inside the string; built from the bare
    // literal it would end after "%.".
    EXPECT_EQ(CString(u"2.5"), TiCanonicalReal(CString(u"2.5"), CString::FromUtf8(std::string("%.\0f", 4))));
    // The counterpart to the refusals above: an accepted format really rewrites the text.
    EXPECT_EQ(CString(u"2.500"), TiCanonicalReal(CString(u"2.5"), CString(u"%0.3f")));
}

TEST(TiPropRowRules, EditTypesChooseTheirRows)
{
    using R = TiRowClass;
    // The row class and the dialog button are independent: CY_VTENUM and CY_VTICON both make an
    // Enum row, but only the second has the button. The bare numbers at the end, -1 among them,
    // must give None without a button, so a lookup needs no range check by its caller.
    struct Case {
        int editType;
        R rowClass;
        bool dialog;
    } cases[] = {
        {CY_VTINT, R::Number, false},       {CY_VTSTR, R::Plain, false},          {CY_VTBOOL, R::Bool, false},
        {CY_VTREAL, R::Double, false},      {CY_VTDECIMAL, R::Number, false},     {CY_VTVARIANT, R::None, false},
        {CY_VTID, R::Plain, false},         {CY_VTIMAGEID, R::Image, false},      {CY_VTFONT, R::Font, false},
        {CY_VTCOLOR, R::Color, false},      {CY_VTPATH, R::Folder, false},        {CY_VTFILENAME, R::FileBox, false},
        {CY_VTCONTENTS, R::Plain, true},    {CY_VTBORDER, R::None, false},        {CY_VTENUM, R::Enum, false},
        {CY_VTPERSISTDATA, R::Plain, true}, {CY_VTSTYLE, R::Plain, true},         {CY_VTCLASS, R::Plain, false},
        {CY_VTMSTR, R::MultilineString, false}, {CY_VTPROGID, R::Plain, true},    {CY_VTFORMURL, R::Enum, true},
        {CY_VTCOMPONENTID, R::Enum, false}, {CY_VTICON, R::Enum, true},           {CY_VTANCHOR, R::None, false},
        {CY_VTENUMMULTI, R::MultiEnum, false}, {CY_VTHOTKEY, R::HotKey, false},   {CY_NOTPROP, R::None, false},
        {CY_VTINNERCOLUMN, R::Enum, false}, {CY_VTCOLUMN, R::Enum, false},        {CY_VTMULTIUNIT, R::None, false},
        {CY_VTSCALE, R::None, false},       {CY_VTOBJECT, R::None, false},        {CY_VTSHOWEFFECT, R::Enum, true},
        {CY_VTCHANGEEFFECT, R::Enum, true}, {CY_VTDATASET, R::Enum, false},       {CY_VTINNERDATASET, R::Enum, true},
        {CY_VTCOLLECTION, R::Plain, true},  {CY_VTEFFECTTRIGGER, R::Enum, true},  {CY_VTWIMAGEID, R::Image, false},
        {CY_VTINHERITANCEID, R::Enum, true}, {CY_VTOBJECTSTR, R::None, false},    {CY_VTSFILENAME, R::FileBox, false},
        {CY_VTSUBOBJECT, R::Plain, true},   {CY_VTOBJECTSET, R::Plain, true},     {CY_VTCONTENTSPARAM, R::ContentsParam, false},
        {CY_VTSCREEN, R::MultiEnum, false}, {CY_VTTHEME, R::Enum, true},          {CY_VTDEVICE, R::Enum, false},
        {CY_VTFONTFAMILY, R::MultiFontFace, false}, {128, R::None, false},        {-1, R::None, false},
        {32, R::None, false},
    };
    for (const Case& c : cases) {
        // Puts the edit type's number into the failure message, since the table rows carry no
        // other label.
        SCOPED_TRACE(c.editType);
        EXPECT_EQ(c.rowClass, TiEditTypeRuleOf(c.editType).rowClass);
        EXPECT_EQ(c.dialog, TiEditTypeRuleOf(c.editType).dialogButton);
    }
    // CY_VTMULTIUNIT has the row class None in the table above, yet its rule still carries the
    // unit table flag, so None does not mean an empty rule.
    EXPECT_TRUE(TiEditTypeRuleOf(CY_VTMULTIUNIT).takesUnitTable);
    // Wrapped in strings to compare the characters; two bare pointers would compare by address.
    EXPECT_EQ(std::u16string(u"Os"), std::u16string(TiEditTypeRuleOf(CY_VTOS).listName));
    // Bind mode has its own predicate, so it is checked apart from the row classes; a type added
    // to one needs a look at the other.
    for (int none : {CY_VTVARIANT, CY_VTBORDER, CY_VTFILL, CY_VTSVCID, CY_VTANCHOR, CY_VTOBJECT, CY_VTTRANSFORM})
        EXPECT_FALSE(TiBindModeHasRow(none)) << none;
    for (int bound : {CY_VTSTR, CY_VTINT, CY_VTCOLOR, CY_VTDATASET})
        EXPECT_TRUE(TiBindModeHasRow(bound)) << bound;
    // Groups 26 and 99 both fall into category 8, whereas 27 keeps its own number, so the mapping
    // is not a plain upper limit.
    EXPECT_EQ(8, TiCategoryOfGroup(26));
    EXPECT_EQ(8, TiCategoryOfGroup(99));
    EXPECT_EQ(27, TiCategoryOfGroup(27));
}

} // namespace TiPropValuesTest
