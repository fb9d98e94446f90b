// Shortcut files and the setup record: real desktop entries, checked by
// desktop-file-validate and cut by an independent reading of their Exec
// value, and the record file's bytes.
#include "LauncherFixture.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"
#include "lumlauncherbase/Cy_QJSetupInfo.h"

#include <functional>
#include <sys/stat.h>

namespace {

using Shortcuts = LauncherTree;

// Returns the arguments found in the entry's Exec value as one line of JSON. When the script
// fails, its output is returned behind a message, which can never equal the expected list and so
// shows up in the test's report.
std::string ExecOracle(const std::string& file)
{
    const auto [status, out] = LauncherTree::Run(std::string("python3 ") + LUM_EXEC_ORACLE + " " +
                                                 LauncherTree::Quoted(file));
    return status == 0 ? out : "oracle failed: " + out;
}

// Writes the list just as the script prints it, with ", " between items and a newline at the end,
// because the two are compared as text. Only quotes and backslashes are escaped, so the items must
// be printable ASCII.
std::string Json(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (const std::string& item : items) {
        // The opening bracket is one character, so a longer text means an item came before.
        if (out.size() > 1)
            out += ", ";
        out += '"';
        for (char c : item) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + "]\n";
}

// Each entry has to pass the validator without a word and give back exactly five arguments. The
// values are chosen to break weak quoting: a space in the program's path, quotes, a backtick, a
// dollar sign and a backslash in the key, and percent signs, which start field codes in an Exec
// value.
TEST_F(Shortcuts, EntriesValidateAndStartTheProgramWithKeyAndUrl)
{
    Cy_QJLauncherUtil util;
    const std::string program = root + "/lib/lumetra 14/lumetra";
    struct Row {
        const char* name;
        const char* position;
        std::string key;
        std::string url;
        std::string file;
    } rows[] = {
        {"App", "Desktop", "demo", "http://127.0.0.1:8080/start.json", desktop + "App.desktop"},
        {"Odd $name", "StartUp", "k'\"`$\\%x", "file:///tmp/a b/%20c;d&e", config + "autostart/Odd $name.desktop"},
        {"Menu", "programs:My Company", "demo", "http://h/x?a=1&b=%41", data + "applications/My Company/Menu.desktop"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(util.MakeShortcutFile(row.name, row.position, false, program, row.key, row.url, ""), 0) << row.name;
        ASSERT_TRUE(std::filesystem::exists(row.file)) << row.file;
        const auto [status, report] = Run("desktop-file-validate " + Quoted(row.file) + " 2>&1");
        EXPECT_EQ(status, 0) << report;
        EXPECT_EQ(report, "") << row.file;
        EXPECT_EQ(ExecOracle(row.file), Json({program, "-K", row.key, "-S", row.url})) << row.name;
        EXPECT_NE(ReadAll(row.file).find("Name=" + std::string(row.name) + "\n"), std::string::npos);
    }
}

// Make, exist and delete apply the same rule and answer 1 for each row, so a name that cannot be
// made cannot be looked for or deleted either. The part after "programs:" is held to the rule too.
TEST_F(Shortcuts, NamesAndPositionsFromPagesAreHeldToPlainNames)
{
    Cy_QJLauncherUtil util;
    const std::string program = root + "/lumetra";
    struct Row {
        std::string name;
        const char* position;
        bool allUsers;
    } rows[] = {
        {"../x", "Desktop", false}, {"a/b", "Desktop", false}, {"a\\b", "Desktop", false},
        {".", "Desktop", false},    {"..", "Desktop", false},  {"", "Desktop", false},
        {std::string(256, 'n'), "Desktop", false},             {"a\nb", "Desktop", false},
        {"App", "programs:a/b", false},                        {"App", "programs:..", false},
        {"App", "programs:.", false},                          {"App", "Desktop", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(util.MakeShortcutFile(row.name, row.position, row.allUsers, program, "k", "u", ""), 1)
            << row.name << " " << row.position;
        EXPECT_EQ(util.IsExistShortcut(row.name, row.position, row.allUsers), 1);
        EXPECT_EQ(util.DeleteShortcut(row.name, row.position, row.allUsers), 1);
    }
    // The desktop lies directly under root, so this is where "../x" would have ended up.
    EXPECT_FALSE(std::filesystem::exists(root + "/x.desktop"));
    // A refused shortcut leaves no setup record.
    EXPECT_FALSE(std::filesystem::exists(data + "lumetra/lumetrasetupinfo.xml"));
    // The extension takes 8 characters and a file name may have 255: 255 + 8 is too long, while
    // 247 + 8 just fits.
    EXPECT_EQ(util.MakeShortcutFile(std::string(255, 'n'), "Desktop", false, program, "k", "u", ""), 1)
        << "no room for the extension";
    EXPECT_EQ(util.MakeShortcutFile(std::string(247, 'n'), "Desktop", false, program, "k", "u", ""), 0);
}

// In these calls 0 means found or deleted and 1 means not. IsExistShortcut takes the name with or
// without its extension; DeleteShortcut adds the extension every time.
TEST_F(Shortcuts, ExistAndDeleteFollowTheExtensionRule)
{
    Cy_QJLauncherUtil util;
    ASSERT_EQ(util.MakeShortcutFile("App", "Desktop", false, root + "/lumetra", "k", "u", ""), 0);
    EXPECT_EQ(util.IsExistShortcut("App", "Desktop", false), 0);
    EXPECT_EQ(util.IsExistShortcut("App.desktop", "Desktop", false), 0);
    EXPECT_EQ(util.IsExistShortcut("App", "StartUp", false), 1);
    EXPECT_EQ(util.DeleteShortcut("App.desktop", "Desktop", false), 1) << "looks for App.desktop.desktop";
    EXPECT_TRUE(std::filesystem::exists(desktop + "App.desktop"));
    // With a file of the doubled name in place the same call succeeds, and it must delete that
    // file and not App.desktop, which is still needed below.
    WriteFile(desktop + "App.desktop.desktop", "");
    EXPECT_EQ(util.DeleteShortcut("App.desktop", "Desktop", false), 0);
    EXPECT_FALSE(std::filesystem::exists(desktop + "App.desktop.desktop"));
    chmod((desktop + "App.desktop").c_str(), 0444);
    EXPECT_EQ(util.DeleteShortcut("App", "Desktop", false), 0) << "read-only or not";
    EXPECT_EQ(util.IsExistShortcut("App", "Desktop", false), 1);
}

// A record is found again by its shortcut: the second App overwrites the first one's element, so
// three calls leave two records, with App still in front.
TEST_F(Shortcuts, MakingAShortcutAgainReplacesItsFileAndRecord)
{
    Cy_QJLauncherUtil util;
    const std::string program = root + "/lumetra";
    ASSERT_EQ(util.MakeShortcutFile("App", "Desktop", false, program, "old", "http://a/", ""), 0);
    WriteFile(root + "/icon.png", "png");
    ASSERT_EQ(util.MakeShortcutFile("App", "Desktop", false, program, "new", "http://b/", root + "/icon.png"), 0);
    ASSERT_EQ(util.MakeShortcutFile("Other", "StartUp", false, program, "k2", "http://c/", ""), 0);
    EXPECT_EQ(ExecOracle(desktop + "App.desktop"), Json({program, "-K", "new", "-S", "http://b/"}));
    EXPECT_NE(ReadAll(desktop + "App.desktop").find("Icon=" + root + "/icon.png\n"), std::string::npos);

    const std::string record = data + "lumetra/lumetrasetupinfo.xml";
    // The location is written without the .desktop extension and a missing icon as an empty
    // attribute. The command starts with a space and has its values in single quotes, unlike the
    // Exec value, which has its own quoting.
    EXPECT_EQ(ReadAll(record), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lumetra>\n  <shortcuts>\n"
                               "    <shortcut id=\"App\" location=\"" + desktop + "App\" icon=\"" + root +
                                   "/icon.png\" target=\"" + program +
                                   "\" command=\" -K 'new' -S 'http://b/'\"/>\n"
                                   "    <shortcut id=\"Other\" location=\"" + config + "autostart/Other\" icon=\"\" "
                                   "target=\"" + program + "\" command=\" -K 'k2' -S 'http://c/'\"/>\n"
                                   "  </shortcuts>\n</lumetra>\n" + std::string(1, '\0'));
    std::vector<Cy_QJSetupRecord> records;
    // Read answers 1 on success, where MakeShortcutFile answers 0.
    ASSERT_EQ(Cy_QJSetupInfo::Read(record, records), 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].command, " -K 'new' -S 'http://b/'");
    EXPECT_EQ(records[1].location, config + "autostart/Other");
}

// In each row the old file is given up whole: one record, App, is left, and neither Old nor Keep
// is carried over. The last two rows hold well-formed content with the right root, so the link and
// the file mode alone are what rule them out.
TEST_F(Shortcuts, ARecordThatIsNotOursIsReplaced)
{
    Cy_QJLauncherUtil util;
    const std::string record = data + "lumetra/lumetrasetupinfo.xml";
    const std::string decoy = root + "/decoy.xml";
    const std::string kept = "<lumetra><shortcuts><shortcut id=\"Keep\" location=\"/k\"/></shortcuts></lumetra>";
    struct Row {
        const char* what;
        std::function<void()> make;
    } rows[] = {
        {"another root", [&] { WriteFile(record, "<other><shortcuts><shortcut id=\"Old\"/></shortcuts></other>"); }},
        {"not xml", [&] { WriteFile(record, "<lumetra><shortcuts>"); }},
        {"a link", [&] { WriteFile(decoy, kept); std::filesystem::create_directories(data + "lumetra"); symlink(decoy.c_str(), record.c_str()); }},
        {"writable by others", [&] { WriteFile(record, kept); chmod(record.c_str(), 0666); }},
    };
    for (const Row& row : rows) {
        // Removes the link itself and not its target. Without this the next row would write
        // through a link or keep an earlier file's mode.
        std::filesystem::remove(record);
        row.make();
        ASSERT_EQ(util.MakeShortcutFile("App", "Desktop", false, root + "/lumetra", "k", "u", ""), 0) << row.what;
        std::vector<Cy_QJSetupRecord> records;
        ASSERT_EQ(Cy_QJSetupInfo::Read(record, records), 1) << row.what;
        ASSERT_EQ(records.size(), 1u) << row.what;
        EXPECT_EQ(records[0].id, "App");
        EXPECT_FALSE(std::filesystem::is_symlink(record));
    }
    EXPECT_EQ(ReadAll(decoy), kept) << "the link's target is left alone";

    // A record of the older root name keeps its elements.
    WriteFile(record, "<kestrelix><shortcuts><shortcut id=\"Keep\" location=\"/k\"/></shortcuts></kestrelix>");
    // Sets a mode that others cannot write to, so that the record is not turned down as in the
    // last row above.
    chmod(record.c_str(), 0600);
    ASSERT_EQ(util.MakeShortcutFile("App", "Desktop", false, root + "/lumetra", "k", "u", ""), 0);
    std::vector<Cy_QJSetupRecord> records;
    ASSERT_EQ(Cy_QJSetupInfo::Read(record, records), 1);
    ASSERT_EQ(records.size(), 2u);
    // The kept element stays first and the new one is added behind it.
    EXPECT_EQ(records[0].id, "Keep");
}

}  // namespace
