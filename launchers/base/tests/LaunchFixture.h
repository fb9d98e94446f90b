// What the launch and download tests share: a launcher that keeps the
// errors it reports, the user's folders and a registry store in temporary
// trees, the stand-in runtime program at the engine's default path, and
// the download peer (download_server.py) on 127.0.0.1, and the page host
// run on a page.
#pragma once

#include "LauncherFixture.h"
#include "LoopbackPythonServer.h"
#include "TempRegistryStore.h"
#include "lumlauncherbase/Cy_QJLauncherBase.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

// A launcher as a host makes it, with the errors it would show the page.
class TestLauncher : public Cy_QJLauncherBase {
public:
    struct Error {
        int32_t code;
        std::string message;
        bool operator==(const Error&) const = default;
    };

    std::unique_ptr<Cy_UrlDownLoadBase> CreateDownloader() override
    {
        return withDownloader ? std::make_unique<Cy_UrlDownLoadBase>(*this) : nullptr;
    }
    void ReportError(int32_t code, const std::string* message) override
    {
        const std::string text = ErrorToReport(code, message);
        errors.push_back({code, text});
    }

    bool withDownloader = true;
    std::vector<Error> errors;
};

inline std::ostream& operator<<(std::ostream& out, const TestLauncher::Error& error)
{
    return out << "{" << error.code << ", \"" << error.message << "\"}";
}

class LaunchTree : public LauncherTree {
public:
    void SetUp() override
    {
        LauncherTree::SetUp();
        store = std::make_unique<plat_test::TempRegistryStore>();
        ASSERT_TRUE(store->Ready());
        record = root + "/record/";
        std::filesystem::create_directories(record);
        setenv("LUM_FAKE_LUMETRA_RECORD", record.c_str(), 1);
        settings = data + "lumetra/14/";
        cache = settings + "Cache/";
        program = root + "/.local/lib/lumetra/14/lumetra";
    }
    void TearDown() override
    {
        unsetenv("LUM_FAKE_LUMETRA_RECORD");
        store.reset();
        Cy_UrlDownLoadBase::SetLimits({});
        Cy_UrlDownLoadBase::SetCertificateFile("");
        LauncherTree::TearDown();
    }

    // The stand-in runtime program at path (the default engine path unless
    // given).
    void InstallProgram(const std::string& path = std::string()) const
    {
        const std::string target = path.empty() ? program : path;
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        std::filesystem::copy_file(LUM_FAKE_LUMETRA, target, std::filesystem::copy_options::overwrite_existing);
    }

    // Waits (10 s at most) for the stand-in program to have kept its
    // record.
    bool WaitForRecord() const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            if (std::filesystem::exists(record + "done"))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The argument vector the stand-in program was started with.
    std::vector<std::string> RecordedArguments() const
    {
        std::vector<std::string> out;
        const std::string bytes = ReadAll(record + "cmdline");
        for (size_t start = 0; start < bytes.size();) {
            const size_t end = bytes.find('\0', start);
            out.push_back(bytes.substr(start, end - start));
            start = end == std::string::npos ? bytes.size() : end + 1;
        }
        return out;
    }

    // The names of the files in a folder (none when it is missing).
    static std::vector<std::string> Files(const std::string& folder)
    {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // An uninstall entry of the user's with InstallLocation.
    static bool WriteUninstallEntry(const std::string& name, const std::string& folder)
    {
        const std::u16string path = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall" +
                                    (name.empty() ? std::u16string() : u"\\" + Wide(name));
        plat::HKEY key = nullptr;
        if (plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr) != plat::ERROR_SUCCESS)
            return false;
        const std::u16string value = Wide(folder);
        const bool done = plat::RegSetValueExW(key, u"InstallLocation", 0, plat::REG_SZ,
                                               reinterpret_cast<const uint8_t*>(value.c_str()),
                                               uint32_t((value.size() + 1) * 2)) == plat::ERROR_SUCCESS;
        plat::RegCloseKey(key);
        return done;
    }
    // ASCII only: what the tests write.
    static std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }
    // The window back end the run asks for (LUM_WINDOW_BACKEND): "gtk" or
    // "headless".
    static std::string PageBackend()
    {
        const char* backend = std::getenv("LUM_WINDOW_BACKEND");
        return backend && std::string(backend) == "gtk" ? "gtk" : "headless";
    }
    // The page host (host, lumpage) on this page: its exit status and log,
    // its pictures in png/ under the tree.
    std::pair<int, std::string> RunPage(const std::string& host, const std::string& page, const std::string& backend)
    {
        WriteFile(root + "/page.json", page);
        std::filesystem::create_directories(root + "/png");
        return Run(host + " --backend " + backend + " --seconds 0 --png " + Quoted(root + "/png") + " --page " +
                   Quoted(root + "/page.json") + " 2>&1");
    }

    std::unique_ptr<plat_test::TempRegistryStore> store;
    std::string record, settings, cache, program;
};

// The download peer, plain or over TLS with its own authority.
class DownloadPeer {
public:
    DownloadPeer() : m_process("lumlaunch-peer") {}

    bool Start(bool tls, std::string& why)
    {
        const std::string folder = m_process.Folder();
        std::filesystem::create_directories(folder + "/root");
        std::vector<std::string> args = {"--root", folder + "/root", "--port-file", folder + "/port", "--log",
                                         folder + "/log"};
        if (tls) {
            std::filesystem::create_directories(folder + "/tls");
            args.insert(args.end(), {"--tls", folder + "/tls"});
        }
        std::string port;
        if (!m_process.Start(std::filesystem::absolute(LUM_DOWNLOAD_SERVER).string(), args, folder + "/port",
                             "the download peer", port, why))
            return false;
        m_base = std::string(tls ? "https" : "http") + "://127.0.0.1:" + port;
        return true;
    }
    void Serve(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_process.Folder() + "/root/" + name, std::ios::binary) << bytes;
    }
    std::string Url(const std::string& path) const { return m_base + path; }
    std::string Authority() const { return m_process.Folder() + "/tls/ca.pem"; }
    // The request lines noted so far, one JSON object each.
    std::string Log() const { return LauncherTree::ReadAll(m_process.Folder() + "/log"); }

private:
    plat_test::LoopbackPythonServer m_process;
    std::string m_base;
};
