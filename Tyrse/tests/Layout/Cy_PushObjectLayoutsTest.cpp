// The "layouturl" property of the push client object: without an
// application it fails and leaves no layouts; with one, the document is
// loaded through the application from a loopback HTTP server (the system
// Python's http.server on a port it picks) and read into the object's
// layouts, a failed load or a document that is not one leaving none. A
// served document that names a DTD or an external entity on the same
// server makes no request for them.
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "tests/Layout/LayoutSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

namespace {

using tyrse_test::Describe;

constexpr char kLayouts[] = R"(<Root><message id="MKDT"><f id="code" key="1"/><f id="price" check="1"/></message>)"
                            R"(<Svc id="QTDT" noreg="1"><f id="code"/></Svc></Root>)";

// The communication workers an application's network loads go through,
// for the life of one test.
class CommWorkers {
public:
    CommWorkers() { (void)StartCommQueue(2, -1); }
    ~CommWorkers()
    {
        Cy_CommManager2::GetManager().ClearQueueObjects();
        (void)StopCommQueue(-1);
    }
};

// python3 -m http.server over a folder of its own, on a port it picks and
// prints; stopped by the destructor.
class LayoutSite {
public:
    bool Start(std::string& why)
    {
        const std::vector<std::string> argv = {tyrse_test::kSystemPython, "-u", "-m", "http.server", "0",
                                               "--bind", "127.0.0.1", "--directory", m_folder.Path()};
        if (!m_server.Start(argv, m_folder.File(kLog))) {
            why = "/usr/bin/python3 did not start";
            return false;
        }
        // "Serving HTTP on 127.0.0.1 port N (...)", then requests, one a line.
        const std::regex serving("port ([0-9]+)");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end && m_server.IsRunning()) {
            std::smatch match;
            const std::string log = ReadLog();
            if (std::regex_search(log, match, serving)) {
                m_port = std::stoi(match[1].str());
                return m_server.WaitForPort(m_port);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        why = "http.server never listened: " + ReadLog();
        return false;
    }

    bool Put(const std::string& name, const std::string& content) const { return m_folder.Write(name, content); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    std::string ReadLog() const { return m_folder.Read(kLog); }

private:
    // Beside the served files: nothing asks for it.
    static constexpr char kLog[] = "server.log";

    lumtest::TempDir m_folder;
    lumtest::PeerProcess m_server;
    int m_port = 0;
};

class PushObjectLayouts : public ::testing::Test {
protected:
    ~PushObjectLayouts() override { m_object->OnDestroy(); }

    int32_t SetUrl(const std::string& url)
    {
        Cy_Variant value;
        value.Set(Cy_XString(url.c_str()));
        return m_object->set_layouturl(value);
    }
    std::string GetUrl() const
    {
        Cy_Variant out;
        EXPECT_EQ(m_object->get_layouturl(out), 0);
        return tyrse_test::Text(out.ToString());
    }
    std::string Layouts() const { return Describe(0, m_object->GetLayoutList()); }

    Cy_ObjectPtrT<Cy_PushObject> m_object = new Cy_PushObject();
};

TEST_F(PushObjectLayouts, WithoutAnApplicationTheSettingFailsAndLeavesNoLayouts)
{
    ASSERT_EQ(m_object->LoadLayoutXml(kLayouts, sizeof kLayouts - 1), 0);
    ASSERT_NE(m_object->GetLayoutList(), nullptr);
    EXPECT_EQ(SetUrl("http://127.0.0.1:1/layout.xml"), -1);
    EXPECT_EQ(GetUrl(), "http://127.0.0.1:1/layout.xml");
    EXPECT_EQ(m_object->GetLayoutList(), nullptr);
    EXPECT_EQ(m_object->GetPlatformGlobal(), nullptr);
}

TEST_F(PushObjectLayouts, AServedDocumentBecomesTheLayouts)
{
    CommWorkers workers;
    LayoutSite site;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(site.Start(why), why);
    ASSERT_TRUE(site.Put("layout.xml", kLayouts));
    ASSERT_TRUE(site.Put("other.xml", R"(<root2><message id="A"><f id="a"/></message></root2>)"));
    ASSERT_TRUE(site.Put("dtd.xml", "<!DOCTYPE Root SYSTEM \"" + site.Url("/defaults.dtd") +
                                        "\" [<!ENTITY more SYSTEM \"" + site.Url("/more.xml") +
                                        "\">]><Root><message><f id=\"a\"/>&more;</message></Root>"));
    ASSERT_TRUE(site.Put("defaults.dtd", "<!ATTLIST message id CDATA \"FROMDTD\">"));
    ASSERT_TRUE(site.Put("more.xml", "<f id=\"leak\"/>"));

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    global->SetADLUrl(Cy_XString(site.Url("/start.xadl").c_str()));
    global->SetBaseUrl(Cy_XString(site.Url("/").c_str()));
    ASSERT_EQ(m_object->OnCreate(Cy_PlatformGlobalCast::AsObject(global.Get()), nullptr, nullptr, 0), 0);
    ASSERT_EQ(m_object->GetPlatformGlobal(), global.Get());

    const struct {
        const char* path;
        int32_t result;
        const char* layouts;
    } rows[] = {
        {"/layout.xml", 0, "0 MKDT/0/0/0/1/code,price/code=0 | QTDT/0/0/1/-1/code/"},
        {"/missing.xml", -1, "0"},
        {"/layout.xml", 0, "0 MKDT/0/0/0/1/code,price/code=0 | QTDT/0/0/1/-1/code/"},
        {"/other.xml", 0, "0"},
        {"/dtd.xml", 0, "0 /0/0/0/-1/a/"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(SetUrl(site.Url(row.path)), row.result);
        EXPECT_EQ(GetUrl(), site.Url(row.path));
        EXPECT_EQ(Layouts(), row.layouts);
    }
    EXPECT_EQ(FindLayout(m_object->GetLayoutList(), Cy_XString("mkdt")), -1);

    const std::string log = site.ReadLog();
    EXPECT_NE(log.find("GET /dtd.xml"), std::string::npos) << log;
    EXPECT_EQ(log.find("GET /defaults.dtd"), std::string::npos) << log;
    EXPECT_EQ(log.find("GET /more.xml"), std::string::npos) << log;
}

}  // namespace
