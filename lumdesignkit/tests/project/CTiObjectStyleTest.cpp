// Style access on a real design Button: the composed text per pseudo
// state, one state's value left out, expressions escaped, a doubled image
// edge, and the grid edit keeping the element's "style" equal to the
// engine's composed text.
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumdesignmodel/project/CTiObject.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "tests/TiDesignForm.h"

#include <gtest/gtest.h>

namespace {

// The button starts with no style attribute, so its composed text is empty until a test sets one.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
</Layout></Form></FDL>)";

// With the defaults this gives the whole style text. With a name, it gives the text as it would
// read with that one value changed in the given state. The check inside is an EXPECT because
// ASSERT cannot be used in a function that returns a value.
std::string Composed(CTiObject* item, const char* name = "", const char* value = "", const char* pseudo = "")
{
    Cy_Variant text;
    EXPECT_EQ(1, item->GetStylePropValue(text, name, value, pseudo, 0));
    return text.Deref().IsEmptyOrNull() ? std::string() : text.Deref().ToString().GetString();
}

TEST(CTiObjectStyle, ComposedText)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ("", Composed(button));
    ASSERT_GE(button->GetObject()->SetProperty(Cy_XString("style"),
                                               Cy_Variant(Cy_XString("color:#ff0000; :focused {color:#0000ff;}"))),
              0);
    EXPECT_EQ("color:#ff0000; :focused {color:#0000ff;}", Composed(button));
    // An empty value leaves out that state's colour, and the :focused section, now empty,
    // disappears with it.
    EXPECT_EQ("color:#ff0000;", Composed(button, "color", "", "focused"));
    // The :focused section is back, so the call before only composed a text and did not change the
    // button.
    EXPECT_EQ("color:#00ff00; :focused {color:#0000ff;}", Composed(button, "color", "#00ff00", ""));

    Cy_XStrArray list;
    // The list gives the state's values one by one, without the section's braces or the closing
    // semicolon.
    EXPECT_EQ(1, button->GetLayoutStylePropValue(list, "focused"));
    EXPECT_STREQ("color:#0000ff", list.GetAt(0));
}

// A value for a state the inline style has no section for opens one; the
// edit is not dropped.
TEST(CTiObjectStyle, NewStateSectionIsOpened)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    ASSERT_NE(button, nullptr);
    // With no style at all, the result is just the new section. The next case puts it behind an
    // existing plain value.
    EXPECT_EQ(":focused {color:#0000ff;}", Composed(button, "color", "#0000ff", "focused"));
    ASSERT_GE(button->GetObject()->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("color:#ff0000;"))), 0);
    EXPECT_EQ("color:#ff0000; :focused {color:#0000ff;}", Composed(button, "color", "#0000ff", "focused"));
    // Taking a value away opens nothing.
    EXPECT_EQ("color:#ff0000;", Composed(button, "color", "", "focused"));
}

TEST(CTiObjectStyle, ExpressionsAreEscaped)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    // The "<" in the expression must come out as "&lt;" in the composed text.
    EXPECT_EQ("color:expr:a&lt;b;", Composed(button, "color", "expr:a<b", ""));
}

TEST(CTiObjectStyle, GridEditKeepsTheAttributeInStep)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    // The rows run in order on the same button: the first sets the colour and the second takes it
    // away again, so they cannot be swapped.
    struct Row {
        const char* value;
        const char* attribute;
    } rows[] = {{"#ff0000", "color:#ff0000;"}, {"", ""}};
    for (const Row& row : rows) {
        CTiPropGridItem grid(CString(u"color"));
        grid.SetValue(XSTR_TO_CSTR(row.value));
        CTiUndoItem undo;
        // For the state "enabled" the value stands in the plain part of the text, with no section
        // of its own.
        ASSERT_EQ(1, button->SetStylePropValue(TiModelRow(&grid), "enabled", &undo, 1)) << row.value;
        const char* attribute = Cy_XmlNode(button->GetNode()).GetAttrStr("style");
        EXPECT_STREQ(row.attribute, attribute ? attribute : "(none)") << row.value;
        EXPECT_EQ(button->GetComposedStyle().GetString(), std::string(row.attribute));
        ASSERT_EQ(1, undo.Count());
        // The record names the whole "style" attribute, although the grid row was called "color".
        EXPECT_STREQ("style", undo.GetXmlAttrID(0, 0));
    }
}

