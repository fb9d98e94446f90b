// The skin manager: which theme a skin file and section select (a table of
// files), the colour roles a theme applies and takes back, and the
// registry's replacing and removing.
#include "lumuikit/theme/CXTPSkinManager.h"

#include "lumuikit/theme/CXTPColorManager.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace skin_manager_test {

// Runs the process-wide skin manager against small skin files written to a temporary folder. Each
// test registers themes built by Theme(), writes files with Write() and loads them, then reads the
// outcome from both the skin manager and the shared colour table. Because those two objects
// outlive a test, SetUp resets the manager and its apply options, and TearDown puts manager and
// colours back before deleting the folder.
class SkinManagerKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/lumuikit-skin-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        XTPSkinManager()->Reset();
        XTPSkinManager()->SetApplyOptions(xtpSkinApplyMetrics | xtpSkinApplyFrame | xtpSkinApplyColors);
    }
    void TearDown() override
    {
        XTPSkinManager()->Reset();
        CXTPColorManager::RefreshColors();
        std::filesystem::remove_all(m_folder);
    }
    CString Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_folder + "/" + name;
        // Lets a name carry a subfolder, as "theme/Ocean.cjstyles" does.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Binary mode keeps the line ends exactly as the test spells them. The unnamed stream is
        // destroyed at the end of the statement, so the file is flushed and closed before its path
        // is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return CString::FromUtf8(path);
    }
    static XTPSkinTheme Theme(const char16_t* name, const char16_t* section, COLORREF face)
    {
        XTPSkinTheme theme;
        theme.name = name;
        theme.section = section;
        // Only the face role is given; the table test relies on this when it expects the shadow
        // role to keep its default under every row.
        theme.colors = {{COLOR_BTNFACE, face}};
        return theme;
    }

    std::string m_folder;
};

TEST_F(SkinManagerKit, TheFileAndSectionSelectTheThemeOfTheirNames)
{
    CXTPSkinManager* skins = XTPSkinManager();
    // Two themes share one name and differ by section. The one with the empty section answers for
    // sections that have no theme of their own.
    skins->RegisterTheme(Theme(u"Ocean", u"NormalSkin.ini", RGB(10, 20, 30)));
    skins->RegisterTheme(Theme(u"Ocean", u"", RGB(40, 50, 60)));
    const CString shipped = Write("theme/DarkGray.cjstyles", "[Skin]\nName=DarkGray\nSection=NormalSkin.ini\n");
    // The reader has to pass over the comment and the Name= of another section, match [SKIN] and
    // name without case, and trim the blanks and carriage returns around the value.
    const CString named = Write("theme/a.cjstyles", "; comment\r\n[Other]\nName=Nope\n[SKIN]\n  name = ocean  \r\n");
    const CString byStem = Write("theme/Ocean.cjstyles", "");
    const CString unknown = Write("theme/Fog.cjstyles", "[Skin]\nName=Fog\n");
    const CString folder = CString::FromUtf8(m_folder + "/theme");
    struct Row {
        const char* what;
        CString path;
        const char16_t* ini;
        BOOL found;
        const char16_t* skinName;
        COLORREF face;
    };
    const COLORREF kitFace = RGB(240, 240, 240);
    // A failed load still reports a name when the file could be read: Fog is kept though no theme
    // has it. A missing file, a folder or an empty path leaves the name empty.
    const Row rows[] = {
        {"the shipped skin is the kit's own look", shipped, u"NormalSkin.ini", TRUE, u"DarkGray", kitFace},
        {"Name= of [Skin], any case, with its section", named, u"normalskin.INI", TRUE, u"ocean", RGB(10, 20, 30)},
        {"another section takes the any-section theme", named, u"Other.ini", TRUE, u"ocean", RGB(40, 50, 60)},
        {"no Name=: the file's stem", byStem, u"NormalSkin.ini", TRUE, u"Ocean", RGB(10, 20, 30)},
        {"a name no theme answers to", unknown, u"NormalSkin.ini", FALSE, u"Fog", kitFace},
        {"the kit's own theme only for its section", shipped, u"Other.ini", FALSE, u"DarkGray", kitFace},
        {"a missing file", CString::FromUtf8(m_folder + "/theme/Gone.cjstyles"), u"NormalSkin.ini", FALSE, u"",
         kitFace},
        {"a folder", folder, u"NormalSkin.ini", FALSE, u"", kitFace},
        {"no path", CString(), u"NormalSkin.ini", FALSE, u"", kitFace},
    };
    for (const Row& row : rows) {
        // Each load starts from another theme's colours: none may stay.
        ASSERT_TRUE(skins->LoadSkin(byStem, u"NormalSkin.ini"));
        EXPECT_EQ(row.found, skins->LoadSkin(row.path, row.ini)) << row.what;
        EXPECT_EQ(row.found, skins->GetCurrentTheme() != nullptr) << row.what;
        EXPECT_EQ(CString(row.skinName), skins->GetSkinName()) << row.what;
        // For the rows that find no theme this shows that a failed load also takes back Ocean's
        // (10, 20, 30) and returns to the kit's face.
        EXPECT_EQ(row.face, CXTPColorManager::GetColor(COLOR_BTNFACE)) << row.what;
        EXPECT_EQ(RGB(160, 160, 160), CXTPColorManager::GetColor(COLOR_BTNSHADOW)) << row.what;
    }
}

