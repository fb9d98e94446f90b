// The file-backed registry: paths that would leave the store, values kept
// with their types and bytes, the size protocol of the queries, the
// read-only roots from the system folders (and the tests' store that
// writes them), enumeration, deletion (of whole trees too), stale handles
// and damaged key files.
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryTree.h"

#include "platform/error/LastError.h"
#include "TempRegistryStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace plat;

namespace fs = std::filesystem;

namespace {

// Points the user's and the system's configuration folders into a fresh
// temporary folder and puts the variables back afterwards.
class RegistryTest : public ::testing::Test {
protected:
    // Saves both variables before changing them, so TearDown can restore them whatever the test
    // sets later. A fresh folder per test means that no keys carry over from one test to the next.
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters in place, so this has to be a
        // writable array and not a pointer to a literal.
        char templ[] = "/tmp/platreg.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        root_ = templ;
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            const char* value = std::getenv(name);
            // The value is copied into a string at once, because the pointer from getenv may not
            // survive the setenv calls below.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("XDG_CONFIG_HOME", (root_ + "/home").c_str(), 1);
        // The order of the entries matters: a key in sys1 hides the same key in sys2. The entry in
        // the middle is not an absolute path, and keys kept in sys2 alone must still be found past
        // it.
        setenv("XDG_CONFIG_DIRS", (root_ + "/sys1:relative:" + root_ + "/sys2").c_str(), 1);
    }
    void TearDown() override
    {
        // A variable that was not set before is removed again rather than set to an empty text,
        // since the two are different states of the environment.
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        fs::remove_all(root_, ec);
    }

    // Builds the path under the configuration folder that SetUp chose and touches nothing on disk.
    // It does not follow a test that points XDG_CONFIG_HOME elsewhere.
    std::string Store(const std::string& rootFolder) const { return root_ + "/home/lumetra/registry/" + rootFolder; }

    // Opens the key if it is there and makes it otherwise, so tests also use it to reopen a key
    // for writing. The caller closes the handle. A failure is recorded by EXPECT_EQ but does not
    // stop the test.
    static HKEY Create(HKEY parent, const char16_t* path, uint32_t access = KEY_ALL_ACCESS)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    // The size passed on is in bytes, so text values must spell out both bytes of each UTF-16
    // unit, and a terminator is stored only if the caller lists one.
    static void Set(HKEY key, const char16_t* name, uint32_t type, std::vector<uint8_t> bytes)
    {
        EXPECT_EQ(RegSetValueExW(key, name, 0, type, bytes.data(), uint32_t(bytes.size())), ERROR_SUCCESS);
    }
    // Asks twice: the first call has no buffer and yields the size, the second fills a vector of
    // that size. Both calls must succeed, so missing values are tested with RegQueryValueExW
    // directly.
    static std::vector<uint8_t> Get(HKEY key, const char16_t* name, uint32_t* type = nullptr)
    {
        uint32_t size = 0;
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, type, nullptr, &size), ERROR_SUCCESS);
        std::vector<uint8_t> bytes(size);
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, type, bytes.data(), &size), ERROR_SUCCESS);
        return bytes;
    }

    std::string root_;
    // Holds the name and earlier value of both variables; nullopt marks one that was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Puts each path through the validity check and then through a real create call, so the two must
