// Global memory blocks and the clipboard: lock counting and handle kinds,
// the open/empty/set/close protocol across threads, the two text formats
// made from one another (also from foreign blocks without a terminator or
// with an odd UTF-16 length), ownership of the blocks handed over, the
// clipboard's owner window and registered format names.
#include "platform/window/Clipboard.h"

#include "platform/error/LastError.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/HeadlessScript.h"
#include "WindowTestSupport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

HGLOBAL Block(const void* bytes, size_t size, UINT flags = GHND)
{
    HGLOBAL h = GlobalAlloc(flags, size);
    std::memcpy(GlobalLock(h), bytes, size);
    GlobalUnlock(h);
    return h;
}

std::string Bytes(HANDLE h)
{
    std::string out;
    plat::CopyGlobalBlock(static_cast<HGLOBAL>(h), out);
    return out;
}

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { plat::headless::ResetServices(); }
    void TearDown() override { plat::headless::ResetServices(); }

    // Puts one block on the clipboard under a format.
    static void Put(UINT format, const std::string& bytes)
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        ASSERT_TRUE(EmptyClipboard());
        ASSERT_TRUE(SetClipboardData(format, Block(bytes.data(), bytes.size())));
        ASSERT_TRUE(CloseClipboard());
    }

    // The bytes the clipboard gives for a format ("<none>" for no block).
    static std::string Get(UINT format)
    {
        EXPECT_TRUE(OpenClipboard(nullptr));
        HANDLE h = GetClipboardData(format);
        std::string out = h ? Bytes(h) : "<none>";
        EXPECT_TRUE(CloseClipboard());
        return out;
    }
};

std::string U16(const std::u16string& s)
{
    return std::string(reinterpret_cast<const char*>(s.data()), s.size() * 2);
}

}  // namespace

TEST(GlobalMemory, LocksHandlesAndBadHandles)
{
    HGLOBAL movable = GlobalAlloc(GHND, 6);
    ASSERT_TRUE(movable);
    EXPECT_EQ(GlobalSize(movable), 6u);
    auto* p = static_cast<unsigned char*>(GlobalLock(movable));
    ASSERT_TRUE(p);
    EXPECT_NE(static_cast<void*>(p), static_cast<void*>(movable));  // a movable handle is not its address
    EXPECT_EQ(std::string(reinterpret_cast<char*>(p), 6), std::string(6, '\0'));
    EXPECT_EQ(GlobalLock(movable), p);
    EXPECT_TRUE(GlobalUnlock(movable));  // still locked once
    plat::SetLastError(99);
    EXPECT_FALSE(GlobalUnlock(movable));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_SUCCESS);
    EXPECT_FALSE(GlobalUnlock(movable));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_LOCKED);

    HGLOBAL fixed = GlobalAlloc(GPTR, 4);
    EXPECT_EQ(GlobalLock(fixed), static_cast<void*>(fixed));  // a fixed handle is its address
    GlobalUnlock(fixed);

    EXPECT_EQ(GlobalFree(movable), nullptr);
    EXPECT_EQ(GlobalFree(fixed), nullptr);
    EXPECT_EQ(GlobalFree(movable), movable);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_HANDLE);
    EXPECT_EQ(GlobalLock(movable), nullptr);
    EXPECT_EQ(GlobalSize(movable), 0u);

    EXPECT_EQ(GlobalAlloc(GHND, SIZE_T(1) << 40), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(GlobalAlloc(0x1000, 4), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);

    // The sharing flag of the clipboard's callers is taken and changes nothing.
    HGLOBAL shared = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, 8);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(GlobalSize(shared), 8u);
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(shared));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::count(bytes, bytes + 8, 0), 8);
    GlobalUnlock(shared);
    EXPECT_EQ(GlobalFree(shared), nullptr);
}

// UTF-16 "abc" in a zero-filled block of its byte length + 2 (8 bytes) is
// read back as CF_TEXT, and the other way round.
TEST_F(ClipboardTest, TextFormatsAreMadeFromEachOther)
{
    Put(CF_UNICODETEXT, U16(u"abc") + std::string(2, '\0'));
    EXPECT_EQ(Get(CF_UNICODETEXT).size(), 8u);
    EXPECT_EQ(Get(CF_TEXT), std::string("abc\0", 4));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));

    Put(CF_TEXT, "gr\xC3\xBC\xC3\x9F" + std::string(1, '\0'));  // UTF-8, the process code page
    EXPECT_EQ(Get(CF_UNICODETEXT), U16(std::u16string(u"gr\u00FC\u00DF") + u'\0'));
}

