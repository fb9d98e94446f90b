// Tests of the cookie store: the Cookie header it builds, the directories
// and hosts cookies go to, the Set-Cookie attributes it honours, the script
// lists, and two threads sharing one store.
#include "lumnet/Cy_CookieManager.h"

#include "Cy_CookieUrl_p.h"
#include "Cy_Cookie_p.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <latch>
#include <string>
#include <thread>

namespace {

const char* const kUrl1 = "http://h/a/x.jsp";
const char* const kUrl2 = "http://h/a/y.jsp";
const char* const kUrl3 = "http://h/a/b/y.jsp";
const char* const kUrl4 = "http://h/x.html";
const char* const kUrl5 = "http://h/";

class CookieManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.SetClock([this] { return now.load(); });
    }

    std::string Load(const char* url) { return store.LoadCookie(url).GetString(); }
    void Save(const char* url, const Cy_XString& value) { EXPECT_EQ(store.SaveCookie(url, value), 0); }

    std::atomic<int64_t> now{1'900'000'000};
    Cy_CookieManager store;
};

TEST_F(CookieManagerTest, HeaderListsCookiesInStoredOrder)
{
    Save(kUrl1, "a=1");
    Save(kUrl1, "lang=en");
    EXPECT_EQ(Load(kUrl1), "a=1; lang=en; ");
    Save(kUrl1, "a=2");
    EXPECT_EQ(Load(kUrl1), "a=2; lang=en; ");
    EXPECT_EQ(Load("http://other/a/x.jsp"), "");
}

TEST_F(CookieManagerTest, OneHeaderValueMayCarrySeveralCookies)
{
    Save(kUrl1, "a=1; b=2");
    EXPECT_EQ(Load(kUrl1), "a=1; b=2; ");
    // The match mode is the header's: b matches below its directory as a does.
    Save(kUrl1, "c=1; path=/; d=2");
    EXPECT_EQ(Load(kUrl3), "c=1; d=2; ");
    // An attribute before any cookie stores nothing.
    Save("http://g/", "path=/");
    EXPECT_EQ(Load("http://g/"), "");
}

TEST_F(CookieManagerTest, DirectoriesDecideWhereCookiesGo)
{
    struct Case {
        const char* setBy;
        const char* value;
        const char* url;
        bool sent;
    } cases[] = {
        {kUrl1, "s=1", kUrl2, true},
        {kUrl1, "s=1", kUrl3, false},
        {kUrl1, "s=1", "http://h/A/z.jsp", true},  // directories ignore case
        {kUrl1, "s=1; Path=/", kUrl2, true},
        {kUrl1, "s=1; Path=/", kUrl3, true},
        {kUrl1, "s=1; Path=/", kUrl4, true},
        {kUrl1, "s=1; Path=/", kUrl5, true},
        {kUrl1, "s=1; Path=/a/", kUrl3, true},
        {kUrl1, "s=1; Path=/a", kUrl5, false},
        {kUrl1, "s=1; Path=/a", "http://h/ab/x.jsp", false},
        {kUrl1, "s=1; Path=b", kUrl3, true},  // relative to the directory
        {kUrl1, "s=1; Path=b", kUrl2, false},
        {kUrl1, "s=1; Path=", kUrl3, false},  // empty: exact again
        {kUrl4, "s=1", kUrl5, false},
        {kUrl5, "s=1", kUrl4, false},
        {"http://h/a/", "s=1", "http://h/a/x.jsp?y=/b/c", true},
        {"http://h/a/x.jsp#f/g", "s=1", kUrl2, true},
    };
    for (const Case& c : cases) {
        Cy_CookieManager fresh;
        fresh.SaveCookie(c.setBy, c.value);
        EXPECT_EQ(std::string(fresh.LoadCookie(c.url).GetString()), c.sent ? "s=1; " : "")
            << c.setBy << " | " << c.value << " | " << c.url;
    }
}

