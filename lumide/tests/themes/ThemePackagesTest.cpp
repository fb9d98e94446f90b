// The IDE's theme packages: the exact bytes of an empty one, the theme
// root of a folder, template suffixes, a round trip through the style
// system's reader over the repository's theme packages, and the image
// names a package offers (unsafe names skipped, a non-package refused).
#include "lumide/themes/ThemePackages.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace theme_packages_test {

using namespace lumide::themes;

// Every item of a package: backslash path -> bytes.
std::map<std::string, std::string> Items(const std::string& package)
{
    CJThemeReader reader;
    std::map<std::string, std::string> items;
    if (!reader.Load(package.c_str()))
        return items;
    struct Walk {
        CJThemeReader& reader;
        std::map<std::string, std::string>& items;
        void operator()(CJThemeItemGroup& group, const std::string& prefix)
        {
            for (int i = 0; i < group.GetItemCount(); ++i) {
                const std::string path = prefix + group.GetItem(i)->name.GetString();
                Cy_Buffer bytes;
                reader.GetItemEx(path.c_str(), bytes);
                items[path] = std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
            }
            for (int i = 0; i < group.GetGroupCount(); ++i)
                (*this)(*group.GetGroup(i), prefix + group.GetGroup(i)->GetName().GetString() + "\\");
        }
    } walk{reader, items};
    walk(reader.GetRoot(), "");
    return items;
}

class ThemePackagesTest : public model_test_support::ModelTest {};

TEST_F(ThemePackagesTest, EmptyFolderGivesTheBareHeader)
{
    std::filesystem::create_directories(Path("empty"));
    ASSERT_TRUE(BuildThemePackageFromFolder(Path("empty"), Path("empty.jtheme"), false));
    const std::string expected("\x1F\x8B\x0F\0\0\0ZORVANET-JTHEME\x03\0\0\0" "1.1\0\0\0\0\0\0\0\0", 2 + 4 + 15 + 4 + 3 + 8);
    EXPECT_EQ(Read(Path("empty.jtheme")), expected);
    // An existing target is kept when asked; empty arguments are refused.
    EXPECT_FALSE(BuildThemePackageFromFolder(Path("empty"), Path("empty.jtheme"), true));
    EXPECT_FALSE(BuildThemePackageFromFolder("", Path("x.jtheme"), false));
    EXPECT_FALSE(BuildThemePackageFromFolder(Path("empty"), "", false));
}

TEST_F(ThemePackagesTest, ThemeRootDecidesThePaths)
{
    std::filesystem::create_directories(Path("top/img"));
    Write("top/theme.css", "a{}");
    Write("top/img/Logo.png", "png");
    ASSERT_TRUE(BuildThemePackageFromFolder(Path("top/"), Path("top.jtheme"), false));
    EXPECT_EQ(Items(Path("top.jtheme")),
              (std::map<std::string, std::string>{{"theme.css", "a{}"}, {"img\\Logo.png", "png"}}));

    std::filesystem::create_directories(Path("deep/blue/img"));
    Write("deep/readme.txt", "outside");
    Write("deep/blue/theme.css", "b{}");
    Write("deep/blue/img/x.gif", "gif");
    ASSERT_TRUE(BuildThemePackageFromFolder(Path("deep"), Path("deep.jtheme"), false));
    EXPECT_EQ(Items(Path("deep.jtheme")),
              (std::map<std::string, std::string>{{"theme.css", "b{}"}, {"img\\x.gif", "gif"}}));
}

