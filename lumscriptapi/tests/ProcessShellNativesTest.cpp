// The process, shell, clipboard and text family through script: the shell
// refusals, the browser's "undefined", clipboard formats named with case,
// quoting, Base64 of non-ASCII text beside Python's, and the image-size
// argument check; on a display, xclip reading the script's clipboard.
#include "WindowPicture.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace lumrt {
namespace {

class ProcessShellNativesTest : public testapi::LumetraTest {};

std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

TEST_F(ProcessShellNativesTest, TheShellRefusesProgramsScriptsDrivePathsAndNothing)
{
    for (const char* command : {"'setup.EXE'", "'run.bat'", "'x/deploy.sh now'", "'C:\\\\x'", "''", "'a.Exe.pdf'"})
        EXPECT_EQ("-9", Js(std::string("lumetra.__execShell(") + command + ")")) << command;
    EXPECT_EQ("0", Js("lumetra.__execBrowser('UNDEFINED')"));
    EXPECT_EQ("0", Js("lumetra.__execBrowser()"));
    EXPECT_EQ("0", Js("lumetra.__execBrowser('')"));
    // Anything but http and https is the engine's refusal, not a start.
    EXPECT_NE("0", Js("lumetra.__execBrowser('file:///etc/passwd')"));
}

TEST_F(ProcessShellNativesTest, ClipboardFormatsMatchCase)
{
    EXPECT_EQ("0", Js("lumetra.__setClipboard('CF_UNICODETEXT', 'kept \\u00e9')"));
    EXPECT_EQ("0", Js("lumetra.__setClipboard('cf_text', 'lost')"));
    EXPECT_EQ("kept \xC3\xA9", Js("lumetra.__getClipboard('CF_UNICODETEXT')"));
    EXPECT_EQ("0", Js("lumetra.__getClipboard('Unicode')"));
    EXPECT_EQ("number", Js("typeof lumetra.__getClipboard('Unicode')"));
    EXPECT_EQ("0", Js("lumetra.__clearClipboard()"));
    EXPECT_EQ("string", Js("typeof lumetra.__getClipboard('CF_UNICODETEXT')"));
    EXPECT_EQ("", Js("lumetra.__getClipboard('CF_UNICODETEXT')"));
}

TEST_F(ProcessShellNativesTest, QuotingAndBase64)
{
    EXPECT_EQ("", Js("lumetra.__quoteStr('')"));
    EXPECT_EQ("\"a\\\"b\"", Js("lumetra.__quoteStr('a\"b')"));
    EXPECT_EQ("a\"b", Js("lumetra.__unquoteStr(lumetra.__quoteStr('a\"b'))"));
    EXPECT_EQ("", Js("lumetra.__base64Encode('')"));
    const std::string encoded = Js("lumetra.__base64Encode('caf\\u00e9 \\u65e5\\u672c')");
    const std::string python =
        Shell("/usr/bin/python3 -c \"import base64; print(base64.b64encode('caf\\u00e9 \\u65e5\\u672c'.encode()).decode(), end='')\"");
    EXPECT_EQ(python, encoded);
    EXPECT_EQ("true", Js("lumetra.__base64Decode('" + encoded + "') === 'caf\\u00e9 \\u65e5\\u672c'"));
    EXPECT_EQ("", Js("lumetra.__base64Decode('***')"));
}

TEST_F(ProcessShellNativesTest, TextSizesWrapAsAsked)
{
    EXPECT_EQ("0,0", Js("String(lumetra.__getTextSize('', 'DejaVu Sans', 12))"));
    const std::string one = Js("String(lumetra.__getTextSize('alpha beta gamma', 'DejaVu Sans', 12))");
    const std::string word =
        Js("String(lumetra.__getTextSize('alpha beta gamma', 'DejaVu Sans', 12, 0, 0, 0, 0, 0, 'word', 60))");
    EXPECT_EQ(word, Js("String(lumetra.__getTextSize('alpha beta gamma', 'DejaVu Sans', 12, 0, 0, 0, 0, 0, 'CHAR', 60))"));
    const int oneWidth = std::stoi(one), oneHeight = std::stoi(one.substr(one.find(',') + 1));
    const int wrapWidth = std::stoi(word), wrapHeight = std::stoi(word.substr(word.find(',') + 1));
    EXPECT_GT(oneWidth, 60);
    EXPECT_GT(oneHeight, 0);
    EXPECT_LE(wrapWidth, 60);
    EXPECT_GT(wrapHeight, oneHeight);
    // Bold is wider than regular.
    const std::string bold = Js("String(lumetra.__getTextSize('alpha beta gamma', 'DejaVu Sans', 12, 0, true))");
    EXPECT_GT(std::stoi(bold), oneWidth);
}

TEST_F(ProcessShellNativesTest, TheImageSizeNeedsAUrl)
{
    EXPECT_EQ("Invalid argument", Js("try { lumetra.__getImageSize(''); 'none' } catch (e) { e.message }"));
    EXPECT_EQ("undefined", Js("String(lumetra.__getImageSize())"));
    EXPECT_EQ("false", Js("lumetra.__setPrivateProfile('k', 'v', 0)"));
    EXPECT_EQ("undefined", Js("String(lumetra.__getPrivateProfile('k', 0))"));
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

// On a display: another program reads what the script put on the
// clipboard, while this thread serves the clipboard from its loop.
class ProcessShellDisplayTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs the GTK back end on an X display";
        if (system("command -v xclip > /dev/null") != 0)
            GTEST_SKIP() << "xclip is not installed";
        testapi::LumetraTest::SetUp();
    }
    void TearDown() override
    {
        if (global)
            testapi::LumetraTest::TearDown();
    }
};

TEST_F(ProcessShellDisplayTest, XclipReadsWhatTheScriptPutOnTheClipboard)
{
    EXPECT_EQ("0", Js("lumetra.__setClipboard('CF_UNICODETEXT', 'from script \\u00e9')"));
    // The text is the reader's until it says it is done.
    std::string read;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        read = Shell("timeout 10 xclip -o -selection clipboard");
        done.store(true);
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(12);
    while (!done.load() && std::chrono::steady_clock::now() < until)
        testapi::PumpFor(std::chrono::milliseconds(50));
    reader.join();
    EXPECT_EQ("from script \xC3\xA9", read);
}

}  // namespace
}  // namespace lumrt