TEST_F(CookieManagerTest, PathAttributeOfOneCookieLeavesTheOthersAlone)
{
    Save(kUrl5, "sid=1; Path=/");
    Save(kUrl5, "lang=en");
    EXPECT_EQ(Load(kUrl3), "sid=1; ");
    EXPECT_EQ(Load(kUrl5), "sid=1; lang=en; ");
    // Setting sid again without a path moves it, so it is sent once.
    Save(kUrl5, "sid=2");
    EXPECT_EQ(Load(kUrl3), "");
    EXPECT_EQ(Load(kUrl5), "lang=en; sid=2; ");
}

TEST_F(CookieManagerTest, CookiesStayWithTheirHost)
{
    Save("http://h/", "a=1");
    EXPECT_EQ(Load("http://H/"), "");
    EXPECT_EQ(Load("http://h:8080/"), "a=1; ");
    // User information is not the host.
    Save("http://trusted:x@evil/", "b=2");
    EXPECT_EQ(Load("http://trusted/"), "");
    EXPECT_EQ(Load("http://evil/"), "b=2; ");
    // Nor does a ":" in the path make the path part of the host.
    Save("http://h/p:q/r.jsp", "c=3");
    EXPECT_EQ(Load("http://h/p:q/s.jsp"), "c=3; ");
}

TEST_F(CookieManagerTest, NamesAndValuesAreSplitAtTheFirstEquals)
{
    Save(kUrl1, "v=abc==");
    Save(kUrl1, "q= 'x'");
    Save(kUrl1, "w=\"y\"");
    Save(kUrl1, " bare ");
    EXPECT_EQ(Load(kUrl1), "v=abc==; q='x'; w=y; bare=; ");
}

TEST_F(CookieManagerTest, NameCaseMakesTwoCookies)
{
    Save(kUrl1, "A=1");
    Save(kUrl1, "a=2");
    EXPECT_EQ(Load(kUrl1), "A=1; a=2; ");
    Cy_XString value;
    EXPECT_EQ(store.GetCookie(kUrl1, "a", value), 1);
    EXPECT_STREQ(value.GetString(), "1");
}

TEST_F(CookieManagerTest, AttributesAreNeverCookies)
{
    Save(kUrl1, "c=x; Path=/; HttpOnly; SameSite=Lax; Max-Age=100; Domain=h; Partitioned");
    Save(kUrl1, "k=v; expires=Wed, 01 Jan 2031 00:00:00 GMT");
    EXPECT_EQ(Load(kUrl1), "c=x; k=v; ");
}

TEST_F(CookieManagerTest, ForbiddenBytesRefuseTheCookie)
{
    Save(kUrl1, "a=1\r\nX-Injected: 1");
    Save(kUrl1, Cy_XString("b\0c=1", 5));
    Save(kUrl1, Cy_XString("d=1\0e", 5));
    Save(kUrl1, "e=\"x\\ny\"");  // an escape the unquoting turns into LF
    Save(kUrl1, "ok=1");
    EXPECT_EQ(Load(kUrl1), "ok=1; ");
    EXPECT_EQ(store.AddCookie(kUrl1, "n", "1\n2"), 0);
    EXPECT_EQ(store.AddCookie(kUrl1, "n=m", "1"), 0);
    EXPECT_EQ(store.AddCookie(kUrl1, "n", "1; admin=1"), 0);
    EXPECT_EQ(store.SetCookie(kUrl1, "ok", "2\r"), 0);
    EXPECT_EQ(store.AddCookie(kUrl1, "big", Cy_XString(std::string(5000, 'x').c_str())), 0);
    EXPECT_EQ(Load(kUrl1), "ok=1; ");
}

