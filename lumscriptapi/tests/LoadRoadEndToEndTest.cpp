// The network road from a script's side, headless: against the loopback
// server a script signs in and keeps the session cookie the answer set,
// sends it back with a dataset that arrives in parts, cancels a stalled
// transfer and loads a text into the cache database; a second run of the
// application revalidates that text and is served from the cache on 304.
// An image and a download run the same road to the script's callbacks.
#include "LoadNativesFixture.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_ResourceItem.h"
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/platform/Cy_ImageObject.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace lumrt {
namespace {

using testapi::LoadNativesTest;

class LoadRoadEndToEnd : public LoadNativesTest {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumrt-road-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_cache = std::string(pattern) + "/";
        LoadNativesTest::SetUp();
    }
    void TearDown() override
    {
        LoadNativesTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(m_cache, ignored);
    }
    // Starts a load from script and waits for its count-th callback.
    std::string LoadAndWait(const std::string& call, int count)
    {
        Js("calls = []; var h = " + call);
        if (!WaitCalls(count))
            return "<no callback>";
        return Js("calls.join('\\n')");
    }

    std::string m_cache;
};

TEST_F(LoadRoadEndToEnd, AScriptsSessionRunsOverTheRoadAndItsSecondRunUsesTheCache)
{
    CloseApplication();
    OpenApplication(m_cache);
    ASSERT_EQ(1, pg->GetCacheManager()->IsOpened());

    // Sign-in, a dataset (whose callback gets the answer's cookies): the
    // script keeps the session cookie.
    m_peer.SetRoutes(R"({"/app/login": {"status": 200, "body": "SSV:utf-8\u001ewelcome\u001e",
                          "headers": {"Set-Cookie": "sid=abc123; Path=/app"}}})");
    EXPECT_EQ("0|true|sid=abc123", LoadAndWait("lumetra.__startLoad('" + Url("/app/login") +
                                                    "', function (code, text, cookies) {"
                                                    " calls.push([code, text.indexOf('welcome') > 0, cookies].join('|'));"
                                                    " lumetra.__setCookie('sid', cookies.split('=')[1]); },"
                                                    " 'data', 'none', true, '', 'user=kim')",
                                                1));
    EXPECT_EQ("abc123", Js("lumetra.__getCookie('sid')"));

    // A dataset of 120 blocks: two deliveries of fifty blocks, then the end.
    std::string body = "SSV:utf-8\x1E";
    body += std::string(4096 - body.size() - 1, 'h') + '\x1E';
    for (int i = 1; i < 120; ++i)
        body += std::string(4095, char('a' + i % 26)) + '\x1E';
    m_peer.PutFile("app/big.ssv", body);
    Js("var parts = []; var sizes = 0;");
    const std::string data =
        LoadAndWait("lumetra.__startLoad('" + Url("/app/big.ssv") +
                        "', function (code, text) { calls.push(code); sizes += text.length; },"
                        " 'data', 'none', true, '', 'q=1', 0, false)",
                    3);
    EXPECT_EQ("4\n4\n0", data);
    EXPECT_EQ(std::to_string(body.size()), Js("sizes"));
    auto requests = m_peer.Requests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("", requests[0].Header("Cookie"));
    EXPECT_EQ("user=kim", requests[0].body);
    EXPECT_EQ("sid=abc123", requests[1].Header("Cookie"));
    EXPECT_EQ("POST", requests[1].method);
    EXPECT_EQ("q=1", requests[1].body);

    // A stalled transfer, cancelled once the server has it.
    m_peer.SetRoutes(R"({"/app/stall": {"status": 200, "body": "late", "stall": 3.0}})");
    Js("calls = []; var stalled = lumetra.__startLoad('" + Url("/app/stall") + "', cb, 'text', 'none', true)");
    for (int i = 0; i < 1000 && m_peer.LogLines().size() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Js("lumetra.__cancelLoad(stalled)");
    ASSERT_TRUE(WaitCalls(1));
    EXPECT_EQ("-9|", Js("calls[0]").substr(0, 3));

    // A text the cache keeps with its tag.
    m_peer.SetRoutes(R"({"/app/menu.txt": {"status": 200, "body": "menu v1", "headers": {"ETag": "\"m1\""}}})");
    EXPECT_EQ("0|menu v1|", LoadAndWait("lumetra.__startLoad('" + Url("/app/menu.txt") +
                                            "', cb, 'text', 'default', true)",
                                        1)
                                .substr(0, 10));

    // The second run: the same text revalidated, served from the cache.
    CloseApplication();
    OpenApplication(m_cache);
    const size_t before = m_peer.LogLines().size();
    m_peer.SetRoutes(R"({"/app/menu.txt": {"status": 304, "reason": "Not Modified"}})");
    EXPECT_EQ("0|menu v1|", LoadAndWait("lumetra.__startLoad('" + Url("/app/menu.txt") +
                                            "', cb, 'text', 'default', true)",
                                        1)
                                .substr(0, 10));
    requests = m_peer.Requests();
    ASSERT_EQ(before + 1, requests.size());
    EXPECT_EQ("\"m1\"", requests.back().Header("If-None-Match"));
    // The script's cookies do not outlive their run.
    EXPECT_EQ("", requests.back().Header("Cookie"));

    // Emptying the cache: the entry's file is gone, so nothing validates.
    Js("lumetra.__deleteCacheDB()");
    ASSERT_EQ(1, pg->GetCacheManager()->IsOpened());
    m_peer.SetRoutes(R"({"/app/menu.txt": {"status": 200, "body": "menu v2", "headers": {"ETag": "\"m2\""}}})");
    EXPECT_EQ("0|menu v2|", LoadAndWait("lumetra.__startLoad('" + Url("/app/menu.txt") +
                                            "', cb, 'text', 'default', true)",
                                        1)
                                .substr(0, 10));
    bool sent = true;
    (void)m_peer.Requests().back().Header("If-None-Match", &sent);
    EXPECT_FALSE(sent);
}

