// The application's own host and the user's trusted hosts: the checks a
// transaction runs before it reaches beyond the application.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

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
        // A local application owns its folder, not the network.
        {"file:///home/a/start.xadl", "", 0},
        {"file:///home/a/start.xadl", "file:///home/a/forms/f.xfdl", 1},
        {"file:///home/a/start.xadl", "/home/a/x.xfdl", 1},
        {"file:///home/a/start.xadl", "file:///home/a/../b/x.xfdl", 0},
        {"file:///home/a/start.xadl", "file:///home/A/x.xfdl", 0},
        {"FILE:///home/a/start.xadl", "http://elsewhere.com/x", 0},
        {"/home/a/start.xadl", "/home/a/sub/x", 1},
        {"/home/a/start.xadl", "http://localhost/x", 0},
        // Hosts and ports compare whole.
        {"http://www.example.org/a.xadl", "http://WWW.example.org:80/x", 1},
        {"http://www.example.org/a.xadl", "https://www.example.org/x", 0},
        {"http://www.example.org:8080/a.xadl", "http://www.example.org/x", 0},
        {"http://www.example.org/a.xadl", "http://api.example.org/x", 0},
        {"http://www.example.org/a.xadl", "http://api.example.com/x", 0},
        {"http://app.com/a.xadl", "http://app.com:x@evil.com/", 0},
        // User-info is refused whatever host follows it: the text before
        // the "@" reads as the host to a person and to lax parsers.
        {"http://127.0.0.1:8080/a.xadl", "http://evil.example:9999@127.0.0.1:8080/x", 0},
        {"http://app.com/a.xadl", "http://u@app.com/x", 0},
        {"http://app.com/a.xadl", "http://@app.com/x", 0},
        // Address literals are hosts of their own, compared whole.
        {"http://[::1]:8080/a.xadl", "http://[::1]:8080/x", 1},
        {"http://127.0.0.1:8080/a.xadl", "http://[::ffff:127.0.0.1]:8080/x", 0},
        {"http://127.0.0.1:8080/a.xadl", "http://[::ffff:127.0.0.1/x", 0},
        // Ports that are none, and hosts no transport would connect to.
        {"http://app.com/a.xadl", "http://app.com:80x/", 0},
        {"http://app.com/a.xadl", "http://app.com:0/", 1},
        {"http://app.com/a.xadl", "http://app%2ecom/", 0},
        {"http://app.com/a.xadl", "http://evil.com/?h=app.com", 0},
        {"http://10.1.2.3/a.xadl", "http://10.1.2.3/x", 1},
        {"http://10.1.2.3/a.xadl", "http://10.1.3.4/x", 0},
        {"http://10.1.2.3/a.xadl", "http://10.1.2.99/x", 0},
        // This machine only for an application loaded from it, by either
        // of its two names; another loopback address is another host.
        {"http://127.0.0.1/app/start.xadl", "http://LOCALHOST/x", 1},
        {"http://localhost:8000/app/start.xadl", "http://127.0.0.1:8000/x", 1},
        {"http://localhost/app/start.xadl", "http://127.0.0.2/x", 0},
        {"http://127.0.0.1:8000/app/start.xadl", "http://127.0.0.2:8000/x", 0},
        {"http://127.0.0.1:8000/app/start.xadl", "http://127.1:8000/x", 0},
        {"http://127.0.0.2/app/start.xadl", "http://127.0.0.2/x", 1},
        {"http://127.0.0.2/app/start.xadl", "http://localhost/x", 0},
        {"http://127.0.0.1/app/start.xadl", "http://127.0.0.1:8080/x", 0},
        {"http://www.example.org/a.xadl", "http://localhost/x", 0},
        {"http://www.example.org/a.xadl", "http://127.0.0.1/x", 0},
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

// The servers the type definition names are the application's own, even
// for an application loaded from a local file.
TEST(PlatformGlobalTrust, TheTypeDefinitionsServicesCountAsOwn)
{
    static constexpr const char* kTypeDefinition = "file:///home/a/td.xml";
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context(new Cy_TypeDefinitionContext);
    context->SetName(kTypeDefinition);
    ASSERT_GE(CyGetApp()->GetContextList().Add(kTypeDefinition, context.Get()), 0);
    constexpr char kServices[] =
        "<Services>"
        "<Service prefixid=\"Svc\" type=\"JSP\" url=\"http://data.example.org:8080/svc?f=\"/>"
        "<Service prefixid=\"Local\" type=\"form\" url=\"forms\"/>"
        "</Services>";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    ASSERT_TRUE(doc->LoadXML(kServices, int(sizeof kServices - 1)));
    ASSERT_EQ(context->LoadServices(Cy_XmlNode(doc->GetRootNode()), global.Get()), 0);
    global->SetTypeDefinitionName(Cy_XString(kTypeDefinition));
    global->SetADLUrl(Cy_XString("file:///home/a/start.xadl"));

    EXPECT_EQ(global->CheckValidDomain(Cy_XString("Svc::list")), 1);
    EXPECT_EQ(global->CheckValidDomain(Cy_XString("http://DATA.example.org:8080/other")), 1);
    EXPECT_EQ(global->CheckValidDomain(Cy_XString("http://data.example.org/other")), 0);
    EXPECT_EQ(global->CheckValidDomain(Cy_XString("http://www.example.org:8080/x")), 0);

    CyGetApp()->GetContextList().Remove(kTypeDefinition);
    global->Close();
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
        // Only the parsed host and a real port count.
        {"http://k:8080x/x", 0}, {"http://k:08080/x", 1}, {"http://h@evil/x", 0}, {"http://k:8080@evil/x", 0},
        {"http://evil@k:8080/x", 0}, {"http://k:8080@k:8080/x", 0}, {"http://k:0/x", 0}, {"http://h:0/x", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(global->IsTrustDomain(Cy_XString(c.url)), c.trusted) << c.url;
    global->Close();
    EXPECT_FALSE(Cy_PlatformGlobal::GetTrustUserId().IsEmpty());
}
