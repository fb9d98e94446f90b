// The options dialog's entries: the tree by parent caption, adds after the
// dialog exists, the second entry shown first, and OK's dispatch by exact
// captions with one configuration write and the menu rebuilt only when a
// page asks.
#include "lumide/options/pages/model/CQDOptionsTree.h"
#include "lumide/options/pages/model/FontCatalogue.h"
#include "lumide/options/pages/model/OptEnvironmentPages.h"
#include "tests/options/pages/PagesScene.h"

#include <gtest/gtest.h>

namespace options_tree_test {

using namespace lumide::optpages;
using pages_scene::PagesTest;

// Counts loads and saves and answers SaveOptions() with a fixed result, so a test can tell which
// pages OnOK() reached and what it made of their answers. A result of 1 plays a page that asks for
// the menu rebuild.
class FakePage : public OptionsPageModel {
public:
    explicit FakePage(int answer = 0) : result(answer) {}
    void Load() override { ++loads; }
    int SaveOptions() override
    {
        ++saves;
        return result;
    }
    int result = 0;
    int loads = 0;
    int saves = 0;
};

// The answer is captured by value, so the factory outlives this call, and each use of it makes a
// new page with its counters at zero.
PageFactory Fake(int answer = 0)
{
    return [answer] { return std::make_unique<FakePage>(answer); };
}

// Gives null for a page that is not a FakePage. The callers use the result unchecked, so it fits
// only entries built from Fake() or from an adopted FakePage.
FakePage* AsFake(OptionsPageModel* page)
{
    return dynamic_cast<FakePage*>(page);
}

// The tree as "caption(child, child)" at every level.
std::string Describe(const CQDOptionsTree& tree, const std::vector<int>& level)
{
    // Children are indices into the same Items() list. Commas part siblings and a leaf gets no
    // brackets: Alpha holding Beta, next to Gamma, reads "Alpha(Beta), Gamma".
    std::string text;
    for (int item : level) {
        if (!text.empty())
            text += ", ";
        text += tree.Items()[item].caption.GetString();
        if (!tree.Items()[item].children.empty())
            text += "(" + Describe(tree, tree.Items()[item].children) + ")";
    }
    return text;
}

using OptionsTreeTest = PagesTest;

TEST_F(OptionsTreeTest, EntriesGoUnderTheFirstCaptionOfADepthFirstWalkIgnoringCase)
{
    CQDOptionsTree tree(m_site);
    tree.AddPage(Fake(), Cy_XString("Alpha"), 1, Cy_XString());
    tree.AddPage(Fake(), Cy_XString("Beta"), 2, Cy_XString("ALPHA"));
    tree.AddPage(Fake(), Cy_XString("Gamma"), 3, Cy_XString());
    // "beta" is found below Alpha before the later top-level "Beta".
    tree.AddPage(Fake(), Cy_XString("Beta"), 4, Cy_XString());
    tree.AddPage(Fake(), Cy_XString("Delta"), 5, Cy_XString("beta"));
    // No entry has this parent's caption, so the page is not refused but lands at the top level.
    tree.AddPage(Fake(), Cy_XString("Orphan"), 6, Cy_XString("Nowhere"));
    tree.Initialize();
    EXPECT_EQ("Alpha(Beta(Delta)), Gamma, Beta, Orphan", Describe(tree, tree.TopItems()));
    // Index 1 is the Beta below Alpha. Initialize() has also loaded each page once by now, not
    // just the one it shows.
    EXPECT_EQ(1, tree.SelectedEntry());
    for (const _PageInfo& info : tree.Entries())
        EXPECT_EQ(1, AsFake(info.page)->loads);

    // Once the dialog exists an add does nothing.
    EXPECT_EQ(nullptr, tree.AddPage(Fake(), Cy_XString("Late"), 7, Cy_XString()));
    FakePage late;
    EXPECT_EQ(nullptr, tree.AddSharedPage(&late, Cy_XString("Late"), 7, Cy_XString()));
    EXPECT_EQ(nullptr, tree.AddCategory(Fake(), &late, Cy_XString("Late"), 7, 1));
    EXPECT_EQ(6u, tree.Entries().size());
}

TEST_F(OptionsTreeTest, OkStoresOnlyTheDispatchedCaptionsAndWritesTheFileOnce)
{
    struct Row {
        const char* parent;
        const char* caption;
        int answer;
        int saves;
    };
    // The last two fields are what the page answers and how often one OK must save it.
    // "environment" would do for placing an entry in the tree but not for storing it. "Unknown"
    // answers 1 but is not stored, so its answer must not count and OnOK() still returns false.
    const Row rows[] = {
        {"Environment", "Startup", 0, 1},
        {"environment", "Startup", 0, 0},     // parent differs in case
        {"Environment", "startup", 0, 0},     // caption differs in case
        {"Environment", "Unknown", 1, 0},
        {"Form Design", "Layout Manager", 0, 1},
        {"Anything", "External Tools", 0, 1},  // any parent
        {"", "Source Control", 0, 1},
        {"Debugging", "General", 0, 1},
    };
    CQDOptionsTree tree(m_site);
    // Adopt() gives the tree ownership, which leaves both entries below free to refer to the one
    // page by plain pointer.
    auto* shared = AsFake(tree.Adopt(std::make_unique<FakePage>()));
    tree.AddCategory(Fake(), shared, Cy_XString("Environment"), 463, 1);
    tree.AddSharedPage(shared, Cy_XString("General"), 463, Cy_XString("Environment"));
    std::vector<FakePage*> pages;
    // No entry is called "Form Design" or "Debugging", so those rows sit at the top level and are
    // stored all the same: OK goes by the parent caption given here, not by the place in the tree.
    for (const Row& row : rows)
        pages.push_back(AsFake(tree.AddPage(Fake(row.answer), Cy_XString(row.caption), 1, Cy_XString(row.parent))));
    tree.Initialize();
    // The category shows its shared page.
    tree.Select(0);
    EXPECT_EQ(shared, tree.ShownPage());
    // Neither being shared by two entries nor being selected loads the page again.
    EXPECT_EQ(1, shared->loads);

    EXPECT_FALSE(tree.OnOK());
    EXPECT_EQ(1, shared->saves);
    // Entry 0 is the category, and this is the page its factory made, not the shared one.
    EXPECT_EQ(0, AsFake(tree.Entries()[0].page)->saves);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rows[i].saves, pages[i]->saves) << rows[i].parent << "/" << rows[i].caption;
    EXPECT_EQ(1, m_site.configurationSaves);
    EXPECT_EQ(0, m_site.menuRebuilds);
}

