// The folder question in its three modes: texts, what OK stores where
// (and what Cancel or an unticked box leave), the folder made when
// missing or refused when it cannot be, the project's own generate folder
// refused for the compressed scripts however it is spelled, and the
// window's OK kept off while the folder is empty.
#include "lumide/dialogs/outputpath/CDlgOutputPath.h"
#include "lumide/dialogs/outputpath/model/OutputPath.h"
#include "lumide/resources/DialogsResources.h"

#include "../controls/ControlScenes.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace outputpath_test {

using lumide::dialogs::OutputPath;

// Tests the OutputPath model with a host that records what it is told to store, then
// CDlgOutputPath over the same host. Accept takes a folder and the state of the save box: an
// approved folder becomes Chosen and may be stored as the generate path or as a project option,
// depending on the mode, while a refused one only leaves an error text. The setters record the
// value before they answer, so with saveFails set a test sees both the attempt and its failure.
// The folders are real, under a temporary root that SetUp makes and TearDown removes.
class TestHost : public lumide::dialogs::OutputPathHost {
public:
    // The project file's name without its extension, Orders, is also the name of the project's
    // folder under the generate path, which mode 2 refuses.
    std::string generatePath, projectFile = "/p/Orders.jprj";
    std::map<std::string, std::string> options;
    std::string storedGeneratePath;
    bool saveFails = false;
    std::vector<std::string> errors, lines;

    std::string GeneratePath() override { return generatePath; }
    std::string ProjectFilePath() override { return projectFile; }
    // Indexing the map adds an empty entry for an unknown key, so reading an unset option would
    // show up in a test that compares the whole map.
    std::string ProjectOption(const std::string& key) override { return options[key]; }
    bool SetProjectOption(const std::string& key, const std::string& value) override
    {
        options[key] = value;
        return !saveFails;
    }
    bool SetGeneratePath(const std::string& folder) override
    {
        storedGeneratePath = folder;
        return !saveFails;
    }
    std::string ConfigurationFilePath() override { return "/home/config.xml"; }
    std::string EnvironmentFilePath() override { return "/p/Orders.jenv"; }
    void AddOutputLine(int id, const std::string& text) override { lines.push_back(std::to_string(id) + " " + text); }
    void ShowError(const std::string& text) override { errors.push_back(text); }
};

class OutputPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        // The process id keeps test programs running side by side out of each other's folders;
        // what an earlier process with the same id left behind is removed first.
        root = std::filesystem::temp_directory_path() / ("outputpath-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "out" / "Orders");
        host.generatePath = (root / "out").string();
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
    TestHost host;
};

TEST_F(OutputPathTest, EachModeHasItsTexts)
{
    host.options["compresspath"] = "/c/js";
    const struct {
        int mode;
        const char* caption;
        const char* prompt;
        const char* initial;
        bool saveShown;
    } rows[] = {
        {0, "Generate Path", "Input the Path where store the Generate Files", "", true},
        {1, "Component Lib Path", "Enter the path of the ComponentLib files", "", true},
        {2, "Save all contents of the Project as Compress JS", "Enter the path of the compressed JS", "/c/js", false},
    };
    // Mode 0 starts empty although SetUp gave the host a generate path, while mode 2 offers the
    // stored compresspath and hides the save box.
    for (const auto& row : rows) {
        OutputPath model(host, row.mode);
        EXPECT_EQ(model.Caption(), row.caption);
        EXPECT_EQ(model.Prompt(), row.prompt);
        EXPECT_EQ(model.InitialText(), row.initial);
        EXPECT_EQ(model.ShowsSaveInOptions(), row.saveShown);
    }
}

TEST_F(OutputPathTest, OkStoresTheModesOptionAndMakesTheFolder)
{
    // Two levels are missing, so Accept has to make the parent folder too.
    const std::string folder = (root / "made" / "deep").string();
    const struct {
        int mode;
        bool save;
        const char* key;  // "" for the generate path, null for nothing stored
    } rows[] = {
        {0, true, ""}, {0, false, nullptr}, {1, true, "baselibpath"}, {1, false, nullptr},
        {2, false, "compresspath"},  // mode 2 stores whatever the hidden box says
    };
    for (const auto& row : rows) {
        TestHost rowHost;
        OutputPath model(rowHost, row.mode);
        // The folder made for the row before is removed, otherwise only the first row would prove
        // that Accept makes it.
        std::filesystem::remove_all(root / "made");
        ASSERT_TRUE(model.Accept(folder, row.save)) << row.mode;
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        // The folder counts as chosen even in the rows that store nothing; an unticked box affects
        // the storing alone.
        EXPECT_EQ(model.Chosen(), folder);
        EXPECT_EQ(rowHost.storedGeneratePath, row.key != nullptr && row.key[0] == '\0' ? folder : "") << row.mode;
        std::map<std::string, std::string> expected;
        // For a null or an empty key the expected map stays empty, so the comparison also catches
        // an option stored by mistake.
        if (row.key != nullptr && row.key[0] != '\0')
            expected[row.key] = folder;
        EXPECT_EQ(rowHost.options, expected) << row.mode;
        EXPECT_TRUE(rowHost.errors.empty());
    }
}

