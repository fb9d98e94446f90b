// The option items over the configuration elements: load defaults of
// missing attributes, numbers read from words and decimals, the saved
// attribute order, and the items with more than attributes (toolbar,
// source control, HTML5, shown information, the default folders).
#include "lumide/options/ConfigFile.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace config_items_test {

using model_test_support::ModelTest;

// Every test here follows one path: parse a small element, bind an item to it with SetNode, then
// check the item's fields or the element's text after Save. The fixture holds one document at a
// time, and the next Element call replaces it, so a test reads all it needs from an item before it
// parses another text.
class ConfigItemsTest : public ModelTest {
protected:
    // An element parsed from text, kept in the fixture's document.
    _xmlNode* Element(const std::string& text)
    {
        // The node handed back belongs to this document, so the fixture's pointer has to hold it
        // while an item is bound to it. The check below does not stop the test, so a malformed
        // text is reported and the root is still asked for.
        m_document = new Cy_XmlDoc;
        EXPECT_EQ(1, m_document->LoadXML(text.c_str(), static_cast<int>(text.size())));
        return m_document->GetRootNode();
    }
    std::string Text(_xmlNode* element)
    {
        // The element is written by itself without an XML declaration, which is why the expected
        // strings of these tests are bare elements on one line, with attribute order and quoting
        // counting in the comparison.
        Cy_XString out;
        Cy_XmlNode(element).SaveXML_NODECL(out, 0);
        return out.GetString();
    }
    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
};

TEST_F(ConfigItemsTest, MissingAttributesTakeTheLoadDefaults)
{
    CQdOptionItems items;
    // The field is read through a lambda because its value is wanted after SetNode has run; a
    // plain number in the table would be copied while the table is being built, before any element
    // was bound.
    struct Row {
        CQDConfigItem* item;
        std::function<int32_t()> field;
        int32_t expected;
    } rows[] = {
        {&items.envGeneral, [&] { return items.envGeneral.recentfile; }, 8},
        {&items.envGeneral, [&] { return items.envGeneral.recentprj; }, 8},
        {&items.autoRecover, [&] { return items.autoRecover.autosavetime; }, 10},
        {&items.autoRecover, [&] { return items.autoRecover.makebakver; }, 1},
        {&items.projectExplorer, [&] { return items.projectExplorer.projectloadtype; }, 2},
        {&items.script, [&] { return items.script.intellisense; }, 10},
        {&items.debuggingOutput, [&] { return items.debuggingOutput.showerror; }, 1},
        {&items.debuggingOutput, [&] { return items.debuggingOutput.showwaring; }, 1},
        {&items.designGeneral, [&] { return items.designGeneral.undomax; }, 1024},
        {&items.designGeneral, [&] { return items.designGeneral.defaultwidth; }, 1024},
        {&items.designGeneral, [&] { return items.designGeneral.defaultheight; }, 768},
        {&items.designGeneral, [&] { return items.designGeneral.gridsize; }, 8},
        {&items.designGeneral, [&] { return items.designGeneral.fitto; }, 0},
        {&items.pasteSpecial, [&] { return items.pasteSpecial.pasteoptionnormal; }, 1},
        {&items.pasteSpecial, [&] { return items.pasteSpecial.pasteoptioninitvalue; }, 1},
        {&items.layoutManager, [&] { return items.layoutManager.layoutstyle; }, 0},
        {&items.layoutManager, [&] { return items.layoutManager.border; }, 1},
        {&items.html5, [&] { return items.html5.timeout; }, 30},
        {&items.printInfo, [&] { return items.printInfo.bmargin; }, 0},
        {&items.update, [&] { return items.update.updatechk; }, 0},
    };
    for (const Row& row : rows) {
        // One element serves the items of every row, so its name plays no part in the loading. It
        // carries an unrelated attribute and an empty undomax: the undomax row still expects 1024,
        // so an empty number is treated like a missing one and not read as 0.
        row.item->SetNode(Element("<E other=\"x\" undomax=\"\"/>"), true);
        EXPECT_EQ(row.expected, row.field());
    }
    // Text fields have load defaults as well, here taken from elements without any attribute.
    items.html5.SetNode(Element("<HTML5/>"), true);
    EXPECT_STREQ("Internet Explorer", items.html5.defaultbrowser.GetString());
    EXPECT_STREQ("/docs/lumetra/outputs", items.html5.outputpath.GetString());
    items.layout.SetNode(Element("<Layout/>"), true);
    EXPECT_STREQ("list", items.layout.invarea_viewstyle.GetString());
    items.envGeneral.SetNode(Element("<General/>"), true);
    EXPECT_STREQ("/docs/lumetra/projects", items.envGeneral.workfolder.GetString());
}

