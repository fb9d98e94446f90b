// getFileList over a folder of 10,000 entries beside the shell's best
// road to the same names, in the same run.
//
//   object    an AsyncVFile's getFileList(folder, "*", 0): the access
//             check, the request queued, the worker's listing (an
//             attribute record per entry) and sort, the completion handed
//             to the platform window and fired; timed from the call to the
//             handler
//   find      /bin/sh -c "find DIR -maxdepth 1 -printf '%f\n' | sort"
//             (with LC_ALL=C, so the order is by bytes), started, read to
//             its end and waited for; wall clock
//
// The folder (9,000 files and 1,000 folders, names in no order) is made
// once. Every round checks that both sides gave the same names in the
// same order. The sides run interleaved, 7 rounds; printed: min and
// median of each and the ratio of the medians (goal: within 2x).
//
//   lumdevice_filelist_bench [rounds]
#include "Cy_BenchKit.h"

#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"
#include "lumdevice/File/Cy_AsyncVFile.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumwidgets/VirtualFile/Cy_FileAttribute.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

namespace {

constexpr int kEntries = 10000;
constexpr int kFolders = 1000;

class Listener : public Cy_Object {
public:
    int32_t OnList(const Cy_Object*, Cy_Object* info)
    {
        names.clear();
        auto* fileInfo = dynamic_cast<Cy_AsyncVFileEventInfo*>(info);
        auto* list = fileInfo ? dynamic_cast<Cy_FileAttributeArrayObject*>(fileInfo->fileattributelist.Get()) : nullptr;
        if (list) {
            names.reserve(size_t(list->GetCount()));
            for (int i = 0; i < list->GetCount(); ++i) {
                const Cy_XString& name = list->GetRecordAt(i)->GetFileName();
                names.emplace_back(name.GetString(), size_t(name.GetLength()));
            }
        }
        ++fired;
        return 0;
    }
    std::vector<std::string> names;
    int fired = 0;
};

// Names in no order: a mixing of the index, so neither the file system's
// order nor the creation order is the sorted one.
std::string NameOf(int i)
{
    uint32_t x = uint32_t(i) * 2654435761u;
    x ^= x >> 13;
    char text[32];
    std::snprintf(text, sizeof text, "%08x_%d%s", x, i, i % 3 == 0 ? ".txt" : "");
    return text;
}

class Scene {
public:
    Scene()
    {
        plat::headless::Reset();
        char pattern[] = "/tmp/lumdevice-filelist-bench-XXXXXX";
        if (!mkdtemp(pattern))
            Fail("a scratch folder");
        m_root = std::filesystem::canonical(pattern).string();
        docs = m_root + "/docs";
        folder = docs + "/entries";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < kEntries; ++i) {
            const std::string path = folder + "/" + NameOf(i);
            if (i < kFolders)
                std::filesystem::create_directory(path);
            else
                std::ofstream(path) << i;
        }
        ::setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);

        if (global->Init(Cy_XString((m_root + "/").c_str()), Cy_XString(), Cy_XString()) != 0)
            Fail("the application");
        Cy_AppWindowHost* host = Cy_AppWindowHostOf(global.Get());
        if (!host || !host->GetEngineWindow())
            Fail("the platform window");
        file = static_cast<Cy_AsyncVFile*>(Cy_AsyncVFile::GetClassObject()->CreateInstanceObject());
        if (!file || file->OnCreate(global.Get(), nullptr, nullptr, 0) != 0)
            Fail("the file object");
        Cy_EventObject* onsuccess = file->EventAt(Cy_AsyncVFile::kOnSuccess, "onsuccess");
        if (!onsuccess || onsuccess->AddHandler(&listener, CyEventHandler(&Listener::OnList)) < 0)
            Fail("the handler");
    }
    ~Scene()
    {
        file->OnDestroy();
        Pump();
        file = nullptr;
        global->OnDestroy();
        global = nullptr;
        plat::headless::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    void ListThroughTheObject()
    {
        const int before = listener.fired;
        Cy_Variant args[3] = {Cy_Variant(Cy_XString(folder.c_str())), Cy_Variant(Cy_XString("*")),
                              Cy_Variant(int32_t(0))};
        Cy_Variant result;
        if (file->method_getFileList(args, 3, result) != 0)
            Fail("getFileList starts");
        // The script thread waits as an application's does, in its
        // message loop, and wakes when the completion comes.
        MSG msg{};
        while (listener.fired == before && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (listener.names.size() != size_t(kEntries))
            Fail("the object lists every entry");
    }

    std::vector<std::string> ListThroughTheShell() const
    {
        const std::string pipeline = "find " + folder + " -maxdepth 1 -printf '%f\\n' | sort";
        int out[2];
        if (::pipe(out) != 0)
            Fail("a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> env = {"LC_ALL=C", "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        const char* argv[] = {"/bin/sh", "-c", pipeline.c_str(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), envp.data()) != 0)
            Fail("the shell starts");
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string text;
        char buffer[65536];
        for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, size_t(got));
        ::close(out[0]);
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("the shell ends well");
        std::vector<std::string> names;
        names.reserve(size_t(kEntries) + 1);
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find('\n', at);
            names.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return names;
    }

    // The shell's list names the folder itself too ("entries").
    void Compare(std::vector<std::string> shell) const
    {
        const auto self = std::find(shell.begin(), shell.end(), "entries");
        if (self == shell.end())
            Fail("find names the folder itself");
        shell.erase(self);
        if (shell != listener.names)
            Fail("the same names in the same order");
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_AsyncVFile> file;
    Listener listener;
    std::string docs;
    std::string folder;

private:
    std::string m_root;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    Scene scene;
    // A round of each before the clock, to warm the caches and check.
    scene.ListThroughTheObject();
    scene.Compare(scene.ListThroughTheShell());

    Samples object, shell;
    for (int round = 0; round < rounds; ++round) {
        object.values.push_back(Millis([&] { scene.ListThroughTheObject(); }));
        std::vector<std::string> names;
        shell.values.push_back(Millis([&] { names = scene.ListThroughTheShell(); }));
        scene.Compare(std::move(names));
    }

    std::printf("\n%d entries (%d folders); %d rounds\n", kEntries, kFolders, rounds);
    std::printf("  %-44s %10s %12s %10s\n", "list", "min ms", "median ms", "x find");
    const auto row = [&](const char* label, const Samples& s) {
        std::printf("  %-44s %10.3f %12.3f %10.2f\n", label, s.Min(), s.Median(), s.Median() / shell.Median());
    };
    row("find -maxdepth 1 | sort (LC_ALL=C)", shell);
    row("AsyncVFile getFileList (goal: 2x)", object);
    return 0;
}
