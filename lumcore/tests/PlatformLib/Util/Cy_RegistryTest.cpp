// Cy_Registry over a store in a temporary folder: the behaviour callers
// build on (root checks, typed writes that refuse another kind, big-endian
// numbers, engine values, the joined string values), caller buffers that
// always keep their terminator, long names and data in the joined text,
// key paths that would leave the store, and the key's lifecycle.
#include "lumcore/PlatformLib/Util/Cy_Registry.h"

#include "lumbase/value/Cy_Variant.h"
#include "lummempool/CyMemPool.h"
#include "platform/error/LastError.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using plat::HKEY;

// Gives each test an empty store of its own by pointing the configuration variables at a new
// temporary folder, and puts them back afterwards. The environment belongs to the whole process,
// so these tests must not run in parallel threads.
class Cy_RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lum-registry-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        // The old values are saved before they are overwritten. The optional tells a variable that
        // was not set from one set to an empty text.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // Both have to be in place before a test body opens its first key, or it would work on the
        // real user's store.
        setenv("XDG_CONFIG_HOME", (m_root + "/home").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (m_root + "/system").c_str(), 1);
    }
    void TearDown() override
    {
        for (auto& [name, value] : m_saved) {
            // A variable that was not set before is removed again; setting it to "" would leave a
            // different environment for later tests.
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // A fresh key of the user's with the given raw values, in that order.
    struct Raw {
        // The name is borrowed and must outlive the call to Fill. The bytes are stored as given:
        // no terminator is added to a string.
        const char16_t* name;
        uint32_t type;
        std::vector<uint8_t> bytes;
    };
    // Leaves the key open in registry for the caller. The order of values matters, because the
    // joined text follows it. The ASSERTs leave just this function, so a failure here does not
    // stop the caller.
    static void Fill(Cy_Registry& registry, const char16_t* path, const std::vector<Raw>& values)
    {
        ASSERT_EQ(registry.CreateKey(Cy_Registry::CurrentUser, path, plat::KEY_ALL_ACCESS), 1);
        for (const Raw& raw : values) {
            ASSERT_EQ(plat::RegSetValueExW(registry.GetKey(), raw.name, 0, raw.type, raw.bytes.data(),
                                           uint32_t(raw.bytes.size())),
                      plat::ERROR_SUCCESS);
        }
    }
    // Reads a value past Cy_Registry, straight from the platform layer, so that a write is not
    // checked by the class that made it. Values of more than 64 bytes do not fit.
    static std::vector<uint8_t> Stored(Cy_Registry& registry, const char16_t* name, uint32_t& type)
    {
        std::vector<uint8_t> bytes(64);
        uint32_t size = uint32_t(bytes.size());
        EXPECT_EQ(plat::RegQueryValueExW(registry.GetKey(), name, nullptr, &type, bytes.data(), &size),
                  plat::ERROR_SUCCESS);
        // The query replaced size with the number of bytes stored; the rest of the buffer is cut
        // off.
        bytes.resize(size);
        return bytes;
    }
    // The tag is checked before the raw getter is used; another kind gives a marker text that
    // makes the comparison fail readably.
    static std::string Text(const Cy_Variant& value)
    {
        return value.GetTag() == CY_VT_STRING ? value.GetStringRaw().GetString() : "<not a string>";
    }
    // Low byte first, the order in which the store keeps UTF-16 text; no terminator is appended.
    static std::vector<uint8_t> Utf16Bytes(std::u16string_view text)
    {
        std::vector<uint8_t> bytes;
        for (char16_t c : text) {
            bytes.push_back(uint8_t(c & 0xFF));
            bytes.push_back(uint8_t(c >> 8));
        }
        return bytes;
    }

    std::string m_root;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(Cy_RegistryTest, TypedOperationsAndJoinedValues)
{
    // Seven as a little-endian number, and below it the text "x" without a terminator.
    const std::vector<uint8_t> number = {7, 0, 0, 0};
    const std::vector<uint8_t> x = {'x', 0};
    // Each row runs against a closed registry object and puts all it observed into one text, so a
    // single comparison covers results, types and sizes.
    struct Row {
        const char* what;
        std::function<std::string(Cy_Registry&)> run;
        std::string expected;
    } rows[] = {
        {"create under a root outside the four",
         [](Cy_Registry& r) {
             // Cleared first, so the expected 2 must have been set by CreateKey itself.
             plat::SetLastError(0);
             int result = r.CreateKey(static_cast<Cy_Registry::ERootKey>(0x80000004u), u"K", plat::KEY_ALL_ACCESS);
             return std::to_string(result) + " " + std::to_string(r.GetLastError());
         },
         "0 2"},
        {"a string over a number",
         [&](Cy_Registry& r) {
             Fill(r, u"K", {{u"n", plat::REG_DWORD, number}});
             // The write must return 0 and leave the value alone: it still reads 7 and its type is
             // still 4.
             int result = r.SetValueString(u"n", u"text", Cy_Registry::kWholeText);
             uint32_t kept = 0, type = 0;
             r.GetValueDWORD(u"n", kept);
             Stored(r, u"n", type);
             return std::to_string(result) + " " + std::to_string(kept) + " " + std::to_string(type);
         },
         "0 7 4"},
        {"a big-endian number",
         [](Cy_Registry& r) {
             // The value has to exist beforehand: the type already stored decides the byte order
             // of the write. 0x01020304 is then kept as 01 02 03 04 and reads back as the same
             // number.
             Fill(r, u"K", {{u"be", plat::REG_DWORD_BIG_ENDIAN, {0, 0, 0, 0}}});
             int result = r.SetValueDWORD(u"be", 0x01020304u);
             uint32_t type = 0, read = 0;
             std::vector<uint8_t> bytes = Stored(r, u"be", type);
             r.GetValueDWORD(u"be", read);
             char text[64];
             std::snprintf(text, sizeof text, "%d type %u %02x %02x %02x %02x read 0x%08x", result, type, bytes.at(0),
                           bytes.at(1), bytes.at(2), bytes.at(3), read);
             return std::string(text);
         },
         "1 type 5 01 02 03 04 read 0x01020304"},
        {"a string list as an engine value",
         [](Cy_Registry& r) {
             // "a", "b" and the closing empty string: five units, ten bytes. They come back as a
             // blob, terminators included.
             const std::vector<uint8_t> list = {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0};
             Fill(r, u"K", {{u"list", plat::REG_MULTI_SZ, list}});
             Cy_Variant value;
             int result = r.GetValue(u"list", value);
             // The raw blob is taken only when the tag says blob; otherwise an empty buffer stands
             // in and the row reports a difference.
             Cy_Buffer blob = value.GetTag() == CY_VT_BLOB ? value.GetBlobRaw() : Cy_Buffer();
             bool same = std::vector<uint8_t>(blob.GetData(), blob.GetData() + blob.GetLength()) == list;
             return std::to_string(result) + " blob " + std::to_string(blob.GetLength()) + (same ? " same" : " differs");
         },
         "1 blob 10 same"},
        {"joined values, the number first",
         [&](Cy_Registry& r) {
             // The number adds neither text nor separator. B is the last value, so nothing follows
             // it.
             Fill(r, u"K", {{u"C", plat::REG_DWORD, number}, {u"A", plat::REG_SZ, x}, {u"B", plat::REG_SZ, {}}});
             Cy_Variant joined;
             return std::to_string(r.GetAllValue(joined)) + " [" + Text(joined) + "]";
         },
         "1 [A=x; B=]"},
        {"joined values, the number last",
         [&](Cy_Registry& r) {
             // The same values with the number at the end. B is no longer last and gets its
             // separator, although the number after it adds no text; hence the trailing "; ".
             Fill(r, u"K", {{u"A", plat::REG_SZ, x}, {u"B", plat::REG_SZ, {}}, {u"C", plat::REG_DWORD, number}});
             Cy_Variant joined;
             return std::to_string(r.GetAllValue(joined)) + " [" + Text(joined) + "]";
         },
         "1 [A=x; B=; ]"},
        {"joined values, a name holding '=' and other types",
         [&](Cy_Registry& r) {
             // A name that holds '=' is put out alone, without its data, and followed by one space
             // instead of "; ". The expandable string is left out. So a=b gives "a=b ", s gives
             // its name and UTF-8 text with "; ", and k=v comes last with nothing after it.
             Fill(r, u"K",
                  {{u"a=b", plat::REG_SZ, x},
                   {u"e", plat::REG_EXPAND_SZ, x},
                   {u"s", plat::REG_SZ, Utf16Bytes(u"\u00e9t\u00e9")},
                   {u"k=v", plat::REG_SZ, x}});
             Cy_Variant joined;
             return std::to_string(r.GetAllValue(joined)) + " [" + Text(joined) + "]";
         },
         "1 [a=b s=\xc3\xa9t\xc3\xa9; k=v]"},
        {"engine values of each kind",
         [&](Cy_Registry& r) {
             // The string ends at its first terminator, so the z is dropped. Four 0xFF bytes are
             // read as a signed number, -1. A big-endian number is not converted but handed over
             // as a 4-byte blob, and the 64-bit one as 8 bytes.
             Fill(r, u"K",
                  {{u"sz", plat::REG_SZ, {'h', 0, 'i', 0, 0, 0, 'z', 0}},
                   {u"neg", plat::REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}},
                   {u"be", plat::REG_DWORD_BIG_ENDIAN, {0, 0, 0, 1}},
                   {u"q", plat::REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}}});
             Cy_Variant sz, neg, be, q, none;
             // GetValue runs in the condition and has filled sz before Text reads it; on failure
             // the untouched variant is read instead.
             std::string out = Text(*(r.GetValue(u"sz", sz) ? &sz : &none));
             r.GetValue(u"neg", neg);
             r.GetValue(u"be", be);
             r.GetValue(u"q", q);
             out += neg.GetTag() == CY_VT_INT32 ? " " + std::to_string(neg.GetInt32Raw()) : " ?";
             out += be.GetTag() == CY_VT_BLOB ? " blob" + std::to_string(be.GetBlobRaw().GetLength()) : " ?";
             out += q.GetTag() == CY_VT_BLOB ? " blob" + std::to_string(q.GetBlobRaw().GetLength()) : " ?";
             out += " missing " + std::to_string(r.GetValue(u"nope", none));
             return out;
         },
         "hi -1 blob4 blob8 missing 0"},
        {"strings keep their kind, by length or to the terminator",
         [](Cy_Registry& r) {
             Fill(r, u"K", {{u"ex", plat::REG_EXPAND_SZ, {'o', 0}}});
             // Three of the six characters are stored, 6 bytes without a terminator, and the value
             // stays an expandable string.
             std::string out = std::to_string(r.SetValueString(u"ex", u"abcdef", 3));
             out += std::to_string(r.SetValueString(u"new", u"whole", Cy_Registry::kWholeText));
             // A null text is accepted whatever the count and stores an empty value.
             out += std::to_string(r.SetValueString(u"null", nullptr, 5));
             uint32_t type = 0;
             std::vector<uint8_t> ex = Stored(r, u"ex", type);
             out += " ex type " + std::to_string(type) + " bytes " + std::to_string(ex.size());
             out += " new bytes " + std::to_string(Stored(r, u"new", type).size()) + " type " + std::to_string(type);
             out += " null bytes " + std::to_string(Stored(r, u"null", type).size());
             return out;
         },
         "111 ex type 2 bytes 6 new bytes 10 type 1 null bytes 0"},
        {"binary over a string, and a value of an unknown type",
         [&](Cy_Registry& r) {
             Fill(r, u"K", {{u"s", plat::REG_SZ, x}, {u"q", plat::REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}}});
             const unsigned char bytes[] = {9, 9};
             // Refused, as a string write over a number is: the value exists with another type.
             std::string out = std::to_string(r.SetValueBinary(u"s", bytes, 2));
             // Starts as a non-null pointer that is never followed, so the check below proves that
             // the failed call set it to null.
             unsigned char* block = reinterpret_cast<unsigned char*>(1);
             uint32_t size = 0;
             out += std::to_string(r.GetValueBinary(u"q", &block, size));
             out += block ? " block" : " null";
             out += std::to_string(r.SetValueBinary(u"b", bytes, 2));
             out += std::to_string(r.GetValueBinary(u"b", &block, size));
             // The value is 2 bytes long, yet the block goes on with two zero bytes, so its
             // content is terminated even when read as UTF-16 text.
             out += " size " + std::to_string(size) + " tail " + std::to_string(block[2]) + std::to_string(block[3]);
             // The block belongs to the caller and goes back through the memory pool's own free
             // function.
             CyMemFree(block);
             char16_t* text = reinterpret_cast<char16_t*>(1);
             out += " string of binary " + std::to_string(r.GetValueString(u"b", &text, size));
             out += text ? " block" : " null";
             return out;
         },
         "00 null11 size 2 tail 00 string of binary 0 null"},
    };
    for (const Row& row : rows) {
        Cy_Registry registry;
        EXPECT_EQ(row.run(registry), row.expected) << row.what;
        // Removes the key so that the next row starts without old values. "Not found" is fine too,
        // since the first row creates no key.
        ASSERT_EQ(plat::RegDeleteKeyW(plat::HKEY_CURRENT_USER, u"K") == plat::ERROR_SUCCESS ||
                      plat::GetLastError() == plat::ERROR_FILE_NOT_FOUND,
                  true)
            << row.what;
    }
}

