// The profile: sections as keys below Software\<key>\<profile>, values
// that round-trip, deletion of entries and sections, no profile without a
// key, and stored values of the wrong type or size read as absent.
#include "lummfc/app/CAppProfile.h"

#include "TempProfileStore.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <vector>

namespace CAppProfileTest_ns {

// Sets a raw value under the profile's section, as any program could.
void StoreRaw(const CAppProfile& profile, const char16_t* section, const char16_t* entry, uint32_t type,
              const std::vector<uint8_t>& bytes)
{
    // StoreRaw goes to the registry itself and not through WriteProfile..., so a test can pair a
    // type with bytes that the profile's own writers would not store.
    plat::HKEY key = nullptr;
    // GetAppRegistryPath is relative to HKEY_CURRENT_USER and has no backslash at its end, so one
    // is put before the section.
    const std::u16string path = profile.GetAppRegistryPath().str() + u"\\" + section;
    // RegCreateKeyExW opens the key when it is there already, so rows of one section can be stored
    // one after another. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(0u, plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                                        nullptr, &key, nullptr));
    // The size counts bytes, and no terminator is added: a text row has to bring its own zero
    // unit.
    ASSERT_EQ(0u, plat::RegSetValueExW(key, entry, 0, type, bytes.data(), static_cast<uint32_t>(bytes.size())));
    plat::RegCloseKey(key);
}

// Gives each test a profile with key and name set, over a registry store of its own. The members
// are built before SetUp runs, so the store's folder is in place before the profile is first used.
class ProfileOfTheIde : public ::testing::Test {
protected:
    void SetUp() override
    {
        profile.SetRegistryKey(u"AppDataLow\\Software\\lumetra\\lumetrastudio");
        profile.m_pszProfileName = u"14";
    }
    // Declared before the profile, so it is built first and destroyed last: the environment
    // variable points at the private folder for the profile's whole life.
    lummfc_test::TempProfileStore store;
    CAppProfile profile;
};

TEST_F(ProfileOfTheIde, ValuesRoundTripUnderTheApplicationKey)
{
    // The path is "Software", the registry key and the profile name, joined by backslashes.
    EXPECT_EQ(CString(u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\14"), profile.GetAppRegistryPath());
    // The integer is stored signed and read back as UINT: -7 becomes 4294967289, so the default 3
    // could not pass for it.
    EXPECT_TRUE(profile.WriteProfileInt(u"Settings", u"Count", -7));
    EXPECT_TRUE(profile.WriteProfileString(u"Settings", u"Name", u"\uD55C\uAE00 text"));
    // A zero in the middle and the byte 255 show that the blob is kept by its length and not
    // handled as text.
    const BYTE bytes[] = {0, 1, 2, 255};
    EXPECT_TRUE(profile.WriteProfileBinary(u"Settings", u"Blob", bytes, 4));

    EXPECT_EQ(static_cast<UINT>(-7), profile.GetProfileInt(u"Settings", u"Count", 3));
    EXPECT_EQ(CString(u"\uD55C\uAE00 text"), profile.GetProfileString(u"Settings", u"Name"));
    BYTE* data = nullptr;
    UINT size = 0;
    // This overload hands out an array that the caller frees with delete[]. ASSERT stops the test
    // before a null pointer could be read below.
    ASSERT_TRUE(profile.GetProfileBinary(u"Settings", u"Blob", &data, &size));
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + 4), std::vector<BYTE>(data, data + size));
    delete[] data;

    // The stored bytes under the system's own key path.
    plat::HKEY key = nullptr;
    // The path is spelled out here, so an error that writing and reading through the profile had
    // in common would still show.
    ASSERT_EQ(0u, plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER,
                                      u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\14\\Settings", 0,
                                      plat::KEY_READ, &key));
    uint32_t type = 0, stored = 0;
    // With no data buffer the query answers only the type and the size in bytes.
    EXPECT_EQ(0u, plat::RegQueryValueExW(key, u"Count", nullptr, &type, nullptr, &stored));
    EXPECT_EQ(plat::REG_DWORD, type);
    EXPECT_EQ(4u, stored);
    EXPECT_EQ(0u, plat::RegQueryValueExW(key, u"Name", nullptr, &type, nullptr, &stored));
    EXPECT_EQ(plat::REG_SZ, type);
    // Two Hangul syllables, a space and "text" are 7 units; with the terminator 8 units of 2
    // bytes, so 16.
    EXPECT_EQ(16u, stored) << "seven units and the terminator";
    plat::RegCloseKey(key);

