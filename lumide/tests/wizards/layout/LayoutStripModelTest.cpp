// The layout strip's tabs: Default first, the other layouts in element
// order, "+" last, each tab over the element it was built from, whatever
// the order of the elements; selection by name, copies and removal.
#include "lumide/wizards/core/layout/LayoutStripModel.h"
#include "tests/wizards/layout/LayoutDialogFixture.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::wizards;

namespace LayoutStripModelTest {

using layoutdialogfixture::Find;

// The layouts in these tests carry an `id` of one letter, which tells the elements apart even when
// they have no name or an empty one.
struct Form {
    Form(const char* version, const char* body)
        : doc(new Cy_XmlDoc())
    {
        std::string text = std::string("<FDL version=\"") + version + "\"><Form>" + body + "</Form></FDL>";
        EXPECT_TRUE(doc->LoadXML(text.c_str(), -1));
    }
    _xmlNode* Element() const { return Find(doc->GetRootNode(), "Form"); }
    // The `Layout` elements of the form in document order.
    std::vector<_xmlNode*> Layouts() const
    {
        std::vector<_xmlNode*> found;
        _xmlNode* list = LayoutStripModel::LayoutListOf(Element());
        for (_xmlNode* child = Cy_XmlNode(list).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
            if (Cy_XString(Cy_XmlNode(child).GetName()).CompareNoCase("Layout") == 0)
                found.push_back(child);
        return found;
    }
    std::string Text() const
    {
        Cy_XString text;
        Cy_XmlNode(Element()).SaveXML_NODECL(text, 0);
        return text.GetString();
    }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

std::string Attr(_xmlNode* node, const char* name)
{
    const char* value = node ? Cy_XmlNode(node).GetAttrStr(name) : nullptr;
    return value ? value : "<none>";
}

// The tabs as "<kind>:<name of its element>" in order.
std::vector<std::string> Shown(const LayoutStripModel& model)
{
    // Indexed by the numeric value of the tab's kind, so the order here has to follow the order of
    // LayoutTabKind.
    static const char* kinds[] = {"Default", "Named", "Invalid", "Add"};
    std::vector<std::string> shown;
    for (int index = 0; index < model.TabCount(); ++index) {
        LayoutTab tab = model.Tab(index);
        std::string entry = kinds[static_cast<int>(tab.kind)];
        // A tab without an element shows its kind alone. That is how "+" appears, and also Default
        // when the form has no unnamed layout.
        if (tab.element)
            entry += ":" + Attr(tab.element, "id");
        shown.push_back(entry);
    }
    return shown;
}

TEST(LayoutStripModel, EveryTabShowsTheElementItWasBuiltFromWhateverTheOrder)
{
    struct Row {
        const char* version;
        const char* body;
        std::vector<std::string> tabs;
    };
    // Each row puts the elements in a different arrangement. The ids in the expected tabs show
    // that a tab keeps its own element and is not matched up by position.
    const Row rows[] = {
        {"1.5", R"(<Layouts><Layout id="d"/><Layout id="w" name="Wide"/><Layout id="t" name="Tall"/></Layouts>)",
         {"Default:d", "Named:w", "Named:t", "Add"}},
        // The default layout after a named one: still tab 0, the named one
        // behind it.
        {"1.5", R"(<Layouts><Layout id="w" name="Wide"/><Layout id="d"/><Layout id="t" name="Tall"/></Layouts>)",
         {"Default:d", "Named:w", "Named:t", "Add"}},
        // A second unnamed element is an invalid layout over its own element.
        {"1.5", R"(<Layouts><Layout id="d"/><Layout id="x" name=""/><Layout id="w" name="Wide"/></Layouts>)",
         {"Default:d", "Invalid:x", "Named:w", "Add"}},
        // Before 1.4 the layouts stand directly in the form, among others.
        {"1.3", R"(<Layout id="w" name="Wide"/><Objects/><LAYOUT id="d"/>)", {"Default:d", "Named:w", "Add"}},
        // No unnamed element: Default over none.
        {"1.5", R"(<Layouts><Layout id="w" name="Wide"/><Layout id="t" name="Tall"/></Layouts>)",
         {"Default", "Named:w", "Named:t", "Add"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        Form form(row.version, row.body);
        // Compared again at the end of the row: building the tabs and selecting them must not
        // change the form.
        const std::string before = form.Text();
        LayoutStripModel model;
        ASSERT_TRUE(model.Rebuild(form.Element()));
        EXPECT_EQ(Shown(model), row.tabs);
        // Each tab selects, by its index and by its name, the element it shows.
        for (int index = 1; index < model.AddTabIndex(); ++index) {
            ASSERT_TRUE(model.Select(index));
            EXPECT_EQ(model.CurrentNamedElement(), model.ElementOfTab(index));
            EXPECT_EQ(model.TabOfElement(model.ElementOfTab(index)), index);
            // An invalid layout has an empty name, and selecting by an empty name goes to Default,
            // so only named tabs can be found this way.
            if (model.Tab(index).kind == LayoutTabKind::Named) {
                EXPECT_TRUE(model.SelectByName(Attr(model.ElementOfTab(index), "name").c_str()));
                EXPECT_EQ(model.CurrentIndex(), index);
            }
        }
        EXPECT_EQ(form.Text(), before);
    }
}

TEST(LayoutStripModel, FewerThanTwoLayoutsBuildNothing)
{
    // No `Layouts` at all, a single layout, and an empty list all count as fewer than two.
    for (const char* body : {"", R"(<Layouts><Layout id="d"/></Layouts>)", R"(<Layouts/>)"}) {
        Form form("1.5", body);
        LayoutStripModel model;
        EXPECT_FALSE(model.Rebuild(form.Element())) << body;
        // A false result does not leave the model empty: Default and "+" remain, so index 0 is
        // still a valid selection.
        EXPECT_EQ(model.TabCount(), 2);
        EXPECT_EQ(model.Tab(1).kind, LayoutTabKind::Add);
        EXPECT_EQ(model.CurrentIndex(), 0);
    }
    // A rebuild after the layouts were removed keeps no tab over them.
    Form form("1.5", R"(<Layouts><Layout id="d"/><Layout id="w" name="Wide"/></Layouts>)");
    LayoutStripModel model;
    ASSERT_TRUE(model.Rebuild(form.Element()));
    ASSERT_TRUE(model.Select(1));
    // Removes "Wide" from the document while its tab is the current one. The model still refers to
    // that element, so the rebuild has to come before the model is used again.
    Cy_XmlNode(LayoutStripModel::LayoutListOf(form.Element())).RemoveChild(form.Layouts()[1]);
    EXPECT_FALSE(model.Rebuild(form.Element()));
    // The rebuild returned false, yet the Default tab is over the element that is left, and the
    // selection has gone back to it.
    EXPECT_EQ(Shown(model), (std::vector<std::string>{"Default:d", "Add"}));
    EXPECT_EQ(model.CurrentNamedElement(), nullptr);
    LayoutStripModel none;
    EXPECT_FALSE(none.Rebuild(nullptr));
    EXPECT_EQ(none.ListElement(), nullptr);
}

TEST(LayoutStripModel, SelectionByNameTakesDefaultForEmptyAndKeepsTheTabForAnUnknownName)
{
    Form form("1.5", R"(<Layouts><Layout id="d"/><Layout id="w" name="Wide"/><Layout id="t" name="Tall"/></Layouts>)");
    LayoutStripModel model;
    ASSERT_TRUE(model.Rebuild(form.Element()));
    EXPECT_TRUE(model.SelectByName("Tall"));
    EXPECT_EQ(model.CurrentIndex(), 2);
    EXPECT_TRUE(model.IsNamedCurrent());
    // An unknown name and one that differs only in case both fail, and the current tab stays at 2.
    EXPECT_FALSE(model.SelectByName("nope"));
    EXPECT_FALSE(model.SelectByName("tall"));
    EXPECT_EQ(model.CurrentIndex(), 2);
    EXPECT_TRUE(model.SelectByName(""));
    EXPECT_EQ(model.CurrentIndex(), 0);
    EXPECT_FALSE(model.IsNamedCurrent());
    EXPECT_EQ(model.CurrentNamedElement(), nullptr);
    // "+" and outside the tabs are no selection.
    EXPECT_FALSE(model.Select(model.AddTabIndex()));
    EXPECT_FALSE(model.Select(-1));
    EXPECT_EQ(model.CurrentIndex(), 0);
    // A rebuild keeps the current layout by its element, not its index.
    ASSERT_TRUE(model.SelectByName("Tall"));
    // Removing "Wide" moves "Tall" from tab 2 to tab 1. The selection has to follow it, because
    // keeping index 2 would now mean the "+" tab.
    Cy_XmlNode(LayoutStripModel::LayoutListOf(form.Element())).RemoveChild(form.Layouts()[1]);
    ASSERT_TRUE(model.Rebuild(form.Element()));
    EXPECT_EQ(model.CurrentIndex(), 1);
    EXPECT_EQ(Attr(model.CurrentNamedElement(), "name"), "Tall");
}

TEST(LayoutStripModel, CopyAndAddTwiceGivesFullCopiesNamedCopy0AndCopy1)
{
    Form form("1.5", R"(<Layouts><Layout/><Layout name="Wide" screenid="Phone" width="800" height="600">)"
                     R"(<Button id="b" left="10" top="20"/></Layout></Layouts>)");
    LayoutStripModel model;
    ASSERT_TRUE(model.Rebuild(form.Element()));
    // The Default tab and "+" have nothing that can be copied, so both calls give null and add no
    // tab.
    EXPECT_EQ(model.CopyLayout(0), nullptr);
    EXPECT_EQ(model.CopyLayout(model.AddTabIndex()), nullptr);
    _xmlNode* first = model.CopyLayout(1);
    // Copies tab 1 again. The first copy went behind it, so tab 1 is still "Wide", and since
    // Wide_copy0 is now taken the number goes up to 1.
    _xmlNode* second = model.CopyLayout(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Attr(first, "name"), "Wide_copy0");
    EXPECT_EQ(Attr(second, "name"), "Wide_copy1");
    EXPECT_EQ(model.TabOfElement(first), 2);
    EXPECT_EQ(model.TabOfElement(second), 3);
    // Both copies were put in front of "+", so its index has moved from 2 to 4.
    EXPECT_EQ(model.Tab(model.AddTabIndex()).kind, LayoutTabKind::Add);
    // Everything but the name is the copied layout's.
    auto withoutName = [](_xmlNode* node) {
        Cy_XString text;
        Cy_XmlNode(node).SaveXML_NODECL(text, 0);
        std::string shown = text.GetString();
        size_t at = shown.find(" name=\"");
        // The text before the value, including the opening quote, has 7 characters, so the search
        // for the closing quote starts at `at + 7`. For "Wide" that quote is at `at + 11`, and 12
        // characters are erased. The element must have a name attribute.
        return shown.erase(at, shown.find('"', at + 7) + 1 - at);
    };
    std::vector<_xmlNode*> layouts = form.Layouts();
    // The two layouts of the form and the two copies. The copies are in the document itself, not
    // only in the model's tabs.
    ASSERT_EQ(layouts.size(), 4u);
    EXPECT_EQ(layouts[2], first);
    EXPECT_EQ(withoutName(first), withoutName(layouts[1]));
    EXPECT_EQ(withoutName(second), withoutName(layouts[1]));
    // Looks for the button explicitly, since the comparisons above would not notice a child lost
    // from both sides.
    EXPECT_NE(withoutName(first).find("<Button id=\"b\" left=\"10\" top=\"20\"/>"), std::string::npos);
}

TEST(LayoutStripModel, RemovingATabGoesToDefaultAndAddingOneGoesBeforePlus)
{
    Form form("1.5", R"(<Layouts><Layout id="d"/><Layout id="w" name="Wide"/><Layout id="t" name="Tall"/></Layouts>)");
    LayoutStripModel model;
    ASSERT_TRUE(model.Rebuild(form.Element()));
    ASSERT_TRUE(model.Select(2));
    EXPECT_FALSE(model.RemoveTab(0));
    EXPECT_FALSE(model.RemoveTab(model.AddTabIndex()));
    // Tab 2 is current and tab 1 is removed, and still the selection goes to Default. A caller
    // that wants to stay on the other layout has to select it again.
    EXPECT_TRUE(model.RemoveTab(1));
    EXPECT_EQ(Shown(model), (std::vector<std::string>{"Default:d", "Named:t", "Add"}));
    EXPECT_EQ(model.CurrentIndex(), 0);
    // The element is first put into the form and given its name, and only then handed to the
    // model, which adds a tab for it.
    _xmlNode* added = Cy_XmlNode(LayoutStripModel::LayoutListOf(form.Element())).AppendChild("Layout");
    Cy_XmlNode(added).SetAttrStr("name", "Phone");
    Cy_XmlNode(added).SetAttrStr("id", "p");
    EXPECT_EQ(model.AddElementTab(added), 2);
    // An element that already has a tab is refused with -1, as is null. The tabs checked below
    // show "Phone" just once.
    EXPECT_EQ(model.AddElementTab(added), -1);
    EXPECT_EQ(model.AddElementTab(nullptr), -1);
    EXPECT_EQ(Shown(model), (std::vector<std::string>{"Default:d", "Named:t", "Named:p", "Add"}));
    EXPECT_EQ(model.TabOfName("Phone"), 2);
}

TEST(LayoutStripModel, TooltipsTellTheKindOfEachTab)
{
    EXPECT_EQ(LayoutStripModel::TooltipOf(LayoutTabKind::Default, u"Default").ToUtf8(), "Default Layout");
    EXPECT_EQ(LayoutStripModel::TooltipOf(LayoutTabKind::Add, u"+").ToUtf8(), "Add Layout");
    // Only a named tab uses the caption passed in. The other kinds have a fixed text, so an
    // invalid layout is told apart even when its tab is captioned "Default".
    EXPECT_EQ(LayoutStripModel::TooltipOf(LayoutTabKind::Invalid, u"Default").ToUtf8(), "Invalid Layout");
    EXPECT_EQ(LayoutStripModel::TooltipOf(LayoutTabKind::Named, u"Wide (800x600)").ToUtf8(), "Wide (800x600)");
}

}  // namespace LayoutStripModelTest
