// The Customize sheet's tools: the page's editing and enable rules, icon
// ids given from 8000 in list order at every close, the expanding
// control's entries, and a tool started with its argument vector in its
// initial folder, never through a shell.
#include "lumide/menus/CustomizeToolList.h"
#include "platform/error/LastError.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace customize_tool_list_test {

namespace fs = std::filesystem;
using namespace lumide;
using model_test_support::ModelTest;

class CustomizeToolListTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        CustomizeToolList().clear();
    }
    void TearDown() override
    {
        CustomizeToolList().clear();
        ModelTest::TearDown();
    }
    static void Fill(const std::vector<std::pair<const char16_t*, const char*>>& tools)
    {
        CustomizeToolList().clear();
        for (const auto& [title, command] : tools)
            CustomizeToolList().push_back(std::make_unique<CToolRec>(CString(title), CString::FromUtf8(command)));
    }
    // The NUL-separated arguments the recorder wrote, once it has.
    static std::vector<std::string> AwaitArguments(const std::string& recorder)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(recorder + ".argv") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<std::string> args;
        std::string all = Read(recorder + ".argv");
        for (size_t start = 0; start < all.size();) {
            const size_t end = all.find('\0', start);
            args.push_back(all.substr(start, end - start));
            start = end == std::string::npos ? all.size() : end + 1;
        }
        return args;
    }
};

TEST_F(CustomizeToolListTest, PageEditsItsCopyWithTheEnableRules)
{
    Fill({{u"One", "/bin/one"}, {u"Two", "/bin/two"}, {u"Three", "/bin/three"}});
    CustomizeToolsPage page;
    page.Load();
    struct Row {
        int select;
        bool up, down, fields;
    };
    const Row rows[] = {{0, false, true, true}, {1, true, true, true}, {2, true, false, true}, {-1, false, false, false}};
    for (const Row& row : rows) {
        page.Select(row.select);
        EXPECT_EQ(row.up, page.moveUpEnabled) << row.select;
        EXPECT_EQ(row.down, page.moveDownEnabled) << row.select;
        EXPECT_EQ(row.fields, page.fieldsEnabled) << row.select;
        EXPECT_EQ(row.fields, page.deleteEnabled) << row.select;
    }
    page.Add();
    EXPECT_EQ(3, page.selected);
    EXPECT_EQ(CString(u"[ New External Tool ]"), page.title);
    EXPECT_TRUE(page.command.IsEmpty() && page.arguments.IsEmpty() && page.folder.IsEmpty());
    page.Edit(CString(u"Four"), CString(u"/bin/four"), CString(u"-x"), CString(u"/tmp"));
    page.MoveUp();
    EXPECT_EQ(2, page.selected);
    EXPECT_EQ(CString(u"Four"), page.records[2]->m_title);
    page.Select(0);
    page.MoveDown();
    page.Select(0);
    page.Delete();  // "Two"; the next record takes its place
    EXPECT_EQ(0, page.selected);
    EXPECT_EQ(CString(u"One"), page.title);
    // The list changes only when the page closes.
    EXPECT_EQ(3u, CustomizeToolList().size());
    page.Close();
    std::vector<std::string> titles;
    for (const auto& record : CustomizeToolList())
        titles.push_back(record->m_title.ToUtf8());
    EXPECT_EQ((std::vector<std::string>{"One", "Four", "Three"}), titles);
    EXPECT_EQ(CString(u"-x"), CustomizeToolList()[1]->m_arguments);
}

TEST_F(CustomizeToolListTest, IconIdsAreGivenFrom8000InListOrderAtEveryClose)
{
    const std::string script = Write("tool.sh", "#!/bin/sh\n");
    fs::permissions(script, fs::perms::owner_all);
    const std::string plain = Write("plain.txt", "not a program");
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
    Fill({{u"a", "/bin/sh"}, {u"b", "no-such-tool-of-the-test"}, {u"c", "sh"}, {u"d", plain.c_str()},
          {u"e", script.c_str()}});
    std::vector<std::pair<int, std::string>> registered;
    auto record = [&](int id, const std::string& file) { registered.emplace_back(id, file); };
    for (int round = 0; round < 2; ++round) {
        registered.clear();
        CustomizeToolsPage page;
        page.Load();
        if (round == 1) {
            page.Select(4);
            page.MoveUp();  // e before d: ids follow the new order
        }
        page.Close(record);
        std::vector<int> ids;
        for (const auto& tool : CustomizeToolList())
            ids.push_back(tool->m_iconId);
        EXPECT_EQ(round == 0 ? (std::vector<int>{8000, 0, 8001, 0, 8002}) : (std::vector<int>{8000, 0, 8001, 8002, 0}),
                  ids);
        ASSERT_EQ(3u, registered.size());
        EXPECT_EQ((std::pair<int, std::string>{8000, "/bin/sh"}), registered[0]);
        EXPECT_EQ(ResolveToolCommand("sh"), registered[1].second);
        EXPECT_EQ(script, registered[2].second);
    }
}