TEST_F(CookieManagerTest, SecureCookiesTravelOnlyOverHttps)
{
    Save("http://h/a/x.jsp", "p=1; Secure");
    EXPECT_EQ(Load("https://h/a/x.jsp"), "");
    Save("https://h/a/x.jsp", "s=1; Secure");
    EXPECT_EQ(Load("HTTPS://h/a/y.jsp"), "s=1; ");
    EXPECT_EQ(Load(kUrl2), "");
    // A plain response neither replaces nor deletes it, and scripts on a
    // plain page do not see it.
    Save(kUrl1, "s=2");
    Save(kUrl1, "s=3; Max-Age=0");
    EXPECT_EQ(Load("https://h/a/y.jsp"), "s=1; ");
    Cy_XString value;
    EXPECT_EQ(store.GetCookie(kUrl1, "s", value), 0);
    EXPECT_EQ(store.GetCookie("https://h/a/x.jsp", "s", value), 1);
}

TEST_F(CookieManagerTest, ExpiredCookiesAreDropped)
{
    Save(kUrl1, "m=1; Max-Age=60");
    Save(kUrl1, "s=1");
    Save(kUrl1, "e=1; Expires=Mon, 18 Mar 2030 00:00:00 GMT");  // 1900022400
    EXPECT_EQ(Load(kUrl1), "m=1; s=1; e=1; ");
    now += 59;
    EXPECT_EQ(Load(kUrl1), "m=1; s=1; e=1; ");
    now += 1;
    EXPECT_EQ(Load(kUrl1), "s=1; e=1; ");
    now = 1'900'022'400;
    EXPECT_EQ(Load(kUrl1), "s=1; ");
}

TEST_F(CookieManagerTest, PastExpiryDeletesTheCookie)
{
    Save(kUrl1, "a=1");
    Save(kUrl1, "b=1; Path=/");
    Save(kUrl1, "c=1");
    Save(kUrl1, "d=1");
    Save(kUrl1, "a=x; Expires=Thu, 01 Jan 1970 00:00:00 GMT");
    Save(kUrl1, "b=x; Path=/; Max-Age=0");
    // Max-Age wins over Expires, either way round.
    Save(kUrl1, "c=x; Max-Age=-1; Expires=Wed, 01 Jan 2031 00:00:00 GMT");
    Save(kUrl1, "d=2; Expires=Thu, 01 Jan 1970 00:00:00 GMT; Max-Age=10");
    EXPECT_EQ(Load(kUrl1), "d=2; ");
    // A Max-Age that is no number is ignored.
    Save(kUrl1, "d=3; Max-Age=1x");
    now += 100;
    EXPECT_EQ(Load(kUrl1), "d=3; ");
}

TEST_F(CookieManagerTest, HttpOnlyCookiesStayOutOfScriptLists)
{
    Save(kUrl1, "sid=1; HttpOnly");
    Save(kUrl1, "lang=en");
    EXPECT_EQ(Load(kUrl1), "sid=1; lang=en; ");

    Cy_VariableArray list;
    EXPECT_EQ(store.GetCookie(kUrl1, list), 1);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_STREQ(list.GetAt(0)->name.GetString(), "lang");
    EXPECT_STREQ(list.GetValue("lang").ToString().GetString(), "en");
    Cy_XString value("unchanged");
    EXPECT_EQ(store.GetCookie(kUrl1, "sid", value), 0);
    EXPECT_STREQ(value.GetString(), "unchanged");

    // Scripts cannot overwrite it either.
    EXPECT_EQ(store.AddCookie(kUrl1, "sid", "forged"), 0);
    EXPECT_EQ(store.SetCookie(kUrl1, "sid", "forged"), 1);
    EXPECT_EQ(Load(kUrl1), "sid=1; lang=en; ");
}

TEST_F(CookieManagerTest, ScriptListsCopyBothWays)
{
    Cy_VariableArray list;
    EXPECT_EQ(store.GetCookie(kUrl1, list), 0);
    EXPECT_TRUE(list.IsNull());

    Cy_VariableArray shared;
    ASSERT_GE(shared.Set("user", Cy_Variant(Cy_XString("\"kim\""))), 0);
    ASSERT_GE(shared.Set("count", Cy_Variant(int32_t(3))), 0);
    ASSERT_GE(shared.Set("path", Cy_Variant(Cy_XString("ignored"))), 0);
    EXPECT_EQ(store.AddCookie(kUrl1, shared), 3);
    EXPECT_EQ(Load(kUrl1), "user=kim; count=3; ");

    // The same name in two matching directories: the later one wins the list.
    Save(kUrl5, "user=root; Path=/");
    EXPECT_EQ(store.GetCookie(kUrl1, list), 1);
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_STREQ(list.GetValue("user").ToString().GetString(), "root");
}