TEST_F(OptionsTreeTest, MenuIsRebuiltAfterTheFileOnlyWhenAStoredPageAsks)
{
    for (int answer : {0, 1}) {
        // The site outlives both rounds. Without the reset the second round would count two
        // writes.
        m_site.configurationSaves = m_site.menuRebuilds = 0;
        CQDOptionsTree tree(m_site);
        tree.AddPage(Fake(), Cy_XString("Environment"), 1, Cy_XString());
        tree.AddPage(Fake(answer), Cy_XString("Position Unit"), 658, Cy_XString("Form Design"));
        tree.Initialize();
        // Answer 0 gives false and no rebuild, answer 1 gives true and one rebuild, and the file
        // is written once either way.
        EXPECT_EQ(answer == 1, tree.OnOK());
        EXPECT_EQ(1, m_site.configurationSaves);
        EXPECT_EQ(answer, m_site.menuRebuilds);
    }
}

TEST_F(OptionsTreeTest, CancelStoresNothing)
{
    CQDOptionsTree tree(m_site);
    // "External Tools" is stored under any parent and this page answers 1, so an OK here would
    // raise all three counts. The zeros below are the cancel's doing.
    auto* page = AsFake(tree.AddPage(Fake(1), Cy_XString("External Tools"), 4091, Cy_XString()));
    tree.Initialize();
    tree.OnCancel();
    EXPECT_EQ(0, page->saves);
    EXPECT_EQ(0, m_site.configurationSaves);
    EXPECT_EQ(0, m_site.menuRebuilds);
}

// The main tree's font page has to load and save with no family to offer, and the tests do not
// depend on the fonts of the machine.
class NoFonts : public FontCatalogue {
public:
    std::vector<std::string> Families() override { return {}; }
    std::vector<FontScript> Scripts(const std::string&) override { return {}; }
    bool IsScalable(const std::string&) override { return true; }
    std::vector<int> PixelHeights(const std::string&) override { return {}; }
};

// Each entry as "parent/caption".
std::vector<std::string> Captions(const CQDOptionsTree& tree)
{
    // Entries come in the order they were added, whatever their place in the tree. A top-level one
    // has an empty parent and so starts with the slash.
    std::vector<std::string> captions;
    for (const _PageInfo& info : tree.Entries())
        captions.push_back(std::string(info.parentCaption.GetString()) + "/" + info.caption.GetString());
    return captions;
}

