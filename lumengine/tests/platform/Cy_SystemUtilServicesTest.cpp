// Colour texts, system answers, monitors by index, the clipboard formats
// and starting programs and documents (headless window layer; the
// programs are small scripts that write down what they were given).
#include "lumengine/platform/Cy_SystemUtil.h"

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "platform/window/Headless.h"
#include "platform/window/Monitor.h"

#include "SysUtilFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace lumrt {
namespace {

using namespace lumrt::testing;
namespace fs = std::filesystem;

// 0x0FFFFFFF is the answer for a text that is no colour. In the eight-digit form the alpha stands
// last and moves to the top byte: "#FF000080" becomes 0x80FF0000. Six digits are opaque. A wrong
// number of digits is refused, but wrong digits in the right number count as zero, so "#GG0000" is
// opaque black.
TEST(SysUtilColors, Texts)
{
    // Names match in any case but in one spelling each: "gray" and "LightGrey" are known, "grey"
    // and "lightgray" are not. A plain decimal number is taken as the whole ARGB value, so "255"
    // is blue with zero alpha.
    struct Row { const char16_t* text; uint32_t argb; } rows[] = {
        {u"#FF0000", 0xFFFF0000u},  {u"RED", 0xFFFF0000u},      {u"#FF000080", 0x80FF0000u},
        {u"#ff0000", 0xFFFF0000u},  {u"#FF00", 0x0FFFFFFFu},    {u"transparent", 0u},
        {u"lightgray", 0x0FFFFFFFu}, {u"LightGrey", 0xFFD3D3D3u}, {u"gray", 0xFF808080u},
        {u"grey", 0x0FFFFFFFu},     {u"255", 255u},             {u"-1", 0x0FFFFFFFu},
        {u"#GG0000", 0xFF000000u},  {u"", 0x0FFFFFFFu},         {u"aliceblue", 0xFFF0F8FFu},
        {u"yellowgreen", 0xFF9ACD32u}, {u"nocolour", 0x0FFFFFFFu}, {u"4294967295", 0xFFFFFFFFu},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_SystemUtil::GetColorValueARGB(row.text), row.argb) << std::string(row.text, row.text + 3);
    EXPECT_EQ(Cy_SystemUtil::GetColorValueARGB(nullptr), 0x0FFFFFFFu);
    // The result is the index of the first character that is not blank: four blanks come first, so
    // 4. A null text gives 0.
    EXPECT_EQ(Cy_SystemUtil::SkipWhiteSpace(" \t\r\nx ", 6), 4);
    EXPECT_EQ(Cy_SystemUtil::SkipWhiteSpace(nullptr, 6), 0);
}

// The system name and type are fixed Windows texts, while the version text names the Linux system
// underneath. Code that branches on one must not expect the other to agree.
TEST(SysUtilSystem, Answers)
{
    Cy_XString out;
    EXPECT_EQ(Cy_SystemUtil::GetOs(out), 0);
    EXPECT_EQ(S(out), "Windows");
    EXPECT_EQ(Cy_SystemUtil::GetOsVersionString(out), 0);
    // Searching backwards from position 0 can match just at the start, so this tests for a prefix.
    EXPECT_EQ(S(out).rfind("Linux ", 0), 0u);
    EXPECT_EQ(Cy_SystemUtil::GetSystemType(out), 0);
    EXPECT_EQ(S(out), "Win64");
    EXPECT_EQ(Cy_SystemUtil::GetComputerNameW(out), 0);
    // Longer host names have to be cut to fit this limit.
    EXPECT_LE(out.GetLength(), 15);
    EXPECT_EQ(Cy_SystemUtil::GetLoginUserName(out), 0);
    EXPECT_FALSE(out.IsEmpty());
    EXPECT_EQ(Cy_SystemUtil::GetDeviceName(out), 0);
    // The string still held the login name, so the call has to empty it, not merely succeed.
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_GE(Cy_SystemUtil::GetProcessorCount(), 1);
    EXPECT_FALSE(Cy_SystemUtil::GetLocale().IsEmpty());
    EXPECT_STREQ(Cy_SystemUtil::ProcessorArchName(9), "AMD64");
    EXPECT_STREQ(Cy_SystemUtil::ProcessorArchName(10), "IA32 on WIN64");
    // The two lookups have different fallback texts for a number they do not know.
    EXPECT_STREQ(Cy_SystemUtil::ProcessorArchName(11), "UNKNOWN");
    EXPECT_STREQ(Cy_SystemUtil::ProcessorTypeName(8664), "AMD X8664");
    EXPECT_STREQ(Cy_SystemUtil::ProcessorTypeName(70001), "PROCESSOR ARM 7TDMI");
    EXPECT_STREQ(Cy_SystemUtil::ProcessorTypeName(1), "UNKNOWN PROCESSOR");
}

// Two monitors of known size and place, so that each index, size and point below can be worked out
// by hand.
class SysUtilScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The second monitor starts at the right edge of the first and 200 above it, which brings
        // negative coordinates into play. Its size is 3200 - 1920 = 1280 by 824 + 200 = 1024. Only
        // the first has a work area smaller than itself, by 40 at the bottom.
        plat::headless::SetMonitors({
            {RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true},
            {RECT{1920, -200, 3200, 824}, RECT{1920, -200, 3200, 824}, false},
        });
    }
    // The list outlives the fixture object, so it is emptied for the tests that follow.
    void TearDown() override { plat::headless::SetMonitors({}); }
};

