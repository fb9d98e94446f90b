// The natives that need a running application, inside one (a platform
// global with its managers started, its context carrying "lumetra", the
// communication tests' loopback server): images loaded by URL from the
// server and from Base64, the cached one drawn on a canvas; a script text
// run in the application's context, its errors the caller's; the per-key profile in its two
// sections; path aliases; and the runtime program started beside this
// one with its argument text.
#include "LoadNativesFixture.h"

#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "platform/image/PngWrite.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lumrt {
namespace {

using testapi::LoadNativesTest;

// A 4 x 2 opaque picture of one colour (blue, green, red bytes).
std::string FlatPng()
{
    std::vector<uint8_t> bgra;
    for (int i = 0; i < 8; ++i)
        bgra.insert(bgra.end(), {20, 10, 200, 255});
    return plat::EncodePng(bgra.data(), 4, 2, 16, plat::PixelOrder::BGRA, true);
}

class ApplicationNativesTest : public LoadNativesTest {
protected:
    // The canvas pixel at (x, y) as 0xAARRGGBB, 0 outside the buffer.
    static uint32_t Pixel(const std::string& handle, int32_t x, int32_t y)
    {
        Cy_SGNode* node = CyFindElementNode(std::stoi(handle));
        if (!node || node->GetKind() != NODE_CANVAS)
            return 0;
        const Cy_RawImage* b = static_cast<Cy_SGCanvasNode*>(node)->GetBuffer();
        if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height)
            return 0;
        return reinterpret_cast<const uint32_t*>(b->pixels + size_t(y) * size_t(b->stride))[x];
    }
};

TEST_F(ApplicationNativesTest, AnImageLoadedByUrlDrawsOnACanvasFromTheCache)
{
    m_peer.PutFile("app/flat.png", FlatPng());
    const std::string url = Url("/app/flat.png");
    const std::string load = Js("calls = []; lumetra.__loadImageURL('" + url + "', this, cb)");
    EXPECT_NE("0", load);
    EXPECT_EQ("true", Js("var id = " + load + "; id > 0 && id === (id >>> 0)"));
    ASSERT_TRUE(WaitCalls(1));
    EXPECT_EQ("0|4|2|undefined|undefined|undefined", Js("calls[0]"));

    // A canvas bound to no window is drawn on all the same.
    const std::string canvas = Js("lumetra.__createCanvasElementHandle({}, 0, 0, 0, 20, 12)");
    ASSERT_NE("undefined", canvas);
    constexpr uint32_t kColour = 0xFFC80A14u;
    const struct {
        const char* args;      // after the handle and the URL
        int32_t inX, inY;      // a pixel inside the drawn picture
        int32_t outX, outY;    // one just outside it
    } rows[] = {
        {"2, 3", 5, 4, 6, 4},             // its own size
        {"10, 0, 8", 13, 1, 14, 0},       // five arguments: the width is not read
        {"0, 6, 8, 4", 7, 9, 8, 9},       // scaled to 8 x 4
    };
    for (const auto& row : rows) {
        Js("lumetra.__clearCanvasElementHandleRect(" + canvas + ", 0, 0, 20, 12)");
        EXPECT_EQ("undefined", Js("lumetra.__drawCanvasElementHandleImage(" + canvas + ", '" + url + "', " +
                                  row.args + ")"));
        EXPECT_EQ(kColour, Pixel(canvas, row.inX, row.inY)) << row.args;
        EXPECT_EQ(0u, Pixel(canvas, row.outX, row.outY)) << row.args;
    }
    // A URL the cache does not hold draws nothing.
    Js("lumetra.__clearCanvasElementHandleRect(" + canvas + ", 0, 0, 20, 12)");
    EXPECT_EQ("undefined", Js("lumetra.__drawCanvasElementHandleImage(" + canvas + ", '" + Url("/app/none.png") +
                              "', 0, 0)"));
    EXPECT_EQ(0u, Pixel(canvas, 1, 1));
    Js("lumetra.__destroyElementHandle(0, " + canvas + ")");
    EXPECT_EQ("threw Error: Invalid argument", Js("lumetra.__loadImageURL('', this, cb)"));
}

TEST_F(ApplicationNativesTest, Base64ImagesDecodeOrGiveZero)
{
    const std::string png = FlatPng();
    Cy_Buffer bytes(png.data(), int32_t(png.size()));
    const std::string encoded = bytes.EncodeBase64().ToUtf8String();
    EXPECT_EQ("true", Js("var r = lumetra.__loadImageBase64('" + encoded + "', {}, cb); r > 0 && r === (r >>> 0)"));
    // Bytes that are no picture, and text that is no Base64.
    EXPECT_EQ("0", Js("lumetra.__loadImageBase64('bm90IGEgcGljdHVyZQ==', {}, cb)"));
    EXPECT_EQ("0", Js("lumetra.__loadImageBase64('***', {}, cb)"));
    EXPECT_EQ("threw Error: Invalid argument", Js("lumetra.__loadImageBase64('', {}, cb)"));
    // Nothing is called back.
    EXPECT_EQ("0", Js("calls.length"));
}