TEST_F(CookieManagerTest, AddCookieTrimsAndUnquotes)
{
    EXPECT_EQ(store.AddCookie(kUrl1, "  n  ", "'v w'"), 1);
    // Quotes come off before the blanks, so blanks outside them keep them.
    EXPECT_EQ(store.AddCookie(kUrl1, "q", " 'x'"), 1);
    EXPECT_EQ(store.AddCookie(kUrl1, "Secure", "1"), 1);
    EXPECT_EQ(store.AddCookie(kUrl1, "  ", "1"), 1);
    EXPECT_EQ(Load(kUrl1), "n=v w; q='x'; ");
    // It replaces a cookie of its directory and keeps that cookie's mode.
    Save(kUrl1, "p=1; Path=/a");
    EXPECT_EQ(store.AddCookie(kUrl1, "p", "2"), 1);
    EXPECT_EQ(Load(kUrl3), "p=2; ");
}

TEST_F(CookieManagerTest, SetCookieOnlyChangesWhatExists)
{
    EXPECT_EQ(store.SetCookie(kUrl1, "a", "1"), 0);
    Save(kUrl1, "a=1");
    EXPECT_EQ(store.SetCookie(kUrl1, "A", "2"), 1);
    EXPECT_EQ(store.SetCookie(kUrl1, "b", "2"), 1);
    EXPECT_EQ(Load(kUrl1), "a=2; ");
}

TEST_F(CookieManagerTest, ClearForgetsEverything)
{
    Save(kUrl1, "a=1");
    store.Clear();
    EXPECT_EQ(Load(kUrl1), "");
    Cy_VariableArray list;
    EXPECT_EQ(store.GetCookie(kUrl1, list), 0);
    Save(kUrl1, "b=1");
    EXPECT_EQ(Load(kUrl1), "b=1; ");
}

TEST_F(CookieManagerTest, EachHostKeepsABoundedNumberOfCookies)
{
    for (int i = 0; i < Cy_CookieManager::kMaxCookiesPerHost + 5; ++i)
        Save(kUrl1, Cy_XString("c") + Cy_XString::FromInteger(i) + "=1");
    Cy_VariableArray list;
    store.GetCookie(kUrl1, list);
    EXPECT_EQ(list.GetSize(), Cy_CookieManager::kMaxCookiesPerHost);
    // Replacing one still works when full.
    Save(kUrl1, "c0=2");
    Cy_XString value;
    EXPECT_EQ(store.GetCookie(kUrl1, "c0", value), 1);
    EXPECT_STREQ(value.GetString(), "2");
}

