// Help-package resources: a file:// package opened where it lies, which
// levels share the open package, downloaded packages written under the
// plain name their URL ends with in a folder of their URL's own (and
// refused when it ends in none), and bytes that are no package failing
// every waiting response.
#include "lumcore/PlatformLib/Resource/Cy_CHMResourceManager.h"

#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumcore/PlatformLib/Resource/Cy_PackageAddress.h"
#include "lummempool/CyMemPool.h"
#include "platform/window/Headless.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/PlatformLib/Style/Theme/ThemePackTestSupport_p.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kCss = "Button { color: red; }";

std::string PackageBytes(const std::string& css = kCss)
{
    return themetest::Bytes(themetest::Pack({{"theme.css", css, ""}, {"images\\beside.png", "", ""}}));
}

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Where the download of url is kept below its package folder.
std::string KeptAs(const char* url, const char* name)
{
    return std::string(CyPackageFolderName(Cy_XString(url)).GetString()) + "/" + name;
}

Cy_Buffer Bytes(const std::string& text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

// The entry's bytes, "<listed>" for a listed entry without bytes, or
// "<missing>".
std::string Entry(Cy_CHMResourceItem* item, const char* path)
{
    unsigned char* data = nullptr;
    int32_t length = 0;
    if (!item->LookUpEntry(path, &data, &length))
        return "<missing>";
    if (length == 0)
        return "<listed>";
    std::string text(reinterpret_cast<char*>(data), size_t(length));
    CyMemFree(data);
    return text;
}

// Every file below root, relative to it, sorted.
std::vector<std::string> Files(const std::string& root)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            names.push_back(fs::relative(entry.path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

class Cy_CHMResourceManagerTest : public AppDataFolderTest {
protected:
    void SetUp() override
    {
        AppDataFolderTest::SetUp();
        plat::headless::Reset();
    }
    void TearDown() override
    {
        m_manager.ResetContent();
        if (m_initialised)
            m_global->OnDestroy();
        plat::headless::Reset();
        AppDataFolderTest::TearDown();
    }
    // A design-mode global whose base folder is base/ in the test folder.
    void InitDesignGlobal()
    {
        m_global->SetDesignMode(1);
        ASSERT_EQ(m_global->Init(Cy_XString(m_base.c_str()), Cy_XString(), Cy_XString()), 0);
        m_initialised = true;
    }
    Cy_CHMResourceResponsePtr Load(Cy_CHMResourceManager& manager, const std::string& url, int32_t level)
    {
        Cy_CHMResourceResponsePtr response(new Cy_CHMResourceResponse());
        response->SetPlatformGlobal(m_global.Get());
        m_answer = manager.LoadPackage(Cy_XString(url.c_str()), Cy_XString(), level, Cy_XString(), nullptr, 0, 0,
                                       response.Get(), Cy_XString());
        return response;
    }
    // Hands bytes to a new listed item of url as a finished download.
    Cy_CHMResourceResponsePtr Download(const std::string& url, const std::string& bytes)
    {
        Cy_CHMResourceResponsePtr response(new Cy_CHMResourceResponse());
        response->SetPlatformGlobal(m_global.Get());
        EXPECT_EQ(m_manager.Request(Cy_XString(url.c_str()), response.Get()), 0);
        Cy_CHMResourceItem* item = response->GetPackageItem();
        if (item) {
            item->SetPlatformGlobal(m_global.Get());
            m_answer = item->OnDataLoaded(&m_manager, Bytes(bytes));
        }
        return response;
    }

    TempFolder m_folder{"lum-packages"};
    std::string m_base = m_folder.Path() + "/base/";
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global = new Cy_PlatformGlobal();
    bool m_initialised = false;
    Cy_CHMResourceManager m_manager;
    int32_t m_answer = 0;
};

TEST_F(Cy_CHMResourceManagerTest, AFilePackageOpensInPlace)
{
    InitDesignGlobal();
    const std::string path = m_folder.Write("packages/blue.jtheme", PackageBytes());
    auto response = Load(m_manager, "file://" + path, 3);
    EXPECT_EQ(m_answer, 0);
    EXPECT_TRUE(response->WaitCompleted(0));
    Cy_CHMResourceItem* item = response->GetPackageItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetStatus(), 1);
    EXPECT_STREQ(item->GetPackagePath().GetString(), path.c_str());
    EXPECT_EQ(Entry(item, "/theme.css"), kCss);
    EXPECT_EQ(Entry(item, "/images/beside.png"), "<listed>");
    EXPECT_EQ(Entry(item, "/nope.css"), "<missing>");
    // Nothing was copied anywhere.
    EXPECT_EQ(Files(m_folder.Path()), std::vector<std::string>{"packages/blue.jtheme"});
}

// Only level none makes a private package item; every other level,
// dynamic too, shares the open package.
TEST_F(Cy_CHMResourceManagerTest, EveryLevelButNoneSharesThePackage)
{
    const std::string url = "file://" + m_folder.Write("blue.jtheme", PackageBytes());
    for (const int32_t level : {0, 2, 3, 4}) {
        SCOPED_TRACE(level);
        Cy_CHMResourceManager manager;
        auto first = Load(manager, url, level);
        EXPECT_EQ(m_answer, 0);
        auto second = Load(manager, url, level);
        EXPECT_EQ(m_answer, 0);
        ASSERT_TRUE(first->GetPackageItem() && second->GetPackageItem());
        EXPECT_EQ(Entry(second->GetPackageItem(), "/theme.css"), kCss);
        EXPECT_EQ(first->GetPackageItem() == second->GetPackageItem(), level != 0);
        manager.ResetContent();
    }
}

// A downloaded package is written below the design folder "uxs", in the
// folder of its URL, under the plain name its URL ends with; a URL that
// ends in no plain name is refused and nothing is written.
TEST_F(Cy_CHMResourceManagerTest, ADownloadIsKeptUnderThePlainNameOfItsUrl)
{
    InitDesignGlobal();
    struct Row {
        const char* url;
        const char* kept;  // the file's name in uxs; null: refused
    };
    const Row rows[] = {
        {"http://h/app/blue.jtheme", "blue.jtheme"},
        {"http://h/get.jsp?name=../../evil.jtheme#x", "get.jsp"},
        {"http://h/app/..", nullptr},
        {"http://h/app/.", nullptr},
        {"http://h/app/", nullptr},
        {"http://h/app\\..\\..", nullptr},
        {"http://h/app/c:evil.jtheme", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        auto response = Download(row.url, PackageBytes());
        EXPECT_TRUE(response->WaitCompleted(0));
        Cy_CHMResourceItem* item = response->GetPackageItem();
        ASSERT_NE(item, nullptr);
        if (row.kept) {
            EXPECT_EQ(m_answer, 0);
            EXPECT_EQ(item->GetStatus(), 1);
            EXPECT_EQ(Entry(item, "/theme.css"), kCss);
            EXPECT_EQ(Files(m_base), std::vector<std::string>{"uxs/" + KeptAs(row.url, row.kept)});
        } else {
            EXPECT_EQ(m_answer, -1);
            EXPECT_EQ(item->GetStatus(), -1);
            EXPECT_TRUE(Files(m_base).empty());
        }
        m_manager.ResetContent();
        fs::remove_all(m_base + "uxs");
    }
}

// At run time the download goes below the cache folder, in the folder
// named by the application key.
TEST_F(Cy_CHMResourceManagerTest, AtRunTimeADownloadIsKeptInTheKeysCacheFolder)
{
    Cy_ParsedCmd cmd;
    cmd.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl"));
    m_global->SetParsedCmd(&cmd);
    auto response = Download("http://h/app/blue.jtheme", PackageBytes());
    EXPECT_EQ(m_answer, 0);
    Cy_CHMResourceItem* item = response->GetPackageItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Entry(item, "/theme.css"), kCss);
    const std::string kept = CySystemPath(item->GetPackagePath().GetString());
    EXPECT_EQ(kept, CySystemPath(cmd.GetCacheDir().GetString()) + "app/" + KeptAs("http://h/app/blue.jtheme", "blue.jtheme"));
    EXPECT_TRUE(fs::exists(kept));
    m_manager.ResetContent();
    m_global->SetParsedCmd(nullptr);
}

// Packages whose URLs end in the same name, or differ only after it, each
// keep a file of their own; a URL downloaded again finds its own file.
TEST_F(Cy_CHMResourceManagerTest, PackagesWhoseUrlsEndAlikeKeepFilesOfTheirOwn)
{
    InitDesignGlobal();
    const char* const urls[] = {"http://a/x/theme.jtheme", "http://a/y/theme.jtheme", "http://a/x/theme.jtheme?v=2"};
    std::vector<Cy_CHMResourceResponsePtr> responses;
    std::vector<std::string> paths;
    for (const char* url : urls) {
        responses.push_back(Download(url, PackageBytes(url)));
        ASSERT_EQ(m_answer, 0) << url;
        paths.push_back(CySystemPath(responses.back()->GetPackageItem()->GetPackagePath().GetString()));
        EXPECT_EQ(fs::path(paths.back()).filename(), "theme.jtheme") << url;
    }
    for (size_t k = 0; k < paths.size(); ++k) {
        EXPECT_EQ(Slurp(paths[k]), PackageBytes(urls[k])) << urls[k];
        EXPECT_EQ(Entry(responses[k]->GetPackageItem(), "/theme.css"), urls[k]);
    }
    EXPECT_EQ(Files(m_base).size(), 3u);
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_NE(paths[0], paths[2]);

    m_manager.ResetContent();
    auto again = Download(urls[1], PackageBytes("again"));
    EXPECT_EQ(CySystemPath(again->GetPackageItem()->GetPackagePath().GetString()), paths[1]);
    EXPECT_EQ(Files(m_base).size(), 3u);
}

// Bytes that are no package fail the item and release every waiting
// requester, whether downloaded or opened in place.
TEST_F(Cy_CHMResourceManagerTest, APackageThatDoesNotOpenFailsItsWaiters)
{
    InitDesignGlobal();
    auto downloaded = Download("http://h/app/broken.jtheme", "no package");
    EXPECT_EQ(m_answer, -1);
    EXPECT_TRUE(downloaded->WaitCompleted(0));
    EXPECT_EQ(downloaded->GetPackageItem()->GetStatus(), -1);

    const std::string local = "file://" + m_folder.Write("broken.jtheme", "no package either");
    auto opened = Load(m_manager, local, 3);
    EXPECT_TRUE(opened->WaitCompleted(0));
    ASSERT_NE(opened->GetPackageItem(), nullptr);
    EXPECT_EQ(opened->GetPackageItem()->GetStatus(), -1);
    // The next request tries again with a new item.
    auto again = Load(m_manager, local, 3);
    EXPECT_NE(again->GetPackageItem(), opened->GetPackageItem());
}

}  // namespace