TEST_F(ClipboardTest, ForeignBlocksAreReadOnlyWithinTheirSize)
{
    struct Case {
        const char* what;
        UINT format;
        std::string block;
        UINT other;
        std::string expected;
    };
    const Case cases[] = {
        {"UTF-16 without terminator", CF_UNICODETEXT, U16(u"hi"), CF_TEXT, std::string("hi\0", 3)},
        {"UTF-16 of odd length", CF_UNICODETEXT, U16(u"hey") + "x", CF_TEXT, std::string("hey\0", 4)},
        {"UTF-16 of one byte", CF_UNICODETEXT, "x", CF_TEXT, std::string("\0", 1)},
        {"UTF-16 stopping at its terminator", CF_UNICODETEXT, U16(std::u16string(u"a\0b", 3)), CF_TEXT,
         std::string("a\0", 2)},
        {"lone surrogate", CF_UNICODETEXT, U16(u"a") + std::string("\x00\xD8", 2), CF_TEXT, std::string("a?\0", 3)},
        {"text without terminator", CF_TEXT, "xyz", CF_UNICODETEXT, U16(std::u16string(u"xyz\0", 4))},
        {"empty text block", CF_TEXT, "", CF_UNICODETEXT, U16(std::u16string(u"\0", 1))},
    };
    for (const Case& c : cases) {
        Put(c.format, c.block);
        EXPECT_EQ(Get(c.other), c.expected) << c.what;
    }
}

TEST_F(ClipboardTest, FormatsAreListedInOrderWithMadeOnesLast)
{
    const std::string text = U16(std::u16string(u"x\0", 2));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, Block(text.data(), text.size()));
    SetClipboardData(0xC123, Block("p", 1));
    EXPECT_EQ(EnumClipboardFormats(0), UINT(CF_UNICODETEXT));
    EXPECT_EQ(EnumClipboardFormats(CF_UNICODETEXT), 0xC123u);
    EXPECT_EQ(EnumClipboardFormats(0xC123), UINT(CF_TEXT));
    plat::SetLastError(99);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_SUCCESS);

    // Setting CF_TEXT itself replaces the made one, and it is then listed
    // where it was set.
    SetClipboardData(CF_TEXT, Block("own", 4));
    EXPECT_EQ(Bytes(GetClipboardData(CF_TEXT)), std::string("own\0", 4));
    EXPECT_EQ(EnumClipboardFormats(0xC123), UINT(CF_TEXT));
    CloseClipboard();
}

TEST_F(ClipboardTest, BlocksHandedOverBelongToTheClipboard)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL first = Block("a", 2);
    HGLOBAL second = Block("b", 2);
    EXPECT_EQ(SetClipboardData(CF_TEXT, first), first);
    EXPECT_EQ(SetClipboardData(CF_TEXT, second), second);
    EXPECT_EQ(GlobalSize(first), 0u);  // replaced: freed
    HANDLE made = GetClipboardData(CF_UNICODETEXT);
    ASSERT_TRUE(made);
    EmptyClipboard();
    EXPECT_EQ(GlobalSize(second), 0u);
    EXPECT_EQ(GlobalSize(static_cast<HGLOBAL>(made)), 0u);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));

    // Only live global blocks are taken.
    EXPECT_EQ(SetClipboardData(CF_TEXT, second), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_HANDLE);
    EXPECT_EQ(SetClipboardData(0, Block("c", 2)), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    CloseClipboard();
}

TEST_F(ClipboardTest, OneThreadAtATimeAndOnlyWhileOpen)
{
    HGLOBAL block = Block("a", 2);
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_CLIPBOARD_NOT_OPEN);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(EnumClipboardFormats(0), 0u);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_CLIPBOARD_NOT_OPEN);

    ASSERT_TRUE(OpenClipboard(nullptr));
    BOOL otherOpened = TRUE;
    uint32_t otherError = 0;
    std::thread([&] {
        otherOpened = OpenClipboard(nullptr);
        otherError = plat::GetLastError();
    }).join();
    EXPECT_FALSE(otherOpened);
    EXPECT_EQ(otherError, plat::ERROR_ACCESS_DENIED);
    EXPECT_TRUE(CloseClipboard());

    std::thread([&] {
        otherOpened = OpenClipboard(nullptr);
        CloseClipboard();
    }).join();
    EXPECT_TRUE(otherOpened);
    GlobalFree(block);
}

namespace {

class ClipboardWindowTest : public wintest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        plat::headless::ResetServices();
    }
    void TearDown() override
    {
        plat::headless::ResetServices();
        WindowTest::TearDown();
    }
};

}  // namespace

