// The options dialog's entries: the tree by parent caption, adds after the
// dialog exists, the second entry shown first, and OK's dispatch by exact
// captions with one configuration write and the menu rebuilt only when a
// page asks.
#include "lumide/options/pages/model/CQDOptionsTree.h"
#include "tests/options/pages/PagesScene.h"

#include <gtest/gtest.h>

namespace options_tree_test {

using namespace lumide::optpages;
using pages_scene::PagesTest;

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

PageFactory Fake(int answer = 0)
{
    return [answer] { return std::make_unique<FakePage>(answer); };
}

FakePage* AsFake(OptionsPageModel* page)
{
    return dynamic_cast<FakePage*>(page);
}

// The tree as "caption(child, child)" at every level.
std::string Describe(const CQDOptionsTree& tree, const std::vector<int>& level)
{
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
    tree.AddPage(Fake(), Cy_XString("Orphan"), 6, Cy_XString("Nowhere"));
    tree.Initialize();
    EXPECT_EQ("Alpha(Beta(Delta)), Gamma, Beta, Orphan", Describe(tree, tree.TopItems()));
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
    auto* shared = AsFake(tree.Adopt(std::make_unique<FakePage>()));
    tree.AddCategory(Fake(), shared, Cy_XString("Environment"), 463, 1);
    tree.AddSharedPage(shared, Cy_XString("General"), 463, Cy_XString("Environment"));
    std::vector<FakePage*> pages;
    for (const Row& row : rows)
        pages.push_back(AsFake(tree.AddPage(Fake(row.answer), Cy_XString(row.caption), 1, Cy_XString(row.parent))));
    tree.Initialize();
    // The category shows its shared page.
    tree.Select(0);
    EXPECT_EQ(shared, tree.ShownPage());
    EXPECT_EQ(1, shared->loads);

    EXPECT_FALSE(tree.OnOK());
    EXPECT_EQ(1, shared->saves);
    EXPECT_EQ(0, AsFake(tree.Entries()[0].page)->saves);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rows[i].saves, pages[i]->saves) << rows[i].parent << "/" << rows[i].caption;
    EXPECT_EQ(1, m_site.configurationSaves);
    EXPECT_EQ(0, m_site.menuRebuilds);
}

TEST_F(OptionsTreeTest, MenuIsRebuiltAfterTheFileOnlyWhenAStoredPageAsks)
{
    for (int answer : {0, 1}) {
        m_site.configurationSaves = m_site.menuRebuilds = 0;
        CQDOptionsTree tree(m_site);
        tree.AddPage(Fake(), Cy_XString("Environment"), 1, Cy_XString());
        tree.AddPage(Fake(answer), Cy_XString("Position Unit"), 658, Cy_XString("Form Design"));
        tree.Initialize();
        EXPECT_EQ(answer == 1, tree.OnOK());
        EXPECT_EQ(1, m_site.configurationSaves);
        EXPECT_EQ(answer, m_site.menuRebuilds);
    }
}

TEST_F(OptionsTreeTest, CancelStoresNothing)
{
    CQDOptionsTree tree(m_site);
    auto* page = AsFake(tree.AddPage(Fake(1), Cy_XString("External Tools"), 4091, Cy_XString()));
    tree.Initialize();
    tree.OnCancel();
    EXPECT_EQ(0, page->saves);
    EXPECT_EQ(0, m_site.configurationSaves);
    EXPECT_EQ(0, m_site.menuRebuilds);
}

}  // namespace options_tree_test