// Indexes start at 1. Both 0 and 3 lie outside the two monitors and give zero sizes, empty
// rectangles and "not primary".
TEST_F(SysUtilScreens, MonitorsByIndex)
{
    EXPECT_EQ(Cy_SystemUtil::GetMonitorCount(), 2);
    struct Row { int index; int width, height; Cy_Rect rect, work; int primary; } rows[] = {
        {0, 0, 0, {}, {}, 0},
        {1, 1920, 1080, {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1},
        {2, 1280, 1024, {1920, -200, 3200, 824}, {1920, -200, 3200, 824}, 0},
        {3, 0, 0, {}, {}, 0},
    };
    for (const Row& row : rows) {
        // The odd starting values here and in the rectangle show that a bad index still overwrites
        // its outputs.
        int width = -1;
        int height = -1;
        Cy_SystemUtil::GetScreenSize(row.index, width, height);
        EXPECT_EQ(width, row.width) << row.index;
        EXPECT_EQ(height, row.height) << row.index;
        Cy_Rect rect{9, 9, 9, 9};
        Cy_SystemUtil::GetScreenRect(row.index, rect);
        EXPECT_EQ(rect, row.rect) << row.index;
        Cy_SystemUtil::GetScreenWorkArea(row.index, rect);
        EXPECT_EQ(rect, row.work) << row.index;
        EXPECT_EQ(Cy_SystemUtil::IsPrimaryMonitor(row.index), row.primary) << row.index;
    }
    EXPECT_EQ(Cy_SystemUtil::GetMonitorHandleFromIndex(0), nullptr);
    HMONITOR__* second = Cy_SystemUtil::GetMonitorHandleFromIndex(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndexFromHandle(second), 2);
    // A handle that matches no monitor also gives 2, so this result alone does not prove that the
    // handle was found.
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndexFromHandle(reinterpret_cast<HMONITOR__*>(0x7777)), 2);
    // The x of 2000 lies between 1920 and 3200, and the y of 0 between -200 and 824.
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndex(2000, 0), 2);
    EXPECT_EQ(Cy_SystemUtil::GetMonitorIndex(10, 10), 1);
    // Without a window the answer is -1, unlike the 0 that stands for no monitor elsewhere.
    EXPECT_EQ(Cy_SystemUtil::GetNearestMonitorIndex(nullptr), -1);
    Cy_XString text;
    ASSERT_EQ(Cy_SystemUtil::GetScreenResolutionString(1, text), 0);
    EXPECT_EQ(S(text), "1920*1080*16M");
    // The text query reports a bad index as an error, where the size and rectangle queries just
    // give zeros.
    EXPECT_EQ(Cy_SystemUtil::GetScreenResolutionString(0, text), -1);
    EXPECT_EQ(S(Cy_SystemUtil::FormatScreenResolution(640, 480, 256)), "640*480*256");
    // 65536 colours are shortened to "64K", while 256 is written out.
    EXPECT_EQ(S(Cy_SystemUtil::FormatScreenResolution(640, 480, 65536)), "640*480*64K");
    EXPECT_EQ(Cy_SystemUtil::GetTaskBarSize(), 0);
    EXPECT_EQ(Cy_SystemUtil::GetTaskBarHandle(), nullptr);
}