TEST_F(ConfigItemsTest, NumbersFromWordsAndDecimals)
{
    struct Row {
        const char* text;
        int32_t expected;
    } rows[] = {{"true", 1}, {"false", 0}, {"yes", 0}, {"TRUE", 0}, {"3.9", 3}, {"-2", -2}, {"12", 12}};
    // Only the exact lowercase word true gives 1. Other words, TRUE and yes among them, are no
    // numbers and give 0, while decimals lose their fraction, so 3.9 becomes 3 and not 4. A sign
    // is kept.
    for (const Row& row : rows) {
        COptStartUpNew item;
        item.SetNode(Element(std::string("<Startup autoopen=\"") + row.text + "\"/>"), true);
        EXPECT_EQ(row.expected, item.autoopen) << row.text;
    }
}

TEST_F(ConfigItemsTest, AnUnboundItemKeepsItsInitialState)
{
    COptDesignGeneral item;
    // The load defaults belong to the binding and not to the construction: with a null element
    // undomax stays 0, where an element without the attribute would give 1024.
    item.SetNode(nullptr, true);
    EXPECT_FALSE(item.IsBound());
    EXPECT_EQ(0, item.undomax);
    COptTheme theme;  // the two fixed file names, from construction on
    EXPECT_STREQ("theme/DarkGray.cjstyles", theme.skinStyleFile.GetString());
    EXPECT_STREQ("NormalSkin.ini", theme.skinSectionFile.GetString());
}

TEST_F(ConfigItemsTest, SaveWritesTheListedAttributesInOrder)
{
    COptDesignGeneral design;
    // The attributes stand in another order than the saved one, and zz is unknown to the item.
    // Saving drops zz, writes the listed names in their fixed order, turns the word true into 1
    // and fills in what was missing, such as undomax with 1024. Given values like gridsize 4 are
    // kept.
    design.SetNode(Element("<General zz=\"1\" mousepos=\"0\" dots=\"true\" gridsize=\"4\"/>"), true);
    design.Save();
    EXPECT_EQ("<General undomax=\"1024\" defaultwidth=\"1024\" defaultheight=\"768\" gridsize=\"4\" dots=\"1\" "
              "fitto=\"0\" magnetic=\"1\" ruler=\"1\" guidelines=\"1\" mousepos=\"0\"/>",
              Text(design.GetNode()));

    COptEnvGeneral general;
    // Here lastproject stands first in the source and last in the save. The absent recentprj is
    // written out with its default of 8, so a saved file states its defaults openly.
    general.SetNode(Element("<General lastproject=\"/p/a.jprj\" recentfile=\"3\"/>"), true);
    general.Save();
    EXPECT_EQ("<General recentfile=\"3\" recentprj=\"8\" workfolder=\"/docs/lumetra/projects\" "
              "lastproject=\"/p/a.jprj\"/>",
              Text(general.GetNode()));

    COptLaunch launch;  // what no item reads vanishes at the first save
    launch.SetNode(Element("<Launch usequickviewadl=\"false\" nonequickviewpopup=\"true\" quickviewadl=\"\"/>"), true);
    launch.Save();
    EXPECT_EQ("<Launch nonequickviewpopup=\"1\"/>", Text(launch.GetNode()));
}

TEST_F(ConfigItemsTest, ToolbarKeepsOnlyTheFixedList)
{
    // The stored list has no influence: another list, an empty one and the same nine names in
    // lower case all end as the fixed list in its own spelling.
    for (const char* stored : {"Form,Button", "", "form,widgetform,tabpage,titlebar,statusbar,scrollbar,"
                                                  "titlebarform,statusbarform,datepicker"}) {
        COptToolbar toolbar;
        toolbar.SetNode(Element(std::string("<Toolbar toolbarstatus=\"1\" exclude=\"") + stored + "\"/>"), true);
        EXPECT_STREQ(COptToolbar::kFixedExclude, toolbar.exclude.GetString());
        // Stops the test on a wrong size, since front and back may not be called on an empty list.
        ASSERT_EQ(9u, toolbar.excludeList.size());
        EXPECT_STREQ("Form", toolbar.excludeList.front().GetString());
        EXPECT_STREQ("DatePicker", toolbar.excludeList.back().GetString());
        // The status is not carried through either: the element is read with toolbarstatus 1 and
        // saved with 3.
        toolbar.Save();
        EXPECT_EQ(std::string("<Toolbar toolbarstatus=\"3\" exclude=\"") + COptToolbar::kFixedExclude + "\"/>",
                  Text(toolbar.GetNode()));
    }
}