    // A null value deletes the entry; a null entry the whole section.
    EXPECT_TRUE(profile.WriteProfileString(u"Settings", u"Name", nullptr));
    EXPECT_EQ(CString(u"gone"), profile.GetProfileString(u"Settings", u"Name", u"gone"));
    // Count is still there: deleting Name left the rest of the section alone.
    EXPECT_EQ(static_cast<UINT>(-7), profile.GetProfileInt(u"Settings", u"Count", 3));
    EXPECT_TRUE(profile.WriteProfileString(u"Settings", nullptr, nullptr));
    EXPECT_EQ(3u, profile.GetProfileInt(u"Settings", u"Count", 3));
    EXPECT_TRUE(profile.WriteProfileString(u"Settings", nullptr, nullptr)) << "an absent section is no failure";
}

// Each row stores one value raw and reads it with the getter its Reader names. The getter must
// answer its default, or false for a blob, and never a part of the stored bytes.
TEST_F(ProfileOfTheIde, DamagedOrOversizedValuesReadAsAbsent)
{
    enum Reader { Int, Text, Binary };
    struct Row {
        const char16_t* entry;
        uint32_t type;
        std::vector<uint8_t> bytes;
        Reader reader;
    };
    // IntAsText and BlobAsInt hold four bytes, a fitting DWORD size, so only the type is wrong;
    // the same goes for TextAsBinary, a whole text with its terminator. ShortInt and LongInt have
    // the right type but 3 and 8 bytes, and the 3 bytes of OddText end in half a unit.
    const std::vector<Row> rows = {
        {u"IntAsText", plat::REG_SZ, {'7', 0, 0, 0}, Int},
        {u"ShortInt", plat::REG_DWORD, {1, 2, 3}, Int},
        {u"LongInt", plat::REG_DWORD, {1, 2, 3, 4, 5, 6, 7, 8}, Int},
        {u"OddText", plat::REG_SZ, {'a', 0, 'b'}, Text},
        {u"TextAsBinary", plat::REG_BINARY, {'a', 0, 0, 0}, Text},
        {u"HugeText", plat::REG_SZ, std::vector<uint8_t>((CAppProfile::kMaxStringUnits + 2) * 2, 'a'), Text},
        {u"HugeBlob", plat::REG_BINARY, std::vector<uint8_t>(CAppProfile::kMaxBinaryBytes + 1, 1), Binary},
        {u"BlobAsInt", plat::REG_DWORD, {1, 0, 0, 0}, Binary},
    };
    for (const Row& row : rows) {
        StoreRaw(profile, u"Bad", row.entry, row.type, row.bytes);
        // The row's index in the trace names the failing row; the subtraction works because row is
        // a reference into the vector.
        SCOPED_TRACE(static_cast<int>(&row - rows.data()));
        std::vector<BYTE> blob;
        switch (row.reader) {
        case Int: EXPECT_EQ(42u, profile.GetProfileInt(u"Bad", row.entry, 42)); break;
        case Text: EXPECT_EQ(CString(u"absent"), profile.GetProfileString(u"Bad", row.entry, u"absent")); break;
        case Binary: EXPECT_FALSE(profile.GetProfileBinary(u"Bad", row.entry, blob)); break;
        }
    }
    // A text ends at its first terminator, as the system reads it.
    StoreRaw(profile, u"Bad", u"Inner", plat::REG_SZ, {'a', 0, 0, 0, 'b', 0, 0, 0});
    // The eight bytes are the units 'a', 0, 'b', 0. An inner terminator cuts the text and does not
    // make the value count as damaged.
    EXPECT_EQ(CString(u"a"), profile.GetProfileString(u"Bad", u"Inner"));
    // One unit over the limit is refused at the write as well, and the caller learns it from the
    // result.
    EXPECT_FALSE(profile.WriteProfileString(u"Bad", u"Long",
                                            std::u16string(CAppProfile::kMaxStringUnits + 1, u'x').c_str()));
}

TEST(ProfileWithoutKey, ReadsDefaultsAndRefusesWrites)
{
    // The store is needed even though no write should succeed: one that did would land in the
    // private folder and not in the user's settings.
    lummfc_test::TempProfileStore store;
    CAppProfile profile;
    // A profile name alone gives no path; the registry key has to be set too.
    profile.m_pszProfileName = u"demo";
    EXPECT_TRUE(profile.GetAppRegistryPath().IsEmpty());
    EXPECT_FALSE(profile.WriteProfileInt(u"Settings", u"Count", 1));
    EXPECT_EQ(5u, profile.GetProfileInt(u"Settings", u"Count", 5));
    EXPECT_EQ(CString(u"d"), profile.GetProfileString(u"Settings", u"Name", u"d"));
}

}  // namespace CAppProfileTest_ns
