// The style serialiser over entries as the style-sheet unit hands them:
// the style object from the style map's type, the type key or neither,
// the converter's answer or the raw value, the rule registrations with
// their selectors cleaned and the name-prefix tests left out, and the
// escaping of selectors and names.
#include "lumemit/serialize/files/StyleSerializer.h"

#include "lumemit/style/StyleMap.h"
#include "lumemit/tests/serialize/SerializeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace StyleSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

StyleSelectorEntry StyleSelector(const std::string& text, std::vector<std::string> pseudo = {"normal"})
{
    StyleSelectorEntry entry{X(text), {}};
    for (const std::string& name : pseudo)
        entry.pseudoClasses.push_back(X(name));
    return entry;
}

StyleEntry StyleDeclaration(const std::string& property, const std::string& value, std::vector<StyleSelectorEntry> selectors,
                 const std::string& typeKey = "")
{
    return StyleEntry{X(property), X(value), X(typeKey), std::move(selectors)};
}

class EmitStyleSerializer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearStyleMap();
        g_StyleMap.push_back({X("color"), X("Color"), 0});
        g_StyleMap.push_back({X("font"), X("Font"), 0});
    }
    void TearDown() override { ClearStyleMap(); }

    std::string Run(std::vector<StyleEntry> entries, StyleValueConverter converter = nullptr)
    {
        StyleSource source{X("a.css"), std::move(entries)};
        CSerializeStyle serializer(&source, std::move(converter));
        EXPECT_EQ(serializer.Serialize(), 1);
        return S(serializer.Output());
    }
};

}  // namespace StyleSerializerTest

using namespace StyleSerializerTest;

TEST_F(EmitStyleSerializer, OneObjectPerEntryRegisteredForEverySelector)
{
    EXPECT_EQ(Run({StyleDeclaration("color", "red", {StyleSelector("Button", {"normal", "focused"}), StyleSelector("Edit")})}),
              "\nobj = new lumetra.Style_color(\"red\");\n"
              "this._addCss(\"Button\", \"color\", obj, [\"normal\", \"focused\"]);\n"
              "this._addCss(\"Edit\", \"color\", obj, [\"normal\"]);\n");
}

TEST_F(EmitStyleSerializer, TypeLookupsAndConverter)
{
    std::vector<std::string> asked;
    const StyleValueConverter converter = [&](const Cy_XString& type, const Cy_XString& value) {
        asked.push_back(S(type) + "=" + S(value));
        return S(type) == "font" ? X("9pt,Sans") : Cy_XString();
    };
    const std::string text =
        Run({StyleDeclaration("color", "#ff0000", {StyleSelector("Button")}), StyleDeclaration("font", "9pt Sans", {StyleSelector("Edit")}),
             StyleDeclaration("-lum-tint", "blue", {StyleSelector("Static")}, "Color"),
             StyleDeclaration("-lum-unknown", "1px", {StyleSelector("Div", {})}, "Nope")},
            converter);
    EXPECT_EQ(text, "\nobj = new lumetra.Style_color(\"#ff0000\");\nthis._addCss(\"Button\", \"color\", obj, "
                    "[\"normal\"]);\n\nobj = new lumetra.Style_font(\"9pt,Sans\");\nthis._addCss(\"Edit\", \"font\", "
                    "obj, [\"normal\"]);\n\nobj = new lumetra.Style_color(\"blue\");\nthis._addCss(\"Static\", "
                    "\"-lum-tint\", obj, [\"normal\"]);\n\nobj = new lumetra.Style_value(\"1px\");\n"
                    "this._addCss(\"Div\", \"-lum-unknown\", obj, []);\n");
    EXPECT_EQ(asked, (std::vector<std::string>{"color=#ff0000", "font=9pt Sans", "color=blue"}));
    // The sheet's unit keeps the style name it found for the class in the
    // key: it stands where the property alone gives no type.
    asked.clear();
    EXPECT_EQ(Run({StyleDeclaration("itemfont", "9pt Sans", {StyleSelector("Combo")}, "font")}, converter),
              "\nobj = new lumetra.Style_font(\"9pt,Sans\");\nthis._addCss(\"Combo\", \"itemfont\", obj, "
              "[\"normal\"]);\n");
    EXPECT_EQ(asked, (std::vector<std::string>{"font=9pt Sans"}));
    // Without a converter the raw value.
    EXPECT_EQ(Run({StyleDeclaration("font", "9pt Sans", {StyleSelector("Edit")})}),
              "\nobj = new lumetra.Style_font(\"9pt Sans\");\nthis._addCss(\"Edit\", \"font\", obj, [\"normal\"]);\n");
}

TEST_F(EmitStyleSerializer, SelectorsCleanedAndNamePrefixTestsLeftOut)
{
    EXPECT_EQ(Run({StyleDeclaration("color", "red",
                         {StyleSelector(" Form\n>Button\r\n"), StyleSelector("Form\r>Edit"), StyleSelector("Button[name|=\"x\"]"),
                          StyleSelector("Button[name|='y']"), StyleSelector("Edit[type=\"a\"]"), StyleSelector("a\\b")})}),
              "\nobj = new lumetra.Style_color(\"red\");\n"
              "this._addCss(\"Form>Button\", \"color\", obj, [\"normal\"]);\n"
              "this._addCss(\"Form\\r>Edit\", \"color\", obj, [\"normal\"]);\n"
              "this._addCss(\"Edit[type=\\\"a\\\"]\", \"color\", obj, [\"normal\"]);\n"
              "this._addCss(\"a\\\\b\", \"color\", obj, [\"normal\"]);\n");
    // The object line stands even when no rule is registered.
    EXPECT_EQ(Run({StyleDeclaration("color", "red", {StyleSelector("Button[name|=\"x\"]")})}),
              "\nobj = new lumetra.Style_color(\"red\");\n");
}

TEST_F(EmitStyleSerializer, EntriesWithoutNameOrSelectorWriteNothing)
{
    EXPECT_EQ(Run({StyleDeclaration("", "red", {StyleSelector("Button")}), StyleDeclaration("color", "red", {})}), "");
    EXPECT_EQ(Run({StyleDeclaration("c\"olor", "red", {StyleSelector("B", {"a\"b"})})}),
              "\nobj = new lumetra.Style_value(\"red\");\nthis._addCss(\"B\", \"c\\\"olor\", obj, [\"a\\\"b\"]);\n");
}