TEST(CTiObjectStyle, SubValues)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    EXPECT_STREQ("5", button->GetStyleValue("style.color", Cy_XString("5"), ""));  // fewer than three parts
    // Three parts reach a value inside "background". A single edge number is doubled, so "3"
    // becomes "3,3".
    Cy_XString edge = button->GetStyleValue("style.background.imageedge", Cy_XString("3"), "");
    EXPECT_NE(-1, edge.Find("3,3")) << edge.GetString();
}

TEST(CTiObjectStyle, CopyToCurrentStyle)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    // A null object, an empty path, the bare word "style" and an unknown name are refused with -1.
    // A style part and an ordinary property such as "text" both answer 0.
    struct Row {
        CTiObject* object;
        const char* path;
        int result;
    } rows[] = {{nullptr, "style.color", -1}, {button, "", -1}, {button, "style", -1}, {button, "nosuchrow", -1},
                {button, "style.color", 0}, {button, "text", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(row.result, CopyToCurrentStyle(row.object, row.path, 1)) << row.path;
    ASSERT_GE(button->GetObject()->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("color:#ff0000;"))), 0);
    EXPECT_EQ(0, CopyToCurrentStyle(button, "style.color", 1));
    // Copying the current colour leaves the inline style as it was.
    EXPECT_EQ("color:#ff0000;", Composed(button));
}

} // namespace

// A style value named by itself ("color") is one part of the style text,
// as "style.color" is; only "style" names the whole text.
TEST(CTiObjectStyle, AOnePartStyleNameSetsThatPartOnly)
{
    // The first two rows must give the same result: the plain colour changes and the :focused
    // section stays. The bare name "style" replaces everything, so there the section is lost.
    struct Row {
        const char* name;
        const char* value;
        const char* attribute;
    } rows[] = {
        {"color", "#00ff00", "color:#00ff00; :focused {color:#0000ff;}"},
        {"style.color", "#00ff00", "color:#00ff00; :focused {color:#0000ff;}"},
        {"style", "color:#00ff00;", "color:#00ff00;"},
        // Undo puts back the attribute the edit wrote, however it was named.
        {"stYle.color", "#00ff00", "color:#00ff00; :focused {color:#0000ff;}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row opens its own form, because the edit of one row would change the starting style
        // of the next.
        TiDesignForm form;
        ASSERT_TRUE(form.Open(kForm));
        CTiObject* button = form.Item("btn00");
        ASSERT_NE(button, nullptr);
        // The starting style is recorded in an undo item of its own, so that the other one holds
        // nothing but the edit under test.
        CTiUndoItem setUp;
        ASSERT_GE(button->SetProperty("style", Cy_Variant(Cy_XString("color:#ff0000; :focused {color:#0000ff;}")),
                                      &setUp, 1, "", nullptr),
                  0);
        CTiUndoItem undo;
        ASSERT_GE(button->SetProperty(row.name, Cy_Variant(Cy_XString(row.value)), &undo, 1, "", nullptr), 0);
        const char* attribute = Cy_XmlNode(button->GetNode()).GetAttrStr("style");
        EXPECT_STREQ(attribute ? attribute : "(none)", row.attribute);
        EXPECT_EQ(std::string(button->GetComposedStyle().GetString()), row.attribute);
        ASSERT_EQ(undo.Count(), 1);
        // Whichever name the edit used, even "stYle.color", the record carries the attribute name
        // "style" and the full text on both sides. Undo can then put back the whole attribute in
        // one step.
        EXPECT_STREQ(undo.GetXmlAttrID(0, 1).GetString(), "style");
        EXPECT_STREQ(undo.GetXmlAttrVal(0, 1), "color:#ff0000; :focused {color:#0000ff;}");
        EXPECT_STREQ(undo.GetXmlAttrVal(0, 0), row.attribute);
    }
}
