// Registry reads over the store, in a private configuration folder.
#include "lumengine/platform/Cy_Registry.h"

#include "lummem/CyMem.h"
#include "platform/error/LastError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lumrt {
namespace {

namespace fs = std::filesystem;

// Runs Cy_Registry against a registry store kept in a temporary folder. SetUp redirects the store
// through XDG_CONFIG_HOME and XDG_CONFIG_DIRS before its first registry call, then writes a
// string, a DWORD and a QWORD under one user key. The tests open keys through Cy_Registry and
// check return values, sizes and buffers, where 1 means success and 0 refusal. TearDown unsets
// both variables and removes the folder.
class Cy_RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the template has to be a writable array.
        char templ[] = "/tmp/lumreg.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = templ;
        setenv("XDG_CONFIG_HOME", (m_root + "/home").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (m_root + "/sys").c_str(), 1);
        plat::HKEY key = nullptr;
        ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"Software\\Lumetra", 0, nullptr, 0,
                                        plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  0u);
        const std::u16string path = u"C:\\lumetra\\bin";
        // The size is in bytes and counts the terminator: 14 characters and the zero make 15
        // units, so 30 bytes, the size the tests expect back.
        Set(key, u"Path", plat::REG_SZ, path.c_str(), (path.size() + 1) * 2);
        const uint32_t number = 0x01020304;
        Set(key, u"Count", plat::REG_DWORD, &number, 4);
        const uint64_t wide = 7;
        Set(key, u"Wide", plat::REG_QWORD, &wide, 8);
        plat::RegCloseKey(key);
    }
    void TearDown() override
    {
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CONFIG_DIRS");
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    static void Set(plat::HKEY key, const char16_t* name, uint32_t type, const void* data, size_t size)
    {
        ASSERT_EQ(plat::RegSetValueExW(key, name, 0, type, static_cast<const uint8_t*>(data), uint32_t(size)), 0u);
    }
    std::string m_root;
};

TEST_F(Cy_RegistryTest, ValuesByTypeAndTheTerminatedCopy)
{
    Cy_Registry reg;
    ASSERT_EQ(reg.OpenKey(plat::HKEY_CURRENT_USER, u"Software\\Lumetra", plat::KEY_READ), 1);
    uint32_t type = 0, size = 0;
    uint8_t* data = nullptr;
    ASSERT_EQ(reg.QueryValue(u"Path", &type, nullptr, &size), 1);  // type and size only
    EXPECT_EQ(type, uint32_t(plat::REG_SZ));
    EXPECT_EQ(size, 30u);
    ASSERT_EQ(reg.QueryValue(u"Count", &type, &data, &size), 1);
    EXPECT_EQ(size, 4u);
    // The lowest byte of 0x01020304 comes first, as the value was stored from memory on a
    // little-endian machine.
    EXPECT_EQ(data[0], 0x04);
    EXPECT_EQ(data[4], 0);  // two zero bytes beyond the value
    EXPECT_EQ(data[5], 0);
    // QueryValue allocated this buffer, and the caller frees it.
    CyMemFree(data);
    EXPECT_EQ(reg.QueryValue(u"Wide", &type, nullptr, &size), 0);  // type 11 refused
    EXPECT_EQ(reg.QueryValue(u"Missing", &type, nullptr, &size), 0);
    // The pointer still holds the freed address; it is cleared so that the check below can tell
    // that a refused GetValue stores nothing.
    data = nullptr;
    EXPECT_EQ(reg.GetValue(u"Count", &data, &size), 0);
    EXPECT_EQ(data, nullptr);

    char16_t small[5];
    // The length goes in as a capacity in characters and comes back as the byte size of the whole
    // value. Five units take four characters and the terminator, yet 30 is returned, so the length
    // must be set again before each further call.
    uint32_t length = 5;
    ASSERT_EQ(reg.GetValueString(u"Path", small, &length), 1);
    EXPECT_EQ(std::u16string(small), u"C:\\l");
    EXPECT_EQ(length, 30u);
    char16_t big[64];
    length = 64;
    ASSERT_EQ(reg.GetValueString(u"Path", big, &length), 1);
    EXPECT_EQ(std::u16string(big), u"C:\\lumetra\\bin");
    length = 64;
    EXPECT_EQ(reg.GetValueString(u"Count", big, &length), 0);
    EXPECT_EQ(big[0], 0);  // cleared
}

TEST_F(Cy_RegistryTest, OpenFallsBackToAReadOnlyOpenAndRefusesOtherRoots)
{
    // A machine key refuses write access; the second, read-only open finds it.
    // The machine's store is read-only: its key is a copy of a user key.
    plat::HKEY made = nullptr;
    ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"Software\\Vendor", 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                                    nullptr, &made, nullptr),
              0u);
    plat::RegCloseKey(made);
    // The "sys" folder is the one XDG_CONFIG_DIRS names, and the store keeps the key "Software" in
    // a folder with a lower-case name.
    fs::create_directories(m_root + "/sys/lumetra/registry/LocalMachine");
    fs::copy(m_root + "/home/lumetra/registry/CurrentUser/software", m_root + "/sys/lumetra/registry/LocalMachine/software",
             fs::copy_options::recursive);
    Cy_Registry reg;
    EXPECT_EQ(reg.OpenKey(plat::HKEY_LOCAL_MACHINE, u"Software\\Vendor", plat::KEY_ALL_ACCESS), 1);
    EXPECT_EQ(reg.OpenKey(plat::HKEY_CURRENT_CONFIG, u"Software", plat::KEY_READ), 0);
    EXPECT_EQ(reg.Key(), nullptr);  // the earlier key was closed first
    EXPECT_EQ(reg.OpenKey(plat::HKEY_CURRENT_USER, u"Software\\Nope", plat::KEY_READ), 0);
    // The open before this failed, and closing still returns 1.
    EXPECT_EQ(reg.CloseKey(), 1);
}

}  // namespace
}  // namespace lumrt
