// The enabling rules, the status word of a project file and the check-out
// through Execute, against our own server.
#include "VssAdaptorFixture.h"

#include "core/VssCommands.h"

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
