// Text on the clipboard under the three format names: the exact bytes each
// places (terminator included, the locale's code page for plain text and
// CSV), reading each back, names that are none of the three, a format that
// is not there, and a clipboard another thread holds open.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

UINT CsvFormat()
{
    return RegisterClipboardFormatW(u"Csv");
}

// The bytes of one format as the clipboard holds them; "-" when absent.
std::string Raw(UINT format)
{
    std::string bytes = "-";
    if (!OpenClipboard(nullptr))
        return "(not opened)";
    if (auto block = static_cast<HGLOBAL>(GetClipboardData(format)))
        plat::CopyGlobalBlock(block, bytes);
    CloseClipboard();
    return bytes;
}

std::string Read(const char* format, Cy_Variant value = Cy_Variant(int32_t(7)))
{
    EXPECT_EQ(Cy_SystemUtil::GetClipboard(Cy_XString(format), value), 0);
    return value.ToString().GetString() ? value.ToString().GetString() : "";
}

class Cy_SystemUtilClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_codePage = CyGetLocaleCP();
        ASSERT_EQ(Cy_SystemUtil::ClearClipboard(), 0);
    }
    void TearDown() override
    {
        CySetLocaleCP(m_codePage);
        EXPECT_EQ(Cy_SystemUtil::ClearClipboard(), 0);
    }

private:
    uint32_t m_codePage = 0;
};

TEST_F(Cy_SystemUtilClipboardTest, EachNamePlacesItsFormatAndReadsItBack)
{
    CySetLocaleCP(1252);
    struct Row {
        const char* name;
        UINT format;
        std::string bytes;
    };
    const Row rows[] = {
        {"CF_TEXT", CF_TEXT, std::string("caf\xe9\0", 5)},
        {"CF_UNICODETEXT", CF_UNICODETEXT, std::string("c\0a\0f\0\xe9\0\0\0", 10)},
        {"CF_CSV", CsvFormat(), std::string("caf\xe9\0", 5)},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString(row.name), Cy_Variant(Cy_XString("caf\xc3\xa9"))), 0);
        EXPECT_EQ(Raw(row.format), row.bytes) << row.name;
        EXPECT_EQ(Read(row.name), "caf\xc3\xa9") << row.name;
    }
    // CSV is no text format: reading the clipboard as text finds nothing.
    EXPECT_EQ(Raw(CF_UNICODETEXT), "-");
    EXPECT_EQ(Read("CF_TEXT"), "7");

    // A value is placed in its string form.
    ASSERT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString("CF_TEXT"), Cy_Variant(int32_t(-12))), 0);
    EXPECT_EQ(Raw(CF_TEXT), std::string("-12\0", 4));
    ASSERT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString("CF_UNICODETEXT"), Cy_Variant(Cy_XString(""))), 0);
    EXPECT_EQ(Raw(CF_UNICODETEXT), std::string("\0\0", 2));
}

TEST_F(Cy_SystemUtilClipboardTest, OtherNamesEmptyTheClipboardAndReadNothing)
{
    ASSERT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString("CF_TEXT"), Cy_Variant(Cy_XString("kept?"))), 0);
    for (const char* name : {"cf_text", "CF_TEXT ", "Csv", "CF_OEMTEXT", ""}) {
        EXPECT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString(name), Cy_Variant(Cy_XString("x"))), 0) << name;
        ASSERT_TRUE(OpenClipboard(nullptr));
        EXPECT_EQ(EnumClipboardFormats(0), 0u) << name;
        CloseClipboard();
    }
    ASSERT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString("CF_TEXT"), Cy_Variant(Cy_XString("there"))), 0);
    EXPECT_EQ(Read("cf_text"), "7");
    EXPECT_EQ(Read("CF_CSV"), "7");  // nothing under "Csv"
    EXPECT_EQ(Read("CF_TEXT"), "there");
}

TEST_F(Cy_SystemUtilClipboardTest, ClipboardHeldByAnotherThread)
{
    std::mutex lock;
    std::condition_variable changed;
    bool opened = false;
    bool release = false;
    std::thread holder([&] {
        const bool ok = OpenClipboard(nullptr);
        std::unique_lock<std::mutex> held(lock);
        opened = true;
        changed.notify_all();
        changed.wait(held, [&] { return release; });
        if (ok)
            CloseClipboard();
    });
    {
        std::unique_lock<std::mutex> held(lock);
        changed.wait(held, [&] { return opened; });
    }
    EXPECT_EQ(Cy_SystemUtil::ClearClipboard(), -1);
    EXPECT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString("CF_TEXT"), Cy_Variant(Cy_XString("x"))), -1);
    EXPECT_EQ(Read("CF_TEXT"), "Fail to open clipboard.");
    {
        std::lock_guard<std::mutex> held(lock);
        release = true;
    }
    changed.notify_all();
    holder.join();
    EXPECT_EQ(Cy_SystemUtil::SetClipboard(Cy_XString("CF_TEXT"), Cy_Variant(Cy_XString("x"))), 0);
}

}  // namespace