// agree, and afterwards looks at the disk for anything that landed elsewhere.
TEST_F(RegistryTest, PathsThatLeaveTheStoreAreRefused)
{
    // One character over the limit: the row with 255 characters is accepted and this one with 256
    // is refused.
    const std::u16string longName(256, u'n');
    struct Row {
        std::u16string path;
        bool valid;
    } rows[] = {
        {u"", true},
        {u"Software\\Lumetra", true},
        {u"Software\\", true},
        {u".txt", true},
        {u"MIME\\image/png", true},
        {u"..a\\b..", true},
        {std::u16string(255, u'n'), true},
        {u"..", false},
        {u"a\\..\\b", false},
        {u".", false},
        {u"\\Software", false},
        {u"/etc", false},
        {u"C:\\x", false},
        {u"a\\\\b", false},
        {std::u16string(u"a\0b", 3), false},
        {longName, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RegIsValidKeyPath(row.path), row.valid) << fs::path(row.path).string();
        // The API takes a null-terminated path, so it would see the row with the embedded null as
        // plain "a", which is valid. That row can therefore be tested only through
        // RegIsValidKeyPath, which is given the length.
        if (row.path.find(u'\0') != std::u16string::npos)
            continue;
        HKEY key = nullptr;
        uint32_t result = RegCreateKeyExW(HKEY_CURRENT_USER, row.path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                          nullptr, &key, nullptr);
        EXPECT_EQ(result, row.valid ? uint32_t(ERROR_SUCCESS) : uint32_t(ERROR_BAD_PATHNAME)) << fs::path(row.path).string();
        // A refusal must show in three places: the returned code, the handle left null and the
        // thread's last error.
        if (!row.valid) {
            EXPECT_EQ(key, nullptr);
            EXPECT_EQ(GetLastError(), ERROR_BAD_PATHNAME);
        }
        RegCloseKey(key);
    }
    // Nothing was made outside the user's store, and "/" in a name stayed
    // inside one folder name.
    const std::string store = Store("CurrentUser");
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const std::string path = entry.path().string();
        // Both comparisons are prefix tests. The first accepts entries in the store, the second
        // the folders that lead to it, such as root_/home and root_/home/lumetra.
        EXPECT_TRUE(path.rfind(store, 0) == 0 || store.rfind(path, 0) == 0) << path;
    }
    // On disk the key names are in lower case and "/" is written as %2F, so "MIME\image/png"
    // becomes two folders and not three.
    EXPECT_TRUE(fs::is_regular_file(Store("CurrentUser") + "/mime/image%2Fpng/.values"));
    // The leading dot is escaped as well, so the folder of a key such as ".txt" never starts with
    // a dot as the .values file does.
    EXPECT_TRUE(fs::is_regular_file(Store("CurrentUser") + "/%2Etxt/.values"));
}