TEST_F(OutputPathTest, AFailedSaveIsReportedByTheFilesPath)
{
    host.saveFails = true;
    OutputPath generate(host, 0);
    // A failed store does not refuse the folder: Accept still answers true and the failure appears
    // as an output line only.
    EXPECT_TRUE(generate.Accept(root.string(), true));
    OutputPath library(host, 1);
    EXPECT_TRUE(library.Accept(root.string(), true));
    // Mode 0 names the configuration file and mode 1 the environment file, each being where that
    // mode's value is kept. The number in front is the line's id, joined on by the host.
    EXPECT_EQ(host.lines, (std::vector<std::string>{"16557 Fail to save file : \"/home/config.xml\"",
                                                     "16557 Fail to save file : \"/p/Orders.jenv\""}));
}

TEST_F(OutputPathTest, AFolderThatCannotBeMadeIsRefused)
{
    std::filesystem::create_directories(root / "ro");
    // Without the write bit the folder can be entered but nothing can be made in it.
    std::filesystem::permissions(root / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string folder = (root / "ro" / "x").string();
    OutputPath model(host, 0);
    // Root is not held back by permission bits, so the refusal can be expected from other users
    // only.
    if (::geteuid() != 0) {
        EXPECT_FALSE(model.Accept(folder, true));
        EXPECT_EQ(host.errors, std::vector<std::string>{"Fail to create directory.\n\"" + folder + "\""});
        EXPECT_EQ(host.storedGeneratePath, "");
    }
    // A file in the way can never become a folder, whoever runs.
    host.errors.clear();
    // The write bit is given back before TearDown, whose remove_all would need it to delete
    // anything inside.
    std::filesystem::permissions(root / "ro", std::filesystem::perms::owner_all);
    std::ofstream(root / "file") << "x";
    const std::string blocked = (root / "file" / "sub").string();
    EXPECT_FALSE(model.Accept(blocked, true));
    EXPECT_EQ(host.errors, std::vector<std::string>{"Fail to create directory.\n\"" + blocked + "\""});
    EXPECT_TRUE(model.Chosen().empty());
}

TEST_F(OutputPathTest, TheCompressedScriptsNeverGoIntoTheProjectsGenerateFolder)
{
    const std::string out = host.generatePath;
    const struct {
        std::string folder;
        bool refused;
    } rows[] = {
        {out + "/Orders", true},
        {out + "/Orders/", true},
        {out + "/ORDERS", true},
        {out + "/x/../Orders", true},
        {out + "/./Orders/.", true},
        {out + "/Orders/js", false},
        {out + "/Others", false},
    };
    for (const auto& row : rows) {
        TestHost rowHost;
        rowHost.generatePath = out;
        OutputPath model(rowHost, 2);
        // The save box is passed as false throughout; the accepted rows are stored all the same,
        // because mode 2 does not depend on it.
        EXPECT_EQ(model.Accept(row.folder, false), !row.refused) << row.folder;
        if (row.refused) {
            EXPECT_EQ(rowHost.errors,
                      std::vector<std::string>{"Select a different one from the working directory of project."});
            EXPECT_TRUE(rowHost.options.empty()) << row.folder;
        } else {
            // The option holds the folder as it was entered.
            EXPECT_EQ(rowHost.options["compresspath"], row.folder);
        }
    }
}

// The window over the model.
class CDlgOutputPathTest : public OutputPathTest {
protected:
    void SetUp() override
    {
        // Repeated ahead of the base call, because leaving the base SetUp early would not stop
        // this one from going on to the headless state.
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        OutputPathTest::SetUp();
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        // The window state is cleared before the base removes the folders, the reverse of the
        // order in SetUp.
        plat::headless::Reset();
        plat::headless::ResetServices();
        OutputPathTest::TearDown();
    }
};

TEST_F(CDlgOutputPathTest, OkIsOffWhileEmptyAndCancelStoresNothing)
{
    CDlgOutputPath dialog(host, nullptr);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        controlscenes::ExpectShownReference(window, "dialogs/outputpath");
        // The edit starts empty, so OK is off from the first moment and not only after a change.
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(window, IDOK)));
        EXPECT_EQ(::IsDlgButtonChecked(window, lumide::kIdOutputPathSave), UINT(BST_CHECKED));
        ::SetDlgItemTextW(window, lumide::kIdOutputPathEdit, u"/x");
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(window, IDOK)));
        ::SetDlgItemTextW(window, lumide::kIdOutputPathEdit, u"");
        // Emptying the text switches OK off again, so the state follows every change and not just
        // the first entry.
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(window, IDOK)));
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The typed "/x" was removed again and the dialog cancelled, so neither the dialog nor the
    // host holds a path.
    EXPECT_EQ(dialog.GetPath(), "");
    EXPECT_EQ(host.storedGeneratePath, "");
}

TEST_F(CDlgOutputPathTest, ARefusedFolderKeepsTheQuestionOpen)
{
    CDlgOutputPath dialog(host, 2, nullptr);
    // This is the project's own folder under the generate path, the one place mode 2 turns down;
    // its sibling "js" is accepted.
    const std::string refused = host.generatePath + "/Orders";
    const std::string accepted = host.generatePath + "/js";
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, lumide::kIdOutputPathSave)));
        ::SetDlgItemTextW(window, lumide::kIdOutputPathEdit, CString::FromUtf8(refused.c_str()));
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // The click before this was sent, not posted, so the refusal has been fully handled here:
        // the window still stands and one error is recorded. The last click is posted, which lets
        // the script finish before the dialog closes.
        EXPECT_TRUE(::IsWindow(window));
        EXPECT_EQ(host.errors.size(), 1u);
        ::SetDlgItemTextW(window, lumide::kIdOutputPathEdit, CString::FromUtf8(accepted.c_str()));
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPath(), accepted);
    EXPECT_EQ(host.options["compresspath"], accepted);
}

}  // namespace outputpath_test
