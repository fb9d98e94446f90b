// The application's theme style: the engine's default sheet under the
// theme's own "theme.css", the fall-back to the default package, and theme
// ids that would reach outside the folders a package belongs in.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "tests/PlatformLib/Style/Theme/ThemePackTestSupport_p.h"
#include "tests/doubles/Cy_TestSettingsGlobal.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kInvalidUrl = 0x00010001u;

struct Reported {
    uint32_t code;
    std::string argument;
};

class ThemeGlobal : public Cy_TestSettingsGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int,
                       std::span<const Cy_FmtArg> args) override
    {
        errors.push_back({uint32_t(code), args.empty() ? std::string() : CyFormatTyped("%s", args.first(1))});
    }
    Cy_XString GetEngineFolder() const override { return Cy_XString(engineFolder.c_str()); }

    std::vector<Reported> errors;
    std::string engineFolder;
};

void WritePackage(const fs::path& file, const char* css)
{
    std::ofstream(file, std::ios::binary) << themetest::Bytes(themetest::Pack({{"theme.css", css, ""}}));
}

// The type name of each rule's first selector, in order.
std::vector<std::string> RuleTypes(const Cy_CSSObject& sheet)
{
    std::vector<std::string> types;
    for (int i = 0; i < sheet.GetRuleCount(); ++i) {
        const Cy_StyleSheetItem* rule = sheet.GetRule(i);
        if (!rule->selectors.empty() && !rule->selectors[0].parts.empty())
            types.emplace_back(rule->selectors[0].parts.back().typeName.GetString());
    }
    return types;
}

class ThemeStyle : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        char pattern[] = "/tmp/lum-theme-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "engine");
        global->engineFolder = (root / "engine").string() + "/";
        ASSERT_EQ(global->Init(Cy_XString((root.string() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        themeFolder = root / "Theme";
        global->hasApplication = true;
    }
    void TearDown() override
    {
        global->OnDestroy();
        plat::headless::Reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
    fs::path themeFolder;
    Cy_ObjectPtrT<ThemeGlobal> global = new ThemeGlobal();
};

// The default sheet comes first, then the sheet of whichever package
// could be read; the flag says whether the default package stood in.
TEST_F(ThemeStyle, TheThemesSheetOrTheDefaultPackagesFollowsTheEnginesOwn)
{
    WritePackage(themeFolder / "blue.jtheme", "BlueTheme { color: blue; }");
    WritePackage(root / "engine" / "default.jtheme", "DefaultTheme { color: gray; }");
    struct Row {
        const char* themeId;
        int32_t result;
        int32_t flag;
        const char* last;
        std::vector<uint32_t> reports;
    } rows[] = {
        {"blue.jtheme", 0, 0, "BlueTheme", {}},
        {"missing.jtheme", 0, 1, "DefaultTheme", {}},
        // Never looked for: the default package stands in, and the id is
        // reported.
        {"../Theme/blue.jtheme", 0, 1, "DefaultTheme", {kInvalidUrl}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.themeId);
        global->errors.clear();
        global->GetStyleSheets().ClearStyleSheet();
        global->GetApplication()->SetThemeId(Cy_XString(std::string(row.themeId).c_str()));
        EXPECT_EQ(global->BuildThemeStyle(), row.result);
        EXPECT_EQ(global->GetDefaultThemeFlag(), row.flag);
        const std::vector<std::string> types = RuleTypes(global->GetStyleSheets());
        ASSERT_GE(types.size(), 2u);
        EXPECT_EQ(types.front(), "Alert");
        EXPECT_EQ(types.back(), row.last);
        EXPECT_EQ(global->GetStyleSheets().GetSheetTextCount(), 2);
        EXPECT_EQ(global->GetStyleSheets().GetParentObject(), global->GetApplicationObject());
        std::vector<uint32_t> codes;
        for (const Reported& report : global->errors) {
            codes.push_back(report.code);
            EXPECT_EQ(report.argument, row.themeId);
        }
        EXPECT_EQ(codes, row.reports);
    }
}

TEST_F(ThemeStyle, WithoutAnyPackageOnlyTheEnginesSheetIsLeft)
{
    global->GetApplication()->SetThemeId(Cy_XString(std::string("missing.jtheme").c_str()));
    Cy_XString text("stale");
    EXPECT_LT(global->RequestThemeStyle(text), 0);
    EXPECT_EQ(std::string(text.GetString()), "stale");

    EXPECT_LT(global->BuildThemeStyle(), 0);
    EXPECT_EQ(global->GetDefaultThemeFlag(), 1);
    EXPECT_EQ(global->GetStyleSheets().GetSheetTextCount(), 1);
    EXPECT_EQ(RuleTypes(global->GetStyleSheets()).front(), "Alert");
}

// A package without "theme.css" (or with an empty one) is no theme.
TEST_F(ThemeStyle, APackageWithoutItsSheetFallsBack)
{
    std::ofstream(themeFolder / "bare.jtheme", std::ios::binary)
        << themetest::Bytes(themetest::Pack({{"other.css", "X { }", ""}}));
    WritePackage(themeFolder / "empty.jtheme", "");
    WritePackage(root / "engine" / "default.jtheme", "DefaultTheme { color: gray; }");
    for (const char* id : {"bare.jtheme", "empty.jtheme"}) {
        SCOPED_TRACE(id);
        global->GetApplication()->SetThemeId(Cy_XString(std::string(id).c_str()));
        EXPECT_EQ(global->BuildThemeStyle(), 0);
        EXPECT_EQ(global->GetDefaultThemeFlag(), 1);
        EXPECT_EQ(RuleTypes(global->GetStyleSheets()).back(), "DefaultTheme");
    }
}

TEST(ThemeIds, OnlyNamesThatStayInsideTheirFoldersAreAccepted)
{
    struct Row {
        const char* id;
        int32_t accepted;
    } rows[] = {
        {"", 1},
        {"blue.jtheme", 1},
        {"Base::blue.jtheme", 1},
        {"http://SERVER/themes/blue.jtheme", 1},
        {"..", 0},
        {".", 0},
        {"../evil.jtheme", 0},
        {"..\\evil.jtheme", 0},
        {"sub/blue.jtheme", 0},
        {"sub\\blue.jtheme", 0},
        {"/etc/blue.jtheme", 0},
        {"C:\\themes\\blue.jtheme", 0},
        {"C:blue.jtheme", 0},
        {"file:///tmp/blue.jtheme", 0},
        {"FILE://C:/blue.jtheme", 0},
        {"theme://loop.jtheme", 0},
        {"chm://help.jtheme", 0},
        {"Base::../blue.jtheme", 0},
        {"http://SERVER/a/../../blue.jtheme", 0},
        {"::blue.jtheme", 0},
        {"Base::", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_PlatformGlobal::IsAcceptableThemeId(Cy_XString(row.id)), row.accepted) << row.id;
}

}  // namespace
