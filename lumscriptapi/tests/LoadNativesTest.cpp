// The load, cookie and security natives inside a running application: a
// platform global with its managers started, its script context carrying
// "lumetra", and the communication tests' loopback server. Scripts start,
// wait for and cancel loads, and fill and read the cookie store.
#include "LoadNativesFixture.h"

#include "lumengine/comm/Cy_CookieManager.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"
#include "lumscriptapi/Keywords/Cy_KeywordTable.h"
#include "platform/window/HeadlessScript.h"

#include <filesystem>
#include <fstream>

namespace lumrt {
namespace {

using testapi::LoadNativesTest;

// A plain TEST with no fixture: the name lookup needs neither an application nor a script context,
// only the filled keyword tables.
TEST(CacheLevelNames, MatchTheKindTableExactly)
{
    CyFillKeywordTables();
    // Matching is case-sensitive and has no error result: "session" gives 3, while "SESSION",
    // "Session", the empty name and "undefined" all fall to 1, the level of "default".
    const std::pair<const char16_t*, int32_t> rows[] = {
        {u"none", 0},    {u"default", 1}, {u"static", 2}, {u"session", 3}, {u"dynamic", 4},
        {u"reload", 5},  {u"SESSION", 1}, {u"Session", 1}, {u"", 1},       {u"undefined", 1},
    };
    for (const auto& [name, level] : rows)
        EXPECT_EQ(level, CyCacheLevelOf(Cy_XString(name))) << Cy_XString(name).ToUtf8String();
}

TEST_F(LoadNativesTest, AnEmptyUrlThrowsAndAMissingOneIsTheTextUndefined)
{
    // Js turns an exception into "threw " plus its text, so a refused argument shows up here as a
    // string and not as a failed callback.
    EXPECT_EQ("threw Error: Invalid argument", Js("lumetra.__startLoad('', cb, 'text', 'none', true)"));
    // The same call caught inside the script, which proves that the thrown value is a real Error
    // object and not a bare string with the same text.
    EXPECT_EQ("true", Js("(function(){ try { lumetra.__startLoad('', cb, 'text', 'none', true); }"
                         " catch (e) { return e instanceof Error && e.message === 'Invalid argument'; } })()"));
    EXPECT_EQ(0u, m_peer.LogLines().size());
}

TEST_F(LoadNativesTest, ASynchronousLoadReturnsZeroAfterItsCallback)
{
    m_peer.PutFile("app/hello.txt", "hello");
    // The joined text reads as handle 0, one recorded call, then that call's five arguments: code
    // 0, the body and three undefined values. Since calls.length is read in the same script run,
    // the callback must have run before __startLoad returned.
    EXPECT_EQ("0|1|0|hello|undefined|undefined|undefined", Js("var h = lumetra.__startLoad('" + Url("/app/hello.txt") +
                                "', cb, 'text', 'none', false); [h, calls.length, calls[0]].join('|')"));
}

TEST_F(LoadNativesTest, KindsOtherThanDataAndUpdateLoadText)
{
    // A dataset load hands its callback what the resource's dataset road
    // made of the body; a text load hands the body itself.
    m_peer.PutFile("app/d.txt", "plain body");
    const std::string text = Js("calls = []; lumetra.__startLoad('" + Url("/app/d.txt") +
                                "', cb, 'text', 'none', false); calls[0]");
    EXPECT_EQ("0|plain body|undefined|undefined|undefined", text);
    // None of these is the exact word 'data' or 'update'. "Data" differs only in its capital and
    // still loads as text, so kinds are matched by case as well.
    for (const char* kind : {"xml", "Data", "TEXT", ""})
        EXPECT_EQ(text, Js("calls = []; lumetra.__startLoad('" + Url("/app/d.txt") + "', cb, '" + kind +
                           "', 'none', false); calls[0]"))
            << kind;
}

TEST_F(LoadNativesTest, AsynchronousLoadsGiveAHandleAndCallBackLater)
{
    m_peer.PutFile("app/a.txt", "later");
    const std::string handle =
        Js("var h = lumetra.__startLoad('" + Url("/app/a.txt") + "', cb, 'text', 'none', true); h");
    EXPECT_NE("0", handle);
    // The shift by zero converts to an unsigned 32-bit integer, so equality shows that the handle
    // is a whole number in that range. h is a script global and therefore still visible to this
    // later run.
    EXPECT_EQ("true", Js("h > 0 && h === (h >>> 0)"));
    // The callback arrives through window messages on this thread, so it cannot run until
    // WaitCalls dispatches them.
    ASSERT_TRUE(WaitCalls(1));
    EXPECT_EQ("0|later|undefined|undefined|undefined", Js("calls[0]"));
}

TEST_F(LoadNativesTest, CancellingARunningLoadCallsBackOnceAsCancelled)
{
    m_peer.SetRoutes(R"({"/slow.txt": {"status": 200, "body": "slow", "stall": 3.0}})");
    ASSERT_EQ("true", Js("var h = lumetra.__startLoad('" + Url("/slow.txt") + "', cb, 'text', 'none', true); h > 0"));
    // Waits, for 1000 rounds of 5 ms, until the server has logged the request. Cancelling earlier
    // could hit a load that was never sent, which is a different case from a running one.
    for (int i = 0; i < 1000 && m_peer.LogLines().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(1u, m_peer.LogLines().size());
    EXPECT_EQ("undefined", Js("String(lumetra.__cancelLoad(h))"));
    ASSERT_TRUE(WaitCalls(1));
    // Only the code is compared; the remaining arguments of a cancelled load are left open.
    EXPECT_EQ("-9|", Js("calls[0]").substr(0, 3));
    // A handle that is gone, or was never issued, changes nothing.
    EXPECT_EQ("undefined", Js("String(lumetra.__cancelLoad(h)) + String(lumetra.__cancelLoad(12345))").substr(0, 9));
    EXPECT_EQ("1", Js("calls.length"));
}

TEST_F(LoadNativesTest, TheHttpTimeoutKeepsItsValueForZero)
{
    EXPECT_EQ(30, pg->m_httpTimeout);
    Js("lumetra.__setHttpTimeout(0)");
    EXPECT_EQ(30, pg->m_httpTimeout);
    Js("lumetra.__setHttpTimeout(12)");
    EXPECT_EQ(12, pg->m_httpTimeout);
    // Text that is no number is treated like zero: the 12 set before stays.
    Js("lumetra.__setHttpTimeout('x')");
    EXPECT_EQ(12, pg->m_httpTimeout);
}

TEST_F(LoadNativesTest, SecureLevelsAreStoredAsGiven)
{
    // The levels are neither clamped nor checked for sign, hence the -7 that is read back below.
    Js("lumetra.__setFileSecureLevel(1); lumetra.__setNetworkSecureLevel(-7)");
    EXPECT_EQ(1, pg->m_fileSecureLevel);
    EXPECT_EQ(-7, pg->m_networkSecureLevel);
    EXPECT_EQ(0, pg->CheckAccessSwitch(0));
    EXPECT_EQ(1, pg->CheckAccessSwitch(1));
    // A numeric string is converted, so '2' is stored as the number 2.
    Js("lumetra.__setFileSecureLevel('2')");
    EXPECT_EQ(2, pg->m_fileSecureLevel);
}

TEST_F(LoadNativesTest, CookiesLiveUnderTheApplicationUrl)
{
    // A missing cookie reads as undefined, not as an empty string, and removing it reports false.
    EXPECT_EQ("true|false", Js("[lumetra.__getCookie('none') === undefined, lumetra.__removeCookie('none')].join('|')"));
    // Cookie names ignore case on reading: what was stored as 'sid' is found as 'SID'.
    EXPECT_EQ("1|true", Js("lumetra.__setCookie('sid', '1', 'unused'); [lumetra.__getCookie('SID'),"
                           " lumetra.__removeCookie('sid')].join('|')"));
    EXPECT_EQ("true|false", Js("[lumetra.__getCookie('sid') === undefined, lumetra.__removeCookie('sid')].join('|')"));
    // The store the requests read: the application's host and folder.
    Js("lumetra.__setCookie('a', '1'); lumetra.__setCookie('b', '2')");
    Cy_XString text;
    EXPECT_EQ("a=1; b=2", pg->GetCookieManager()->GetCookieText(text, pg->m_bootstrapUrl).ToUtf8String());
    Cy_XString other;
    // Same host but outside /app/, so an empty answer here shows that the folder limits the
    // cookies and not the host alone.
    other.SetUtf8(Url("/elsewhere/x.html").c_str());
    EXPECT_EQ("", pg->GetCookieManager()->GetCookieText(text, other).ToUtf8String());
}

TEST_F(LoadNativesTest, ScriptCookiesTravelWithTheApplicationsRequests)
{
    m_peer.PutFile("app/c.txt", "c");
    Js("lumetra.__setCookie('token', 'xyz')");
    ASSERT_EQ("0", Js("lumetra.__startLoad('" + Url("/app/c.txt") + "', cb, 'text', 'none', false)"));
    const auto requests = m_peer.Requests();
    // Exactly one request, because the fixture's own loads answer start-up without asking the
    // server.
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("token=xyz", requests[0].Header("Cookie"));
}

TEST_F(LoadNativesTest, TheFileLevelKeepsARemoteApplicationOffLocalFolders)
{
    // The file really exists under the server's root, so the -1 below comes from the level and not
    // from a missing file.
    m_peer.PutFile("local.txt", "local bytes");
    const std::string url = "file://" + m_peer.Root() + "/local.txt";
    const std::string load = "calls = []; lumetra.__startLoad('" + url + "', cb, 'text', 'none', false); calls[0]";
    Js("lumetra.__setFileSecureLevel(1)");
    EXPECT_EQ("-1|undefined|", Js(load).substr(0, 13));
    // An application of the local disk reads it.
    pg->m_appDefUrl.SetUtf8(("file://" + m_peer.Root() + "/app.jadl").c_str());
    // The level is still 1. Only the application definition's URL changed, and that alone turns
    // the refusal into a read.
    EXPECT_EQ("0|local bytes|undefined|undefined|undefined", Js(load));
}

TEST_F(LoadNativesTest, TheNetworkLevelRefusesAForeignDomainWithOneNotice)
{
    // An application served from a named host; the load names another.
    pg->m_appDefUrl.Set(u"http://app.example.com/app/app.jadl");
    Js("lumetra.__setNetworkSecureLevel(1)");
    // Counted beforehand so that the check covers just the boxes this load adds.
    const size_t before = plat::headless::MessageBoxesShown().size();
    // The refusal does not throw: the call returns 0 as synchronous loads do, and the callback
    // receives -1.
    EXPECT_EQ("0|-1|", Js("calls = []; var r = lumetra.__startLoad('http://foreign.invalid/x.txt', cb, 'text',"
                          " 'none', false); [r, calls[0]].join('|')")
                           .substr(0, 5));
    const auto shown = plat::headless::MessageBoxesShown();
    ASSERT_EQ(before + 1, shown.size());
    EXPECT_EQ(u"Try to Access Unsafe Domain.\nPlease note.\n\nhttp://foreign.invalid/x.txt", shown.back().text);
    EXPECT_EQ(u"lumetra platform 14 - SandBox", shown.back().caption);
    EXPECT_TRUE(m_peer.LogLines().empty());
}

TEST_F(LoadNativesTest, UpdateLoadsTakeTheirTypeAndVersionFromTheLaterArguments)
{
    const std::string component = m_peer.Folder() + "/component/";
    std::filesystem::create_directories(component);
    pg->m_componentPath.SetUtf8(component.c_str());
    // The installed copy states its version in a comment inside the file. The temporary stream
    // closes at the end of this statement, so the content is on disk before any load compares
    // versions.
    std::ofstream(component + "skin.css") << "body{} /* lumetra-file-version:1.2.0.0 */";
    m_peer.PutFile("upd/skin.css", "body{color:red}");
    // Argument 6 the type, 9 the version, 7 the target folder; each call
    // gives 0 (an update load has no handle) and the callback count.
    const auto update = [&](const std::string& type, const std::string& version) {
        // The argument numbers above count from zero: the URL is 0, the type 6 and the version 9.
        return Js("calls = []; var r = lumetra.__startLoad('" + Url("/upd/skin.css") +
                  "', cb, 'update', 'none', false, '', '" + type + "', '', false, '" + version +
                  "'); [r, calls.length].join('|')");
    };
    EXPECT_EQ("0|0", update("theme", "1.2.0.0"));
    // 9.0 is higher than the installed version, yet nothing is fetched: here the type decides, not
    // the version.
    EXPECT_EQ("0|0", update("OBJECT", "9.0"));
    EXPECT_TRUE(m_peer.LogLines().empty());
    EXPECT_EQ("0|1", update("theme", "1.3"));
    EXPECT_EQ(1u, m_peer.LogLines().size());
}

TEST_F(LoadNativesTest, DeletingTheCacheWithoutOneChangesNothing)
{
    // The fixture opened the application without a cache root, so no cache database was set up;
    // the native still returns normally.
    EXPECT_EQ("undefined", Js("String(lumetra.__deleteCacheDB())"));
    m_peer.PutFile("app/hello.txt", "hello");
    EXPECT_EQ("0", Js("lumetra.__startLoad('" + Url("/app/hello.txt") + "', cb, 'text', 'none', false)"));
}

}  // namespace
}  // namespace lumrt
