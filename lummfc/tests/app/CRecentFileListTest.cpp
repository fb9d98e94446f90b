// The recent-file list: newest first, a listed path in any case moves up,
// a full list drops its oldest, an index outside the list does nothing
// and says so, the entries "File%d" from 1 under the IDE's profile key,
// stored lists read with damaged and repeated entries skipped, a list
// written again unchanged leaving its key file alone, and the
// menu's shortened names.
#include "lummfc/app/CRecentFileList.h"

#include "TempProfileStore.h"
#include "platform/debug/DebugOutput.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace CRecentFileListTest_ns {

// Copies every slot in order, the empty ones too, so an expected list must be padded with u"" up
// to the list's size.
std::vector<std::u16string> Names(const CRecentFileList& list)
{
    std::vector<std::u16string> names;
    for (const CString& name : list.m_arrNames)
        names.push_back(name.str());
    return names;
}

using Strings = std::vector<std::u16string>;

TEST(RecentFileList, NewestFirstAndAListedPathInAnyCaseMovesUp)
{
    CRecentFileList list(0, u"Recent File List", u"File%d", 2);
    list.Add(u"/p/one.jfdl");
    list.Add(u"/p/two.jfdl");
    list.Add(u"/p/three.jfdl");
    // After two adds the list is two, one; the third goes in front and pushes one out.
    EXPECT_EQ((Strings{u"/p/three.jfdl", u"/p/two.jfdl"}), Names(list)) << "three into two: the newest two";

    CRecentFileList four(0, u"Recent File List", u"File%d", 4);
    for (const char16_t* path : {u"/p/a.css", u"/p/b.css", u"/p/c.css"})
        four.Add(path);
    // The path equals "/p/a.css" but for case, so no fourth entry is made: the old one leaves its
    // place and the new spelling goes to the front.
    four.Add(u"/P/A.CSS");
    EXPECT_EQ((Strings{u"/P/A.CSS", u"/p/c.css", u"/p/b.css", u""}), Names(four));
    four.Add(u"\\p\\b.css");
    // A backslash matches a slash in the comparison only; the stored text keeps the separators it
    // was added with.
    EXPECT_EQ((Strings{u"\\p\\b.css", u"/P/A.CSS", u"/p/c.css", u""}), Names(four)) << "either separator";
    four.Add(u"");
    // The empty path was not added. GetCount answers the slots in use, GetSize all the slots.
    EXPECT_EQ(3, four.GetCount());
    EXPECT_EQ(4, four.GetSize());
}

TEST(RecentFileList, AnIndexOutsideTheListDoesNothingAndSaysSo)
{
    std::string said;
    // The sink holds a reference to the local string, so the previous sink has to be put back
    // before the test ends.
    plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { said += text; });
    CRecentFileList list(0, u"Recent File List", u"File%d", 3);
    list.Add(u"/p/a");
    list.Add(u"/p/b");
    // One below the range, the first index past a list of 3, and one far outside. Index 2 would be
    // valid although its slot is empty.
    for (int index : {-1, 3, 1000}) {
        list.Remove(index);
        // Reading outside the list answers an empty string, so a caller can't tell it from an
        // empty slot by the value alone.
        EXPECT_TRUE(list[index].IsEmpty());
    }
    EXPECT_EQ((Strings{u"/p/b", u"/p/a", u""}), Names(list));
    EXPECT_NE(said.find("Remove: index -1 is outside the list of 3"), std::string::npos) << said;
    EXPECT_NE(said.find("operator[]: index 1000"), std::string::npos) << said;
    // Cleared so that the last check hears only what the valid calls below say.
    said.clear();
    list.Remove(0);
    // The later entries move up by one and the last slot becomes empty, so the names stay packed
    // at the front.
    EXPECT_EQ((Strings{u"/p/a", u"", u""}), Names(list));
    EXPECT_EQ(CString(u"/p/a"), list[0]);
    EXPECT_TRUE(said.empty());
    plat::SetDebugSink(previous);
}

TEST(RecentFileList, StoredAsFileEntriesUnderTheIdeProfile)
{
    lummfc_test::TempProfileStore store;
    CAppProfile profile;
    profile.SetRegistryKey(u"AppDataLow\\Software\\lumetra\\lumetrastudio");
    profile.m_pszProfileName = u"14";
    CRecentFileList list(0, u"Recent File List", u"File%d", 4);
    list.Add(u"/p/old.jfdl");
    list.Add(u"/p/new.jfdl");
    // Entries are numbered from the newest: slot 0 goes to File1, slot 1 to File2.
    list.WriteList(profile);

    const char16_t* section = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\14\\Recent File List";
    EXPECT_EQ(std::u16string(u"/p/new.jfdl"), lummfc_test::ReadRegistryText(section, u"File1"));
    EXPECT_EQ(std::u16string(u"/p/old.jfdl"), lummfc_test::ReadRegistryText(section, u"File2"));
    plat::HKEY key = nullptr;
    ASSERT_EQ(0u, plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, section, 0, plat::KEY_READ, &key));
    uint32_t values = 0;
    // Only the number of values is asked for; the null arguments skip the rest.
    plat::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                           nullptr, nullptr);
    EXPECT_EQ(2u, values) << "only the paths held are written";
    plat::RegCloseKey(key);

    // A shorter list written later leaves no entry of the longer one.
    CRecentFileList one(0, u"Recent File List", u"File%d", 4);
    one.Add(u"/p/only");
    // The key still holds File1 and File2 from the first list; File2 must go, or the read below
    // would find two names.
    one.WriteList(profile);
    CRecentFileList read(0, u"Recent File List", u"File%d", 4);
    read.ReadList(profile);
    EXPECT_EQ((Strings{u"/p/only", u"", u"", u""}), Names(read));

    // Gaps, repeats in another case and damaged values are skipped.
    profile.WriteProfileString(u"Recent File List", u"File1", u"/p/a");
    // An integer under a text entry reads as absent, so File2 counts as a gap.
    profile.WriteProfileInt(u"Recent File List", u"File2", 7);
    // For a repeat the entry read first keeps its spelling, "/p/a"; Add does the opposite and
    // takes the newer one.
    profile.WriteProfileString(u"Recent File List", u"File3", u"/P/A");
    profile.WriteProfileString(u"Recent File List", u"File4", u"/p/b");
    profile.WriteProfileString(u"Recent File List", u"File5", u"/p/beyond the size");
    read.ReadList(profile);
    // The names found are packed together, and "/p/only" from the earlier read is gone, so
    // ReadList starts from an empty list. File5 is left out though two slots are free: the size
    // limits the entry numbers that are read.
    EXPECT_EQ((Strings{u"/p/a", u"/p/b", u"", u""}), Names(read));
}