TEST(SysUtilClipboard, ThreeFormats)
{
    // The clipboard is shared by the whole process, so whatever an earlier test left there has to
    // go first.
    ASSERT_EQ(Cy_SystemUtil::ClearClipboard(), 0);
    Cy_XString out = X("kept");
    EXPECT_EQ(Cy_SystemUtil::SetClipboard(5, X("x")), -6);
    EXPECT_EQ(Cy_SystemUtil::GetClipboard(5, out), -6);
    // Reading an empty clipboard succeeds and leaves the output alone. A caller cannot tell from
    // the result whether there was text.
    for (unsigned format : {0u, 1u, 2u})
        EXPECT_EQ(Cy_SystemUtil::GetClipboard(format, out), 0);
    EXPECT_EQ(S(out), "kept");
    for (unsigned format : {0u, 1u, 2u}) {
        // The format number is part of the text, so reading back what an earlier round stored
        // would be noticed.
        const Cy_XString text = X("zeile \xC3\xBC " + std::to_string(format));
        ASSERT_EQ(Cy_SystemUtil::SetClipboard(format, text), 0) << format;
        Cy_XString back;
        ASSERT_EQ(Cy_SystemUtil::GetClipboard(format, back), 0) << format;
        EXPECT_EQ(U16(back), U16(text)) << format;
    }
    EXPECT_EQ(Cy_SystemUtil::ClearClipboard(), 0);
}