TEST_F(ThemePackagesTest, TemplateSuffix)
{
    EXPECT_EQ(AddThemeTemplateSuffix("a.xadl"), "a.xadl.ThemeTempl");
    EXPECT_EQ(AddThemeTemplateSuffix(""), "");
    EXPECT_EQ(RemoveThemeTemplateSuffix("a.xadl.themetempl"), "a.xadl");
    EXPECT_EQ(RemoveThemeTemplateSuffix("a.xadl"), "a.xadl");

    std::filesystem::create_directories(Path("template/forms"));
    Write("template/sample.xprj.ThemeTempl", "p");
    Write("template/forms/main.xfdl.ThemeTempl", "f");
    std::vector<std::string> files = {Path("template/sample.xprj.ThemeTempl"),
                                      Path("template/forms/main.xfdl.ThemeTempl"), Path("template/missing.txt")};
    std::string base = Path("template/");
    ASSERT_TRUE(BuildThemePackageFromFiles(files, base, Path("template.jtheme"), false));
    EXPECT_EQ(base, Path("template"));
    EXPECT_EQ(files, (std::vector<std::string>{"forms/main.xfdl.ThemeTempl", "missing.txt", "sample.xprj.ThemeTempl"}));
    EXPECT_EQ(Items(Path("template.jtheme")),
              (std::map<std::string, std::string>{{"sample.xprj", "p"}, {"forms\\main.xfdl", "f"}}));
}

TEST_F(ThemePackagesTest, RoundTripOverTheRepositoryThemes)
{
    const std::string root = std::filesystem::path(LUM_IDE_FIXTURES).parent_path().parent_path().string();
    for (const std::string& package : {root + "/resources/modeldata/JTHEME/426.jtheme"}) {
        const auto original = Items(package);
        ASSERT_FALSE(original.empty()) << package;
        const std::string folder = Path("extracted");
        std::filesystem::remove_all(folder);
        CJThemeReader reader;
        ASSERT_TRUE(reader.Load(package.c_str()));
        ASSERT_TRUE(reader.ExtractFiles(folder.c_str(), 0));
        ASSERT_TRUE(BuildThemePackageFromFolder(folder, Path("again.jtheme"), false));
        EXPECT_EQ(Items(Path("again.jtheme")), original) << package;
    }
}

TEST_F(ThemePackagesTest, ImagesOfAPackage)
{
    std::vector<std::string> list = {"kept"};
    Write("plain.txt", "not a package");
    EXPECT_EQ(ReadThemePackageImages(Path("plain.txt"), list), -1);
    EXPECT_EQ(ReadThemePackageImages(Path("missing.jtheme"), list), -1);
    EXPECT_EQ(list, std::vector<std::string>{"kept"});

    const CJThemeFile package = CJThemePack({{"theme.css", "c", ""},
                                             {"img\\a.PNG", "1", ""},
                                             {"b.jpeg", "2", ""},
                                             {"..\\evil.png", "3", ""},
                                             {"\\abs.gif", "4", ""},
                                             {"notes.txt", "5", ""}});
    ASSERT_EQ(package.SaveFile(Path("images.jtheme").c_str()), 1);
    EXPECT_EQ(ReadThemePackageImages(Path("images.jtheme"), list), 3);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "theme://b.jpeg", "theme://img\\a.PNG"}));
    ASSERT_EQ(m_output.lines.size(), 2u);
    EXPECT_EQ(m_output.lines[0].text, "Skipped theme item : \"..\\evil.png\"");
}

TEST_F(ThemePackagesTest, CopiesAndMoves)
{
    Write("a.jtheme", "theme");
    CopyThemeFileAndEmptySource(Path("a.jtheme"), Path("new/folder/a.jtheme"));
    EXPECT_EQ(Read(Path("new/folder/a.jtheme")), "theme");
    EXPECT_EQ(Read(Path("a.jtheme")), "");
    MoveThemeFile(Path("b.jtheme"), Path("new/folder/a.jtheme"));
    EXPECT_EQ(Read(Path("b.jtheme")), "theme");
    EXPECT_FALSE(Exists(Path("new/folder/a.jtheme")));
    MoveThemeFile(Path("c.jtheme"), Path("gone.jtheme"));
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].id, 16606u);
    EXPECT_EQ(m_output.lines[0].text, "Fail to copy file : \"" + Path("gone.jtheme") + "\"");
}

} // namespace theme_packages_test
