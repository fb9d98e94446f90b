// The enabling rules, the status word of a project file and the check-out
// through Execute, against our own server.
#include "VssAdaptorFixture.h"

#include "core/VssCommands.h"

#include "platform/com/ErrorInfo.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#include <set>
#include <sys/stat.h>

using namespace lumvss;

namespace {

constexpr int kAllCommands[] = {39001, 39002, 39003, 39004, 39005, 39006, 39007, 39008,
                                39009, 39010, 39011, 39012, 39013, 39014, 39015};

std::set<int> Enabled(VssItemKind kind, int code, const VssEnableState& state)
{
    std::set<int> enabled;
    for (int command : kAllCommands)
        if (IsCommandEnabled(kind, command, code, state))
            enabled.insert(command);
    return enabled;
}

}  // namespace

TEST(VssEnabling, Rules)
{
    const VssEnableState none;
    const VssEnableState open{true, true, true};
    const VssEnableState openWithoutProject{true, true, false};
    const struct {
        VssItemKind kind;
        int code;
        VssEnableState state;
        std::set<int> enabled;
    } rows[] = {
        {VssItemKind::File, 3, none, {39010, 39015}},
        {VssItemKind::Project, 3, none, {39010, 39015}},
        {VssItemKind::Service, 3, none, {39010, 39015}},
        {VssItemKind::File, 3, open, {39001, 39003, 39004, 39006, 39008, 39009, 39010, 39012, 39015}},
        {VssItemKind::File, 2, open, {39001, 39002, 39006, 39008, 39009, 39010, 39012, 39015}},
        {VssItemKind::File, 1, open, {39005, 39009, 39010, 39015}},
        {VssItemKind::File, 4, open, {39001, 39008, 39009, 39010, 39012, 39015}},
        {VssItemKind::Project, 4, open, {39001, 39009, 39010, 39015}},
        {VssItemKind::File, 0, open, {39009, 39010, 39015}},
        {VssItemKind::File, 2, openWithoutProject, {39010, 39014, 39015}},
        {VssItemKind::Service, 2, openWithoutProject, {39010, 39014, 39015}},
        {VssItemKind::Service, 2, open, {39001, 39002, 39003, 39004, 39005, 39006, 39009, 39015}},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(Enabled(rows[i].kind, rows[i].code, rows[i].state), rows[i].enabled) << "row " << i;
    EXPECT_EQ(StatusWord(3), 3u * 65537u);
    EXPECT_EQ(StatusCode(StatusWord(4)), 4);
}

namespace {

class VssItems : public VssAdaptorFixture {
protected:
    // "$/p/<name>" with one version, and its local copy in "w/p".
    void Item(const std::string& name, bool readOnly = true, const char16_t* checkedOutBy = u"")
    {
        vsspeer::PeerItem& item = vsspeer::SeedItem(u"$/p/" + std::u16string(name.begin(), name.end()));
        item.checkedOutBy = checkedOutBy;
        item.versions.push_back({u"alice", 1, u"Created", 41703.5, u"", u"", u"", "one\n"});
        Local(name, readOnly);
    }
    void Local(const std::string& name, bool readOnly = false)
    {
        store.WriteFile("w/p/" + name, "one\n");
        chmod(store.Path("w/p/" + name).c_str(), readOnly ? 0444 : 0644);
    }
    CString Path(const std::string& name) const { return Text("w/p/" + name); }
    void SetUp() override
    {
        VssAdaptorFixture::SetUp();
        vsspeer::SeedItem(u"$/p", true);
        Adaptor().SetSelectionRunner([this](VssSelection& selection) {
            offered.push_back(selection.paths.GetSize());
            selection.comment = u"why";
            return IDOK;
        });
    }
    std::vector<std::u16string> Calls(const char16_t* member) const
    {
        std::vector<std::u16string> calls;
        for (const std::u16string& line : vsspeer::CallLog())
            if (line.rfind(std::u16string(member) + u"(", 0) == 0)
                calls.push_back(line);
        return calls;
    }

    std::vector<INT_PTR> offered;
};

}  // namespace

TEST_F(VssItems, NothingRunsBeforeALogin)
{
    uint32_t word = 77;
    EXPECT_EQ(Adaptor().RefreshStatus(Path("a.txt"), &word), 0);
    EXPECT_EQ(word, 77u);
    CStringArray paths;
    paths.Add(Path("a.txt"));
    for (int command : kAllCommands)
        if (command != kCmdChangeDatabase)
            EXPECT_EQ(Adaptor().Execute(command, paths), 0) << command;
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(offered.empty());
}

TEST_F(VssItems, StatusWords)
{
    LogIn();
    Item("out.txt", false, u"alice");
    Item("ro.txt");
    Item("rw.txt", false);
    Local("new.txt");
    vsspeer::SeedItem(u"$/p/gone.txt");
    const struct {
        const char* name;
        int code;
    } rows[] = {{"out.txt", 3}, {"ro.txt", 2}, {"rw.txt", 4}, {"new.txt", 1}, {"gone.txt", 2}};
    for (const auto& row : rows) {
        uint32_t word = 0;
        EXPECT_EQ(Adaptor().RefreshStatus(Path(row.name), &word), 1);
        EXPECT_EQ(word, uint32_t(row.code) * 65537u) << row.name;
    }
    EXPECT_EQ(vsspeer::LiveObjects(), 1);  // the database alone
    IErrorInfo* left = nullptr;
    EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE);  // "new.txt is no item" left no error behind
}

