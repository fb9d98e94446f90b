// The registry key holder: long strings read whole, writes with and
// without flushing, value names by index, whole trees deleted (and never
// the root's own), bad UTF-8 paths refused, and the read-only machine keys
// opened for reading only.
#include "platform/registry/CQDRegKey.h"
#include "TempRegistryStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace RegKeyHolderTest {

// One store and one key carry the whole test: the rows are written, read back and then listed, so
// the later count of names depends on the writes before it.
TEST(RegKeyHolder, StringsOfAnyLengthAndValueNamesByIndex)
{
    // Declared before the key, so it is destroyed after it and the holder lets go while the store
    // still exists.
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.Ready());
    CQDRegKey key;
    ASSERT_EQ(key.Create(plat::HKEY_CURRENT_USER, "Software\\Lumetra\\Recent"), 1);
    const std::string longText(300, 'x');
    // The first text is 302 bytes, 300 letters and a two-byte UTF-8 one. The rows mix both flush
    // settings, and the reads must not differ for it.
    struct Row {
        const char* name;
        std::string text;
        int flush;
    } rows[] = {{"long", longText + "\xc3\xa9", 1}, {"short", "C:\\out", 0}, {"empty", "", 1}};
    for (const Row& row : rows)
        EXPECT_EQ(key.SetString(row.name, row.text.c_str(), row.flush), 1) << row.name;
    for (const Row& row : rows) {
        // Filled beforehand, because the "empty" row would otherwise pass even if the query never
        // touched its output.
        std::string read = "stale";
        EXPECT_EQ(key.QueryString(row.name, read), 1) << row.name;
        EXPECT_EQ(read, row.text) << row.name;
    }
    std::string read = "stale";
    // A failed query must also clear the output, so an old text cannot be taken for the value.
    EXPECT_EQ(key.QueryString("missing", read), 0);
    EXPECT_EQ(read, "");
    ASSERT_EQ(key.WriteDWord("number", 5), 1);
    // The value exists, so the 0 comes from its type. It is also the fourth name in the listing
    // below.
    EXPECT_EQ(key.QueryString("number", read), 0) << "not a text";

    char name[16];
    std::string names;
    uint32_t index = 0;
    // Indexes run from 0 without gaps and the first failure ends the loop, which leaves the number
    // of values in index.
    for (; key.EnumValueName(index, name, sizeof name); ++index)
        names += std::string(name) + ";";
    EXPECT_EQ(index, 4u);
    // Only the total length is compared, 5 + 6 + 6 + 7 = 24, so the order of the names stays free.
    EXPECT_EQ(names.size(), std::string("long;short;empty;number;").size());
    EXPECT_EQ(key.EnumValueName(4, name, sizeof name), 0) << "past the last value";
    // Two bytes hold one character and the terminator. Whichever name comes first is longer than
    // that.
    EXPECT_EQ(key.EnumValueName(0, name, 2), 0) << "a name that does not fit";
    key.Close();
    EXPECT_EQ(key.SetString("x", "y", 1), 0) << "no key held";
}

TEST(RegKeyHolder, DeleteSubKeyTakesTheWholeTreeButNeverTheRootsOwn)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.Ready());
    CQDRegKey key;
    for (const char* path : {"Software\\Tree\\A\\B", "Software\\Tree\\C", "Software\\Keep"})
        ASSERT_EQ(key.Create(plat::HKEY_CURRENT_USER, path), 1) << path;
    // The holder still has the last key of the loop, Software\Keep, open.
    key.Close();
    EXPECT_EQ(CQDRegKey::DeleteKey(plat::HKEY_CURRENT_USER, "Software\\Tree"), 0) << "has sub-keys";
    // An empty or null path would mean the root itself, so both are refused.
    EXPECT_EQ(CQDRegKey::DeleteSubKey(plat::HKEY_CURRENT_USER, ""), 0);
    EXPECT_EQ(CQDRegKey::DeleteSubKey(plat::HKEY_CURRENT_USER, nullptr), 0);
    EXPECT_EQ(CQDRegKey::DeleteSubKey(plat::HKEY_CURRENT_USER, "Software\\\xff"), 0) << "no UTF-8";
    EXPECT_EQ(key.Open(plat::HKEY_CURRENT_USER, "Software\\\xff"), 0);
    EXPECT_EQ(CQDRegKey::DeleteSubKey(plat::HKEY_CURRENT_USER, "Software\\Tree"), 1);
    EXPECT_EQ(key.Open(plat::HKEY_CURRENT_USER, "Software\\Tree", plat::KEY_READ), 0);
    // The sibling survives, so the deletion stayed within the named tree.
    EXPECT_EQ(key.Open(plat::HKEY_CURRENT_USER, "Software\\Keep", plat::KEY_READ), 1);
    EXPECT_EQ(CQDRegKey::DeleteSubKey(plat::HKEY_CURRENT_USER, "Software\\Tree"), 0) << "gone already";
}