TEST_F(ConfigItemsTest, SourceControlOptionsOfTheNamedTool)
{
    COptSCM scm;
    // The type attribute names the tool, and the children bearing that name hold its options. Case
    // is ignored in the match, so the SVN child counts for svn, while the cvs child belongs to
    // another tool and is passed over.
    scm.SetNode(Element("<SourceControl other=\"1\" type=\"svn\">"
                        "<svn optname=\"url\" optvalue=\"svn://a\"/>"
                        "<SVN optname=\"user\" optvalue=\"me\"/>"
                        "<svn optname=\"url\" optvalue=\"svn://second\"/>"
                        "<svn optname=\"empty\" optvalue=\"\"/>"
                        "<cvs optname=\"root\" optvalue=\"/cvs\"/>"
                        "</SourceControl>"),
                true);
    EXPECT_EQ(1, scm.inUse);
    ASSERT_EQ(3u, scm.options.size());
    EXPECT_STREQ("svn://a", scm.FindOption("url")->GetString());  // the first of a name wins
    EXPECT_STREQ("me", scm.FindOption("user")->GetString());
    // An option that is not held gives null, so a caller has to test the result before reading it.
    EXPECT_EQ(nullptr, scm.FindOption("root"));
    // Each name is written once and under the spelling of the type attribute, so SVN becomes svn.
    // The second url, the option with an empty value, the cvs child and the unknown attribute are
    // all gone from the element.
    scm.Save();
    EXPECT_EQ("<SourceControl type=\"svn\"><svn optname=\"url\" optvalue=\"svn://a\"/>"
              "<svn optname=\"user\" optvalue=\"me\"/></SourceControl>",
              Text(scm.GetNode()));

    COptSCM none;
    // Without a type no tool is named, and inUse stays 0.
    none.SetNode(Element("<SourceControl/>"), true);
    EXPECT_EQ(0, none.inUse);
}

TEST_F(ConfigItemsTest, Html5DefaultUrlComesWithTheBaseUrls)
{
    struct Row {
        const char* element;
        const char* defaultUrl;
        size_t baseUrls;
    } rows[] = {
        {"<HTML5 defaulturl=\"http://kept\"/>", "", 0},
        {"<HTML5 defaulturl=\"http://kept\"><Other/></HTML5>", "http://kept", 0},
        {"<HTML5 defaulturl=\"\"><ajax baseurl=\"\"/><Ajax baseurl=\"http://b\"/><Ajax baseurl=\"http://c\"/></HTML5>",
         "http://b", 2},
    };
    for (const Row& row : rows) {
        COptHTML5 html5;
        html5.SetNode(Element(row.element), true);
        EXPECT_STREQ(row.defaultUrl, html5.defaulturl.GetString()) << row.element;
        EXPECT_EQ(row.baseUrls, html5.baseurls.size()) << row.element;
    }
    COptHTML5 html5;
    html5.SetNode(Element("<HTML5 timeout=\"5\" defaultbrowser=\"Chrome\" outputpath=\"/out\" x=\"1\">"
                          "<Ajax baseurl=\"http://b\"/><Other/></HTML5>"),
                  true);
    html5.Save();
    EXPECT_EQ("<HTML5 defaulturl=\"http://b\" defaultbrowser=\"Chrome\" timeout=\"5\" outputpath=\"/out\">"
              "<Ajax baseurl=\"http://b\"/></HTML5>",
              Text(html5.GetNode()));
}

TEST_F(ConfigItemsTest, ShownInformationIsFixedAndNeverStored)
{
    COptShowInformation shown;
    // The stored values are the opposite of the first two fixed ones: reading them in order would
    // give 0 and 1 where 1 and 0 are expected. The save must leave the element as it was, unlike
    // the other items, which rewrite theirs.
    shown.SetNode(Element("<ShowInfomation a=\"0\" b=\"1\"/>"), true);
    EXPECT_EQ(1, shown.values[0]);
    EXPECT_EQ(0, shown.values[1]);
    EXPECT_EQ(1, shown.values[2]);
    EXPECT_EQ(0, shown.values[3]);
    shown.Save();
    EXPECT_EQ("<ShowInfomation a=\"0\" b=\"1\"/>", Text(shown.GetNode()));
}

} // namespace config_items_test