TEST_F(VssItems, ExecuteChecksOutEachPathOnceInOrder)
{
    LogIn();
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        Item(name);
    CStringArray paths;
    for (const char* name : {"a.txt", "b.txt", "a.txt", "c.txt", "b.txt"})
        paths.Add(Path(name));
    EXPECT_EQ(Adaptor().Execute(kCmdCheckOut, paths), 1);
    const std::vector<std::u16string> calls = Calls(u"Checkout");
    ASSERT_EQ(calls.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(calls[i], u"Checkout($/p/" + std::u16string(1, char16_t(u'a' + i)) + u".txt, why, " +
                                Path(std::string(1, char('a' + i)) + ".txt").GetString() + u", 0)");
    EXPECT_EQ(vsspeer::FindItem(u"$/p/b.txt")->checkedOutBy, u"alice");
    CStringArray none;
    EXPECT_EQ(Adaptor().Execute(kCmdDifference, none), 0);
}

TEST_F(VssItems, CheckOutKeepsOnlyWhatItMayCheckOut)
{
    LogIn();
    Item("mine.txt", false, u"alice");
    Item("ok.txt");
    Local("new.txt");
    store.WriteFile("outside/ok.txt", "one\n");  // same name, outside the root
    chmod(store.Path("outside/ok.txt").c_str(), 0444);
    CStringArray paths;
    paths.Add(Path("new.txt"));
    paths.Add(Path("mine.txt"));
    paths.Add(Text("outside/ok.txt"));
    paths.Add(Text("w/p/../../outside/ok.txt"));
    CString message;
    EXPECT_EQ(Adaptor().CheckOut(paths, message), 0);
    EXPECT_TRUE(offered.empty());
    paths.Add(Path("ok.txt"));
    EXPECT_EQ(Adaptor().CheckOut(paths, message), 1);
    EXPECT_EQ(offered, std::vector<INT_PTR>{1});
    ASSERT_EQ(paths.GetSize(), 1);
    EXPECT_EQ(paths[0], Path("ok.txt"));
}

TEST_F(VssItems, AFailedCheckOutWarnsAndTheOthersGoOn)
{
    LogIn();
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        Item(name);
    CStringArray paths;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        paths.Add(Path(name));
    // The second check-out fails: b is checked out by bob meanwhile.
    Adaptor().SetSelectionRunner([](VssSelection&) {
        vsspeer::FindItem(u"$/p/b.txt")->checkedOutBy = u"bob";
        return IDOK;
    });
    CString message;
    EXPECT_EQ(Adaptor().CheckOut(paths, message), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "$/p/b.txt is checked out by bob");
    EXPECT_EQ(messages.shown[0].style, 0x30u);
    EXPECT_EQ(message, u"$/p/b.txt is checked out by bob");
    ASSERT_EQ(paths.GetSize(), 2);
    EXPECT_EQ(paths[0], Path("a.txt"));
    EXPECT_EQ(paths[1], Path("c.txt"));
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
}

TEST_F(VssItems, CheckInOffersTheCheckOutComment)
{
    LogIn();
    Item("ro.txt");
    CStringArray paths;
    paths.Add(Path("ro.txt"));
    CString message;
    EXPECT_EQ(Adaptor().CheckIn(paths, message, 1), 0);
    EXPECT_TRUE(messages.shown.empty());
    paths.Add(Path("ro.txt"));
    EXPECT_EQ(Adaptor().CheckIn(paths, message, 0), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Check in  applies files does not exist.");
    EXPECT_EQ(messages.shown[0].style, 0x10u);
    EXPECT_TRUE(offered.empty());

    Item("out.txt", false, u"alice");
    vsspeer::FindItem(u"$/p/out.txt")->checkoutComment = u"fixing totals";
    store.WriteFile("w/p/out.txt", "two\n");
    CString shownComment;
    Adaptor().SetSelectionRunner([&shownComment](VssSelection& selection) {
        shownComment = selection.comment;
        selection.comment = u"fixed totals";
        return IDOK;
    });
    paths.RemoveAll();
    paths.Add(Path("out.txt"));
    EXPECT_EQ(Adaptor().CheckIn(paths, message, 0), 1);
    EXPECT_EQ(shownComment, u"fixing totals");
    const vsspeer::PeerItem& item = *vsspeer::FindItem(u"$/p/out.txt");
    ASSERT_EQ(item.versions.size(), 2u);
    EXPECT_EQ(item.versions[1].comment, u"fixed totals");
    EXPECT_EQ(item.versions[1].text, "two\n");
    EXPECT_TRUE(item.checkedOutBy.empty());
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
}

TEST_F(VssItems, GetLatestAndUndoCheckOut)
{
    LogIn();
    Item("a.txt", false);
    store.WriteFile("w/p/a.txt", "edited\n");
    CStringArray paths;
    paths.Add(Path("a.txt"));
    CString message;
    EXPECT_EQ(Adaptor().GetLatest(paths, message), 1);
    EXPECT_EQ(message.Left(12), u"- $/p/a.txt\n");
    EXPECT_EQ(store.ReadFile("w/p/a.txt"), "one\n");
    EXPECT_EQ(Adaptor().GetLocalFileState(Path("a.txt"), 0), 1);
    EXPECT_EQ(vsspeer::CallLog().back(), u"Get($/p/a.txt, " + std::u16string(Path("a.txt").GetString()) + u", 67108864)");

    Item("b.txt", false, u"alice");
    store.WriteFile("w/p/b.txt", "edited\n");
    paths.RemoveAll();
    paths.Add(Path("b.txt"));
    EXPECT_EQ(Adaptor().Execute(kCmdUndoCheckOut, paths), 1);
    EXPECT_TRUE(vsspeer::FindItem(u"$/p/b.txt")->checkedOutBy.empty());
    EXPECT_EQ(store.ReadFile("w/p/b.txt"), "one\n");
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
}

TEST_F(VssItems, RemoveMarksOnlyTheCheckedPathDeleted)
{
    LogIn();
    Item("a.txt");
    Item("b.txt");
    Adaptor().SetSelectionRunner([this](VssSelection& selection) {
        EXPECT_EQ(selection.paths.GetSize(), 2);
        selection.paths.RemoveAll();
        selection.paths.Add(Path("b.txt"));  // a unchecked by hand
        return IDOK;
    });
    CStringArray paths;
    paths.Add(Path("a.txt"));
    paths.Add(Path("b.txt"));
    EXPECT_EQ(Adaptor().Execute(kCmdRemove, paths), 1);
    EXPECT_FALSE(vsspeer::FindItem(u"$/p/a.txt")->deleted);
    EXPECT_TRUE(vsspeer::FindItem(u"$/p/b.txt")->deleted);
    EXPECT_EQ(Adaptor().IsItem(Path("b.txt"), nullptr), 0);
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
}

TEST_F(VssItems, AddMakesTheMissingProjectsThenAddsAndChecksOut)
{
    LogIn();
    Item("a.txt", false);
    store.WriteFile("w/p/new/x.txt", "x\n");
    store.WriteFile("w/q/deep/y.txt", "y\n");
    Adaptor().SetSelectionRunner([this](VssSelection& selection) {
        offered.push_back(selection.paths.GetSize());
        EXPECT_EQ(selection.command, kCmdAddToControl);
        selection.comment = u"new files";
        selection.checkBox = 1;
        return IDOK;
    });
    const CString x = Text("w/p/new/x.txt"), y = Text("w/q/deep/y.txt");
    CStringArray paths;
    paths.Add(Path("a.txt"));  // already an item
    paths.Add(x);
    paths.Add(y);
    paths.Add(x);
    EXPECT_EQ(Adaptor().Execute(kCmdAddToControl, paths), 1);
    EXPECT_EQ(offered, std::vector<INT_PTR>{2});
    ASSERT_EQ(paths.GetSize(), 2);
    EXPECT_EQ(paths[0], x);
    EXPECT_EQ(paths[1], y);
    // The projects are made from the deepest one known downwards.
    EXPECT_EQ(Calls(u"NewSubproject"),
              (std::vector<std::u16string>{u"NewSubproject($/p, new, Add Project new)",
                                           u"NewSubproject($/, q, Add Project q)",
                                           u"NewSubproject($/q, deep, Add Project deep)"}));
    EXPECT_EQ(Calls(u"Add"), (std::vector<std::u16string>{u"Add($/p/new, " + std::u16string(x.GetString()) +
                                                               u", new files, 0)",
                                                           u"Add($/q/deep, " + std::u16string(y.GetString()) +
                                                               u", new files, 0)"}));
    EXPECT_EQ(Calls(u"Checkout"), (std::vector<std::u16string>{
                                      u"Checkout($/p/new/x.txt, , " + std::u16string(x.GetString()) + u", 0)",
                                      u"Checkout($/q/deep/y.txt, , " + std::u16string(y.GetString()) + u", 0)"}));
    EXPECT_EQ(vsspeer::FindItem(u"$/q/deep/y.txt")->checkedOutBy, u"alice");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(vsspeer::LiveObjects(), 1);

    // Nothing left to add: the error, and no dialog.
    CStringArray items;
    items.Add(Path("a.txt"));
    items.Add(Text("elsewhere/z.txt"));
    EXPECT_EQ(Adaptor().Execute(kCmdAddToControl, items), 0);
    EXPECT_EQ(offered.size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "This file does not exist in project folder or have already added a file in "
                                      "your SourceSafe. Please check file.");
    EXPECT_EQ(messages.shown[0].style, 0x10u);
}

TEST_F(VssItems, AddProjectWritesTheControlFileAndDropsItWhenCancelled)
{
    LogIn();
    const std::string control = "w/p/p.jprjscc";
    std::vector<CString> offeredPaths;
    int answer = IDCANCEL;
    Adaptor().SetSelectionRunner([&](VssSelection& selection) {
        EXPECT_EQ(selection.command, kCmdAddProject);
        for (INT_PTR i = 0; i < selection.paths.GetSize(); ++i)
            offeredPaths.push_back(selection.paths[i]);
        return answer;
    });
    CStringArray paths;
    EXPECT_EQ(Adaptor().Execute(kCmdAddProject, paths), 0);
    EXPECT_EQ(offeredPaths, std::vector<CString>{Text(control)});
    EXPECT_FALSE(std::filesystem::exists(store.Path(control)));
    EXPECT_TRUE(Calls(u"Add").empty());

    answer = IDOK;
    EXPECT_EQ(Adaptor().Execute(kCmdAddProject, paths), 1);
    EXPECT_EQ(Calls(u"Add"), (std::vector<std::u16string>{u"Add($/p, " + std::u16string(Text(control).GetString()) +
                                                               u", , 0)"}));
    EXPECT_EQ(Adaptor().ControlFileExists(), 1);
    EXPECT_EQ(Adaptor().ProjectUnderControl(), 1);
    // It records the database, which the next connection logs in to
    // without the dialog.
    std::string recorded;
    for (char c : "QD_SCC_Aux_Path=" + store.IniPath() + "\r\n")
        recorded += {c, '\0'};
    EXPECT_NE(store.ReadFile(control).find(recorded), std::string::npos);
    Adaptor().DropDatabase();
    EXPECT_EQ(Adaptor().EnsureConnected(), 1);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(VssItems, ShowDifferenceFetchesTheCopyAndStartsTheDiffProgram)
{
    LogIn();
    Item("a b.txt", false);
    const std::string folder = store.Path("tools");
    std::filesystem::create_directories(folder);
    const std::string ran = folder + "/ran";
    {
        std::ofstream script(folder + "/differ");
        script << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << ran << ".part'\nmv '" << ran
               << ".part' '" << ran << "'\n";
    }
    ::chmod((folder + "/differ").c_str(), 0700);
    auto arguments = [&ran] {
        for (int i = 0; i < 100 && !std::filesystem::exists(ran); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(ran);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::filesystem::remove(ran);
        return lines;
    };
    CStringArray paths;
    paths.Add(Path("a b.txt"));
    ASSERT_EQ(Adaptor().SetOption(kOptionDiffProgram, CString::FromUtf8("\"" + folder + "/differ\" \"-l %s\" %s")),
              1);

    // Unchanged: told so, and nothing starts.
    EXPECT_EQ(Adaptor().Execute(kCmdDifference, paths), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The files are identical");
    EXPECT_EQ(messages.shown[0].style, 0x40u);
    EXPECT_FALSE(std::filesystem::exists(ran));

    // Changed: each path fills its own argument, blanks and all.
    store.WriteFile("w/p/a b.txt", "two\n");
    EXPECT_EQ(Adaptor().Execute(kCmdDifference, paths), 1);
    const std::string copy = Adaptor().ScratchFolder().ToUtf8() + "a b.txt";
    EXPECT_EQ(arguments(), (std::vector<std::string>{"-l " + Path("a b.txt").ToUtf8(), copy}));
    std::ifstream fetched(copy);
    std::string text;
    std::getline(fetched, text);
    EXPECT_EQ(text, "one");
    EXPECT_EQ(messages.shown.size(), 1u);

    // No diff program: the error.
    ASSERT_EQ(Adaptor().SetOption(kOptionDiffProgram, u""), 1);
    EXPECT_EQ(Adaptor().Execute(kCmdDifference, paths), 1);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "You have to select the application for diff! \nTool -> Option -> Source Control");
    EXPECT_EQ(messages.shown[1].style, 0x10u);
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
}

TEST_F(VssItems, FileRenameRenamesTheItem)
{
    EXPECT_EQ(Adaptor().FileRename(Path("a.txt"), Path("b.txt")), 0);  // no database yet
    LogIn();
    Item("a.txt");
    EXPECT_EQ(Adaptor().FileRename(Path("a.txt"), Path("b.txt")), 1);
    EXPECT_EQ(vsspeer::FindItem(u"$/p/a.txt"), nullptr);
    ASSERT_NE(vsspeer::FindItem(u"$/p/b.txt"), nullptr);
    EXPECT_EQ(Adaptor().FileRename(u"a.txt", Path("c.txt")), 0);
    EXPECT_EQ(Adaptor().FileRename(Path("none.txt"), Path("c.txt")), 1);  // no item: nothing to do
    EXPECT_EQ(Adaptor().FileRename(u"/elsewhere/a.txt", Path("c.txt")), 0);
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
}

TEST_F(VssItems, FileEventsFollowTheOptions)
{
    EXPECT_EQ(Adaptor().FileDelete(Path("a.txt")), 0);  // not connected
    EXPECT_EQ(Adaptor().RefreshStatusAll(), 0);
    LogIn();
    Item("a.txt");
    Item("b.txt");

    // Check-out on open only with its option.
    EXPECT_EQ(Adaptor().FileOpen(Path("a.txt")), 0);
    EXPECT_TRUE(Calls(u"Checkout").empty());
    ASSERT_EQ(Adaptor().SetOption(lumvss::kOptionCheckOutOnOpen, u"true"), 1);
    EXPECT_EQ(Adaptor().FileOpen(Path("a.txt")), 1);
    EXPECT_EQ(vsspeer::FindItem(u"$/p/a.txt")->checkedOutBy, u"alice");

    // A deleted file leaves the database; a removal not done warns.
    EXPECT_EQ(Adaptor().FileDelete(Path("b.txt")), 1);
    EXPECT_TRUE(vsspeer::FindItem(u"$/p/b.txt")->deleted);
    EXPECT_TRUE(messages.shown.empty());
    Adaptor().SetSelectionRunner([](VssSelection&) { return IDCANCEL; });
    EXPECT_EQ(Adaptor().FileDelete(Path("a.txt")), 1);
    EXPECT_FALSE(vsspeer::FindItem(u"$/p/a.txt")->deleted);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Fail to remove from SourceSafe");
    EXPECT_EQ(vsspeer::LiveObjects(), 1);
}

TEST_F(VssItems, ProjectEventsFollowTheOptions)
{
    store.WriteFile("db/users/alice/ss.ini", "[$/]\r\n");
    login = TypedLogin{u"alice", u"secret", Ini()};
    Item("a.txt");
    Local("sub/d.txt");
    ASSERT_EQ(Adaptor().SetOption(lumvss::kOptionGetOnOpen, u"TRUE"), 1);
    EXPECT_EQ(Adaptor().ProjectOpen(), 1);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Adaptor().ControlFileExists(), 0);
    EXPECT_EQ(Adaptor().ProjectUnderControl(), 0);
    EXPECT_EQ(Calls(u"Get").size(), 1u);  // the one item of the two files
    EXPECT_EQ(messages.shown.size(), 0u);

    // Closing with the list checks in what is checked out and lets the
    // database go; the next refresh connects again.
    vsspeer::FindItem(u"$/p/a.txt")->checkedOutBy = u"alice";
    ASSERT_EQ(Adaptor().SetOption(lumvss::kOptionCheckInOnClose, u"True"), 1);
    CStringArray all;
    all.Add(Path("a.txt"));
    all.Add(Path("sub/d.txt"));
    EXPECT_EQ(Adaptor().ProjectCloseWithList(all), 1);
    EXPECT_EQ(vsspeer::FindItem(u"$/p/a.txt")->checkedOutBy, u"");
    EXPECT_EQ(Adaptor().Database(), nullptr);
    EXPECT_EQ(vsspeer::LiveObjects(), 0);
    EXPECT_EQ(Adaptor().RefreshStatusAll(), 1);
    EXPECT_NE(Adaptor().Database(), nullptr);
}
