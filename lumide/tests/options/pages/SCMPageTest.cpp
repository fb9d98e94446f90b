// The Source Control page over a recording manager with the tools "svn"
// and "SourceSafe": the stored choice, the rows by option type, the
// options re-sent on OK, the close-all-views question of a changed
// choice, "Not Used.", a failed bind, the file row's command template and
// a repeated option name.
#include "lumide/options/pages/model/OptSCMPage.h"
#include "tests/options/pages/PagesScene.h"

#include <gtest/gtest.h>

#include <set>

namespace scm_page_test {

using namespace lumide::optpages;
using pages_scene::PagesTest;
using OptionList = std::vector<std::pair<std::string, std::string>>;

// Answers from its fields and records what the page asks for, so a test can check the rows shown
// as well as the calls made.
class RecordingManager : public ScmChoice {
public:
    std::vector<std::string> ToolNames() override { return {"svn", "SourceSafe"}; }
    bool Bind(const std::string& tool) override
    {
        binds.push_back(tool);
        // The tool becomes current even when the bind is set to fail, so Options() would still
        // list its options. A page without rows has therefore heeded the false answer.
        current = tool;
        return !failing.count(tool);
    }
    OptionList Options() override
    {
        // The manager's own option comes first and carries the current tool's name, so the caption
        // of row 0 changes with the tool bound.
        OptionList list = {{"Check " + current + " status when opened project", "BOOL"}};
        for (const auto& option : adaptorOptions)
            list.push_back(option);
        return list;
    }
    void SetOption(const std::string& name, const std::string& value) override { sent.emplace_back(name, value); }
    void ReopenProject() override { ++reopened; }
    void RebuildToolbar(bool inUse) override { toolbars.push_back(inUse); }

