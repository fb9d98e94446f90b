// Downloads against a loopback peer, plain and over TLS with a test
// authority: where the file lands, what each failure reports, the bounds
// of a transfer and the folders a page may not write into.
#include "LaunchFixture.h"

#include <sys/stat.h>

namespace {

using Downloads = LaunchTree;
using Error = TestLauncher::Error;
using Errors = std::vector<Error>;

const std::string kNotFound =
    "File not found.\nThe file could not be found at the specified URL.\nPlease make sure the URL is correct.";
const std::string kUnknown = "Unknown Error!\n Request A/S Center";

Error Failed(const std::string& message, const std::string& url)
{
    return {8, message + "\n\nFail to download.\n" + url};
}

// A downloader that names the page, as the ActiveX host's does.
class RefererDownloader : public Cy_UrlDownLoadBase {
public:
    RefererDownloader(Cy_QJLauncherBase& launcher, std::string referer)
        : Cy_UrlDownLoadBase(launcher), m_referer(std::move(referer))
    {
    }
    int32_t DownloadToFile(const std::string& url, const std::string& file) override
    {
        return Complete(Fetch(url, file, m_referer), url);
    }

private:
    std::string m_referer;
};

class RefererLauncher : public TestLauncher {
public:
    std::unique_ptr<Cy_UrlDownLoadBase> CreateDownloader() override
    {
        return std::make_unique<RefererDownloader>(*this, referer);
    }
    std::string referer;
};

class PeerDownloads : public Downloads {
public:
    void SetUp() override
    {
        Downloads::SetUp();
        std::string why;
        if (!peer.Start(false, why))
            GTEST_SKIP() << why;
        peer.Serve("splash.png", "PNG splash");
        component = settings + "Component/";
    }
    DownloadPeer peer;
    std::string component;
};

TEST_F(PeerDownloads, TheSplashLandsInTheComponentFolderAndTheProfileNamesIt)
{
    InstallProgram();
    TestLauncher launcher;
    launcher.m_key = "demo";
    launcher.m_bootstrap = "http://127.0.0.1/start.json";
    launcher.m_pageUrl = peer.Url("/files/index.html");
    launcher.m_splashImage = "splash.png";
    launcher.Launch();
    EXPECT_EQ(launcher.errors, Errors{});
    EXPECT_EQ(launcher.m_splashFile, component + "splash.png");
    EXPECT_EQ(ReadAll(component + "splash.png"), "PNG splash");
    EXPECT_EQ(Files(component), std::vector<std::string>{"splash.png"});
    EXPECT_NE(peer.Log().find("\"path\": \"/files/splash.png\""), std::string::npos) << peer.Log();
    ASSERT_TRUE(WaitForRecord());
    EXPECT_NE(ReadAll(record + "profile").find(" splashimage=\"" + component + "splash.png\""), std::string::npos);

    // NONE, in any case, fetches nothing and keeps the earlier file named.
    const std::string requests = peer.Log();
    TestLauncher none;
    none.m_key = "demo";
    none.m_bootstrap = "http://127.0.0.1/start.json";
    none.m_splashImage = "NoNe";
    none.m_splashFile = launcher.m_splashFile;
    none.Download();
    EXPECT_EQ(peer.Log(), requests);
    EXPECT_NE(ReadAll(settings + "lumetra.xml").find(" splashimage=\""), std::string::npos);
    none.m_splashFile.clear();
    none.Download();
    EXPECT_EQ(ReadAll(settings + "lumetra.xml").find(" splashimage=\""), std::string::npos);
}

TEST_F(PeerDownloads, FailuresReportEightWithTheirMessageAndLeaveNoFile)
{
    Cy_UrlDownLoadBase::SetLimits({1000, 1500, 30000});
    WriteFile(component + "kept.png", "earlier");
    struct Row {
        std::string url;
        std::string message;
        const char* saved;
    } rows[] = {
        {peer.Url("/files/missing.png"), kNotFound, "missing.png"},
        {"http://127.0.0.1:1/x.png", "The attempt to connect to the Internet has failed.", "x.png"},
        {peer.Url("/slow"), "The Internet connection has timed out.", "slow"},
        {peer.Url("/big?n=5000"), "The download has failed (the connection was interrupted).", "big?n=5000"},
        {peer.Url("/big?n=5000&chunked"), "The download has failed (the connection was interrupted).",
         "big?n=5000&chunked"},
        {peer.Url("/auth"), kUnknown, "auth"},
        {peer.Url("/redirect?to=file:///etc/hostname"),
         "The protocol is not known and no pluggable protocols have been entered that match.",
         "hostname"},
        {"ftp://127.0.0.1/kept.png", "The URL could not be parsed.", "kept.png"},
        {"http://user:secret@127.0.0.1/kept.png", "The URL could not be parsed.", "kept.png"},
        {"file:///no/such/kept.png", kNotFound, "kept.png"},
    };
    for (const Row& row : rows) {
        TestLauncher launcher;
        std::string local;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_NE(launcher.DownloadFile(row.url, local, 0), 0) << row.url;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << row.url;
        EXPECT_EQ(launcher.errors, Errors{Failed(row.message, row.url)}) << row.url;
        EXPECT_EQ(local, component + row.saved);
    }
    EXPECT_EQ(Files(component), std::vector<std::string>{"kept.png"});
    EXPECT_EQ(ReadAll(component + "kept.png"), "earlier");
    EXPECT_EQ(peer.Log().find("secret"), std::string::npos);
    EXPECT_EQ(peer.Log().find("\"authorization\": \""), std::string::npos) << "no credentials ever sent";
}

TEST_F(PeerDownloads, TheDefaultCeilingIsSixteenMebibytes)
{
    TestLauncher launcher;
    std::string local;
    const std::string exact = peer.Url("/big?n=" + std::to_string(16 << 20) + "&chunked");
    EXPECT_EQ(launcher.DownloadFile(exact, local, 0), 0);
    EXPECT_EQ(std::filesystem::file_size(local), uint64_t(16) << 20);
    const std::string over = peer.Url("/big?n=" + std::to_string((16 << 20) + 1) + "&chunked");
    EXPECT_EQ(launcher.DownloadFile(over, local, 0), int32_t(0x800C0008u));
    EXPECT_FALSE(std::filesystem::exists(local));
}

TEST_F(PeerDownloads, RedirectsToTheWebAreFollowedAndLocalFilesCopied)
{
    TestLauncher launcher;
    std::string local;
    EXPECT_EQ(launcher.DownloadFile(peer.Url("/redirect?to=/files/splash.png"), local, 0), 0);
    EXPECT_EQ(ReadAll(local), "PNG splash");

    WriteFile(root + "/local/icon.png", "icon bytes");
    EXPECT_EQ(launcher.DownloadFile("file://" + root + "/local/icon.png", local, 0), 0);
    EXPECT_EQ(local, component + "icon.png");
    EXPECT_EQ(ReadAll(local), "icon bytes");
    // A named pipe is no file: refused at once rather than waited on.
    ASSERT_EQ(mkfifo((root + "/local/pipe.png").c_str(), 0600), 0);
    EXPECT_EQ(launcher.DownloadFile("file://" + root + "/local/pipe.png", local, 0), int32_t(0x800C0005u));
    EXPECT_EQ(launcher.errors.size(), 1u);
}

TEST_F(PeerDownloads, OnlyFoldersInsideTheUsersLumetraFolderTakeDownloads)
{
    std::filesystem::create_directories(root + "/outside");
    std::filesystem::create_directories(data + "lumetra/14");
    std::filesystem::create_symlink(root + "/outside", data + "lumetra/linked");
    struct Row {
        const char* componentPath;
        std::string url;
        std::string saved;  // empty: refused
    } rows[] = {
        {"%USERAPP%\\lumetra\\comp", peer.Url("/files/splash.png"), data + "lumetra/comp/splash.png"},
        {"%COMPONENT%\\sub\\", peer.Url("/files/splash.png"), component + "sub/splash.png"},
        {"", peer.Url("/files/splash.png"), component + "splash.png"},
        {"%USERAPP%\\comp", peer.Url("/files/splash.png"), ""},
        {"%INSTALLROOT%", peer.Url("/files/splash.png"), ""},
        {"%INSTALLROOT%\\14", peer.Url("/files/splash.png"), ""},
        {"%CACHE%\\..\\..\\..\\..", peer.Url("/files/splash.png"), ""},
        {"%USERAPP%\\lumetra\\linked", peer.Url("/files/splash.png"), ""},
        {"relative/folder", peer.Url("/files/splash.png"), ""},
        {"%ALLUSERAPP%\\lumetra\\comp", peer.Url("/files/splash.png"), ""},
        {"", peer.Url("/../"), ""},
    };
    for (const Row& row : rows) {
        TestLauncher launcher;
        launcher.m_componentPath = row.componentPath;
        std::string local = "before";
        const int32_t result = launcher.DownloadFile(row.url, local, 0);
        if (row.saved.empty()) {
            EXPECT_EQ(result, int32_t(0x80070005u)) << row.componentPath;
            EXPECT_EQ(launcher.errors, Errors{Failed(kUnknown, row.url)}) << row.componentPath;
            EXPECT_EQ(local, "");
        } else {
            EXPECT_EQ(result, 0) << row.componentPath;
            EXPECT_EQ(local, row.saved);
            EXPECT_EQ(ReadAll(row.saved), "PNG splash") << row.componentPath;
        }
    }
    EXPECT_EQ(Files(root + "/outside"), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(data + "comp"));
    EXPECT_EQ(Files(data + "lumetra"), (std::vector<std::string>{"14", "comp", "linked"}));
}

TEST_F(PeerDownloads, WhatResolvesToNoPathOrHasNoDownloaderFailsSilently)
{
    TestLauncher launcher;
    std::string local = "before";
    EXPECT_EQ(launcher.DownloadFile("splash.png", local, 0), int32_t(0x80004005u));
    EXPECT_EQ(local, "before");
    EXPECT_EQ(launcher.errors, Errors{});
    // With no page a relative path with a folder is no URL: it fails loudly.
    EXPECT_EQ(launcher.DownloadFile("images/s.png", local, 0), int32_t(0x800C0002u));
    EXPECT_EQ(launcher.errors, Errors{Failed("The URL could not be parsed.", "images/s.png")});

    TestLauncher hostless;
    hostless.withDownloader = false;
    EXPECT_EQ(hostless.DownloadFile(peer.Url("/files/splash.png"), local, 0), 0);
    EXPECT_EQ(local, component + "splash.png");
    EXPECT_FALSE(std::filesystem::exists(local));
    EXPECT_EQ(peer.Log(), "");
}

TEST_F(PeerDownloads, TheRefererNamesThePageAndNothingElse)
{
    RefererLauncher launcher;
    std::string local;
    launcher.referer = "http://127.0.0.1/site/index.html";
    EXPECT_EQ(launcher.DownloadFile(peer.Url("/redirect?to=/files/splash.png"), local, 0), 0);
    launcher.referer = "http://127.0.0.1/a\r\nX-Injected: 1";
    EXPECT_EQ(launcher.DownloadFile(peer.Url("/files/splash.png"), local, 0), 0);
    const std::string log = peer.Log();
    EXPECT_NE(log.find("{\"path\": \"/redirect?to=/files/splash.png\", \"referer\": "
                       "\"http://127.0.0.1/site/index.html\""),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("{\"path\": \"/files/splash.png\", \"referer\": \"http://127.0.0.1/site/index.html\""),
              std::string::npos)
        << "redirects carry it too: " << log;
    EXPECT_NE(log.find("{\"path\": \"/files/splash.png\", \"referer\": null"), std::string::npos) << log;
    EXPECT_EQ(log.find("Injected"), std::string::npos);
}

TEST_F(Downloads, TlsPeersAreCheckedAgainstTheTrustedAuthorities)
{
    DownloadPeer peer;
    std::string why;
    if (!peer.Start(true, why))
        GTEST_SKIP() << why;
    peer.Serve("splash.png", "TLS splash");
    const std::string url = peer.Url("/files/splash.png");
    TestLauncher launcher;
    std::string local;
    EXPECT_EQ(launcher.DownloadFile(url, local, 0), int32_t(0x800C000Eu));
    EXPECT_EQ(launcher.errors, Errors{Failed("A security problem was encountered.", url)});
    EXPECT_FALSE(std::filesystem::exists(local));

    Cy_UrlDownLoadBase::SetCertificateFile(peer.Authority());
    EXPECT_EQ(launcher.DownloadFile(url, local, 0), 0);
    EXPECT_EQ(ReadAll(local), "TLS splash");
    const std::string byName = "https://localhost:" + url.substr(url.rfind(':') + 1);
    EXPECT_EQ(launcher.DownloadFile(byName, local, 0), int32_t(0x800C000Eu)) << "the name is checked too";
}

TEST(DownloadErrorText, EveryCodeOfTheTableAndTheRest)
{
    const std::pair<uint32_t, const char*> rows[] = {
        {0x800C0003u, "No Internet session was established."},
        {0x800C0006u, "File not found.\nThe file could not be found at the specified URL.\nPlease make sure the URL "
                      "is correct."},
        {0x800C0007u, "An Internet connection was established, but the data cannot be retrieved."},
        {0x800C0009u, "Authentication is needed to access the object."},
        {0x800C000Au, "The object is not in one of the acceptable MIME types."},
        {0x800C000Cu, "The request was invalid."},
        {0x800C000Fu, "The object could not be loaded."},
        {0x800C0010u, "CoCreateInstance failed."},
        {0x800C0011u, "Use the default action."},
        {0x800C0012u, "Unknown Error!\n Request A/S Center"},
        {0x800C0013u, "The requested option is unknown."},
        {0x800C0014u, "The request is being redirected."},
        {0x800C0015u, "The request is being redirected to a directory."},
        {0x800C0016u, "The requested resource could not be locked."},
        {0x800C0100u, "The component download was declined by the user."},
        {0x800C0200u, "The binding has already been completed and the result has been dispatched, so your abort call "
                      "has been canceled."},
        {0x800C0300u, "The exact version requested by a component download cannot be found."},
        {0x80004005u, "Unknown Error!\n Request A/S Center"},
    };
    for (const auto& [code, text] : rows)
        EXPECT_EQ(Cy_UrlDownLoadBase::GetDownloadErrorText(int32_t(code)), text) << std::hex << code;
}

}  // namespace