TEST(RegKeyHolder, MachineKeysReadButDoNotOpenForAllAccess)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.Ready());
    // The empty value name is the key's default value, read back below through a null name.
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, u"Software\\Clients\\StartMenuInternet", u"",
                                    u"firefox"));
    CQDRegKey key;
    EXPECT_EQ(key.Open(plat::HKEY_LOCAL_MACHINE, "Software\\Clients\\StartMenuInternet"), 0);
    EXPECT_EQ(key.GetHandle(), nullptr);
    // The holder can be used again after a failed open.
    ASSERT_EQ(key.Open(plat::HKEY_LOCAL_MACHINE, "Software\\Clients\\StartMenuInternet", plat::KEY_READ), 1);
    std::string text;
    EXPECT_EQ(key.QueryString(nullptr, text), 1);
    EXPECT_EQ(text, "firefox");
    // The key was read just above, so this 0 is a refusal and not a missing key.
    EXPECT_EQ(CQDRegKey::DeleteSubKey(plat::HKEY_LOCAL_MACHINE, "Software\\Clients"), 0);
}

}  // namespace RegKeyHolderTest

namespace RegKeyHolderReleaseTest {

// Every road out of a holder's scope leaves no key open in the store.
TEST(RegKeyHolderRelease, NoKeyStaysOpenAfterAFailureACloseOrAnException)
{
    plat_test::TempRegistryStore store;
    ASSERT_TRUE(store.Ready());
    // Counts are compared with this baseline, not with zero, so keys already open do not matter.
    const size_t before = plat::RegOpenKeyCount();
    {
        CQDRegKey make;
        // Creates the key that the later blocks open, so this block has to run first.
        ASSERT_EQ(make.Create(plat::HKEY_CURRENT_USER, "Software\\Lumetra\\Release"), 1);
        EXPECT_EQ(before + 1, plat::RegOpenKeyCount());
    }
    EXPECT_EQ(before, plat::RegOpenKeyCount()) << "the scope's end";
    {
        CQDRegKey missing;
        EXPECT_EQ(missing.Open(plat::HKEY_CURRENT_USER, "Software\\Lumetra\\Missing"), 0);
        // Releasing a holder that has no key, even twice, must leave the handle null and the count
        // unchanged.
        missing.Release();
        EXPECT_EQ(nullptr, missing.GetHandle());
        missing.Release();
    }
    EXPECT_EQ(before, plat::RegOpenKeyCount()) << "a failed open";
    {
        CQDRegKey closed;
        ASSERT_EQ(closed.Open(plat::HKEY_CURRENT_USER, "Software\\Lumetra\\Release"), 1);
        closed.Close();
        EXPECT_EQ(before, plat::RegOpenKeyCount());
        // The count already fell at Close. A second release of the same key here or in the
        // destructor would show below as a count under the baseline.
        closed.Release();
        EXPECT_EQ(nullptr, closed.GetHandle());
    }
    EXPECT_EQ(before, plat::RegOpenKeyCount()) << "closed before its end";
    try {
        CQDRegKey thrown;
        ASSERT_EQ(thrown.Open(plat::HKEY_CURRENT_USER, "Software\\Lumetra\\Release", plat::KEY_READ), 1);
        EXPECT_EQ(before + 1, plat::RegOpenKeyCount());
        // Unwinding destroys the holder before the handler is entered, so the count is back by the
        // check after it.
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(before, plat::RegOpenKeyCount()) << "an exception through the scope";
}

} // namespace RegKeyHolderReleaseTest