TEST(CookieUrlTest, HostAndPage)
{
    struct Case {
        const char* url;
        const char* host;
        const char* page;
        const char* directory;
    } cases[] = {
        {"http://h.corp:8080/app/x.jsp?a=1", "h.corp", "/app/x.jsp", "/app"},
        {"h.corp/x", "h.corp", "/x", ""},
        {"http://h/app/", "h", "/app/", "/app"},
        {"http://h", "h", "/", "/"},
        {"http://", "", "", "/"},
        {"http://h/?q=/a/b", "h", "/", "/"},
        {"http://h?q=/a/b", "h", "/", "/"},
        {"http://u:p@h:1/a/b", "h", "/a/b", "/a"},
        // Two "@" make the authority malformed: no host at all.
        {"http://a@b@h/", "", "/", "/"},
        {"http://[::1]:80/a/b", "[::1]", "/a/b", "/a"},
        {"h.corp/x?u=http://evil/", "h.corp", "/x", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(lumnet::CookieUrlHost(c.url).GetString(), c.host) << c.url;
        EXPECT_STREQ(lumnet::CookieUrlPage(c.url).GetString(), c.page) << c.url;
        EXPECT_STREQ(lumnet::CookieDirectory(c.url).GetString(), c.directory) << c.url;
    }
    // A URL without a readable host stores nothing.
    Cy_CookieManager store;
    store.SaveCookie("http://a@b@h/", "s=1");
    EXPECT_STREQ(store.LoadCookie("http://h/").GetString(), "");
    EXPECT_TRUE(lumnet::CookieUrlIsHttps("HTTPS://h/"));
    EXPECT_FALSE(lumnet::CookieUrlIsHttps("http://h/"));
    EXPECT_FALSE(lumnet::CookieUrlIsHttps("x/https://h/"));
}

TEST(CookieDateTest, ReadsServerDates)
{
    struct Case {
        const char* text;
        bool valid;
        int64_t seconds;
    } cases[] = {
        {"Wed, 01 Jan 2031 00:00:00 GMT", true, 1924992000},
        {"Sunday, 06-Nov-94 08:49:37 GMT", true, 784111777},
        {"Sun Nov  6 08:49:37 1994", true, 784111777},
        {"Thu, 01 Jan 1970 00:00:00 GMT", true, 0},
        {"29 Feb 2024 12:00:00", true, 1709208000},
        {"29 Feb 2023 12:00:00", false, 0},
        {"01 Jan 1600 00:00:00", false, 0},
        {"01 Jan 2030 24:00:00", false, 0},
        {"01 Foo 2030 00:00:00", false, 0},
        {"01 Jan 2030", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        int64_t seconds = -1;
        EXPECT_EQ(lumnet::ParseCookieDate(c.text, int(std::strlen(c.text)), seconds), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(seconds, c.seconds) << c.text;
        }
    }
}

TEST(CookieTreeTest, ArraysAnswerTheirOwnTypeNames)
{
    Cy_ObjectPtrT<Cy_CookieArrayObject> hosts(new Cy_CookieArrayObject);
    EXPECT_STREQ(hosts->GetTypeName(), "CookieArray");
    EXPECT_EQ(hosts->IsInstanceOf("ObjectArray"), 1);
    EXPECT_EQ(hosts->IsInstanceOf(Cy_ArrayObject::_TypeCode()), 1);
    EXPECT_STREQ(Cy_CookiePathArrayObject::_TypeName(), "CookiePathArray");
    EXPECT_STREQ(Cy_CookieItemArrayObject::_TypeName(), "CookieItemArray");
}

// Two request threads share one store: each stores and reads its own
// cookies while the other does the same. The clock runs under the store's
// lock, so it also sees whether two operations ever overlap.
TEST(CookieManagerThreadTest, TwoThreadsShareOneStore)
{
    Cy_CookieManager store;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    store.SetClock([&] {
        if (inside.fetch_add(1) != 0)
            overlapped = true;
        inside.fetch_sub(1);
        return int64_t(1'900'000'000);
    });
    constexpr int kRounds = 80;
    std::latch start(2);
    std::atomic<int> failures{0};
    auto worker = [&](const char* prefix) {
        start.arrive_and_wait();
        for (int i = 0; i < kRounds; ++i) {
            const Cy_XString name = Cy_XString(prefix) + Cy_XString::FromInteger(i);
            store.SaveCookie("http://h/a/x.jsp", name + "=1; Max-Age=100");
            Cy_XString value;
            if (store.GetCookie("http://h/a/y.jsp", name, value) != 1)
                ++failures;
            if (store.LoadCookie("http://h/a/y.jsp").Find(name + "=1; ") < 0)
                ++failures;
        }
    };
    std::thread first(worker, "p");
    std::thread second(worker, "q");
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_FALSE(overlapped.load());
    Cy_VariableArray list;
    store.GetCookie("http://h/a/x.jsp", list);
    EXPECT_EQ(list.GetSize(), 2 * kRounds);
}

}  // namespace
