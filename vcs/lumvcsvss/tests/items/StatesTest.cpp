// The status records of ListItemStates and ListCheckInStates against our
// own server: the item's fields, the version each list takes, and the
// defaults where the server does not answer.
#include "VssAdaptorFixture.h"

#include <string>
#include <vector>

using namespace lumvss;

namespace {

// Seeds items below $/p, runs one of the two list methods and compares the text records that it
// leaves in the path array.
class VssStates : public VssAdaptorFixture {
protected:
    void SetUp() override
    {
        VssAdaptorFixture::SetUp();
        vsspeer::SeedItem(u"$/p", true);
    }
    // "$/p/<name>" with the versions (oldest first) and its local copy.
    vsspeer::PeerItem& Item(const std::string& name, std::vector<vsspeer::PeerVersion> versions)
    {
        // The reference leads to the server's own item, so a test can still set checkedOutBy on
        // what Item returns.
        vsspeer::PeerItem& item = vsspeer::SeedItem(u"$/p/" + std::u16string(name.begin(), name.end()));
        item.versions = std::move(versions);
        store.WriteFile("w/p/" + name, "text\n");
        return item;
    }
    CString Path(const std::string& name) const { return Text("w/p/" + name); }
    // The parts are joined by '#'. After the local and server paths come the type, whether it is
    // checked out, then the version's action, comment, date, label, label comment, user and
    // number.
    std::string Record(const std::string& name, const std::string& rest) const
    {
        return store.Path("w/p/" + name) + "#$/p/" + name + "#" + rest;
    }
    static std::vector<std::string> Lines(const CStringArray& paths)
    {
        std::vector<std::string> lines;
        for (INT_PTR i = 0; i < paths.GetSize(); ++i)
            lines.push_back(paths[i].ToUtf8());
        return lines;
    }
    using Lister = int (CLumvcsProc::*)(void*, CStringArray&);
    // The array is both input and output: the paths go in, and on success the records stand in
    // their place. Taking the method as a pointer lets both lists share this helper.
    std::vector<std::string> List(Lister list, std::vector<CString> given, int expected = 1)
    {
        CStringArray paths;
        for (const CString& path : given)
            paths.Add(path);
        EXPECT_EQ((Adaptor().*list)(nullptr, paths), expected);
        return Lines(paths);
    }

    // The date counts days from 30 December 1899, so 41703.5 is noon on 5 March 2014 and appears
    // in records as 2014/03/05 12:00:00. The label comment is set only together with a label.
    static vsspeer::PeerVersion Version(const char16_t* user, int number, const char16_t* action,
                                        const char16_t* comment = u"", const char16_t* label = u"")
    {
        return {user, number, action, 41703.5, comment, label, label[0] ? u"for the release" : u"", "text\n"};
    }
};

}  // namespace