TEST_F(RegistryTest, ValuesKeepTheirTypesAndBytesInPrivateFiles)
{
    HKEY key = Create(HKEY_CURRENT_USER, u"Software\\Lumetra");
    // The bytes are chosen so that any tidying would show: the REG_SZ has no terminator, the
    // REG_MULTI_SZ has an empty string in the middle, and the last value has no bytes at all.
    const std::vector<std::pair<uint32_t, std::vector<uint8_t>>> values = {
        {REG_SZ, {'a', 0, 'b', 0}},
        {REG_EXPAND_SZ, {'%', 0, 'x', 0, 0, 0}},
        {REG_BINARY, {0, 0xFF, 0x80}},
        {REG_DWORD, {4, 3, 2, 1}},
        {REG_DWORD_BIG_ENDIAN, {1, 2, 3, 4}},
        {REG_MULTI_SZ, {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0}},
        {REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}},
        {REG_BINARY, {}},
    };
    const char16_t* names[] = {u"sz", u"expand", u"bin", u"dword", u"big", u"multi", u"qword", u"empty"};
    for (size_t i = 0; i < values.size(); ++i)
        Set(key, names[i], values[i].first, values[i].second);
    // Closed before the key is opened again, so the values below come through a new handle and not
    // from anything tied to this one.
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // Key and value names compare without regard to case.
    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\lumetra", 0, KEY_READ, &again), ERROR_SUCCESS);
    for (size_t i = 0; i < values.size(); ++i) {
        std::u16string upper(names[i]);
        // Subtracting 32 turns an ASCII small letter into its capital, for example 's' (115) into
        // 'S' (83). This holds because every name in the list starts with a small letter.
        upper[0] = char16_t(upper[0] - 32);
        uint32_t type = 0;
        EXPECT_EQ(Get(again, upper.c_str(), &type), values[i].second) << i;
        EXPECT_EQ(type, values[i].first) << i;
    }
    // A name set again keeps its place and takes the new type.
    RegCloseKey(again);
    // The handle closed above was opened with KEY_READ, so a new one with write access is needed
    // to set the value.
    key = Create(HKEY_CURRENT_USER, u"Software\\Lumetra");
    Set(key, u"SZ", REG_DWORD, {9, 0, 0, 0});
    char16_t first[8];
    uint32_t length = 8, type = 0;
    // "sz" was the first value set, so it must still be at index 0 after being set as "SZ". The
    // name comes back in its first spelling, while the type is the new REG_DWORD.
    ASSERT_EQ(RegEnumValueW(key, 0, first, &length, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(first), u"sz");
    EXPECT_EQ(type, REG_DWORD);
    RegCloseKey(key);

    const std::string file = Store("CurrentUser") + "/software/lumetra/.values";
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((Store("CurrentUser") + "/software").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Only the key file is left in the key's folder: no temporary files.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{".values"});
}

// Setting a value to what it already holds, or removing one that is not
// there, writes nothing (the file keeps its inode and time); any change of
// a value's bytes or type replaces the key's file whole (under a new inode,
// no temporary file left beside it).
TEST_F(RegistryTest, AValueSetToWhatItHoldsLeavesTheFileAlone)
{
    HKEY key = Create(HKEY_CURRENT_USER, u"Software\\Lumetra");
    Set(key, u"state", REG_BINARY, {1, 2, 3});
    const std::string file = Store("CurrentUser") + "/software/lumetra/.values";
    // The rows run in order and build on each other. The third changes the last byte from 3 to 4,
    // the fourth keeps those bytes and changes the type alone, and the fifth repeats the fourth,
    // so it must not write.
    const struct Row {
        const char16_t* name;
        uint32_t type;
        std::vector<uint8_t> bytes;
        bool written;
    } rows[] = {
        {u"state", REG_BINARY, {1, 2, 3}, false},
        {u"STATE", REG_BINARY, {1, 2, 3}, false},
        {u"state", REG_BINARY, {1, 2, 4}, true},
        {u"state", REG_NONE, {1, 2, 4}, true},
        {u"state", REG_NONE, {1, 2, 4}, false},
        {u"other", REG_NONE, {1, 2, 4}, true},
    };
    // Nanoseconds are compared too, because the rows run so quickly that a rewrite could fall
    // within the same second.
    const auto sameFile = [](const struct stat& a, const struct stat& b) {
        return a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    };
    for (const Row& row : rows) {
        struct stat before {};
        ASSERT_EQ(stat(file.c_str(), &before), 0);
        Set(key, row.name, row.type, row.bytes);
        struct stat after {};
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(!sameFile(before, after), row.written) << int(row.bytes.back()) << " " << row.type;
        // Writing in place would change the time but keep the inode. With a rename, the new file
        // exists beside the old one until it takes over the name, so the two inodes must differ.
        EXPECT_EQ(before.st_ino != after.st_ino, row.written) << "a change lands by a rename";
        uint32_t type = 0;
        // Read back for the rows that write nothing as well, so that a skipped write is known to
        // leave the right bytes and type behind.
        EXPECT_EQ(Get(key, row.name, &type), row.bytes);
        EXPECT_EQ(type, row.type);
    }
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    // The failed removal stands between two stat calls, which shows that the error path does not
    // rewrite the file either.
    EXPECT_EQ(RegDeleteValueW(key, u"absent"), ERROR_FILE_NOT_FOUND);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_TRUE(sameFile(before, after));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{".values"});
    RegCloseKey(key);
}

