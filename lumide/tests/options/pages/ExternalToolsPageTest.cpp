// The External Tools page: the messages of the tool check, Add's element,
// deleting every tool, the store only when the rows differ (compared
// exactly), in-place edits and the remembered browse result.
#include "lumide/options/pages/model/OptExternalToolsPage.h"
#include "lumide/options/ConfigXml.h"
#include "tests/options/pages/PagesScene.h"

#include <gtest/gtest.h>

namespace external_tools_page_test {

using namespace lumide::optpages;
using pages_scene::PagesTest;

// Each test starts with two existing program files and no remembered browse result, and chooses
// its own tool list through LoadTools before it builds a page.
class ExternalToolsPageTest : public PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        // The remembered path is static and outlives a page, so without this a path browsed in one
        // test would still be there in the next.
        OptExternalToolsPage::LastChosenExecutable().clear();
        m_program = Write("tool.sh", "#!/bin/sh\n");
        m_other = Write("other.sh", "#!/bin/sh\n");
    }
    // The default configuration with these tools ("" for no list).
    void LoadTools(const std::string& tools)
    {
        std::string text = DefaultConfiguration();
        // The list is inserted just before the closing root tag, which makes it the last child of
        // the configuration.
        const size_t end = text.rfind("</Configure>");
        ASSERT_NE(std::string::npos, end);
        LoadConfiguration(text.insert(end, tools));
    }
    std::string m_program, m_other;
};

// Row -1 stands for a tool not yet in the list. Column 0 is the ID, 1 the path and 2 the argument,
// which is accepted even when empty.
TEST_F(ExternalToolsPageTest, ToolCheckShowsTheMessageOfEachFault)
{
    LoadTools("<extrnaltools><extrnaltool id=\"tool\" path=\"" + m_program + "\" arg=\"\"/></extrnaltools>");
    OptExternalToolsPage page(m_site);
    page.Load();
    struct Row {
        int row, column;
        std::string value;
        bool valid;
        uint32_t id;
        std::string text, caption;
    };
    const std::string missing = Path("missing tool");
    // IDs are compared without regard to case: "TOOL" clashes with the existing "tool" when it is
    // new, but passes for row 0 because a row is not compared with itself.
    const Row rows[] = {
        {-1, 0, "", false, 16509, "ID is empty. Enter ID.", "Warning"},
        {-1, 0, "TOOL", false, 16508, "ID is already exist.\n\"TOOL\"", "Error"},
        {0, 0, "TOOL", true, 0, "", ""},  // the row's own ID
        {-1, 1, missing, false, 16510, "This file is not exist.\n\"" + missing + "\"", "Error"},
        {-1, 1, Path(""), false, 16510, "This file is not exist.\n\"" + Path("") + "\"", "Error"},
        {-1, 1, m_program, true, 0, "", ""},
        {-1, 2, "", true, 0, "", ""},
    };
    for (const Row& row : rows) {
        // Messages pile up in the site, so they are cleared for each row; the count of one below
        // then belongs to this check alone.
        m_site.messages.clear();
        EXPECT_EQ(row.valid, page.CheckTool(row.row, row.column, row.value)) << row.value;
        if (row.valid) {
            EXPECT_TRUE(m_site.messages.empty()) << row.value;
            continue;
        }
        // A fatal check, because the lines after it read the first message and need it to exist.
        ASSERT_EQ(1u, m_site.messages.size()) << row.value;
        EXPECT_EQ(row.id, m_site.messages[0].id);
        EXPECT_EQ(row.text, m_site.messages[0].text);
        EXPECT_EQ(row.caption, m_site.messages[0].caption);
    }
}

TEST_F(ExternalToolsPageTest, AddAppendsAnElementAndOkReplacesTheList)
{
    LoadTools("");
    OptExternalToolsPage page(m_site);
    page.Load();
    EXPECT_TRUE(page.rows.empty());
    // The path is checked as in CheckTool, and a refused tool must leave the rows alone; the count
    // of one after the next call depends on that.
    EXPECT_FALSE(page.AddTool("Lint", Path("nothing"), "-v"));  // kept open: nothing added
    EXPECT_TRUE(page.AddTool("Lint", m_program, "-v \"a b\""));
    EXPECT_EQ(1u, page.rows.size());
    EXPECT_EQ(0, page.selected);
    EXPECT_EQ(1, page.SaveOptions());
    EXPECT_EQ(1, m_site.toolbarRebuilds);
    // SaveOptions changes the configuration in memory, so it must be saved before
    // ConfigurationText can show the new list in the file.
    ASSERT_EQ(1, m_site.SaveConfiguration());
    // The quotes in the argument are escaped as &quot; because it is stored as an XML attribute.
    EXPECT_NE(std::string::npos, ConfigurationText().find("<extrnaltools>\n    <extrnaltool id=\"Lint\" path=\"" +
                                                          m_program + "\" arg=\"-v &quot;a b&quot;\"/>\n"
                                                          "  </extrnaltools>"))
        << ConfigurationText();
}