TEST_F(VssStates, ItemStatesTakeTheNewestVersion)
{
    LogIn();
    // Version 7 is the last and so the newest: the record takes its action, comment and user, and
    // nothing from version 6.
    Item("a.txt", {Version(u"alice", 6, u"Created"), Version(u"U", 7, u"Checked in $/p", u"fixed")}).checkedOutBy =
        u"alice";
    // Held by bob while a.txt is held by alice. Both records say True, so the flag does not depend
    // on who has the file.
    Item("b.txt", {Version(u"bob", 1, u"Created", u"", u"v1")}).checkedOutBy = u"bob";
    // An item without versions still gets a record, with "?" in all seven version fields.
    Item("c.txt", {});
    store.WriteFile("w/p/loose.txt", "not an item\n");
    store.WriteFile("w/p/sub/x", "");
    vsspeer::SeedItem(u"$/p/sub", true);
    // Paths that are no items, or empty, make no record; the order stays.
    EXPECT_EQ(List(&CLumvcsProc::ListItemStates,
                   {Path("b.txt"), Path("loose.txt"), CString(), Path("a.txt"), Path("c.txt"), Path("sub")}),
              (std::vector<std::string>{
                  Record("b.txt", "File#True#Created##2014/03/05 12:00:00#v1#for the release#bob#1"),
                  Record("a.txt", "File#True#Checked in $/p#fixed#2014/03/05 12:00:00###U#7"),
                  Record("c.txt", "File#False#?#?#?#?#?#?#?"),
                  Record("sub", "Project#False#?#?#?#?#?#?#?"),
              }));
    // A version that stops answering leaves that field and the later ones.
    vsspeer::FailNext(u"Date", u"The version is gone");
    // The fields are read in the record's order. With the date failing, the action and comment are
    // already in place, and the date and the four fields after it stay "?".
    EXPECT_EQ(List(&CLumvcsProc::ListItemStates, {Path("a.txt")}),
              std::vector<std::string>{Record("a.txt", "File#True#Checked in $/p#fixed#?#?#?#?#?")});
    // These two have defaults of their own, File and False, and their failure does not stop the
    // version from being read. a.txt is in fact checked out, so False here is the default.
    vsspeer::FailNext(u"Type", u"No type");
    vsspeer::FailNext(u"IsCheckedOut", u"No state");
    EXPECT_EQ(List(&CLumvcsProc::ListItemStates, {Path("a.txt")}),
              std::vector<std::string>{Record("a.txt", "File#False#Checked in $/p#fixed#2014/03/05 12:00:00###U#7")});
}

TEST_F(VssStates, CheckInStatesTakeTheLastCheckIn)
{
    LogIn();
    // The newest version is only a label and is skipped. Version 7 is taken although its action is
    // written "checked IN", so the case does not matter.
    Item("a.txt", {Version(u"alice", 1, u"Created"), Version(u"U", 7, u"checked IN $/p", u"seven"),
                   Version(u"bob", 8, u"Labeled", u"", u"release")});
    Item("b.txt", {Version(u"alice", 1, u"Created", u"first"), Version(u"bob", 2, u"Labeled", u"", u"x"),
                   Version(u"bob", 3, u"Checked in", u"third")});
    // Neither a label nor a rollback counts as a check-in, so c.txt makes no record at all.
    Item("c.txt", {Version(u"bob", 2, u"Labeled", u"", u"x"), Version(u"bob", 3, u"Rolled back")});
    EXPECT_EQ(List(&CLumvcsProc::ListCheckInStates, {Path("a.txt"), Path("c.txt")}),
              std::vector<std::string>{Record("a.txt", "File#False#checked IN $/p#seven#2014/03/05 12:00:00###U#7")});
    // A version that does not answer is passed over for the next one.
    vsspeer::FailNext(u"Comment", u"Unreadable");
    // Version 3 would be the answer, but its comment fails. The label below it does not count, so
    // the search ends at version 1: a file's creation counts as its first check-in.
    EXPECT_EQ(List(&CLumvcsProc::ListCheckInStates, {Path("b.txt")}),
              std::vector<std::string>{Record("b.txt", "File#False#Created#first#2014/03/05 12:00:00###alice#1")});
}

// When a list method answers 0, the array keeps the paths it was given.
TEST_F(VssStates, NothingIsListedWithoutALoginOrPaths)
{
    Item("a.txt", {Version(u"U", 7, u"Created")});
    // Without a login (the dialog cancelled) and with an empty list: 0.
    for (auto list : {&CLumvcsProc::ListItemStates, &CLumvcsProc::ListCheckInStates})
        EXPECT_EQ(List(list, {Path("a.txt")}, 0), std::vector<std::string>{store.Path("w/p/a.txt")});
    // The cancelled dialog leaves the login marked as declined, and the mark is cleared before
    // logging in.
    Adaptor().ClearLoginDeclined();
    LogIn();
    // There is a login now, so the 0 comes from the empty list alone.
    for (auto list : {&CLumvcsProc::ListItemStates, &CLumvcsProc::ListCheckInStates})
        EXPECT_TRUE(List(list, {}, 0).empty());
}