// A program that writes its arguments, one a line, to $LUMRT_ARGV_OUT and
// exits with $LUMRT_EXIT_CODE.
class SysUtilLaunch : public UserTree {
protected:
    // The base class goes first because it provides the folder that all the paths here are built
    // from.
    void SetUp() override
    {
        UserTree::SetUp();
        m_out = m_root + "/argv.txt";
        m_program = m_root + "/print-argv";
        // The arguments are written one a line, so the test can see where each one ended. Without
        // an exit code in the environment the script ends with 0.
        std::ofstream(m_program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$LUMRT_ARGV_OUT\"\nexit ${LUMRT_EXIT_CODE:-0}\n";
        fs::permissions(m_program, fs::perms::owner_all);
        setenv("LUMRT_ARGV_OUT", m_out.c_str(), 1);
        // A stand-in desktop opener, found first on the PATH.
        fs::create_directories(m_root + "/bin");
        // Copied after the permissions are set, so that the copy can be run too.
        fs::copy_file(m_program, m_root + "/bin/xdg-open");
        m_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The old search path stays behind the new folder, so other tools are still found.
        setenv("PATH", (m_root + "/bin:" + m_path).c_str(), 1);
    }
    void TearDown() override
    {
        // The environment belongs to the process, not to the fixture, so it is put back by hand.
        setenv("PATH", m_path.c_str(), 1);
        unsetenv("LUMRT_ARGV_OUT");
        unsetenv("LUMRT_EXIT_CODE");
        UserTree::TearDown();
    }
    std::string Argv()
    {
        std::ifstream in(m_out);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The opener runs unwaited: wait for its file.
    std::string OpenedWith()
    {
        // Waits at most 200 times 10 ms, about two seconds, and then goes on, so a missing file
        // shows up as an empty text.
        for (int i = 0; i < 200 && !fs::exists(m_out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The shell creates the file before printf fills it, so its existence alone does not mean
        // that the text is there.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::string text = Argv();
        // Removed so that the next call waits for a new file and does not read this one again.
        fs::remove(m_out);
        return text;
    }
    std::string m_out;
    std::string m_program;
    std::string m_path;
};

TEST_F(SysUtilLaunch, ProgramsGetTheirArguments)
{
    // Double quotes keep words together, and no shell reads the line: ";" and "$(id)" arrive as
    // plain text. With no arguments printf still prints its format once, which explains the single
    // line end in the last row.
    struct Row { const char* arguments; const char* argv; } rows[] = {
        {"one two", "one two\n"},
        {"a \"b c\" d", "a\nb c\nd\n"},
        {"it's; rm -rf x", "it's;\nrm\n-rf\nx\n"},
        {"$(id) `id`", "$(id) `id`\n"},
        {"", "\n"},
    };
    for (const Row& row : rows) {
        // The last argument asks to wait for the program, so its output is complete when it is
        // read.
        EXPECT_EQ(Cy_SystemUtil::ExecProc(X(m_program), X(row.arguments), 1), 0) << row.arguments;
        EXPECT_EQ(Argv(), row.argv) << row.arguments;
    }
    setenv("LUMRT_EXIT_CODE", "3", 1);
    EXPECT_EQ(Cy_SystemUtil::ExecProc(X(m_program), X("x"), 1), 3);
    // Without waiting the exit code is not known yet, so a successful start gives 0 even though
    // the script ends with 3.
    EXPECT_EQ(Cy_SystemUtil::ExecProc(X(m_program), X("x"), 0), 0);
    EXPECT_EQ(Cy_SystemUtil::ExecProc(X(m_root + "/absent"), X("x"), 1), Cy_SystemUtil::SystemError(2));
}

TEST_F(SysUtilLaunch, OnlyDocumentsAndWebAddressesOpen)
{
    const std::string document = m_root + "/report.pdf";
    std::ofstream(document) << "%PDF";
    const std::string disguised = m_root + "/notes.txt";
    // The name ends like a document but leads to the script, so the check has to look at the file
    // behind the link.
    fs::create_symlink(m_program, disguised);
    struct Row { std::string target; int result; std::string opened; } rows[] = {
        {"http://h/x?a=1&b=2", 0, "http://h/x?a=1&b=2\n"},
        {"mailto:a@b.c", 0, "mailto:a@b.c\n"},
        {document, 0, document + "\n"},
        {"file://" + document, 0, document + "\n"},
        {m_root, 0, m_root + "\n"},
        {m_program, Cy_SystemUtil::SystemError(5), ""},
        {disguised, Cy_SystemUtil::SystemError(5), ""},
        {m_root + "/setup.EXE", Cy_SystemUtil::SystemError(5), ""},
        {m_root + "/run.Sh. ", Cy_SystemUtil::SystemError(5), ""},
        {"--help", Cy_SystemUtil::SystemError(87), ""},
        {"", Cy_SystemUtil::SystemError(87), ""},
        {m_root + "/absent.txt", Cy_SystemUtil::SystemError(2), ""},
        {"http://h/a b", Cy_SystemUtil::SystemError(2), ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Cy_SystemUtil::ExecShell(X(row.target)), row.result) << row.target;
        // A refused target writes no file, so waiting for one would cost the full two seconds.
        if (row.result == 0) {
            EXPECT_EQ(OpenedWith(), row.opened) << row.target;
        }
    }
    EXPECT_EQ(Cy_SystemUtil::ExecBrowser(X("https://h/p")), 0);
    EXPECT_EQ(OpenedWith(), "https://h/p\n");
    for (const char* refused : {"iexplore", "file:///etc/passwd", "-x", "javascript:alert(1)", "http://"})
        EXPECT_EQ(Cy_SystemUtil::ExecBrowser(X(refused)), Cy_SystemUtil::SystemError(87)) << refused;
    // Each successful opening removed its file, so one found here would come from a refused
    // target.
    EXPECT_FALSE(fs::exists(m_out));
}

}  // namespace
}  // namespace lumrt
