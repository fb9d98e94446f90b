// The process and module snapshot over the process table (see
// Cy_ProcessSnapshot.h).
#include "lumcore/PlatformLib/Util/Cy_ProcessSnapshot.h"

#include "platform/codepage/CodePage.h"
#include "platform/error/LastError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <unistd.h>

static_assert(sizeof(CY_PROCESSENTRY32W) == 568);
static_assert(sizeof(CY_MODULEENTRY32W) == 1080);

namespace {

constexpr uint32_t kErrorNoMoreFiles = 18;
// Longer than any line the system writes into a stat or maps file (a path
// is at most 4096 bytes); a longer one is skipped whole.
constexpr size_t kMaxLine = 16384;

// One line of the stream into line, at most kMaxLine bytes; false at the
// end. An overlong line is read to its end and comes back empty with
// overlong set.
bool ReadLine(std::FILE* file, std::string& line, bool& overlong)
{
    line.clear();
    overlong = false;
    int c = std::getc(file);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        if (overlong)
            continue;
        if (line.size() == kMaxLine) {
            overlong = true;
            line.clear();
            continue;
        }
        line.push_back(char(c));
    }
    return true;
}

bool ParseUnsigned(std::string_view text, int base, uint64_t& value)
{
    if (text.empty() || text.size() > 20)
        return false;
    value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return false;
        if (value > (UINT64_MAX - uint64_t(digit)) / uint64_t(base))
            return false;
        value = value * uint64_t(base) + uint64_t(digit);
    }
    return true;
}

bool ParseSigned(std::string_view text, int64_t& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    uint64_t magnitude = 0;
    if (!ParseUnsigned(negative ? text.substr(1) : text, 10, magnitude) || magnitude > uint64_t(INT64_MAX))
        return false;
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

// The blank-separated fields of text.
std::vector<std::string_view> Fields(std::string_view text)
{
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            fields.push_back(text.substr(at, end - at));
        at = end;
    }
    return fields;
}

// UTF-8 (or any bytes: what is no UTF-8 becomes '?') into a record's
// field of capacity units, cut short of a split surrogate pair; the field
// is zeroed already, so it stays terminated.
void StoreUnits(const std::string& text, char16_t* field, size_t capacity)
{
    if (text.empty() || text.size() > size_t(INT32_MAX))
        return;
    const int needed = plat::MultiByteToWideChar(plat::CP_UTF8, text.data(), int(text.size()), nullptr, 0);
    if (needed <= 0)
        return;
    std::vector<char16_t> units(static_cast<size_t>(needed));
    const int written = plat::MultiByteToWideChar(plat::CP_UTF8, text.data(), int(text.size()), units.data(), needed);
    size_t count = std::min(size_t(std::max(written, 0)), capacity - 1);
    if (count > 0 && count < size_t(written) && units[count - 1] >= 0xD800 && units[count - 1] <= 0xDBFF)
        --count;
    std::copy_n(units.data(), count, field);
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReadLink(const std::string& path)
{
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || size_t(length) >= sizeof target)
        return {};
    return std::string(target, size_t(length));
}

// The base priority the system's scheduler classes would give: idle 4,
// below normal 6, normal 8, above normal 10, high 13, real time 24.
int32_t PriorityClassBase(int64_t priority, int64_t nice)
{
    if (priority < 0)
        return 24;
    if (nice >= 15)
        return 4;
    if (nice > 0)
        return 6;
    if (nice == 0)
        return 8;
    return nice >= -10 ? 10 : 13;
}

struct ProcessRecord {
    uint32_t id = 0;
    uint32_t parent = 0;
    uint32_t threads = 0;
    int32_t priorityBase = 8;
    std::string exeName;
};

struct ModuleRecord {
    uint64_t base = 0;
    uint64_t end = 0;
    bool executable = false;
    std::string path;
};