// The store's folders are made where missing (0700), from the nearest one
// that is there: folders that were there keep their mode, and a file in
// the way of the path is an error, not a key.
TEST_F(RegistryTest, StoreFoldersAreMadeOnlyWhereMissing)
{
    ASSERT_EQ(mkdir((root_ + "/shared").c_str(), 0755), 0);
    // The mode given to mkdir is reduced by the process's umask; chmod sets exactly 0755, which
    // the check further down relies on.
    ASSERT_EQ(chmod((root_ + "/shared").c_str(), 0755), 0);
    // Two levels are missing below "shared", and the doubled slash must not count as a folder of
    // its own. SetUp has already saved the variable, so TearDown undoes this change.
    setenv("XDG_CONFIG_HOME", (root_ + "/shared/deep//config").c_str(), 1);
    HKEY key = Create(HKEY_CURRENT_USER, u"Software\\Lumetra\\Studio");
    Set(key, u"v", REG_DWORD, {1, 0, 0, 0});
    EXPECT_EQ(Get(key, u"v"), (std::vector<uint8_t>{1, 0, 0, 0}));
    RegCloseKey(key);
    struct stat st {};
    ASSERT_EQ(stat((root_ + "/shared").c_str(), &st), 0);
    // The folder that was there keeps 0755, although the folders made below it get 0700.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    for (const char* made : {"/shared/deep", "/shared/deep/config", "/shared/deep/config/lumetra/registry",
                             "/shared/deep/config/lumetra/registry/CurrentUser/software/lumetra/studio"}) {
        ASSERT_EQ(stat((root_ + made).c_str(), &st), 0) << made;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << made;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }

    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // next call meets it. No folder can be made beneath a regular file.
    std::ofstream(root_ + "/plain") << "x";
    setenv("XDG_CONFIG_HOME", (root_ + "/plain/config").c_str(), 1);
    HKEY blocked = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &blocked, nullptr),
              ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(blocked, nullptr);
}