TEST_F(ApplicationNativesTest, AScriptTextRunsInTheApplicationsContext)
{
    EXPECT_EQ("42", Js("lumetra.__executeScript('var ranHere = 6 * 7; ranHere', 'extra.js')"));
    EXPECT_EQ("42", Js("ranHere"));
    EXPECT_EQ("undefined", Js("String(lumetra.__executeScript('var quiet = 1;', 'quiet.js'))"));
    // A text that does not compile or throws hands its error to the
    // caller as eval would, to catch and go on.
    EXPECT_EQ("SyntaxError|next",
              Js("var seen; try { lumetra.__executeScript('(', 'bad.js'); } catch (e) { seen = e.name; } seen + '|next'"));
    EXPECT_EQ("1|next", Js("try { lumetra.__executeScript('throw new Error(1)', 'throw.js'); } catch (e) { seen = "
                           "e.message; } seen + '|next'"));
}

// The profile of an application whose settings live in a folder of the
// test's own.
TEST_F(ApplicationNativesTest, ProfileValuesKeepTheirSection)
{
    const std::string data = ::testing::TempDir() + "lumscriptapi_profile_" + std::to_string(getpid());
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    Cy_SystemUtil::ForgetFolders();
    pg->m_key = Cy_XString(u"demo");

    EXPECT_EQ("true", Js("lumetra.__setPrivateProfile('Window/Left', '40', 0)"));
    EXPECT_EQ("true", Js("lumetra.__setPrivateProfile('Window/Left', 'shared', 1)"));
    EXPECT_EQ("40", Js("lumetra.__getPrivateProfile('Window/Left', 0)"));
    EXPECT_EQ("shared", Js("lumetra.__getPrivateProfile('Window/Left', 1)"));
    EXPECT_EQ("true", Js("lumetra.__setPrivateProfile('Window/Left', 'caf\\u00e9 <&>', 0)"));
    EXPECT_EQ("true", Js("lumetra.__getPrivateProfile('Window/Left', 0) === 'caf\\u00e9 <&>'"));
    // A key never set is the empty text.
    EXPECT_EQ("string|", Js("var v = lumetra.__getPrivateProfile('Window/Top', 0); typeof v + '|' + v"));
    // Stored on disk: the values are in a file under the data folder.
    bool written = false;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data, ignored))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            written = written || text.find("shared") != std::string::npos;
        }
    EXPECT_TRUE(written);

    std::filesystem::remove_all(data, ignored);
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    Cy_SystemUtil::ForgetFolders();
}

TEST_F(ApplicationNativesTest, PathAliasesExpandOnce)
{
    Cy_XString documents, execute, cache, component, settings;
    Cy_SystemUtil::GetMyDocumentPath(documents);
    Cy_SystemUtil::GetExecuteFolderPath(execute);
    Cy_SystemUtil::GetDefaultCachePath(cache);
    Cy_SystemUtil::GetDefaultComponentPath(component);
    Cy_SystemUtil::GetSettingXmlPath(settings);
    const struct {
        const char* path;
        std::string expected;
    } rows[] = {
        {"%MYDOCUMENT%a.txt", documents.ToUtf8String() + "a.txt"},
        {"%execute%lumetra", execute.ToUtf8String() + "lumetra"},
        {"%Cache%x", cache.ToUtf8String() + "x"},
        {"%COMPONENT%", component.ToUtf8String()},
        {"%USERAPP%p", settings.ToUtf8String() + "p"},
        {"plain/path", "plain/path"},
        {"50% done", "50% done"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, Js(std::string("lumetra.__convertRealPath('") + row.path + "')")) << row.path;
    // An expansion past the longest path gives the empty text.
    EXPECT_EQ("", Js("lumetra.__convertRealPath(new Array(2000).join('%CACHE%'))"));
}

// A stand-in for the runtime program beside the test program writes its
// arguments to the file its first argument names; a real one there is
// never replaced.
TEST_F(ApplicationNativesTest, TheRuntimeProgramStartsBesideThisOneWithItsArguments)
{
    Cy_XString folder;
    Cy_SystemUtil::GetExecuteFolderPath(folder);
    const std::filesystem::path program = std::filesystem::path(folder.ToUtf8String()) / "lumetra";
    if (std::filesystem::exists(program))
        GTEST_SKIP() << "a runtime stands beside the test program";
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lumscriptapi-exec-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    const std::string out = (root / "args.txt").string();
    const std::string marker = (root / "ran-a-shell").string();
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    // The quote keeps the text from being wrapped as one argument; the
    // shell's characters reach the program as they are.
    EXPECT_EQ("true", Js("lumetra.__execLumetra('" + out + " \"two words\" ; touch " + marker + " $(id)')"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::filesystem::remove(program);
    std::ifstream written(out);
    const std::string lines((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(out + "\ntwo words\n;\ntouch\n" + marker + "\n$(id)\n", lines);
    EXPECT_FALSE(std::filesystem::exists(marker));
    // With no program there the answer is still true.
    EXPECT_EQ("true", Js("lumetra.__execLumetra('x')"));
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace
}  // namespace lumrt