TEST_F(ClipboardWindowTest, OwnerIsTheWindowThatEmptiedIt)
{
    HWND hwnd = wintest::Top(0, 0, 10, 10);
    ASSERT_TRUE(OpenClipboard(hwnd));
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    EmptyClipboard();
    EXPECT_EQ(GetClipboardOwner(), hwnd);
    CloseClipboard();
    EXPECT_EQ(GetClipboardOwner(), hwnd);
    DestroyWindow(hwnd);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    EXPECT_FALSE(OpenClipboard(hwnd));

    // Format names share the numbers of registered messages.
    UINT csv = RegisterClipboardFormatW(u"CF_CSV");
    EXPECT_GE(csv, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatW(u"cf_csv"), csv);
    EXPECT_EQ(RegisterWindowMessageW(u"CF_CSV"), csv);
    EXPECT_EQ(RegisterClipboardFormatW(u""), 0u);
}

namespace {

// The desktop's clipboard of a back end that shares one.
struct FakeDesktop : plat::NativeClipboard {
    void PublishText(const std::u16string& t) override
    {
        text = t;
        ++published;
    }
    bool FetchText(std::u16string* out) override
    {
        ++fetched;
        *out = text;
        return !text.empty();
    }
    uint64_t TakenElsewhere() override { return taken; }
    // Another program copying text.
    void CopyElsewhere(const std::u16string& t)
    {
        text = t;
        ++taken;
    }
    std::u16string text;
    int published = 0;
    int fetched = 0;
    uint64_t taken = 0;
};

}  // namespace

TEST_F(ClipboardTest, TextIsSharedWithTheDesktopsClipboard)
{
    FakeDesktop desktop;
    plat::SetNativeClipboard(&desktop);

    // Text set here is published once the clipboard closes, also when it
    // was set as CF_TEXT.
    Put(CF_TEXT, std::string("mine\0", 5));
    EXPECT_EQ(desktop.text, u"mine");
    EXPECT_EQ(desktop.published, 1);
    // Opening again does not take our own text back (the CF_TEXT block
    // stays as it was set); only reading leaves nothing to publish.
    EXPECT_EQ(Get(CF_TEXT), std::string("mine\0", 5));
    EXPECT_EQ(desktop.published, 1);

    // While the desktop holds what was published here, opening does not
    // ask it again: only the first open, before anything was published, did.
    EXPECT_EQ(desktop.fetched, 1);

    // Text another program put there replaces what is here; while that
    // program owns it, every open asks (it may change its text).
    desktop.CopyElsewhere(u"theirs");
    EXPECT_EQ(Get(CF_UNICODETEXT), U16(std::u16string(u"theirs\0", 7)));
    EXPECT_EQ(desktop.fetched, 2);
    desktop.text = u"theirs, later";
    EXPECT_EQ(Get(CF_UNICODETEXT), U16(std::u16string(u"theirs, later\0", 14)));
    desktop.text = u"theirs";
    EXPECT_EQ(Get(CF_TEXT), std::string("theirs\0", 7));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    CloseClipboard();

    // Resetting the services between tests empties the clipboard but keeps
    // the desktop's: text copied afterwards still reaches it.
    plat::headless::ResetServices();
    Put(CF_TEXT, std::string("after\0", 6));
    EXPECT_EQ(desktop.text, u"after");

    plat::SetNativeClipboard(nullptr);
}

// What was set here belongs to the desktop clipboard's owner it was written
// under: another program taking the clipboard with no text at all (a
// picture) leaves nothing of it, published text or a private record.
TEST_F(ClipboardTest, AnotherOwnerOfTheDesktopsClipboardEndsWhatWasSetHere)
{
    FakeDesktop desktop;
    desktop.taken = 7;
    plat::SetNativeClipboard(&desktop);
    const UINT record = RegisterClipboardFormatW(u"ClipboardTest.Record");
    Put(record, "items");
    EXPECT_TRUE(IsClipboardFormatAvailable(record));
    EXPECT_EQ(Get(record), "items");

    ++desktop.taken;
    EXPECT_FALSE(IsClipboardFormatAvailable(record));
    EXPECT_EQ(Get(record), "<none>");

    // Written after the take, it stays; and text published here goes the
    // same way once someone else owns the clipboard, even without text.
    Put(record, "again");
    EXPECT_EQ(Get(record), "again");
    Put(CF_UNICODETEXT, U16(std::u16string(u"mine\0", 5)));
    desktop.text.clear();
    ++desktop.taken;
    EXPECT_EQ(Get(CF_UNICODETEXT), "<none>");
    EXPECT_EQ(Get(CF_TEXT), "<none>");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(EnumClipboardFormats(0), 0u);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    CloseClipboard();

    plat::SetNativeClipboard(nullptr);
}