TEST_F(CustomizeToolListTest, ExpandingControlShowsItselfOrOneButtonPerTool)
{
    CustomizeToolsPage page;
    page.Load();
    page.Close();  // an empty list
    auto entries = ExpandToolButtons(CustomizeToolList(), false, true);
    ASSERT_EQ(1u, entries.size());
    EXPECT_TRUE(entries[0].isControl);
    EXPECT_FALSE(entries[0].enabled);

    Fill({{u"One", "/bin/sh"}, {u"Two", "missing"}});
    AssignToolIcons(CustomizeToolList());
    entries = ExpandToolButtons(CustomizeToolList(), true, false);
    ASSERT_EQ(1u, entries.size());
    EXPECT_TRUE(entries[0].isControl);
    EXPECT_TRUE(entries[0].enabled);

    entries = ExpandToolButtons(CustomizeToolList(), false, true);
    ASSERT_EQ(2u, entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i].isControl);
        EXPECT_EQ(1506u, entries[i].id);
        EXPECT_EQ(CustomizeToolList()[i].get(), entries[i].tag);
        EXPECT_EQ(CustomizeToolList()[i]->m_title, entries[i].caption);
        EXPECT_EQ(i == 0, entries[i].beginGroup);
        EXPECT_TRUE(entries[i].manualUpdate);
    }
    EXPECT_EQ(8000, entries[0].iconId);
    EXPECT_EQ(0, entries[1].iconId);
}

TEST_F(CustomizeToolListTest, ToolStartsWithItsArgumentVectorInItsFolder)
{
    const fs::path bin = m_folder / "bin dir";
    fs::create_directories(bin);
    struct Row {
        const char* name;  // the recorder's file name: one argv[0] however it reads
        const char* arguments;
        std::vector<std::string> argv;
    };
    const Row rows[] = {
        {"tool", "a \"b c\" d\\\"e", {"a", "b c", "d\"e"}},
        {"my \"quoted\" tool", "", {}},
        {"tool2", "; rm -rf x", {";", "rm", "-rf", "x"}},
    };
    for (const Row& row : rows) {
        const fs::path recorder = bin / row.name;
        fs::copy_file(LUM_ARGV_RECORDER, recorder, fs::copy_options::overwrite_existing);
        const fs::path work = m_folder / ("work of " + std::string(row.name));
        fs::create_directories(work);
        Write("work of " + std::string(row.name) + "/x", "kept");
        CToolRec tool(CString(u"Tool"), CString::FromUtf8(recorder.string()));
        tool.m_arguments = CString::FromUtf8(row.arguments);
        tool.m_initialDirectory = CString::FromUtf8(work.string());
        ASSERT_TRUE(RunCustomizeTool(tool)) << row.name;
        EXPECT_EQ(row.argv, AwaitArguments(recorder.string())) << row.name;
        EXPECT_EQ(work.string(), Read(recorder.string() + ".cwd")) << row.name;
        EXPECT_TRUE(fs::exists(work / "x")) << row.name;
    }
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(CustomizeToolListTest, MissingFolderOrProgramStartsNothing)
{
    const fs::path recorder = m_folder / "tool";
    fs::copy_file(LUM_ARGV_RECORDER, recorder);
    struct Row {
        std::string command;
        std::string folder;
        uint32_t error;
    };
    const Row rows[] = {
        {recorder.string(), (m_folder / "no such folder").string(), plat::ERROR_DIRECTORY},
        {(m_folder / "no such program").string(), m_folder.string(), plat::ERROR_FILE_NOT_FOUND},
        {"no-such-program-on-the-path", "", plat::ERROR_FILE_NOT_FOUND},
    };
    for (const Row& row : rows) {
        m_output.lines.clear();
        CToolRec tool(CString(u"Tool"), CString::FromUtf8(row.command));
        tool.m_initialDirectory = CString::FromUtf8(row.folder);
        EXPECT_FALSE(RunCustomizeTool(tool)) << row.command;
        EXPECT_EQ(row.error, plat::GetLastError()) << row.command;
        ASSERT_EQ(1u, m_output.lines.size());
        EXPECT_EQ(0, m_output.lines[0].kind);
        EXPECT_EQ(0u, m_output.lines[0].text.find("Fail to run the tool \"" + row.command + "\" : "))
            << m_output.lines[0].text;
    }
    EXPECT_FALSE(fs::exists(recorder.string() + ".argv"));
}

}  // namespace customize_tool_list_test