// The process of one table entry; false when it cannot be read (gone,
// refused, or not in the form the system writes).
bool ReadProcess(const std::string& folder, uint32_t id, ProcessRecord& record)
{
    std::FILE* file = std::fopen((folder + "/stat").c_str(), "re");
    if (!file)
        return false;
    std::string line;
    bool overlong = false;
    const bool read = ReadLine(file, line, overlong) && !overlong && !std::ferror(file);
    std::fclose(file);
    if (!read)
        return false;
    // "pid (name) state ppid ...": the name may hold blanks and
    // parentheses, so it ends at the last ')'.
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    uint64_t statId = 0;
    if (!ParseUnsigned(std::string_view(line).substr(0, open == 0 ? 0 : open - 1), 10, statId) || statId != id)
        return false;
    const std::vector<std::string_view> fields = Fields(std::string_view(line).substr(close + 1));
    // From the state on: ppid is the second field, priority, nice and the
    // thread count the 16th to the 18th.
    uint64_t parent = 0, threads = 0;
    int64_t priority = 0, nice = 0;
    if (fields.size() < 18 || !ParseUnsigned(fields[1], 10, parent) || !ParseSigned(fields[15], priority) ||
        !ParseSigned(fields[16], nice) || !ParseUnsigned(fields[17], 10, threads))
        return false;
    record.id = id;
    record.parent = uint32_t(std::min<uint64_t>(parent, UINT32_MAX));
    record.threads = uint32_t(std::min<uint64_t>(threads, UINT32_MAX));
    record.priorityBase = PriorityClassBase(priority, nice);
    // A process whose executable we may not see (or that has none: a
    // kernel thread) goes by the name the system keeps for it.
    const std::string exe = ReadLink(folder + "/exe");
    record.exeName = exe.empty() ? line.substr(open + 1, close - open - 1) : BaseName(exe);
    return true;
}

std::vector<ProcessRecord> ReadProcesses(const std::string& root)
{
    std::vector<ProcessRecord> processes;
    DIR* table = ::opendir(root.c_str());
    if (!table)
        return processes;
    while (const dirent* item = ::readdir(table)) {
        uint64_t id = 0;
        if (!ParseUnsigned(item->d_name, 10, id) || id > UINT32_MAX)
            continue;
        ProcessRecord record;
        if (ReadProcess(root + "/" + item->d_name, uint32_t(id), record))
            processes.push_back(std::move(record));
    }
    ::closedir(table);
    std::sort(processes.begin(), processes.end(),
              [](const ProcessRecord& a, const ProcessRecord& b) { return a.id < b.id; });
    return processes;
}

// The modules of one process; false when its mappings cannot be read.
bool ReadModules(const std::string& folder, std::vector<ModuleRecord>& modules)
{
    std::FILE* file = std::fopen((folder + "/maps").c_str(), "re");
    if (!file)
        return false;
    std::map<std::string, ModuleRecord> byPath;
    std::string line;
    bool overlong = false;
    while (ReadLine(file, line, overlong)) {
        // "start-end perms offset dev inode path"; the path may hold
        // blanks, so it is whatever follows the fifth field.
        std::string_view rest(line);
        std::string_view head[5];
        bool complete = true;
        for (std::string_view& field : head) {
            const size_t start = rest.find_first_not_of(' ');
            if (start == std::string_view::npos) {
                complete = false;
                break;
            }
            rest.remove_prefix(start);
            const size_t end = std::min(rest.find(' '), rest.size());
            field = rest.substr(0, end);
            rest.remove_prefix(end);
        }
        const size_t pathStart = rest.find_first_not_of(' ');
        if (!complete || pathStart == std::string_view::npos || rest[pathStart] != '/')
            continue;
        const size_t dash = head[0].find('-');
        uint64_t start = 0, end = 0;
        if (dash == std::string_view::npos || !ParseUnsigned(head[0].substr(0, dash), 16, start) ||
            !ParseUnsigned(head[0].substr(dash + 1), 16, end) || end <= start || head[1].size() < 3)
            continue;
        const std::string path(rest.substr(pathStart));
        auto [entry, added] = byPath.try_emplace(path);
        ModuleRecord& module = entry->second;
        if (added) {
            module.path = path;
            module.base = start;
            module.end = end;
        }
        module.base = std::min(module.base, start);
        module.end = std::max(module.end, end);
        module.executable = module.executable || head[1][2] == 'x';
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return false;
    const std::string exe = ReadLink(folder + "/exe");
    for (auto& [path, module] : byPath)
        if (module.executable)
            modules.push_back(std::move(module));
    std::sort(modules.begin(), modules.end(), [&exe](const ModuleRecord& a, const ModuleRecord& b) {
        const bool aExe = a.path == exe, bExe = b.path == exe;
        return aExe != bExe ? aExe : a.base < b.base;
    });
    return true;
}

}  // namespace