// Covers the answers a caller relies on when sizing a buffer or checking that a value exists, and
// then the rights of a handle opened for reading.
TEST_F(RegistryTest, QueriesTellSizesAndMissingValues)
{
    HKEY key = Create(HKEY_CURRENT_USER, u"Q");
    Set(key, u"v", REG_BINARY, {1, 2, 3, 4, 5});
    Set(key, nullptr, REG_SZ, {'d', 0});

    uint32_t size = 2, type = 0;
    uint8_t small[2] = {0xAA, 0xAA};
    // A buffer of 2 bytes is too small for a value of 5. The call must report the full size and
    // leave the buffer alone, so the 0xAA filling has to survive.
    EXPECT_EQ(RegQueryValueExW(key, u"v", nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(small[0], 0xAA);
    // A buffer without a size cannot be used, since the call could not know how much may be
    // written.
    EXPECT_EQ(RegQueryValueExW(key, u"v", nullptr, &type, small, nullptr), ERROR_INVALID_PARAMETER);
    // The unnamed value answers to a null and to an empty name.
    EXPECT_EQ(Get(key, u""), (std::vector<uint8_t>{'d', 0}));

    // Cleared first, so that the value read afterwards must have been set by the failing query and
    // is not left from an earlier call.
    SetLastError(0);
    EXPECT_EQ(RegQueryValueExW(key, u"absent", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    HKEY none = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Q\\missing", 0, KEY_READ, &none), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(none, nullptr);

    // A key opened for reading takes no writes.
    HKEY reading = nullptr;
    // This is a second handle to a key that is still open for writing through the first, so rights
    // belong to the handle and not to the key.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Q", 0, KEY_READ, &reading), ERROR_SUCCESS);
    uint8_t byte = 1;
    EXPECT_EQ(RegSetValueExW(reading, u"w", 0, REG_BINARY, &byte, 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueW(reading, u"v"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueW(key, u"v"), ERROR_SUCCESS);
    // The value was removed through the other handle, and this one must see it at once: an open
    // handle does not go on answering from an earlier state. With all outputs null, the query just
    // tests whether the value exists.
    EXPECT_EQ(RegQueryValueExW(reading, u"v", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    RegCloseKey(reading);
    RegCloseKey(key);
}

TEST_F(RegistryTest, SystemRootsAreReadOnlyAndTheFirstFolderGivesAKey)
{
    // The system folders are laid out as the user's store is: written under
    // one user's folder and moved into place.
    auto Provide = [&](const std::string& systemFolder, const char* rootFolder, uint8_t mark) {
        // The previous call moved the whole user store away, so this builds a new one holding
        // nothing but the given mark.
        HKEY key = Create(HKEY_CURRENT_USER, u"Software\\Vendor");
        Set(key, u"mark", REG_BINARY, {mark});
        RegCloseKey(key);
        fs::create_directories(systemFolder + "/lumetra/registry");
        // The rename moves the CurrentUser folder and gives it the name of a system root. Both are
        // under root_, and the target must not be there yet, so each pair of folder and root is
        // provided once.
        fs::rename(Store("CurrentUser"), systemFolder + "/lumetra/registry/" + rootFolder);
    };
    // sys2 is filled before sys1 so that the result depends on the order in XDG_CONFIG_DIRS and
    // not on which folder was made first.
    Provide(root_ + "/sys2", "LocalMachine", 2);
    Provide(root_ + "/sys1", "LocalMachine", 1);
    Provide(root_ + "/sys2", "CurrentConfig", 5);

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"software\\vendor", 0, KEY_READ | KEY_WOW64_64KEY, &key),
              ERROR_SUCCESS);
    // Both system folders hold this key with different marks; 1 shows that sys1, the first in the
    // list, supplied it.
    EXPECT_EQ(Get(key, u"mark"), std::vector<uint8_t>{1});
    uint8_t byte = 0;
    EXPECT_EQ(RegSetValueExW(key, u"mark", 0, REG_BINARY, &byte, 1), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_CONFIG, u"Software\\Vendor", 0, KEY_READ, &key), ERROR_SUCCESS);
    // sys1 has no CurrentConfig folder, so the search has to go on to sys2, where the mark is 5.
    EXPECT_EQ(Get(key, u"mark"), std::vector<uint8_t>{5});
    RegCloseKey(key);

    // Creating with KEY_READ succeeds for a key that exists, because that merely opens it. It is
    // denied for "New", which would have to be written. HKEY_USERS itself opens although no folder
    // was provided for it.
    struct Row {
        HKEY root;
        const char16_t* path;
        uint32_t access;
        bool create;
        uint32_t expected;
    } rows[] = {
        {HKEY_LOCAL_MACHINE, u"Software\\Vendor", KEY_WRITE, false, ERROR_ACCESS_DENIED},
        {HKEY_LOCAL_MACHINE, u"Software\\Vendor", KEY_READ, true, ERROR_SUCCESS},
        {HKEY_LOCAL_MACHINE, u"Software\\Vendor", KEY_ALL_ACCESS, true, ERROR_ACCESS_DENIED},
        {HKEY_LOCAL_MACHINE, u"Software\\New", KEY_READ, true, ERROR_ACCESS_DENIED},
        {HKEY_USERS, u"", KEY_READ, false, ERROR_SUCCESS},
        {HKEY_USERS, u"Nobody", KEY_READ, false, ERROR_FILE_NOT_FOUND},
        {HKEY_PERFORMANCE_DATA, u"", KEY_READ, false, ERROR_INVALID_HANDLE},
        {PredefinedKey(0x1234), u"", KEY_READ, false, ERROR_INVALID_HANDLE},
    };
    for (const Row& row : rows) {
        HKEY opened = nullptr;
        uint32_t result = row.create ? RegCreateKeyExW(row.root, row.path, 0, nullptr, 0, row.access, nullptr,
                                                       &opened, nullptr)
                                     : RegOpenKeyExW(row.root, row.path, 0, row.access, &opened);
        EXPECT_EQ(result, row.expected) << fs::path(row.path).string();
        RegCloseKey(opened);
    }
    EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, u"Software\\Vendor"), ERROR_ACCESS_DENIED);
    // The denied deletion must also have left the key's file in the system folder.
    EXPECT_TRUE(fs::exists(root_ + "/sys1/lumetra/registry/LocalMachine/software/vendor/.values"));
}

// The tests' store writes machine keys that the registry then reads as a
// program does, without a second write losing the first.
TEST(TempRegistryStore, MachineKeysReadBackThroughTheRegistry)
{
    // Declared outside the inner block because the folder's path is needed after the store object
    // is gone.
    std::string root;
    {
        plat_test::TempRegistryStore store;
        ASSERT_TRUE(store.Ready());
        root = store.Root();
        EXPECT_EQ(std::getenv("XDG_CONFIG_DIRS"), root + "/system");
        // This path ends in a backslash and the next write's does not. Both must reach the same
        // key, so that Version and Build can be read through one handle below.
        ASSERT_TRUE(store.SetSystemText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Internet Explorer\\", u"Version",
                                        u"9.0.8112"));
        const uint32_t build = 8112;
        ASSERT_TRUE(store.SetSystemValue(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Internet Explorer", u"Build",
                                         REG_DWORD, &build, sizeof build));
        ASSERT_TRUE(store.SetSystemText(HKEY_CURRENT_CONFIG, u"Software\\Fonts", u"LogPixels", u"96"));
        // The helper writes system roots and must refuse the user's root.
        EXPECT_FALSE(store.SetSystemText(HKEY_CURRENT_USER, u"Software", u"x", u"y"));

        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Internet Explorer\\", 0, KEY_READ, &key),
                  ERROR_SUCCESS);
        char16_t text[32] = {};
        uint32_t size = sizeof text;
        uint32_t type = 0;
        ASSERT_EQ(RegQueryValueExW(key, u"Version", nullptr, &type, reinterpret_cast<uint8_t*>(text), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, uint32_t(REG_SZ));
        // The size includes the terminator: "9.0.8112" has 8 characters, so 9 units or 18 bytes
        // are stored. Passing 9 makes the expected string take in the literal's own null.
        EXPECT_EQ(std::u16string(text, size / sizeof(char16_t)), std::u16string(u"9.0.8112", 9));
        uint32_t read = 0;
        size = sizeof read;
        ASSERT_EQ(RegQueryValueExW(key, u"Build", nullptr, &type, reinterpret_cast<uint8_t*>(&read), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(read, build);
        // Still the machine's: a program cannot write it.
        EXPECT_EQ(RegSetValueExW(key, u"Version", 0, REG_SZ, reinterpret_cast<const uint8_t*>(u""), 2),
                  ERROR_ACCESS_DENIED);
        RegCloseKey(key);
        // The machine key must not show up under the user's root, so the helper's writes did not
        // go through the user's store.
        EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Microsoft", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_CONFIG, u"Software\\Fonts", 0, KEY_READ, &key), ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // The store's destructor ran at the end of the block and must have removed its whole folder.
    EXPECT_FALSE(fs::exists(root));
}

// Subkeys are listed in sorted order, values in the order they were set. Lengths go in with room
// for the terminator and come out without it.
TEST_F(RegistryTest, EnumerationAndKeyInformation)
{
    HKEY key = Create(HKEY_CLASSES_ROOT, u"Top");
    // Created out of order, and with a capital in "Alpha", to show that the listing is sorted and
    // gives back the spelling used at creation.
    for (const char16_t* sub : {u"beta", u"Alpha", u"gamma"})
        RegCloseKey(Create(key, sub));
    Set(key, u"second", REG_SZ, {'x', 0});
    Set(key, u"a-much-longer-name", REG_BINARY, std::vector<uint8_t>(40, 7));

    std::vector<std::u16string> subs;
    char16_t name[64];
    for (uint32_t i = 0;; ++i) {
        // Set again on every pass, because the call replaces it with the length of the name it
        // returned.
        uint32_t length = 64;
        uint32_t result = RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(result, ERROR_SUCCESS);
        subs.emplace_back(name, length);
    }
    EXPECT_EQ(subs, (std::vector<std::u16string>{u"Alpha", u"beta", u"gamma"}));

    // "second" has 6 characters and needs 7 with its terminator, so a length of 6 is refused and 7
    // is just enough.
    uint32_t length = 6;
    uint32_t size = 0;
    EXPECT_EQ(RegEnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr, &size), ERROR_MORE_DATA);
    length = 7;
    EXPECT_EQ(RegEnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(name, length), u"second");
    EXPECT_EQ(size, 2u);
    length = 64;
    // There are two values, at indexes 0 and 1, so index 2 is the first one past the end.
    EXPECT_EQ(RegEnumValueW(key, 2, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

    uint32_t subKeys = 0, longestKey = 0, values = 0, longestName = 0, longestData = 0;
    ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, &longestKey, nullptr, &values,
                               &longestName, &longestData, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 3u);
    // Name lengths are counted in characters without the terminator: 5 for "Alpha" or "gamma", and
    // below 18 for "a-much-longer-name". The data length is in bytes.
    EXPECT_EQ(longestKey, 5u);
    EXPECT_EQ(values, 2u);
    EXPECT_EQ(longestName, 18u);
    EXPECT_EQ(longestData, 40u);
    RegCloseKey(key);
}

// Keeps a handle open to a key that is then deleted, to separate three states: a working key, a
// deleted key whose handle is still open, and a closed handle.
TEST_F(RegistryTest, DeletionAndStaleHandles)
{
    HKEY parent = Create(HKEY_CURRENT_USER, u"P");
    uint32_t disposition = 0;
    HKEY child = nullptr;
    ASSERT_EQ(RegCreateKeyExW(parent, u"C", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // "c" is the same key as "C", so this opens and closes a second handle to it and leaves child
    // open.
    RegCloseKey(Create(parent, u"c", KEY_READ));

    // P still has a subkey, and RegDeleteKeyW does not remove a key with children;
    // RegDeleteKeyTree is the call for that.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"P"), ERROR_ACCESS_DENIED);
    // An empty path would mean the handle's own key, which cannot be deleted this way.
    EXPECT_EQ(RegDeleteKeyW(parent, u""), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(parent, u"c"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(parent, u"c"), ERROR_FILE_NOT_FOUND);
    uint8_t byte = 1;
    // The handle is still valid but its key is gone, so the error is ERROR_KEY_DELETED. The same
    // call after the handle is closed gives ERROR_INVALID_HANDLE.
    EXPECT_EQ(RegSetValueExW(child, u"v", 0, REG_BINARY, &byte, 1), ERROR_KEY_DELETED);
    EXPECT_EQ(RegQueryValueExW(child, u"v", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    // The missing output pointer is reported ahead of the deleted key; the same call with a
    // pointer gives ERROR_KEY_DELETED.
    EXPECT_EQ(RegCreateKeyExW(child, u"under", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, nullptr, nullptr),
              ERROR_INVALID_PARAMETER);
    HKEY under = nullptr;
    EXPECT_EQ(RegCreateKeyExW(child, u"under", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &under, nullptr),
              ERROR_KEY_DELETED);
    // The failed write and create calls must not have brought the deleted key's folder back.
    EXPECT_FALSE(fs::exists(Store("CurrentUser") + "/p/c"));

    // A handle to a deleted key still has to be closed, and closing it succeeds exactly once.
    EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(child), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExW(child, u"v", 0, REG_BINARY, &byte, 1), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegFlushKey(parent), ERROR_SUCCESS);
    RegCloseKey(parent);
    EXPECT_EQ(RegFlushKey(parent), ERROR_INVALID_HANDLE);
}

// A tree goes whole, children before parents, and a missing one is no
// error; a root the user may not write keeps its keys.
TEST_F(RegistryTest, KeyTreesAreRemovedWhole)
{
    // Intermediate keys are made along with the last one, so T has branches of different depth.
    // "Kept" is a neighbour that must outlive the removal.
    for (const char16_t* path : {u"T\\a\\deep\\er", u"T\\a\\side", u"T\\b", u"Kept"})
        RegCloseKey(Create(HKEY_CURRENT_USER, path));
    EXPECT_EQ(RegDeleteKeyTree(HKEY_CURRENT_USER, u"T"), ERROR_SUCCESS);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"T", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(fs::exists(Store("CurrentUser") + "/t"));
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Kept", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RegDeleteKeyTree(HKEY_CURRENT_USER, u"T"), ERROR_SUCCESS);

    RegCloseKey(Create(HKEY_CURRENT_USER, u"M\\N"));
    fs::create_directories(root_ + "/sys1/lumetra/registry");
    // Moving the user's store here, with "Kept" and "M" in it, turns its keys into machine keys,
    // which the registry will not delete.
    fs::rename(Store("CurrentUser"), root_ + "/sys1/lumetra/registry/LocalMachine");
    EXPECT_EQ(RegDeleteKeyTree(HKEY_LOCAL_MACHINE, u"M"), ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"M\\N", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
}

// Each write reads the key again under the lock, so writers on two threads
// never drop each other's values.
TEST_F(RegistryTest, WritersOnTwoThreadsLoseNothing)
{
    HKEY key = Create(HKEY_CURRENT_USER, u"Shared");
    // Both threads use the same handle. Names are the prefix and two digits, so i = 37 gives "a37"
    // or "b37" and no name occurs twice; a missing value therefore means a lost write.
    auto Writer = [key](char16_t prefix) {
        for (int i = 0; i < 40; ++i) {
            const std::u16string name{prefix, char16_t(u'0' + i / 10), char16_t(u'0' + i % 10)};
            const uint8_t byte = uint8_t(i);
            // The result is not checked here: a failed write leaves a value out, and the count at
            // the end shows it.
            RegSetValueExW(key, name.c_str(), 0, REG_BINARY, &byte, 1);
        }
    };
    std::thread a(Writer, u'a'), b(Writer, u'b');
    a.join();
    b.join();
    uint32_t values = 0;
    ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                               nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    // Two writers with 40 names each make 80 values.
    EXPECT_EQ(values, 80u);
    RegCloseKey(key);
}

// The key stays open while its file is overwritten from outside, so the query must read the file
// again and check it before answering.
TEST_F(RegistryTest, DamagedKeyFilesAreReportedNotRead)
{
    HKEY key = Create(HKEY_CURRENT_USER, u"D");
    Set(key, u"v", REG_BINARY, {1, 2, 3});
    const std::string file = Store("CurrentUser") + "/d/.values";
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        // Keeps a copy of the good file, from which the three damaged forms are made.
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Cut short, one byte too many, and a value count far beyond the file.
    std::string huge = bytes;
    huge[14] = char(0xFF);
    huge[15] = char(0xFF);
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 1), bytes + "x", huge}) {
        // Truncating first makes the file hold exactly the damaged bytes. The unnamed stream
        // closes at the end of the statement, so they are on disk before the query runs.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        // Even a query that asks for neither type, data nor size must report the damage, and not
        // answer that the value is there or missing.
        EXPECT_EQ(RegQueryValueExW(key, u"v", nullptr, nullptr, nullptr, nullptr), ERROR_BADDB);
    }
    RegCloseKey(key);
}

}  // namespace