// The caller's buffer always ends with a terminator inside its capacity,
// and nothing past the capacity is touched; the size tells the value's
// bytes so a caller sees that it was cut.
TEST_F(Cy_RegistryTest, CallerBufferKeepsItsTerminator)
{
    Cy_Registry registry;
    Fill(registry, u"K", {{u"s", plat::REG_SZ, Utf16Bytes(u"abcdef")}});
    struct Row {
        // Counted in characters, while the size that comes back is in bytes: six characters are
        // reported as 12.
        uint32_t capacity;
        std::u16string expected;
    } rows[] = {{0, u""}, {1, u""}, {4, u"abc"}, {6, u"abcde"}, {7, u"abcdef"}, {12, u"abcdef"}};
    for (const Row& row : rows) {
        // Larger than any capacity in the table and filled with a marker, so a write past the
        // capacity can be seen.
        std::vector<char16_t> buffer(16, u'#');
        // Goes in as the capacity and comes out as the value's size, so it has to be set again
        // before each call.
        uint32_t size = row.capacity;
        EXPECT_EQ(registry.GetValueString(u"s", buffer.data(), size), 1) << row.capacity;
        EXPECT_EQ(size, 12u) << row.capacity;
        // With capacity 0 there is no room even for a terminator: the call still succeeds and
        // tells the size, but the buffer stays untouched.
        if (row.capacity) {
            EXPECT_EQ(buffer[row.capacity - 1], u'\0') << row.capacity;
            EXPECT_EQ(std::u16string(buffer.data()), row.expected) << row.capacity;
        }
        for (size_t i = row.capacity; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], u'#') << row.capacity << " at " << i;
    }
    // Another type copies nothing but still tells the size.
    plat::RegSetValueExW(registry.GetKey(), u"b", 0, plat::REG_BINARY, reinterpret_cast<const uint8_t*>("xyz"), 3);
    std::vector<char16_t> buffer(4, u'#');
    uint32_t size = 4;
    EXPECT_EQ(registry.GetValueString(u"b", buffer.data(), size), 0);
    EXPECT_EQ(size, 3u);
    // The whole capacity is cleared, so a caller that ignores the result reads an empty text and
    // not old content.
    EXPECT_EQ(buffer, std::vector<char16_t>(4, u'\0'));
}

