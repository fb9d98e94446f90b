// The theme unit: ids refused before the package is looked at (also ids
// whose folders lead out of "_theme_"), a missing package, the extract
// folders of plain, prefixed and deploy runs, the fill of empty files from
// the folder beside the package (never from outside it, never for a theme
// of the system theme folder), a package whose inner names leave the
// folder, and the style script left in place of the sheet.
#include "lumemit/units/CObjectJTheme.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/tests/units/UnitsTestSupport.h"

namespace ThemeUnitTest {

using namespace lumemit;
using UnitsTestSupport::S;
using UnitsTestSupport::X;

// Packs small themes in memory, writes them as package files and checks how the theme unit unpacks
// and generates them. LoadTheme takes the id, which decides the folder under "_theme_", and the
// package's path; once it gives 1 the files are already in ExtractFolder, and Generate then turns
// theme.css there into theme.css.js. Packages and results live in the folders of UnitRun, whose
// context the units are built on.
class EmitThemeUnit : public UnitsTestSupport::UnitRun {
protected:
    std::string Package(const std::string& relative, std::vector<CJThemePackEntry> entries)
    {
        // The packed file owns the bytes, so it is held in a local until the string below has
        // copied them.
        const CJThemeFile file = CJThemePack(std::move(entries));
        return Write(relative, std::string(reinterpret_cast<const char*>(file.GetData().GetData()),
                                           size_t(file.GetLength())));
    }
    std::string Sheet() const { return "Button { color: red; }"; }
};

}  // namespace ThemeUnitTest

using namespace ThemeUnitTest;

TEST_F(EmitThemeUnit, IdsLeadingOutAreRefusedBeforeThePackageIsLookedAt)
{
    // The ids step up at once, or enter a folder and then leave it: "a/../../x.jtheme" goes one
    // down and two up, so it ends one level above the start. Both slashes and a service prefix are
    // covered.
    for (const char* id : {"..\\x.jtheme", "../x.jtheme", "a\\..\\..\\x.jtheme", "a/../../x.jtheme",
                           "svc::../../x.jtheme"}) {
        StartLog();
        CObjectJTheme unit(context);
        // No package exists at this path, yet the log complains about the kind of path and not
        // about a missing file, which shows that the id is checked first.
        const std::string path = root + "/missing.jtheme";
        EXPECT_EQ(unit.LoadTheme(X(id), X(path)), 0) << id;
        EXPECT_EQ(Log(), "[Error:] Not Support JTheme Absolute/Relative Path : " + path + "\n") << id;
    }
    StartLog();
    CObjectJTheme unit(context);
    // With an acceptable id the same situation gets as far as the package and gives the other
    // message.
    EXPECT_EQ(unit.LoadTheme("default.jtheme", X(root + "/default.jtheme")), 0);
    EXPECT_EQ(Log(), "[Error:] Not exist JTheme : " + root + "/default.jtheme\n");
}

TEST_F(EmitThemeUnit, ExtractFoldersFollowTheIdAndTheRun)
{
    const std::string blue = Package("theme/blue.jtheme", {{"theme.css", Sheet(), ""}});
    const std::string plain = Package("default.jtheme", {{"theme.css", Sheet(), ""}});
    // The path member is a reference to one of the two strings above, so those have to live as
    // long as the rows. A deploy run leaves "app" out of the folder.
    struct Row {
        const char* id;
        const std::string& path;
        bool deploy;
        std::string folder;
    } rows[] = {
        {"default.jtheme", plain, false, output + "/app/_theme_/default/"},
        {"theme::blue.jtheme", blue, false, output + "/app/_theme_/theme/blue/"},
        {"default.jtheme", plain, true, output + "/_theme_/default/"},
    };
    for (const Row& row : rows) {
        // The option is set anew for each row, before the unit is built, so a row does not depend
        // on the one before it.
        MutableOptions().deploy = row.deploy;
        StartLog();
        CObjectJTheme unit(context);
        ASSERT_EQ(unit.LoadTheme(X(row.id), X(row.path)), 1) << row.id;
        EXPECT_EQ(S(unit.ExtractFolder()), row.folder);
        // A deploy run logs the extract folder as a second line; the other runs log just the
        // loading line.
        EXPECT_EQ(Log(), "Loading... : " + row.path + "\n" + (row.deploy ? row.folder + "\n" : std::string()));
        ASSERT_EQ(unit.Generate(), 1);
        EXPECT_TRUE(std::filesystem::exists(row.folder + "theme.css.js")) << row.id;
        EXPECT_FALSE(std::filesystem::exists(row.folder + "theme.css")) << row.id;
    }
}

