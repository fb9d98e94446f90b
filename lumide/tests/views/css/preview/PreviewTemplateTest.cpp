// The preview template: the linked-in resource goes through a file of this
// process's own (deleted afterwards, also when the install folder cannot
// be written), its 24 entries and datasets, and templates the user broke.
#include "lumide/views/css/preview/PreviewTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace PreviewTemplateTest_ns {

using lumide::css::PreviewTemplate;
namespace fs = std::filesystem;

// These tests check where the template's temporary file goes, what loading yields and that no file
// stays behind. Each fixture test gets a scratch folder with an install folder in it, and
// XDG_CACHE_HOME points into the same scratch folder. Files can therefore count whatever Load
// leaves in either place. The broken templates are loaded from text and need no folders.
struct TemplateFolders : ::testing::Test {
    fs::path scratch;
    std::string keptCache;
    bool hadCache = false;
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart; the removal below clears
        // what an earlier process with the same id left.
        scratch = fs::temp_directory_path() / ("css_templ_" + std::to_string(getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch / "install");
        // The value is copied before setenv replaces it, and the flag tells an unset variable from
        // an empty one.
        if (const char* cache = std::getenv("XDG_CACHE_HOME")) {
            hadCache = true;
            keptCache = cache;
        }
        setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
    }
    void TearDown() override
    {
        if (hadCache)
            setenv("XDG_CACHE_HOME", keptCache.c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
        // Write permission comes back first, since files inside a read-only folder could not be
        // removed.
        fs::permissions(scratch / "install", fs::perms::owner_all);
        fs::remove_all(scratch);
    }
    static size_t Files(const fs::path& folder)
    {
        size_t count = 0;
        // Iterating a folder that does not exist would throw, so a missing folder counts as 0
        // files.
        if (fs::exists(folder))
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
};

TEST_F(TemplateFolders, PathIsOwnToTheProcessWithOneSeparator)
{
    const std::string pid = std::to_string(getpid());
    // With process id 4321 both calls give /opt/ide/lumetra_CssPreview_templ.4321.xml, whether or
    // not the folder ends in a slash.
    EXPECT_EQ("/opt/ide/lumetra_CssPreview_templ." + pid + ".xml", PreviewTemplate::TemplatePath("/opt/ide/"));
    EXPECT_EQ("/opt/ide/lumetra_CssPreview_templ." + pid + ".xml", PreviewTemplate::TemplatePath("/opt/ide"));
    EXPECT_EQ((scratch / "cache" / "lumetra" / "14").string(), PreviewTemplate::CacheFolder());
}

TEST_F(TemplateFolders, LoadsTheResourceAndDeletesItsFile)
{
    PreviewTemplate templ;
    ASSERT_TRUE(templ.Load((scratch / "install").string()));
    // Counting from the scratch root covers the install and cache folders together.
    EXPECT_EQ(0u, Files(scratch));
    ASSERT_FALSE(templ.GetRoot().IsNull());
    EXPECT_STREQ("Root", templ.GetRoot().GetName());
    const Cy_XmlNode objects = templ.GetPreCreateObjects();
    ASSERT_FALSE(objects.IsNull());
    EXPECT_EQ(2, objects.GetChildCount());
    const char* types[] = {"Button", "Div", "Combo", "CheckBox", "ListBox", "Edit", "MaskEdit", "TextArea",
                           "Menu", "Tab", "ImageViewer", "Radio", "Calendar", "Panel", "Static", "Grid",
                           "Spin", "PopupMenu", "Splitter", "GroupBox", "ProgressBar", "ScrollBar",
                           "StatusbarForm", "Shape"};
    for (const char* type : types)
        EXPECT_FALSE(templ.FindComponent(Cy_XString(type)).IsNull()) << type;
    // Ids are matched by case: "Button" is found above, "button" is not.
    EXPECT_TRUE(templ.FindComponent(Cy_XString("button")).IsNull());
    const Cy_XmlNode combo = templ.FindComponent(Cy_XString("Combo"));
    EXPECT_STREQ("true", combo.GetAttrStr("rc"));
    EXPECT_STREQ("55%", combo.GetAttrStr("width"));
    // Calendar's definition is a comment: no element child.
    EXPECT_EQ(nullptr, templ.FindComponent(Cy_XString("Calendar")).GetFirstChild());
}

TEST_F(TemplateFolders, AnUnwritableInstallFolderGoesThroughTheCache)
{
    // Permission bits do not stop the superuser, so the install folder would take the file and the
    // cache would not be needed.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes any folder";
    // Read and execute stay, so the folder can still be listed and entered; only creating a file
    // in it fails.
    fs::permissions(scratch / "install", fs::perms::owner_read | fs::perms::owner_exec);
    PreviewTemplate templ;
    ASSERT_TRUE(templ.Load((scratch / "install").string()));
    EXPECT_FALSE(templ.FindComponent(Cy_XString("Button")).IsNull());
    EXPECT_EQ(0u, Files(scratch / "cache"));
}

TEST(PreviewTemplate, BrokenTemplatesLeaveNoEntries)
{
    const struct {
        const char* text;
        bool parses;
    } rows[] = {
        {"", false},
        {"<Root><Components>", false},
        {"<Root/>", true},
        {"<Root><Components><Component width=\"45%\"/><Other id=\"Button\"/></Components></Root>", true},
    };
    // Lookups run after a failed parse too and must give null nodes. In the last row the Component
    // has no id and the element with the id "Button" is an Other, so neither counts as an entry.
    for (const auto& row : rows) {
        PreviewTemplate templ;
        EXPECT_EQ(row.parses, templ.LoadText(row.text)) << row.text;
        EXPECT_TRUE(templ.FindComponent(Cy_XString("Button")).IsNull()) << row.text;
        EXPECT_TRUE(templ.GetPreCreateObjects().IsNull()) << row.text;
    }
}

}  // namespace PreviewTemplateTest_ns