TEST_F(Cy_RegistryTest, JoinedValuesReadLongNamesAndData)
{
    // Long enough that a name or text cut at a shorter fixed length would show in the comparison
    // below.
    const std::u16string longName(600, u'n');
    const std::u16string longText(700, u't');
    Cy_Registry registry;
    // The pointer taken from longName stays valid, because the string lives until the end of the
    // test.
    Fill(registry, u"K", {{longName.c_str(), plat::REG_SZ, Utf16Bytes(longText)}, {u"z", plat::REG_SZ, {'1', 0}}});
    Cy_Variant joined;
    ASSERT_EQ(registry.GetAllValue(joined), 1);
    EXPECT_EQ(Text(joined), std::string(600, 'n') + "=" + std::string(700, 't') + "; z=1");
}

TEST_F(Cy_RegistryTest, KeyPathsStayInsideTheStore)
{
    Cy_Registry registry;
    // Steps upwards at the start and in the middle, a leading separator of either kind, a drive
    // prefix and a lone dot.
    for (const char16_t* path : {u"..\\outside", u"a\\..\\..\\b", u"\\abs", u"/etc", u"C:\\x", u"."}) {
        plat::SetLastError(0);
        EXPECT_EQ(registry.CreateKey(Cy_Registry::CurrentUser, path, plat::KEY_ALL_ACCESS), 0);
        EXPECT_EQ(registry.GetLastError(), plat::ERROR_BAD_PATHNAME);
        // A refused path leaves the object without an open key.
        EXPECT_EQ(registry.GetKey(), nullptr);
        // Opening must refuse the same paths, or keys outside could still be read.
        EXPECT_EQ(registry.OpenKey(Cy_Registry::CurrentUser, path, plat::KEY_READ), 0);
    }
    std::error_code ignored;
    // Where the first path would have ended up if the step upwards had been followed from the
    // user's folder.
    EXPECT_FALSE(std::filesystem::exists(m_root + "/home/lumetra/registry/outside", ignored));
    EXPECT_FALSE(std::filesystem::exists(m_root + "/home/lumetra/outside", ignored));
    EXPECT_FALSE(std::filesystem::exists(m_root + "/home/lumetra/registry/CurrentUser/b", ignored));
}

