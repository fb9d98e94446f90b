// The components sample drawn from the engine's default theme: with no
// theme of its own its main frame's picture is the committed reference;
// naming a theme that is not there draws the same picture and says so
// once; its own style sheet wins rule by rule over the default theme. On
// the back end LUM_WINDOW_BACKEND names (headless unless it is "gtk"; the
// GTK run skips without a display). The pictures are the windows' back
// buffers, the same pixels on both back ends, drawn with the bundled font
// set.
#include "lumcore/PlatformLib/Host/Cy_Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kSettleMs = 60000;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ComponentsPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // fontconfig reads a relative name against its own folder.
        setenv("FONTCONFIG_FILE", fs::absolute(LUM_COMPONENTS_FONTS).c_str(), 1);
        char pattern[] = "/tmp/lum-components-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        lumhost::EngineOptions options;
        const char* backend = std::getenv("LUM_WINDOW_BACKEND");
        gtk = backend && std::strcmp(backend, "gtk") == 0;
        if (gtk && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        options.backend = gtk ? lumhost::Backend::Gtk : lumhost::Backend::Headless;
        // A theme folder of its own: the default package is copied into
        // it from the engine's folder on the first open.
        options.dataFolder = (folder / "data").string();
        if (lumhost::Error error = lumhost::StartEngine(options))
            FAIL() << error.text;
    }
    void TearDown() override
    {
        lumhost::StopEngine();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The main frame's picture once the application named has settled.
    std::string Picture(lumhost::Application& application, const std::string& definition)
    {
        const std::string path = (fs::absolute(LUM_COMPONENTS_APP) / definition).string();
        if (lumhost::Error error = application.Open(path)) {
            ADD_FAILURE() << error.text;
            return std::string();
        }
        EXPECT_TRUE(application.WaitUntilSettled(kSettleMs));
        EXPECT_FALSE(application.FirstError()) << application.FirstError().text;
        const fs::path shots = folder / definition;
        fs::create_directories(shots);
        if (lumhost::Error error = application.WritePngs(shots.string()))
            ADD_FAILURE() << error.text;
        return ReadAll(shots / "mainframe.png");
    }

    // Compares with tests/reference/<name>.png; a difference leaves what was
    // drawn as <name>-actual.png in the working folder.
    void ExpectReference(const std::string& picture, const std::string& name)
    {
        const std::string reference = std::string(LUM_COMPONENTS_REFERENCE) + "/" + name + ".png";
        if (picture != ReadAll(reference)) {
            const std::string actual = name + (gtk ? "-gtk" : "") + "-actual.png";
            std::ofstream(actual, std::ios::binary | std::ios::trunc) << picture;
            ADD_FAILURE() << "the main frame differs from " << reference << "; what it showed is in " << actual;
        }
    }

    fs::path folder;
    bool gtk = false;
};

TEST_F(ComponentsPicture, NoThemeDrawsEveryComponentFromTheDefaultTheme)
{
    lumhost::Application application;
    ExpectReference(Picture(application, "start.jadl"), "components");
    EXPECT_EQ(application.ThemeNote(), "");
    EXPECT_TRUE(fs::exists(folder / "data" / "Theme" / "default.jtheme"));
}

TEST_F(ComponentsPicture, AThemeThatIsNotThereGivesTheSamePictureAndOneNote)
{
    lumhost::Application application;
    ExpectReference(Picture(application, "missing-theme.jadl"), "components");
    const std::string note = application.ThemeNote();
    EXPECT_NE(note.find("the theme missing.jtheme could not be read"), std::string::npos) << note;
    EXPECT_NE(note.find("default.jtheme draws instead"), std::string::npos) << note;
}

TEST_F(ComponentsPicture, TheApplicationsOwnStyleSheetWinsRuleByRule)
{
    lumhost::Application application;
    ExpectReference(Picture(application, "own-style.jadl"), "own-style");
    EXPECT_EQ(application.ThemeNote(), "");
}

TEST_F(ComponentsPicture, TheApplicationMenuDrawsFromTheDefaultTheme)
{
    lumhost::Application application;
    ExpectReference(Picture(application, "app-menu.jadl"), "app-menu");
    EXPECT_EQ(application.ThemeNote(), "");
}

}  // namespace