    std::string current = "svn";
    // BOOL and bool both make a boolean row, while INT makes none. Retries thus drops out, and the
    // rows are the check, Repository, Client and Verbose, at 0 to 3.
    OptionList adaptorOptions = {
        {"Repository", "STRING"}, {"Client", "FileName"}, {"Retries", "INT"}, {"Verbose", "bool"}};
    std::set<std::string> failing;
    std::vector<std::string> binds;
    OptionList sent;
    int reopened = 0;
    std::vector<bool> toolbars;
};

class SCMPageTest : public PagesTest {
protected:
    // Sets the choice straight in the option items, without the file, so it has to run before the
    // page's Load(). An empty type means no tool in use.
    void Store(const char* type, const OptionList& options)
    {
        COptSCM& scm = m_site.items.scm;
        scm.type = type;
        scm.inUse = *type ? 1 : 0;
        scm.options.clear();
        for (const auto& [name, value] : options)
            scm.options.emplace_back(Cy_XString(name.c_str()), Cy_XString(value.c_str()));
    }
    static std::string Describe(const std::vector<ScmOptionRow>& rows)
    {
        std::string text;
        for (const ScmOptionRow& row : rows) {
            const char* kind = row.kind == ScmOptionRow::Kind::Boolean ? "bool"
                               : row.kind == ScmOptionRow::Kind::File  ? "file"
                                                                       : "text";
            text += row.caption + " " + kind + "=" + row.value + ";";
        }
        return text;
    }
    RecordingManager m_manager;
};

TEST_F(SCMPageTest, StoredChoiceSelectsItsToolAndTypesMakeRows)
{
    // "SVN" selects "svn" and "repository" fills the Repository row, as case is ignored. The index
    // is 1 because "Not Used." takes 0. The value for Retries has no row to go to, and Client and
    // Verbose, with nothing stored, start as empty and False.
    Store("SVN", {{"repository", "http://host/repo"}, {"Retries", "3"}});
    OptSCMPage page(m_site, m_manager);
    page.Load();
    EXPECT_EQ((std::vector<std::string>{"Not Used.", "svn", "SourceSafe"}), page.tools);
    EXPECT_EQ(1, page.selectedTool);
    EXPECT_TRUE(m_manager.binds.empty());  // the bound adaptor answers as it is
    EXPECT_EQ("Check svn status when opened project bool=False;Repository text=http://host/repo;Client file=;"
              "Verbose bool=False;",
              Describe(page.rows));
    EXPECT_EQ(0, page.selectedRow);
}

TEST_F(SCMPageTest, ManagersOwnCheckStartsOnOnlyForSourceSafe)
{
    for (auto [tool, first] : std::vector<std::pair<int, const char*>>{{1, "False"}, {2, "True"}}) {
        OptSCMPage page(m_site, m_manager);
        page.Load();
        page.SelectTool(tool);
        ASSERT_FALSE(page.rows.empty());
        EXPECT_EQ(first, page.rows[0].value) << page.tools[tool];
        EXPECT_EQ("False", page.rows.back().value);  // "Verbose" is the adaptor's own
    }
}

TEST_F(SCMPageTest, OkWithTheSameChoiceResendsEveryOptionAndClosesNothing)
{
    Store("svn", {{"Repository", "r1"}, {"Check svn status when opened project", "True"}});
    m_site.openViews = 2;
    OptSCMPage page(m_site, m_manager);
    page.Load();
    EXPECT_EQ(0, page.SaveOptions());
    // The options go out in row order, not in stored order, so the check comes before Repository.
    // Those with nothing stored are sent with their defaults.
    EXPECT_EQ((OptionList{{"Check svn status when opened project", "True"},
                       {"Repository", "r1"},
                       {"Client", ""},
                       {"Verbose", "False"}}),
              m_manager.sent);
    EXPECT_EQ(0, m_site.viewsClosed);
    EXPECT_TRUE(m_site.messages.empty());
    EXPECT_TRUE(m_manager.toolbars.empty());
    EXPECT_STREQ("svn", m_site.items.scm.type);
    EXPECT_EQ(1, m_site.items.scm.inUse);
}

TEST_F(SCMPageTest, ChangedChoiceClosesOpenViewsAfterOneMessage)
{
    Store("svn", {});
    m_site.openViews = 1;
    OpenProject();
    OptSCMPage page(m_site, m_manager);
    page.Load();
    page.SelectTool(2);
    // Selecting the tool has bound it already, before OK.
    EXPECT_EQ((std::vector<std::string>{"SourceSafe"}), m_manager.binds);
    EXPECT_EQ(1, page.SaveOptions());
    ASSERT_EQ(1u, m_site.messages.size());
    EXPECT_EQ(16515u, m_site.messages[0].id);
    EXPECT_EQ("To apply this changes, all windows will be closed.", m_site.messages[0].text);
    EXPECT_EQ("Information", m_site.messages[0].caption);
    EXPECT_EQ(1, m_site.viewsClosed);
    EXPECT_EQ(1, m_manager.reopened);
    EXPECT_EQ((std::vector<bool>{true}), m_manager.toolbars);
    EXPECT_STREQ("SourceSafe", m_site.items.scm.type);
}

TEST_F(SCMPageTest, NotUsedClearsTheChoiceAndRemovesTheToolbarWithoutAsking)
{
    Store("svn", {{"Repository", "r1"}});
    // With views open, a switch to another tool would bring the message. Dropping the tool leaves
    // all three open.
    m_site.openViews = 3;
    OptSCMPage page(m_site, m_manager);
    page.Load();
    page.SelectTool(0);
    EXPECT_TRUE(page.rows.empty());
    EXPECT_EQ(1, page.SaveOptions());
    EXPECT_TRUE(m_site.items.scm.type.IsEmpty());
    EXPECT_EQ(0, m_site.items.scm.inUse);
    EXPECT_TRUE(m_site.items.scm.options.empty());
    EXPECT_EQ((std::vector<bool>{false}), m_manager.toolbars);
    EXPECT_TRUE(m_site.messages.empty());
    EXPECT_EQ(0, m_site.viewsClosed);
    EXPECT_TRUE(m_manager.sent.empty());
}

TEST_F(SCMPageTest, FailedBindShowsNoRowsAndStoresTheToolAlone)
{
    Store("svn", {{"Repository", "r1"}});
    m_manager.failing = {"SourceSafe"};
    OptSCMPage page(m_site, m_manager);
    page.Load();
    page.SelectTool(2);
    EXPECT_TRUE(page.rows.empty());
    EXPECT_EQ(-1, page.selectedRow);
    // The failed bind does not stop OK: the new name replaces "svn", and "r1" is not carried over
    // to the other tool.
    EXPECT_EQ(1, page.SaveOptions());
    EXPECT_STREQ("SourceSafe", m_site.items.scm.type);
    EXPECT_TRUE(m_site.items.scm.options.empty());
}

TEST_F(SCMPageTest, BrowsedProgramBecomesAQuotedTemplateStoredAsWritten)
{
    Store("svn", {});
    OptSCMPage page(m_site, m_manager);
    page.Load();
    // Row 2 is Client, the one file row. The quotes keep the space inside one argument, and the
    // two %s stay unexpanded.
    page.BrowseFile(2, "/opt/my tool/svn");
    EXPECT_EQ("\"/opt/my tool/svn\" \"%s\" \"%s\"", page.rows[2].value);
    page.BrowseFile(1, "/ignored");  // a text row has no browse button
    EXPECT_EQ("", page.rows[1].value);
    page.SaveOptions();
    // SaveOptions() changes only the option items. The file is written here, a step that OnOK()
    // takes when the page runs in the tree.
    ASSERT_EQ(1, m_site.SaveConfiguration());
    EXPECT_NE(std::string::npos,
              ConfigurationText().find("<svn optname=\"Client\" optvalue=\"&quot;/opt/my tool/svn&quot; "
                                       "&quot;%s&quot; &quot;%s&quot;\"/>"))
        << ConfigurationText();
    // The argument is read in full before the same file is rewritten, and the items are reset, so
    // the value found below has come back through the XML.
    LoadConfiguration(ConfigurationText());
    ASSERT_NE(nullptr, m_site.items.scm.FindOption("Client"));
    EXPECT_STREQ("\"/opt/my tool/svn\" \"%s\" \"%s\"", *m_site.items.scm.FindOption("Client"));
}

TEST_F(SCMPageTest, RepeatedNameIsOneRowWithTheLastValueStoredOnce)
{
    // Names that differ only in case are one option. The row keeps the adaptor's first spelling,
    // and of the two stored values the later one wins.
    m_manager.adaptorOptions = {{"Repository", "STRING"}, {"REPOSITORY", "STRING"}};
    Store("svn", {{"Repository", "first"}, {"repository", "last"}});
    OptSCMPage page(m_site, m_manager);
    page.Load();
    EXPECT_EQ("Check svn status when opened project bool=False;Repository text=last;", Describe(page.rows));
    page.SaveOptions();
    // The two are the check and a single Repository. Storing both spellings would make three.
    ASSERT_EQ(2u, m_site.items.scm.options.size());
    EXPECT_STREQ("last", *m_site.items.scm.FindOption("Repository"));
}

}  // namespace scm_page_test
