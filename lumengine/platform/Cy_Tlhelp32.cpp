// /proc snapshots, the module-listing worker and the two process searches.
#include "lumengine/platform/Cy_Tlhelp32.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace lumrt {
namespace {

constexpr auto kModuleDeadline = std::chrono::milliseconds(3000);
constexpr auto kTermGrace = std::chrono::milliseconds(2000);

std::string ProcPath(uint32_t pid, const char* leaf)
{
    return "/proc/" + std::to_string(pid) + "/" + leaf;
}

bool OwnedByUser(uint32_t pid)
{
    struct stat st {};
    return stat(ProcPath(pid, "").c_str(), &st) == 0 && st.st_uid == getuid();
}

std::string Executable(uint32_t pid)
{
    char buffer[4096];
    const ssize_t n = readlink(ProcPath(pid, "exe").c_str(), buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    std::string path(buffer, size_t(n));
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

// The file name after the last "\" or "/", cut at a NUL, upper-cased
// (ASCII letters; other units as they are).
std::u16string UpperLeaf(const std::u16string& text)
{
    size_t start = text.find_last_of(u"\\/");
    std::u16string leaf = text.substr(start == std::u16string::npos ? 0 : start + 1);
    const size_t nul = leaf.find(u'\0');
    if (nul != std::u16string::npos)
        leaf.resize(nul);
    for (char16_t& c : leaf)
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
    return leaf;
}

std::u16string Widen(const std::string& utf8)
{
    Cy_XString text;
    text.SetUtf8(utf8.c_str(), int32_t(utf8.size()));
    return std::u16string(text.GetString() ? text.GetString() : u"", size_t(text.GetLength()));
}

bool Ended(uint32_t pid)
{
    if (kill(pid_t(pid), 0) != 0)
        return errno == ESRCH;
    // A zombie (a child not yet reaped) has ended too.
    std::ifstream stat(ProcPath(pid, "stat"));
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

bool WaitEnded(uint32_t pid, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!Ended(pid)) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The module-listing worker: one request at a time, handed over under
// the state's lock. A worker whose request ran out of time is abandoned:
// it finishes its read, finds itself replaced and ends.
struct ModuleWorker {
    std::mutex lock;
    std::condition_variable changed;
    uint32_t pid = 0;
    bool requested = false;
    bool done = false;
    bool abandoned = false;
    int made = 0;
    Cy_Tlhelp32 snapshot;
};

std::mutex s_workerLock;
std::shared_ptr<ModuleWorker> s_worker;
std::vector<std::u16string> s_timedOut;

void RunWorker(std::shared_ptr<ModuleWorker> w)
{
    std::unique_lock<std::mutex> hold(w->lock);
    for (;;) {
        w->changed.wait(hold, [&] { return w->requested || w->abandoned; });
        if (w->abandoned)
            return;
        w->requested = false;
        const uint32_t pid = w->pid;
        hold.unlock();
        if (Cy_Tlhelp32::ModuleReadHook hook = Cy_Tlhelp32::s_beforeModuleRead.load())
            hook(pid);
        Cy_Tlhelp32 snapshot;
        const int made = snapshot.CreateSnapshot(Cy_Tlhelp32::TH32CS_SNAPMODULE, pid);
        hold.lock();
        if (w->abandoned)
            return;
        w->snapshot = std::move(snapshot);
        w->made = made;
        w->done = true;
        w->changed.notify_all();
    }
}

// Lists pid's modules within the deadline; false (and the worker
// abandoned) when it ran out.
bool ListModules(uint32_t pid, Cy_Tlhelp32& out, int& made)
{
    std::shared_ptr<ModuleWorker> w;
    {
        std::lock_guard<std::mutex> guard(s_workerLock);
        if (!s_worker) {
            s_worker = std::make_shared<ModuleWorker>();
            std::thread(RunWorker, s_worker).detach();
        }
        w = s_worker;
    }
    std::unique_lock<std::mutex> hold(w->lock);
    w->pid = pid;
    w->made = 0;
    w->done = false;
    w->requested = true;
    w->changed.notify_all();
    if (!w->changed.wait_for(hold, kModuleDeadline, [&] { return w->done; })) {
        w->abandoned = true;
        w->changed.notify_all();
        std::lock_guard<std::mutex> guard(s_workerLock);
        if (s_worker == w)
            s_worker.reset();
        return false;
    }
    made = w->made;
    out = std::move(w->snapshot);
    return true;
}

}  // namespace

std::atomic<Cy_Tlhelp32::ModuleReadHook> Cy_Tlhelp32::s_beforeModuleRead{nullptr};

int Cy_Tlhelp32::CreateSnapshot(uint32_t flags, uint32_t pid)
{
    Close();
    if (flags & TH32CS_SNAPPROCESS) {
        DIR* dir = opendir("/proc");
        if (!dir)
            return 0;
        while (dirent* e = readdir(dir)) {
            char* end = nullptr;
            const unsigned long id = strtoul(e->d_name, &end, 10);
            if (!end || *end || id == 0 || !OwnedByUser(uint32_t(id)))
                continue;
            std::string exe = Executable(uint32_t(id));
            if (!exe.empty())
                m_entries.push_back({uint32_t(id), std::move(exe)});
        }
        closedir(dir);
        return 1;
    }
    if (flags & TH32CS_SNAPMODULE) {
        if (!OwnedByUser(pid))
            return 0;
        std::ifstream maps(ProcPath(pid, "maps"));
        if (!maps)
            return 0;
        std::set<std::string> seen;
        for (std::string line; std::getline(maps, line);) {
            const size_t slash = line.find('/');
            if (slash == std::string::npos)
                continue;
            std::string path = line.substr(slash);
            if (seen.insert(path).second)
                m_entries.push_back({pid, std::move(path)});
        }
        return 1;
    }
    return 0;
}

int Cy_Tlhelp32::First(Entry& entry)
{
    m_next = 0;
    return Next(entry);
}

int Cy_Tlhelp32::Next(Entry& entry)
{
    if (m_next >= m_entries.size())
        return 0;
    entry = m_entries[m_next++];
    return 1;
}

void Cy_Tlhelp32::Close()
{
    m_entries.clear();
    m_next = 0;
}

std::vector<std::u16string> Cy_Tlhelp32::TimedOutNames()
{
    std::lock_guard<std::mutex> guard(s_workerLock);
    return s_timedOut;
}

void Cy_Tlhelp32::ForgetTimedOutNames()
{
    std::lock_guard<std::mutex> guard(s_workerLock);
    s_timedOut.clear();
}

int Cy_Tlhelp32::CheckRunningProcess(const Cy_XString& program, std::vector<_PROCESSINFO>& found)
{
    Cy_Tlhelp32 processes;
    Entry process;
    if (!processes.CreateSnapshot(TH32CS_SNAPPROCESS, 0) || !processes.First(process))
        return 0;
    const std::u16string wanted =
        UpperLeaf(std::u16string(program.GetString() ? program.GetString() : u"", size_t(program.GetLength())));
    do {
        const std::u16string exe = UpperLeaf(Widen(process.path));
        auto add = [&] {
            _PROCESSINFO info;
            info.pid = process.pid;
            info.name = Cy_XString(exe.c_str(), int32_t(exe.size()));
            found.push_back(std::move(info));
        };
        if (exe == wanted) {
            add();
            continue;
        }
        {
            std::lock_guard<std::mutex> guard(s_workerLock);
            bool skipped = false;
            for (const auto& name : s_timedOut)
                skipped = skipped || name == exe;
            if (skipped)
                continue;
        }
        Cy_Tlhelp32 modules;
        int made = 0;
        if (!ListModules(process.pid, modules, made)) {
            std::lock_guard<std::mutex> guard(s_workerLock);
            s_timedOut.push_back(exe);
            continue;
        }
        Entry module;
        for (int more = made ? modules.First(module) : 0; more; more = modules.Next(module))
            if (UpperLeaf(Widen(module.path)) == wanted) {
                add();
                break;
            }
    } while (processes.Next(process));
    return 1;
}

int Cy_Tlhelp32::KillProcesses(const std::vector<_PROCESSINFO>& list)
{
    int result = 1;
    const uint32_t self = uint32_t(getpid());
    for (const _PROCESSINFO& info : list) {
        if (info.pid == 0 || info.pid == self || Ended(info.pid) || !OwnedByUser(info.pid))
            continue;
        // The id may have been reused since the list was made: only a
        // process still running the listed executable is ended.
        const std::u16string listed(info.name.GetString() ? info.name.GetString() : u"", size_t(info.name.GetLength()));
        if (UpperLeaf(Widen(Executable(info.pid))) != listed)
            continue;
        if (kill(pid_t(info.pid), SIGTERM) != 0) {
            result = 0;
            continue;
        }
        if (WaitEnded(info.pid, kTermGrace))
            continue;
        if (kill(pid_t(info.pid), SIGKILL) != 0 && errno != ESRCH) {
            result = 0;
            continue;
        }
        if (!WaitEnded(info.pid, std::chrono::seconds(10)))
            result = 0;
    }
    return result;
}

}  // namespace lumrt