TEST_F(LoadRoadEndToEnd, TheCacheLevelNameIsMatchedExactly)
{
    CloseApplication();
    OpenApplication(m_cache);
    m_peer.SetRoutes(R"({"/app/s.txt": {"status": 200, "body": "session text", "headers": {"ETag": "\"s1\""}}})");
    const std::string load = "lumetra.__startLoad('" + Url("/app/s.txt") + "', cb, 'text', ";
    EXPECT_EQ("0|session text", LoadAndWait(load + "'session', true)", 1).substr(0, 14));
    ASSERT_EQ(1u, m_peer.LogLines().size());
    // "session": this run's entry serves the load without the network.
    EXPECT_EQ("0|session text", LoadAndWait(load + "'session', true)", 1).substr(0, 14));
    EXPECT_EQ(1u, m_peer.LogLines().size());
    // "SESSION" is no name of the table: "default", which revalidates.
    m_peer.SetRoutes(R"({"/app/s.txt": {"status": 304, "reason": "Not Modified"}})");
    EXPECT_EQ("0|session text", LoadAndWait(load + "'SESSION', true)", 1).substr(0, 14));
    const auto requests = m_peer.Requests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("\"s1\"", requests[1].Header("If-None-Match"));
}

// A 3x2 RGB picture in PNG form, made by python3 (the peers' language).
std::string SmallPng(const std::string& folder)
{
    const std::string script = folder + "png.py";
    std::ofstream(script) << R"(import struct, sys, zlib
def chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
raw = b"".join(b"\0" + bytes([200, 10, 20] * 3) for _ in range(2))
sys.stdout.buffer.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 3, 2, 8, 2, 0, 0, 0))
                        + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
)";
    FILE* pipe = popen(("python3 " + script).c_str(), "r");
    std::string out;
    if (!pipe)
        return out;
    char buffer[512];
    for (size_t n; (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST_F(LoadRoadEndToEnd, AnImageAndADownloadReachTheScriptsCallbacks)
{
    const std::string png = SmallPng(m_cache);
    ASSERT_EQ(png.substr(1, 3), "PNG");
    m_peer.PutFile("app/pic.png", png);
    const std::string saved = m_cache + "saved.bin";
    const std::string payload = std::string(5000, 'd') + "end";
    m_peer.SetRoutes(R"({"/app/file.bin": {"status": 200, "body": ")" + payload + R"("}})");

    Js("calls = []; var seen = function (code, a, b) { calls.push([code, a, b].join('|')); };");
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Object> receiver = context->Global();
    v8::Local<v8::Value> value =
        receiver->Get(context, v8::String::NewFromUtf8Literal(isolate, "seen")).ToLocalChecked();
    v8::Local<v8::Function> callback = value.As<v8::Function>();

    Cy_XString picture;
    (void)picture.SetUtf8(Url("/app/pic.png").c_str());
    EXPECT_NE(nullptr, pg->LoadImageData(picture, 0, 1, Cy_XString(), receiver, callback));
    ASSERT_TRUE(WaitCalls(1));
    EXPECT_EQ("0|3|2", Js("calls[0]"));
    Cy_ImageObject* image = pg->GetImageObject(picture);
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(3, image->GetWidth());
    EXPECT_EQ(2, image->GetHeight());
    // Every decoded pixel is the picture's colour, opaque.
    const auto* frames = static_cast<const Cy_ImageFrameList*>(image->GetImage());
    ASSERT_NE(nullptr, frames);
    const Cy_RawImage* frame = frames->GetImageLoadInfo(0);
    ASSERT_NE(nullptr, frame);
    ASSERT_NE(nullptr, frame->pixels);
    ASSERT_EQ(12, Cy_RawImage::StrideFor(3, frame->format)) << "four bytes a pixel";
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint8_t* p = frame->pixels + y * frame->stride + x * 4;
            EXPECT_EQ((std::vector<int>{20, 10, 200, 255}), std::vector<int>(p, p + 4)) << x << "," << y;
        }

    Cy_XString file;
    (void)file.SetUtf8(Url("/app/file.bin").c_str());
    const Cy_Buffer target(saved.data(), int32_t(saved.size()));
    EXPECT_NE(nullptr, pg->LoadFileUpDownload(file, 0, 1, Cy_XString(), target, kResourceDownload, receiver,
                                              callback, nullptr));
    ASSERT_TRUE(WaitCalls(2));
    EXPECT_EQ("0", Js("calls[1]").substr(0, 1)) << Js("calls[1]");
    std::ifstream written(saved, std::ios::binary);
    EXPECT_EQ(payload, std::string(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()));
    const auto requests = m_peer.Requests();
    ASSERT_EQ(2u, requests.size());
    bool typed = true;
    (void)requests[1].Header("Content-Type", &typed);
    EXPECT_FALSE(typed);
}

}  // namespace
}  // namespace lumrt