TEST_F(Cy_RegistryTest, OneKeyAtATime)
{
    Cy_Registry registry;
    uint32_t number = 0;
    Cy_Variant value;
    // No key open: value operations fail, closing succeeds.
    EXPECT_EQ(registry.GetValueDWORD(u"n", number), 0);
    EXPECT_EQ(registry.SetValueDWORD(u"n", 1), 0);
    EXPECT_EQ(registry.GetAllValue(value), 0);
    EXPECT_EQ(registry.CloseKey(), 1);

    // Both levels are created by the one call.
    ASSERT_EQ(registry.CreateKey(Cy_Registry::CurrentUser, u"Software\\Parent", plat::KEY_ALL_ACCESS), 1);
    EXPECT_EQ(registry.SetValueDWORD(u"n", 5), 1);
    Cy_Registry child;
    // This overload takes an open key as the parent, which has to stay open during the call.
    ASSERT_EQ(child.CreateKey(registry.GetKey(), u"Child", plat::KEY_ALL_ACCESS), 1);
    // Replaces the full-access handle with a read-only one on the same key; the refused write that
    // follows depends on this.
    EXPECT_EQ(child.OpenSubKey(registry.GetKey(), u"Child", plat::KEY_READ), 1);
    EXPECT_EQ(child.SetValueDWORD(u"n", 1), 0);
    EXPECT_EQ(child.GetLastError(), plat::ERROR_ACCESS_DENIED);
    EXPECT_EQ(child.CreateKey(nullptr, u"x", plat::KEY_ALL_ACCESS), 0);
    // The failed call has also given up the key that was open before it, so an object never keeps
    // working on an old key by mistake.
    EXPECT_EQ(child.GetKey(), nullptr);

    // A failed open leaves no key open.
    EXPECT_EQ(registry.OpenKey(Cy_Registry::CurrentUser, u"Software\\Missing", plat::KEY_READ), 0);
    EXPECT_EQ(registry.GetLastError(), plat::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry.GetKey(), nullptr);
    // The machine's keys are for reading; a handle value outside the four
    // goes through as it is.
    EXPECT_EQ(registry.OpenKey(Cy_Registry::LocalMachine, u"", plat::KEY_WRITE), 0);
    EXPECT_EQ(registry.GetLastError(), plat::ERROR_ACCESS_DENIED);
    // An empty path opens the root itself, and reading it is allowed where writing was refused
    // just before.
    EXPECT_EQ(registry.OpenKey(Cy_Registry::LocalMachine, u"", plat::KEY_READ), 1);
    EXPECT_EQ(registry.OpenKey(static_cast<Cy_Registry::ERootKey>(0x80000005u), u"", plat::KEY_READ), 1);
    // Opening passes this value on and gets an invalid handle error, whereas CreateKey rejects the
    // same value itself with error 2 in the first row of the table above.
    EXPECT_EQ(registry.OpenKey(static_cast<Cy_Registry::ERootKey>(0x80000004u), u"", plat::KEY_READ), 0);
    EXPECT_EQ(registry.GetLastError(), plat::ERROR_INVALID_HANDLE);

    // Key and value names are matched without regard to case. The 5 written at the start is still
    // there, though that key was released long before.
    ASSERT_EQ(registry.OpenKey(Cy_Registry::CurrentUser, u"software\\parent", plat::KEY_READ), 1);
    EXPECT_EQ(registry.GetValueDWORD(u"N", number), 1);
    EXPECT_EQ(number, 5u);
    EXPECT_EQ(registry.CloseKey(), 1);
    // CloseKey also clears the handle, so no stale one can be passed on.
    EXPECT_EQ(registry.GetKey(), nullptr);
}

}  // namespace
