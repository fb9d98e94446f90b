// The layout names: the default layout told by its empty name, the walk
// over an owner's layouts in both structures, and the generated names of
// the layout commands over their tables of candidates.
#include "lumide/formdesigner/layouts/LayoutNames.h"
#include "tests/wizards/layout/LayoutDialogFixture.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace lumide::layouts;

namespace LayoutNamesTest {

using layoutdialogfixture::Find;

// Parses small form documents from text and checks the name functions against them: which elements
// count as the default layout, which names an owner yields and in what order, and which name a new
// or copied layout gets. The raw nodes that Find returns belong to the tree held by Document, so a
// test keeps its Document in scope for as long as it uses them. The generators are tried both on
// plain lists of names and on names read from a parsed owner.
struct Document {
    // EXPECT, as a fatal gtest assertion cannot stand in a constructor; after a failed parse the
    // test still runs on.
    explicit Document(const char* text) : doc(new Cy_XmlDoc()) { EXPECT_TRUE(doc->LoadXML(text, -1)); }
    _xmlNode* Form() const { return Find(doc->GetRootNode(), "Form"); }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

std::vector<Cy_XString> Names(std::initializer_list<const char*> texts)
{
    return std::vector<Cy_XString>(texts.begin(), texts.end());
}

TEST(LayoutNames, AnEmptyOrMissingNameIsTheDefaultLayoutWhateverTheElement)
{
    Document d(R"(<FDL version="1.4"><Form><Layouts><Layout/><Layout name=""/><Layout name="phone"/>
<Screen/></Layouts></Form></FDL>)");
    _xmlNode* first = Find(d.Form(), "Layout");
    _xmlNode* second = Cy_XmlNode(first).GetNext();
    _xmlNode* third = Cy_XmlNode(second).GetNext();
    EXPECT_EQ(IsUnnamedLayoutNode(Cy_XmlNode(first)), 1);
    EXPECT_EQ(IsUnnamedLayoutNode(Cy_XmlNode(second)), 1);
    EXPECT_EQ(IsUnnamedLayoutNode(Cy_XmlNode(third)), 0);
    // Screen has no name attribute, and only the name is asked for, so an element that is no
    // Layout answers 1 too.
    EXPECT_EQ(IsUnnamedLayoutNode(Cy_XmlNode(Cy_XmlNode(third).GetNext())), 1);
}

TEST(LayoutNames, TheWalkSeesLayoutsDirectlyBefore14AndUnderLayoutsFrom14On)
{
    // Objects stands between the layouts and must not end the walk, and the upper-case LAYOUT
    // still counts, while the names keep their case.
    Document old(R"(<FDL version="1.3"><Form><Layout/><Objects/><LAYOUT name="wide"/><Layout name="Phone"/>
</Form></FDL>)");
    std::vector<Cy_XString> names = LayoutNamesOf(old.Form());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_STREQ(names[0].GetString(), "");
    EXPECT_STREQ(names[1].GetString(), "wide");
    EXPECT_STREQ(names[2].GetString(), "Phone");

    Document now(R"(<FDL version="1.5"><Form><Layouts><Layout/><Layout name="tall"/></Layouts></Form></FDL>)");
    names = LayoutNamesOf(now.Form());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_STREQ(names[1].GetString(), "tall");
    // A null owner gives an empty list.
    EXPECT_TRUE(LayoutNamesOf(nullptr).empty());
}

// The generators of the layout dialogs, one row a case: the names in use,
// the prefix and the name proposed.
TEST(LayoutNames, NumberedNamesTakeTheFirstFreeTwoDigitNumberComparedExactly)
{
    struct Row {
        std::vector<Cy_XString> used;
        const char* prefix;
        const char* expected;
    };
    std::vector<Cy_XString> hundred;
    // Takes Layout00 to Layout99, so the last row has to leave two digits: the padding is a
    // minimum width, and 100 follows as Layout100.
    for (int i = 0; i < 100; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Layout%02d", i);
        hundred.emplace_back(name);
    }
    // With 00 and 02 in use the gap at 01 is taken, not the number after the highest. Names
    // differing only in case leave Layout00 free.
    const Row rows[] = {
        {Names({}), "Layout", "Layout00"},
        {Names({"Layout00", "Layout02"}), "Layout", "Layout01"},
        {Names({"layout00", "LAYOUT00"}), "Layout", "Layout00"},
        {Names({"SubLayout00", "SubLayout01"}), "SubLayout", "SubLayout02"},
        {Names({"", "Layout00"}), "Layout", "Layout01"},
        {Names({"Wide00"}), "Wide", "Wide01"},
        {hundred, "Layout", "Layout100"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(FirstFreeNumberedName(row.used, Cy_XString(row.prefix)).GetString(), row.expected)
            << row.prefix << " over " << row.used.size() << " names";
}

TEST(LayoutNames, AnObjectsLayoutsGiveTheNamesInUseAndNoElementGivesZeroZero)
{
    // The Div has layouts of its own inside the form's layout; only those count as names in use
    // for it.
    Document d(R"(<FDL version="1.4"><Form><Layouts><Layout><Div id="div0"><Layouts><Layout/>
<Layout name="SubLayout00"/><Layout name="SubLayout01"/></Layouts></Div></Layout></Layouts></Form></FDL>)");
    Cy_ObjectPtrT<CTiObject> div(new CTiObject(Find(d.Form(), "Div"), nullptr, nullptr, "div0", 40, nullptr, 0));
    EXPECT_STREQ(MakeUniqueLayoutName(div.Get(), Cy_XString("SubLayout")).GetString(), "SubLayout02");
    EXPECT_STREQ(MakeUniqueLayoutName(div.Get(), Cy_XString("Layout")).GetString(), "Layout00");
    // An object without an element has no names in use, so numbering starts at 00, as it does for
    // a null object.
    Cy_ObjectPtrT<CTiObject> bare(new CTiObject(nullptr, nullptr, nullptr, "none", 40, nullptr, 0));
    EXPECT_STREQ(MakeUniqueLayoutName(bare.Get(), Cy_XString("SubLayout")).GetString(), "SubLayout00");
    EXPECT_STREQ(MakeUniqueLayoutName(nullptr, Cy_XString("Layout")).GetString(), "Layout00");
}

TEST(LayoutNames, ACopyTakesTheFirstFreeCopyNumberFromZero)
{
    Document d(R"(<FDL version="1.4"><Form><Layouts><Layout/><Layout name="Wide"/><Layout name="Wide_copy0"/>
<Layout name="wide_copy1"/></Layouts></Form></FDL>)");
    // Wide_copy0 is taken, but wide_copy1 differs in case, so Wide_copy1 is free.
    EXPECT_STREQ(MakeCopyLayoutName(d.Form(), Cy_XString("Wide")).GetString(), "Wide_copy1");
    // The form has no layout named Tall; the copy name is still made, from number 0.
    EXPECT_STREQ(MakeCopyLayoutName(d.Form(), Cy_XString("Tall")).GetString(), "Tall_copy0");
}

} // namespace LayoutNamesTest
