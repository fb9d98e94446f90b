// The host a trust check passes is the host a request reaches. For every
// shape of URL the trust tests use (user-info, a host in a query or after a
// "#", address literals, ports that are none), the server the domain check
// reads stands beside the server each transport really connects to, with
// two servers on this machine: the application's and another one.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumnet/Cy_Http.h"
#include "lumnet/Cy_HttpWininet.h"
#include "lumnet/Cy_Url.h"
#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lumtest::ScriptedHttpPeer;

// Which of the two servers a URL leads to; None for no server of the two
// (refused before sending, or an address where neither listens).
enum class Reached { Own, Other, None };

const char* NameOf(Reached reached)
{
    return reached == Reached::Own ? "own" : reached == Reached::Other ? "other" : "none";
}

// The URL with "{own}" and "{other}" replaced by the two servers' ports.
std::string Fill(std::string text, int own, int other)
{
    for (const auto& [mark, port] : {std::pair<std::string, int>{"{own}", own}, {"{other}", other}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), std::to_string(port));
    return text;
}

std::string CheckedServer(const Cy_XString& url)
{
    const Cy_Url::Server server = Cy_Url::ReadServer(url);
    if (!server.IsUsable())
        return "(no server)";
    return std::string(server.host.GetString()) + ":" + std::to_string(server.port);
}

}  // namespace

TEST(PlatformGlobalTrustRoad, TheCheckedHostIsTheConnectedHostOnBothTransports)
{
    ScriptedHttpPeer own;
    ScriptedHttpPeer other;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(own.StartServing(why), why);
    LUM_SKIP_WITHOUT_PEER(other.StartServing(why), why);

    const struct Row {
        const char* url;
        Reached reached;  // what the check reads and both transports reach
        int32_t valid;    // CheckValidDomain
    } rows[] = {
        {"http://127.0.0.1:{own}/x", Reached::Own, 1},
        {"HTTP://LOCALHOST:{own}/x", Reached::Own, 1},
        {"http://127.0.0.1:{own}", Reached::Own, 1},
        {"http://127.0.0.1:0{own}/x", Reached::Own, 1},
        {"http://127.0.0.1:{own}/a#@127.0.0.1:{other}/", Reached::Own, 1},
        {"http://127.0.0.1:{other}/x", Reached::Other, 0},
        // User-info: once judged the application's host while the
        // request went to the host before the "@".
        {"http://localhost:{other}@127.0.0.1:{own}/x", Reached::None, 0},
        {"http://127.0.0.1:{own}@127.0.0.1:{other}/x", Reached::None, 0},
        {"http://u:p@127.0.0.1:{own}/x", Reached::None, 0},
        {"http://@127.0.0.1:{own}/x", Reached::None, 0},
        // The authority ends at the first "/", "?" or "#".
        {"http://127.0.0.1:{other}/?h=127.0.0.1:{own}", Reached::Other, 0},
        {"http://127.0.0.1:{other}#@127.0.0.1:{own}/x", Reached::Other, 0},
        {"http://127.0.0.1:{other}?@127.0.0.1:{own}/x", Reached::Other, 0},
        {"http://127.0.0.1:{other}\\@127.0.0.1:{own}/x", Reached::None, 0},
        // Address literals are read whole; other spellings of this machine
        // reach it but are not its name.
        {"http://[::ffff:127.0.0.1]:{own}/x", Reached::Own, 0},
        {"http://[::ffff:127.0.0.1]:{other}/x", Reached::Other, 0},
        {"http://[::ffff:127.0.0.1:{own}/x", Reached::None, 0},
        {"http://[::1]:{own}/x", Reached::None, 0},
        {"http://127.0.0.2:{own}/x", Reached::None, 0},
        {"http://127.1:{own}/x", Reached::Own, 0},
        // Ports and hosts that are none.
        {"http://127.0.0.1:{own}x/x", Reached::None, 0},
        {"http://127.0.0.1%3a{own}/x", Reached::None, 0},
        {"http:/127.0.0.1:{own}/x", Reached::None, 0},
    };

    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    global->SetADLUrl(Cy_XString(Fill("http://127.0.0.1:{own}/app/start.xadl", own.Port(), other.Port()).c_str()));
    for (const Row& row : rows) {
        const std::string text = Fill(row.url, own.Port(), other.Port());
        const Cy_XString url(text.c_str());
        SCOPED_TRACE(text + "  checked: " + CheckedServer(url) + "  expected: " + NameOf(row.reached));
        EXPECT_EQ(global->CheckValidDomain(url), row.valid);
        for (const bool internet : {false, true}) {
            const int ownBefore = own.RequestCount();
            const int otherBefore = other.RequestCount();
            Cy_ObjectPtrT<Cy_Http> http(internet ? new Cy_HttpWininet : new Cy_Http);
            http->Init(0, 3, 3, 0, 0);
            (void)http->Open(url, "GET", Cy_Buffer(), 0, 3);
            http->Close();
            const bool toOwn = own.RequestCount() > ownBefore;
            const bool toOther = other.RequestCount() > otherBefore;
            const std::string reached = toOwn && toOther ? "both" : toOwn ? "own" : toOther ? "other" : "none";
            EXPECT_EQ(reached, NameOf(row.reached))
                << (internet ? "Internet transport" : "sockets") << " connected";
        }
    }
    global->Close();
}