struct Cy_ProcessSnapshot::Snapshot {
    std::vector<ProcessRecord> processes;
    std::vector<ModuleRecord> modules;
    uint32_t moduleProcess = 0;
    size_t nextProcess = 0;
    size_t nextModule = 0;
};

Cy_ProcessSnapshot::Cy_ProcessSnapshot(std::string procRoot) : m_procRoot(std::move(procRoot)) {}

Cy_ProcessSnapshot::~Cy_ProcessSnapshot()
{
    Close();
}

int Cy_ProcessSnapshot::Create(uint32_t flags, uint32_t processId)
{
    Close();
    auto snapshot = std::make_unique<Snapshot>();
    if (flags & CY_TH32CS_SNAPPROCESS)
        snapshot->processes = ReadProcesses(m_procRoot);
    if (flags & (CY_TH32CS_SNAPMODULE | CY_TH32CS_SNAPMODULE32)) {
        const uint32_t id = processId ? processId : uint32_t(::getpid());
        const std::string folder = m_procRoot + "/" + std::to_string(id);
        errno = 0;
        if (!ReadModules(folder, snapshot->modules)) {
            plat::SetLastError(errno == EACCES || errno == EPERM ? plat::ERROR_ACCESS_DENIED
                                                                 : plat::ERROR_INVALID_PARAMETER);
            return 0;
        }
        snapshot->moduleProcess = id;
    }
    m_handle = std::move(snapshot);
    return 1;
}

int Cy_ProcessSnapshot::FirstProcess(CY_PROCESSENTRY32W* entry)
{
    if (m_handle)
        m_handle->nextProcess = 0;
    return NextProcess(entry);
}

int Cy_ProcessSnapshot::NextProcess(CY_PROCESSENTRY32W* entry)
{
    if (!entry)
        return 0;
    std::memset(entry, 0, sizeof *entry);
    entry->dwSize = sizeof *entry;
    if (!m_handle) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return 0;
    }
    if (m_handle->nextProcess >= m_handle->processes.size()) {
        plat::SetLastError(kErrorNoMoreFiles);
        return 0;
    }
    const ProcessRecord& record = m_handle->processes[m_handle->nextProcess++];
    entry->th32ProcessID = record.id;
    entry->cntThreads = record.threads;
    entry->th32ParentProcessID = record.parent;
    entry->pcPriClassBase = record.priorityBase;
    StoreUnits(record.exeName, entry->szExeFile, std::size(entry->szExeFile));
    return 1;
}

int Cy_ProcessSnapshot::FirstModule(CY_MODULEENTRY32W* entry)
{
    if (m_handle)
        m_handle->nextModule = 0;
    return NextModule(entry);
}

int Cy_ProcessSnapshot::NextModule(CY_MODULEENTRY32W* entry)
{
    if (!entry)
        return 0;
    std::memset(entry, 0, sizeof *entry);
    entry->dwSize = sizeof *entry;
    if (!m_handle) {
        plat::SetLastError(plat::ERROR_INVALID_HANDLE);
        return 0;
    }
    if (m_handle->nextModule >= m_handle->modules.size()) {
        plat::SetLastError(kErrorNoMoreFiles);
        return 0;
    }
    const ModuleRecord& record = m_handle->modules[m_handle->nextModule++];
    entry->th32ModuleID = 1;
    entry->th32ProcessID = m_handle->moduleProcess;
    entry->GlblcntUsage = 0xFFFF;
    entry->ProccntUsage = 0xFFFF;
    entry->modBaseAddr = uintptr_t(record.base);
    entry->modBaseSize = uint32_t(std::min<uint64_t>(record.end - record.base, UINT32_MAX));
    entry->hModule = uintptr_t(record.base);
    StoreUnits(BaseName(record.path), entry->szModule, std::size(entry->szModule));
    StoreUnits(record.path, entry->szExePath, std::size(entry->szExePath));
    return 1;
}

int Cy_ProcessSnapshot::Close()
{
    m_handle.reset();
    return 1;
}