TEST_F(EmitThemeUnit, EmptyFilesAreFilledFromBesideThePackageOnly)
{
    // One zero byte stands for an empty file, so a.png and b.png may be filled, while c.png has
    // content and keeps it although a file of that name lies beside the package.
    const std::string path = Package("theme/blue.jtheme", {{"theme.css", Sheet(), ""},
                                                           {"img\\a.png", std::string(1, '\0'), ""},
                                                           {"img\\b.png", std::string(1, '\0'), ""},
                                                           {"img\\c.png", "kept", ""}});
    Write("theme/blue/img/a.png", "filled");
    Write("theme/blue/img/c.png", "not taken");
    Write("theme/b.png", "outside");
    std::filesystem::create_directories(root + "/theme/blue/img");
    // The link sits in the right folder but leads to theme/b.png, outside theme/blue, so b.png has
    // to keep its zero byte.
    std::filesystem::create_symlink(root + "/theme/b.png", root + "/theme/blue/img/b.png");
    CObjectJTheme unit(context);
    ASSERT_EQ(unit.LoadTheme("theme::blue.jtheme", X(path)), 1);
    const std::string folder = S(unit.ExtractFolder());
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(folder + "img/a.png"), "filled");
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(folder + "img/b.png"), std::string(1, '\0'));
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(folder + "img/c.png"), "kept");
}

TEST_F(EmitThemeUnit, AThemeOfTheSystemThemeFolderIsNeverFilled)
{
    // The value is copied because a later setenv may invalidate the pointer getenv gave. The
    // pointer itself is then used just to tell whether the variable was set at all.
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedValue = saved ? saved : "";
    const std::string data = m_folder / "data";
    ASSERT_EQ(setenv("XDG_DATA_HOME", data.c_str(), 1), 0);
    const std::string system = S(ThemeFolder());
    // This ends the test before it writes anything if the theme folder does not lie in the
    // temporary data folder.
    ASSERT_EQ(system.rfind(data, 0), 0u) << system;
    std::filesystem::create_directories(system + "blue/img");
    EmitTestSupport::WriteWholeFile(system + "blue/img/a.png", "filled");
    const CJThemeFile file = CJThemePack({{"theme.css", Sheet(), ""}, {"img\\a.png", std::string(1, '\0'), ""}});
    EmitTestSupport::WriteWholeFile(system + "blue.jtheme", std::string(reinterpret_cast<const char*>(file.GetData().GetData()),
                                                                    size_t(file.GetLength())));
    CObjectJTheme unit(context);
    // The result is kept and asserted after the environment is restored; a failed assertion here
    // would return at once and leave the changed variable to later tests.
    const int loaded = unit.LoadTheme("blue.jtheme", X(system + "blue.jtheme"));
    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(S(unit.ExtractFolder()) + "img/a.png"), std::string(1, '\0'));
}

TEST_F(EmitThemeUnit, APackageWhoseNamesLeaveTheFolderIsNotExtracted)
{
    // From _theme_/evil two steps up lead to the app folder, which is where the first name would
    // put escape.txt; the second name is absolute.
    for (const char* inner : {"..\\..\\escape.txt", "/tmp/escape.txt"}) {
        const std::string path = Package("evil.jtheme", {{"theme.css", Sheet(), ""}, {inner, "x", ""}});
        StartLog();
        CObjectJTheme unit(context);
        EXPECT_EQ(unit.LoadTheme("evil.jtheme", X(path)), 0) << inner;
        EXPECT_NE(Log().find("[Error:] Failed Uncompress JTheme : " + path + "\n"), std::string::npos) << Log();
        EXPECT_FALSE(std::filesystem::exists(output + "/app/escape.txt"));
        // The folder has to be absent as well, although theme.css is an acceptable name: one bad
        // name refuses the whole package.
        EXPECT_FALSE(std::filesystem::exists(output + "/app/_theme_/evil"));
    }
}

TEST_F(EmitThemeUnit, APackageWithoutAStyleSheetDoesNotGenerate)
{
    const std::string path = Package("plain.jtheme", {{"img\\a.png", "x", ""}});
    CObjectJTheme unit(context);
    // Loading needs no theme.css; its absence shows in Generate, which gives 0.
    ASSERT_EQ(unit.LoadTheme("plain.jtheme", X(path)), 1);
    EXPECT_EQ(unit.Generate(), 0);
}
