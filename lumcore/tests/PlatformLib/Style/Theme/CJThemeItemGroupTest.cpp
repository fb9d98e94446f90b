// The theme folder tree: building from table paths, name order of siblings,
// lookups (case, folders found deeper, the fallback sweep) and the bounds on
// path length and depth.
#include "lumcore/PlatformLib/Style/Theme/CJThemeItemGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A tree from paths in the given (table) order; each item holds its path
// as its uncompressed size marker so a hit can be told from another.
void Build(CJThemeItemGroup& root, std::initializer_list<const char*> paths)
{
    int32_t marker = 1;
    for (const char* path : paths) {
        CJThemeItem* item = root.AddJThemeItem(path);
        ASSERT_NE(item, nullptr) << path;
        item->size = marker++;
    }
}

int32_t Lookup(CJThemeItemGroup& root, const char* path)
{
    const CJThemeItem* item = root.GetJThemeItem(path);
    return item ? item->size : 0;
}

TEST(CJThemeItemGroup, FoldersBecomeGroupsAndAreReused)
{
    CJThemeItemGroup root;
    Build(root, {"style\\theme.css", "style\\images\\a.png"});
    ASSERT_EQ(root.GetGroupCount(), 1);
    EXPECT_EQ(root.GetItemCount(), 0);
    const CJThemeItemGroup* style = root.GetGroup(0);
    EXPECT_STREQ(style->name, "style");
    ASSERT_EQ(style->GetItemCount(), 1);
    EXPECT_STREQ(style->GetItem(0)->name, "theme.css");
    ASSERT_EQ(style->GetGroupCount(), 1);
    EXPECT_STREQ(style->GetGroup(0)->name, "images");
    EXPECT_STREQ(style->GetGroup(0)->GetItem(0)->name, "a.png");
}

TEST(CJThemeItemGroup, AddRefusesEmptyFolderParts)
{
    CJThemeItemGroup root;
    EXPECT_EQ(root.AddJThemeItem("\\a.png"), nullptr);
    EXPECT_EQ(root.AddJThemeItem(""), nullptr);
    EXPECT_EQ(root.AddJThemeItem("\"\"\\a.png"), nullptr);  // quoted empty folder
    EXPECT_EQ(root.AddJThemeGroup(""), nullptr);
    // Runs of backslashes separate once, a trailing one adds no part, and
    // quoted text stays whole without its quotes.
    Build(root, {"x\\\\y\\", "\"q\\r\"\\f"});
    EXPECT_EQ(Lookup(root, "x\\y"), 1);
    ASSERT_NE(root.GetJThemeGroup("q\\r"), nullptr);
}

TEST(CJThemeItemGroup, LookupsFollowTheFolderRules)
{
    CJThemeItemGroup root;
    // Table order of a packer: lower-cased paths, byte order.
    Build(root, {"a\\x.png", "img2\\b.png", "img\\a.png", "root.css", "skin\\images\\a.png", "skin\\s.css"});
    struct Row {
        const char* path;
        int32_t marker;
    };
    const Row rows[] = {
        {"img\\a.png", 3},          // img2 came first in the table
        {"IMG2\\B.PNG", 2},         // letter case ignored
        {"images\\a.png", 5},       // only skin\images exists: found deeper
        {"nowhere\\root.css", 4},   // descent stops at once, root items
        {"skin\\images\\A.PNG", 5},
        {"img\\b.png", 0},          // img has no child groups: no sweep
        {"skin\\missing.png", 0},
        {"", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Lookup(root, row.path), row.marker) << row.path;
}

TEST(CJThemeItemGroup, SweepLooksBelowSiblingsAfterAFailedDescent)
{
    // "x\\a.png": the descent finds x (only under p), which has no a.png;
    // the sweep scans the root's children for a group holding x below it
    // and then for a child holding the file.
    CJThemeItemGroup root;
    Build(root, {"p\\x\\b.png", "p\\x\\q\\r.png", "p\\x\\z\\a.png"});
    EXPECT_EQ(Lookup(root, "x\\a.png"), 3);
    EXPECT_EQ(Lookup(root, "x\\none.png"), 0);

    // A descent that ends in a group without child groups does not sweep.
    CJThemeItemGroup flat;
    Build(flat, {"d\\a.png", "e\\f\\g.png"});
    EXPECT_EQ(Lookup(flat, "d\\g.png"), 0);
}

TEST(CJThemeItemGroup, GroupSearchCoversDescendantsButNotItself)
{
    CJThemeItemGroup root;
    Build(root, {"a\\b\\c\\f.txt", "b\\f.txt"});
    CJThemeItemGroup* a = root.GetJThemeGroup("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetJThemeGroup("a"), nullptr);
    EXPECT_EQ(root.GetJThemeGroup("B"), root.GetGroup(1));  // the direct child first
    EXPECT_STREQ(a->GetJThemeGroup("c")->name, "c");
    EXPECT_EQ(root.GetJThemeGroup(""), nullptr);
}

TEST(CJThemeItemGroup, PathsBeyondTheBoundsAreRefused)
{
    auto deep = [](int parts) {
        std::string path;
        for (int i = 1; i < parts; ++i)
            path += "d\\";
        return path + "f";
    };
    CJThemeItemGroup root;
    EXPECT_NE(root.AddJThemeItem(deep(kMaxThemePathDepth).c_str()), nullptr);
    EXPECT_NE(root.GetJThemeItem(deep(kMaxThemePathDepth).c_str()), nullptr);
    EXPECT_EQ(root.AddJThemeItem(deep(kMaxThemePathDepth + 1).c_str()), nullptr);
    EXPECT_EQ(root.AddJThemeItem((std::string(kMaxThemePathLength, 'n') + "x").c_str()), nullptr);
    // A million folder levels: refused before any is made.
    CJThemeItemGroup other;
    const std::string million = deep(1000000);
    EXPECT_EQ(other.AddJThemeItem(million.c_str()), nullptr);
    EXPECT_EQ(other.GetGroupCount(), 0);
    EXPECT_EQ(root.GetJThemeItem(million.c_str()), nullptr);
}

} // namespace