// A list written again as it stands leaves the section's key file as it
// was (no rewrite at every close); one written shorter, even by a list of
// a smaller size, leaves none of the longer list's entries.
TEST(RecentFileList, WrittenAgainUnchangedItTouchesNothing)
{
    lummfc_test::TempProfileStore store;
    CAppProfile profile;
    profile.SetRegistryKey(u"AppDataLow\\Software\\lumetra\\lumetrastudio");
    profile.m_pszProfileName = u"14";
    CRecentFileList eight(0, u"Recent File List", u"File%d", 8);
    for (const char16_t* path : {u"/p/1", u"/p/2", u"/p/3", u"/p/4", u"/p/5", u"/p/6"})
        eight.Add(path);
    eight.WriteList(profile);
    // This follows the store's layout: a folder for each key, its name in lower case, with the
    // values in a file ".values". If that layout changes, this path has to change with it.
    const std::string file = store.Root() +
                             "/lumetra/registry/CurrentUser/software/appdatalow/software/lumetra/lumetrastudio/14/"
                             "recent file list/.values";
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    eight.WriteList(profile);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    // A new inode would show that the file was replaced, a new time that it was written in place.
    // The nanoseconds matter because both writes can fall within one second.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);

    CRecentFileList two(0, u"Recent File List", u"File%d", 2);
    two.Add(u"/p/only");
    // A list of size 2 has to remove File2 to File6 as well, entries beyond its own range. The
    // reader below has size 8 so that any left over would show.
    two.WriteList(profile);
    CRecentFileList read(0, u"Recent File List", u"File%d", 8);
    read.ReadList(profile);
    EXPECT_EQ((Strings{u"/p/only", u"", u"", u"", u"", u"", u"", u""}), Names(read));
}

TEST(RecentFileList, MenuNamesAreShortenedKeepingTheRootAndTheFileName)
{
    struct Row {
        const char16_t* path;
        int maxLength;
        const char16_t* expected;
    };
    // At 30, "/home/.../forms/order.jfdl" has 26 units; the folder "/shop" would make 31, so it is
    // left out. In the fifth row the shortened name has exactly 20 units and fits 20, but at 19
    // only the file name is left.
    const Row rows[] = {
        {u"/p/a.jfdl", 30, u"/p/a.jfdl"},
        {u"/home/user/projects/shop/forms/order.jfdl", 30, u"/home/.../forms/order.jfdl"},
        {u"c:\\work\\projects\\shop\\forms\\order.jfdl", 30, u"c:\\...\\shop\\forms\\order.jfdl"},
        {u"/home/user/projects/shop/forms/order.jfdl", 12, u"order.jfdl"},
        {u"/home/a-very-long-folder-name/order.jfdl", 20, u"/home/.../order.jfdl"},
        {u"/home/a-very-long-folder-name/order.jfdl", 19, u"order.jfdl"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CString(row.expected), AfxAbbreviateName(CString(row.path), row.maxLength, TRUE)) << row.maxLength;
    // The file name has 26 units and the room is 8; with FALSE the answer is then an empty string.
    EXPECT_TRUE(AfxAbbreviateName(CString(u"/x/averyveryverylongname.jfdl"), 8, FALSE).IsEmpty());

    CRecentFileList list(0, u"Recent File List", u"File%d", 2);
    list.Add(u"/work/shop/order.jfdl");
    CString name;
    EXPECT_TRUE(list.GetDisplayName(name, 0, u"/work/shop", 10));
    EXPECT_EQ(CString(u"order.jfdl"), name) << "a file of the current folder by its name";
    // "/work/sh" is the start of the path's text, but the next unit is 'o' and not a separator, so
    // the full path is shown.
    EXPECT_TRUE(list.GetDisplayName(name, 0, u"/work/sh", 8));
    EXPECT_EQ(CString(u"/work/shop/order.jfdl"), name) << "a folder is matched whole";
    // Index 1 is inside the list of 2, but its slot is empty, so there is no name to show.
    EXPECT_FALSE(list.GetDisplayName(name, 1, nullptr, 0));
}

}  // namespace CRecentFileListTest_ns
