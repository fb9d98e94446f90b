// The application's own host and the user's trusted hosts: the checks a
// transaction runs before it reaches beyond the application.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class TrustingGlobal : public Cy_PlatformGlobal {
public:
    std::vector<std::pair<Cy_XString, int32_t>> GetSBTrustDomainList() const override { return domains; }
    std::vector<std::pair<Cy_XString, int32_t>> domains;
};

}  // namespace

TEST(PlatformGlobalTrust, OwnHostByDefinitionAddress)
{
    struct Case {
        const char* definition;
        const char* target;
        int32_t valid;
    } const cases[] = {
        {"file:///home/a/start.xadl", "", 1},
        {"FILE:///home/a/start.xadl", "http://elsewhere.com/x", 1},
        {"/home/a/start.xadl", "http://elsewhere.com/x", 1},
        {"http://127.0.0.1/app/start.xadl", "http://127.0.0.2/x", 1},
        {"http://127.0.0.1/app/start.xadl", "http://LOCALHOST/x", 1},
        {"http://10.1.2.3/a.xadl", "http://10.1.3.4/x", 0},
        {"http://10.1.2.3/a.xadl", "http://10.1.2.99:8080/x", 1},
        {"http://intranet/a.xadl", "http://server/x", 1},
        {"http://www.example.org/a.xadl", "https://api.EXAMPLE.org/x", 1},
        {"http://www.example.org/a.xadl", "http://api.example.com/x", 0},
        {"http://www.example.org/a.xadl", "http://a.b.example.org/x", 0},
        {"http://10.1.2.3/a.xadl", "http://no-such-host.invalid/x", 0},
        {"http://www.example.org/a.xadl", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.definition) + " -> " + c.target);
        Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
        global->SetADLUrl(Cy_XString(c.definition));
        EXPECT_EQ(global->CheckValidDomain(Cy_XString(c.target)), c.valid);
        global->Close();
    }
}

TEST(PlatformGlobalTrust, NamesResolveOnceForTheSubnetRule)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    EXPECT_EQ(global->IsSameSubnetHost(Cy_XString("localhost"), Cy_XString("127.0.0.9")), 1);
    EXPECT_EQ(global->IsSameSubnetHost(Cy_XString("localhost"), Cy_XString("127.0.1.9")), 0);
    EXPECT_EQ(global->IsSameSubnetHost(Cy_XString("no-such-host.invalid"), Cy_XString("10.0.0.1")), 0);
    EXPECT_EQ(global->IsSameSubnetHost(Cy_XString("no-such-host.invalid"), Cy_XString("10.0.0.1")), 0);
    global->Close();
}

TEST(PlatformGlobalTrust, TrustedHostsKeepTheirPort)
{
    Cy_ObjectPtrT<TrustingGlobal> global(new TrustingGlobal);
    global->domains = {{Cy_XString("h"), -1}, {Cy_XString("k"), 8080}};
    struct Case {
        const char* url;
        int32_t trusted;
    } const cases[] = {
        {"http://h/x", 1}, {"http://h:8080/x", 0}, {"http://H/x", 0},
        {"http://k:8080/x", 1}, {"http://k/x", 0}, {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(global->IsTrustDomain(Cy_XString(c.url)), c.trusted) << c.url;
    global->Close();
    EXPECT_FALSE(Cy_PlatformGlobal::GetTrustUserId().IsEmpty());
}