TEST_F(ExternalToolsPageTest, DeletingEveryToolLeavesAnEmptyList)
{
    LoadTools("<extrnaltools><extrnaltool id=\"a\" path=\"" + m_program + "\" arg=\"\"/><extrnaltool id=\"b\" path=\"" +
              m_other + "\" arg=\"x\"/></extrnaltools>");
    OptExternalToolsPage page(m_site);
    page.Load();
    ASSERT_EQ(2u, page.rows.size());
    page.selected = 1;
    EXPECT_TRUE(page.DeleteEnabled());
    // Both rows go in one call. With no row left to select, Delete must switch itself off.
    page.DeleteRows({1, 0});
    EXPECT_FALSE(page.DeleteEnabled());
    EXPECT_EQ(1, page.SaveOptions());
    EXPECT_EQ(1, m_site.toolbarRebuilds);
    ASSERT_EQ(1, m_site.SaveConfiguration());
    // The list element itself stays, empty, rather than being removed from the file.
    EXPECT_NE(std::string::npos, ConfigurationText().find("<extrnaltools/>")) << ConfigurationText();
}

// SaveOptions returns 1 and rebuilds the toolbar only if the rows differ from the stored list.
// Case counts here, unlike in the check for duplicate IDs, so "-x" to "-X" is a change.
TEST_F(ExternalToolsPageTest, ListIsStoredOnlyWhenItDiffersExactly)
{
    const std::string tools = "<extrnaltools><extrnaltool id=\"a\" path=\"" + m_program +
                              "\" arg=\"-x\"/></extrnaltools>";
    struct Row {
        int column;
        std::string text;
        int stored;
    };
    const Row rows[] = {
        {-1, "", 0},         // no edit
        {2, "-X", 1},        // the argument's case
        {0, "A", 1},         // the ID's case
        {1, m_other, 1},     // another program
        {2, "-x", 0},        // the same text again
    };
    for (const Row& row : rows) {
        // The tools are loaded afresh for each row; otherwise an edit stored by one row would
        // become the starting point of the next.
        LoadTools(tools);
        m_site.toolbarRebuilds = 0;
        OptExternalToolsPage page(m_site);
        page.Load();
        // Column -1 means no edit. Retyping the same text is still accepted by EditCell, and the
        // comparison on saving then finds nothing to store.
        if (row.column >= 0)
            EXPECT_TRUE(page.EditCell(0, row.column, row.text));
        EXPECT_EQ(row.stored, page.SaveOptions()) << row.text;
        EXPECT_EQ(row.stored, m_site.toolbarRebuilds) << row.text;
    }
}

TEST_F(ExternalToolsPageTest, RefusedEditPutsTheElementBackAndBrowsingIsRemembered)
{
    LoadTools("<extrnaltools><extrnaltool id=\"a\" path=\"" + m_program + "\" arg=\"\"/><extrnaltool id=\"b\" path=\"" +
              m_program + "\" arg=\"\"/></extrnaltools>");
    OptExternalToolsPage page(m_site);
    page.Load();
    // "A" clashes with the "a" of row 0, so the edit is refused and row 1 goes back to "b".
    EXPECT_FALSE(page.EditCell(1, 0, "A"));
    EXPECT_EQ("b", page.rows[1].id);
    EXPECT_FALSE(page.BrowsePath(0, Path("gone")));
    EXPECT_EQ(m_program, page.rows[0].path);
    // A browsed path is remembered even when the check refuses it, while the row keeps its old
    // path.
    EXPECT_EQ(Path("gone"), OptExternalToolsPage::LastChosenExecutable());
    EXPECT_TRUE(page.BrowsePath(0, m_other));
    EXPECT_EQ(m_other, OptExternalToolsPage::LastChosenExecutable());
    // The browsed path reached the element that OK copies.
    EXPECT_EQ(1, page.SaveOptions());
    _xmlNode* stored = GetExternalToolsNode(m_site.config.Get(), false);
    // The configuration in memory is read here without saving it to a file. Its first child is row
    // 0, the one that was browsed.
    EXPECT_EQ(m_other, lumide::AttrText(Cy_XmlNode(stored).GetFirstChild(), "path"));
}

}  // namespace external_tools_page_test