TEST_F(OptionsTreeTest, MainTreeListsThePagesInOrderWithTheConditionalOnes)
{
    const std::vector<std::string> always = {
        "/Environment",         "Environment/General",     "Environment/Startup",  "Environment/Auto Recover",
        "Environment/Font and Color", "Environment/Project Explorer", "Environment/Script", "Environment/Launch",
        "/Debugging",           "Debugging/General",       "/Form Design",         "Form Design/General",
        "Form Design/Paste Special", "Form Design/Layout Manager"};
    struct Row {
        bool project;
        bool adaptors;
        std::vector<std::string> tail;
        int menuRebuilds;
    };
    // An open project puts Position Unit before External Tools, and adaptors put Source Control
    // after it. The menu rebuild follows the project alone, as the fake Source Control page
    // answers 0.
    const Row rows[] = {
        {false, false, {"/External Tools"}, 0},
        {true, false, {"Form Design/Position Unit", "/External Tools"}, 1},
        {false, true, {"/External Tools", "/Source Control"}, 0},
        {true, true, {"Form Design/Position Unit", "/External Tools", "/Source Control"}, 1},
    };
    NoFonts fonts;
    for (const Row& row : rows) {
        // One project serves all later rounds. After that projectOpen alone decides, because the
        // site hands out no environment while it is false.
        if (row.project && !m_site.environment)
            OpenProject();
        m_site.projectOpen = row.project;
        m_site.menuRebuilds = m_site.configurationSaves = 0;
        CQDOptionsTree tree(m_site);
        // An empty factory means no Source Control entry at all, rather than an entry without a
        // page.
        BuildMainOptionsTree(tree, m_site, fonts, row.adaptors ? Fake() : PageFactory());
        std::vector<std::string> expected = always;
        expected.insert(expected.end(), row.tail.begin(), row.tail.end());
        EXPECT_EQ(expected, Captions(tree));
        tree.Initialize();
        EXPECT_EQ("Environment(General, Startup, Auto Recover, Font and Color, Project Explorer, Script, Launch), "
                  "Debugging(General), Form Design(General, Paste Special, Layout Manager" +
                      std::string(row.project ? ", Position Unit" : "") + "), External Tools" +
                      (row.adaptors ? ", Source Control" : ""),
                  Describe(tree, tree.TopItems()));
        // Each category shows its "General" child's page.
        for (int category : {0, 8, 10}) {
            // The categories stand at 0, 8 and 10 of the fixed list, each directly followed by its
            // "General" page, hence category + 1. The conditional entries come after these and
            // cannot shift them.
            tree.Select(category);
            EXPECT_EQ(tree.Entries()[category + 1].page, tree.ShownPage()) << category;
        }
        tree.OnOK();
        EXPECT_EQ(1, m_site.configurationSaves);
        EXPECT_EQ(row.menuRebuilds, m_site.menuRebuilds);
    }
}

TEST_F(OptionsTreeTest, SharedGeneralPageIsStoredOnce)
{
    NoFonts fonts;
    CQDOptionsTree tree(m_site);
    BuildMainOptionsTree(tree, m_site, fonts, PageFactory());
    tree.Initialize();
    auto* general = tree.PageOf<OptGeneralPage>("Environment", "General");
    ASSERT_NE(nullptr, general);
    EXPECT_EQ(general, tree.Entries()[0].sharedPage);
    general->recentFile = "12";
    // The category's own page object is never stored over it.
    auto* own = dynamic_cast<OptGeneralPage*>(tree.Entries()[0].page);
    ASSERT_NE(nullptr, own);
    ASSERT_NE(general, own);
    // Different values tell the two pages apart after OK: 12 can only come from the shared page, 2
    // from the category's own.
    own->recentFile = "2";
    tree.OnOK();
    EXPECT_EQ(12, m_site.items.envGeneral.recentfile);
}

}  // namespace options_tree_test

namespace options_tree_test {

TEST_F(OptionsTreeTest, FailedWriteKeepsTheOldFileAndTellsTheOutputPane)
{
    const std::string before = ConfigurationText();
    NoFonts fonts;
    CQDOptionsTree tree(m_site);
    BuildMainOptionsTree(tree, m_site, fonts, PageFactory());
    tree.Initialize();
    tree.PageOf<OptGeneralPage>("Environment", "General")->recentFile = "3";
    // The cap surrounds OnOK() alone, so neither the file written in SetUp() nor the reads below
    // run under it.
    model_test_support::WithWritesCapped(64, [&] { tree.OnOK(); });
    EXPECT_EQ(before, ConfigurationText());
    ASSERT_EQ(1u, m_output.lines.size());
    EXPECT_EQ(0, m_output.lines[0].kind);
    // The line may go on with the system's reason.
    EXPECT_EQ(0u, m_output.lines[0].text.find("Fail to save file : \"" + Path("lumetra_configure.xml") + "\""))
        << m_output.lines[0].text;
    EXPECT_EQ(16557u, m_output.lines[0].id);
}

}  // namespace options_tree_test