TEST_F(SkinManagerKit, ColoursFollowTheApplyOptionsAndTheRegistry)
{
    CXTPSkinManager* skins = XTPSkinManager();
    const CString ocean = Write("Ocean.cjstyles", "[Skin]\nName=Ocean\n");
    skins->RegisterTheme(Theme(u"Ocean", u"", RGB(1, 2, 3)));

    // Without xtpSkinApplyColors a load still succeeds and selects the theme, but leaves the
    // colour table alone. Once the flag is set, RefreshSkin applies the selected theme without a
    // new load.
    skins->SetApplyOptions(xtpSkinApplyMetrics | xtpSkinApplyFrame);
    ASSERT_TRUE(skins->LoadSkin(ocean, u"x.ini"));
    EXPECT_EQ(RGB(240, 240, 240), CXTPColorManager::GetColor(COLOR_BTNFACE)) << "colours not applied";

    skins->SetApplyOptions(xtpSkinApplyColors);
    skins->RefreshSkin();
    EXPECT_EQ(RGB(1, 2, 3), CXTPColorManager::GetColor(COLOR_BTNFACE));
    // Wipes the table without telling the skin manager, so the theme's face can only return if
    // RefreshSkin really writes it again.
    CXTPColorManager::RefreshColors();
    skins->RefreshSkin();
    EXPECT_EQ(RGB(1, 2, 3), CXTPColorManager::GetColor(COLOR_BTNFACE)) << "refresh applies the theme again";

    // Registering again replaces; the names compare without case.
    skins->RegisterTheme(Theme(u"OCEAN", u"", RGB(4, 5, 6)));
    ASSERT_TRUE(skins->LoadSkin(ocean, u"x.ini"));
    EXPECT_EQ(RGB(4, 5, 6), CXTPColorManager::GetColor(COLOR_BTNFACE));
    // The current theme carries the spelling it was registered with, here OCEAN, although the file
    // says Ocean.
    EXPECT_EQ(CString(u"OCEAN"), skins->GetCurrentTheme()->name);

    // Removal wants the theme's own section. LoadSkin let the empty section stand in for x.ini,
    // but UnregisterTheme makes no such substitution.
    EXPECT_FALSE(skins->UnregisterTheme(u"Ocean", u"x.ini"));
    EXPECT_TRUE(skins->UnregisterTheme(u"ocean", u""));
    EXPECT_EQ(nullptr, skins->GetCurrentTheme()) << "the removed theme was selected";
    EXPECT_EQ(RGB(240, 240, 240), CXTPColorManager::GetColor(COLOR_BTNFACE));
    EXPECT_FALSE(skins->LoadSkin(ocean, u"x.ini"));
    EXPECT_NE(nullptr, skins->FindTheme(u"darkgray", u"NORMALSKIN.INI")) << "the kit's own theme is always there";
}

TEST_F(SkinManagerKit, OnlyTheStartOfAHugeSkinFileIsRead)
{
    std::string text = "[Skin]\nName=Ocean\n";
    // The filler alone is as long as the limit, so together with the lines before it the second
    // Name= lies beyond the part that is read.
    text += std::string(CXTPSkinManager::kMaxSkinFileBytes, 'x');
    text += "\nName=Late\n";
    const CString path = Write("Big.cjstyles", text);
    XTPSkinManager()->RegisterTheme(Theme(u"Ocean", u"", RGB(7, 8, 9)));
    EXPECT_TRUE(XTPSkinManager()->LoadSkin(path, u"NormalSkin.ini"));
    EXPECT_EQ(CString(u"Ocean"), XTPSkinManager()->GetSkinName());
}

}  // namespace skin_manager_test
