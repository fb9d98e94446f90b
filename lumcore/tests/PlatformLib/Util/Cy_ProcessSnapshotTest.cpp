// The process and module snapshot: this process found by its executable
// name (checked against ps), its own modules, the handle's life, and a
// process table built by the test with entries gone, unreadable, malformed
// or overlong.
#include "lumcore/PlatformLib/Util/Cy_ProcessSnapshot.h"

#include "platform/error/LastError.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Handed to posix_spawnp below so that ps runs with this process's environment.
extern char** environ;

namespace {

// Turns UTF-16 text into a std::string for comparison. A unit of 0x80 or above becomes '#', so an
// unexpected character shows up as a mismatch. The text must be terminated, as the loop stops at
// the zero unit.
std::string Narrow(const char16_t* units)
{
    std::string text;
    for (; *units; ++units)
        text.push_back(*units < 0x80 ? char(*units) : '#');
    return text;
}

std::string SelfExe()
{
    char path[4096];
    // readlink writes no terminator, so the string is built from the returned length. A failure
    // gives -1 and ends as an empty string.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}

// "pid comm" of every process ps lists, read from its output.
std::map<uint32_t, std::string> PsProcesses()
{
    std::map<uint32_t, std::string> listed;
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the program that is started; ps gets just the copy
    // made for its standard output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return listed;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on descriptor 1 does not inherit close-on-exec, so it survives into ps.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    // argv takes pointers to writable characters, so the arguments are arrays and not literals.
    char ps[] = "ps", options[] = "-eo", columns[] = "pid,comm";
    char* argv[] = {ps, options, columns, nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself; it is kept until the pipe has been cleaned up.
    const int spawned = posix_spawnp(&child, "ps", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Must come before the reading: while this process holds a write end, read would never report
    // the end of the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // The pipe is drained before the child is waited for. The other order could hang, with ps
    // blocked on a full pipe and this process blocked in waitpid.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(got));
    close(pipeEnds[0]);
    // Without a child there is nothing to wait for, and the empty map makes the caller's assertion
    // fail.
    if (spawned != 0)
        return listed;
    int status = 0;
    // Collects the finished child so that it does not stay behind as a zombie.
    waitpid(child, &status, 0);
    std::istringstream lines(output);
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        uint32_t id = 0;
        std::string comm;
        if (fields >> id) {
            // Skips the padding after the id, then takes the rest of the line, because a process
            // name may contain spaces.
            std::getline(fields >> std::ws, comm);
            listed[id] = comm;
        }
    }
    return listed;
}

}  // namespace

TEST(Cy_ProcessSnapshotTest, FindsThisProcessByItsExecutableName)
{
    // ps runs before the snapshot is taken. A process started in between is then merely extra in
    // the snapshot, and the last loop needs to explain just those that ended.
    const std::map<uint32_t, std::string> listed = PsProcesses();
    // Fatal, because listed.at further down would throw for a missing id.
    ASSERT_TRUE(listed.count(uint32_t(getpid()))) << "ps did not list this process";

    Cy_ProcessSnapshot snapshot;
    ASSERT_EQ(snapshot.Create(CY_TH32CS_SNAPPROCESS, 0), 1);
    std::map<uint32_t, CY_PROCESSENTRY32W> seen;
    CY_PROCESSENTRY32W entry;
    for (int more = snapshot.FirstProcess(&entry); more; more = snapshot.NextProcess(&entry)) {
        EXPECT_EQ(entry.dwSize, sizeof entry);
        seen[entry.th32ProcessID] = entry;
    }
    // Reaching the end of the list is reported through the last error as 18.
    EXPECT_EQ(plat::GetLastError(), 18u);
    EXPECT_EQ(entry.dwSize, sizeof entry);
    // The call that returned 0 also cleared the entry apart from its size, so the last process
    // cannot be mistaken for another result.
    EXPECT_EQ(entry.th32ProcessID, 0u);

    const std::string exeName = std::filesystem::path(SelfExe()).filename().string();
    ASSERT_TRUE(seen.count(uint32_t(getpid())));
    const CY_PROCESSENTRY32W& self = seen[uint32_t(getpid())];
    EXPECT_EQ(Narrow(self.szExeFile), exeName);
    // ps names a process by the first 15 bytes of its name.
    const std::string& comm = listed.at(uint32_t(getpid()));
    // Compares over the length of comm alone: a 20-character executable name is checked by its
    // first 15 characters, a short one in full.
    EXPECT_EQ(exeName.substr(0, comm.size()), comm);
    EXPECT_EQ(self.th32ParentProcessID, uint32_t(getppid()));
    EXPECT_GE(self.cntThreads, 1u);
    // The class base follows this process's niceness, which the runner may
    // have raised (a CI job run under nice): normal at 0, below normal
    // from 1 to 14, idle from 15.
    errno = 0;
    // -1 is a valid niceness as well as the failure result, hence errno is cleared before the call
    // and checked after it.
    const int nice = getpriority(PRIO_PROCESS, 0);
    ASSERT_EQ(errno, 0);
    // Niceness 10 expects 6 and 19 expects 4. For a negative niceness the value is compared with
    // itself, so nothing is required of it here.
    EXPECT_EQ(self.pcPriClassBase, nice == 0 ? 8 : nice >= 15 ? 4 : nice > 0 ? 6 : self.pcPriClassBase);

    // Every process ps listed is in the snapshot unless it has ended since
    // (ps itself among them).
    for (const auto& [id, name] : listed)
        if (!seen.count(id))
            EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(id) + "/stat")) << id << " " << name;
}

TEST(Cy_ProcessSnapshotTest, ListsThisProcesssModulesExecutableFirst)
{
    Cy_ProcessSnapshot snapshot;
    // Process id 0 stands for the calling process, as the id check below confirms.
    ASSERT_EQ(snapshot.Create(CY_TH32CS_SNAPMODULE, 0), 1);
    CY_MODULEENTRY32W entry;
    ASSERT_EQ(snapshot.FirstModule(&entry), 1);
    EXPECT_EQ(entry.dwSize, sizeof entry);
    EXPECT_EQ(Narrow(entry.szExePath), SelfExe());
    EXPECT_EQ(Narrow(entry.szModule), std::filesystem::path(SelfExe()).filename().string());
    EXPECT_EQ(entry.th32ProcessID, uint32_t(getpid()));
    // The module handle is the base address, as it is on Windows.
    EXPECT_EQ(entry.hModule, entry.modBaseAddr);
    // The code of this test lies inside the executable's span.
    const auto here = reinterpret_cast<uintptr_t>(&SelfExe);
    // The span is half open: the base belongs to it, base plus size is the first address after it.
    EXPECT_LE(entry.modBaseAddr, here);
    EXPECT_LT(here, entry.modBaseAddr + entry.modBaseSize);

    bool sawLibc = false;
    // The walk goes on from the second module. rfind with position 0 is a prefix test, so a name
    // with a version suffix such as libc.so.6 counts too.
    while (snapshot.NextModule(&entry))
        sawLibc = sawLibc || Narrow(entry.szModule).rfind("libc.so", 0) == 0;
    EXPECT_TRUE(sawLibc);
    // Starting again gives the executable again.
    ASSERT_EQ(snapshot.FirstModule(&entry), 1);
    EXPECT_EQ(Narrow(entry.szExePath), SelfExe());
}

TEST(Cy_ProcessSnapshotTest, CloseTwiceAndWalksWithoutASnapshot)
{
    Cy_ProcessSnapshot snapshot;
    CY_PROCESSENTRY32W process;
    CY_MODULEENTRY32W module;
    // Closing a snapshot that was never created succeeds, so callers may close without asking
    // first.
    EXPECT_EQ(snapshot.Close(), 1);
    EXPECT_EQ(snapshot.FirstProcess(&process), 0);
    // The size is filled in even when the call fails.
    EXPECT_EQ(process.dwSize, sizeof process);
    EXPECT_EQ(snapshot.FirstModule(&module), 0);
    // With nothing held the error is an invalid handle; an open snapshot that has no entries of
    // the wanted kind gives 18 instead, as shown below.
    EXPECT_EQ(plat::GetLastError(), uint32_t(plat::ERROR_INVALID_HANDLE));

    ASSERT_EQ(snapshot.Create(CY_TH32CS_SNAPPROCESS, 0), 1);
    EXPECT_TRUE(snapshot.IsOpen());
    // A null entry is refused with 0, also while a snapshot is open.
    EXPECT_EQ(snapshot.FirstProcess(nullptr), 0);
    EXPECT_EQ(snapshot.NextModule(nullptr), 0);
    // A process snapshot holds no modules.
    EXPECT_EQ(snapshot.FirstModule(&module), 0);
    EXPECT_EQ(plat::GetLastError(), 18u);
    // A new snapshot replaces the held one.
    ASSERT_EQ(snapshot.Create(CY_TH32CS_SNAPMODULE, 0), 1);
    // The process list went away with the snapshot that was replaced; the two kinds are not
    // merged.
    EXPECT_EQ(snapshot.FirstProcess(&process), 0);
    EXPECT_EQ(snapshot.FirstModule(&module), 1);
    EXPECT_EQ(snapshot.Close(), 1);
    EXPECT_FALSE(snapshot.IsOpen());
    EXPECT_EQ(snapshot.Close(), 1);
    EXPECT_EQ(snapshot.FirstModule(&module), 0);
}

// A process table as the system writes it, with what a real one may hold
// besides: entries that end while it is read, files we may not read, and
// lines no system writes.
class Cy_ProcessSnapshotTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/lum-proctable-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so trouble while removing files cannot
        // hide the test's own result.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // Creates the missing folders first, so "100/stat" is enough to add a process. The temporary
    // stream closes at the end of its statement, and the file is complete before a snapshot reads
    // it.
    void Write(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path path = m_root + "/" + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The target need not exist: the link's text is what counts, and a dangling link still names
    // an executable.
    void Link(const std::string& relative, const std::string& target)
    {
        std::filesystem::create_directories(m_root + "/" + std::filesystem::path(relative).parent_path().string());
        std::filesystem::create_symlink(target, m_root + "/" + relative);
    }
    // One stat line in the layout of proc: parent 1, priority and niceness as fields 18 and 19,
    // then 3 threads. The tests rely on that fixed parent and thread count.
    static std::string Stat(const std::string& id, const std::string& name, int nice, int priority = 20)
    {
        return id + " (" + name + ") S 1 " + id + " " + id + " 0 -1 4194560 0 0 0 0 0 0 0 0 " +
               std::to_string(priority) + " " + std::to_string(nice) + " 3 0 1000 2000\n";
    }

    std::string m_root;
};

TEST_F(Cy_ProcessSnapshotTableTest, TakesWhatCanBeReadAndSkipsTheRest)
{
    // Brackets and spaces inside the name: the fields after it are found correctly only if the
    // name ends at the last closing bracket.
    Write("100/stat", Stat("100", "a (b) c", 0));
    Link("100/exe", "/opt/app/lumetra");
    Write("101/cmdline", "");                                    // ended: no stat any more
    // A directory in place of the file makes reading fail even for root, which removing
    // permissions would not.
    std::filesystem::create_directories(m_root + "/102/stat");   // unreadable
    Write("103/stat", "103 no name here\n");
    Write("104/stat", Stat("999", "other", 0));                  // not this entry's
    Write("105/stat", Stat("105", "kthreadd", 5));               // no executable
    Write("106/stat", std::string(20000, '1') + " (x) S\n");     // overlong
    Write("107/stat", Stat("107", "cut", 0).substr(0, 20));      // cut short
    // Twenty characters end inside the sixth field, well before the priority and the thread count.
    Write("108/stat", Stat("108", "rt", 0, -51));
    // Niceness is 0 here; the negative priority alone leads to the base of 24 expected below.
    Write("109/stat", Stat("109", "low", 19));
    Write("110/stat", Stat("110", "high", -15));
    Link("110/exe", "/opt/app/" + std::string(300, 'n'));
    // The id does not fit in 32 bits; it must be skipped, not wrapped to some other process's
    // number.
    Write("99999999999/stat", Stat("99999999999", "big", 0));
    // The content is well formed, but the folder name is not a number, so this is no process.
    Write("abc/stat", Stat("1", "abc", 0));

    // The constructor's argument takes the place of the system's process folder.
    Cy_ProcessSnapshot snapshot(m_root);
    ASSERT_EQ(snapshot.Create(CY_TH32CS_SNAPPROCESS, 0), 1);
    struct Row {
        uint32_t id;
        std::string name;
        int32_t priorityBase;
    };
    std::vector<Row> rows;
    CY_PROCESSENTRY32W entry;
    for (int more = snapshot.FirstProcess(&entry); more; more = snapshot.NextProcess(&entry)) {
        rows.push_back({entry.th32ProcessID, Narrow(entry.szExeFile), entry.pcPriClassBase});
        EXPECT_EQ(entry.th32ParentProcessID, 1u);
        EXPECT_EQ(entry.cntThreads, 3u);
    }
    // In rising order of id, though a directory listing promises no order. The executable's file
    // name wins over the stat name (100); without a link the stat name is used (105). Niceness 5,
    // 19 and -15 give 6, 4 and 13. The 300-character name is cut to 259, leaving room for the
    // terminator.
    const std::vector<Row> expected = {
        {100, "lumetra", 8}, {105, "kthreadd", 6}, {108, "rt", 24},
        {109, "low", 4},     {110, std::string(259, 'n'), 13},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, expected[i].id);
        EXPECT_EQ(rows[i].name, expected[i].name) << rows[i].id;
        EXPECT_EQ(rows[i].priorityBase, expected[i].priorityBase) << rows[i].id;
    }
}

TEST_F(Cy_ProcessSnapshotTableTest, ModulesAreTheExecutablyMappedFiles)
{
    Link("100/exe", "/opt/app/lumetra");
    const std::string longPath = "/opt/app/" + std::string(300, 'p') + ".so";
    // Two files have several lines, with the library's out of order and ahead of the executable's.
    // The heap, the nameless mapping and the locale archive must drop out, the last for having no
    // executable mapping; so must the overlong line, "zzz", the range that ends before it starts
    // and the unfinished last line. The literal is split after \xff because the d would otherwise
    // be read as another hex digit.
    Write("100/maps",
          "7f0000001000-7f0000002000 r-xp 00001000 08:01 11 /opt/app/lib my.so\n"
          "7f0000000000-7f0000001000 r--p 00000000 08:01 11 /opt/app/lib my.so\n"
          "555500000000-555500001000 r--p 00000000 08:01 10 /opt/app/lumetra\n"
          "555500001000-555500003000 r-xp 00001000 08:01 10 /opt/app/lumetra\n"
          "555500003000-555500004000 rw-p 00003000 08:01 10 /opt/app/lumetra\n"
          "555500010000-555500020000 rw-p 00000000 00:00 0 [heap]\n"
          "7f0000100000-7f0000200000 r--p 00000000 08:01 12 /usr/lib/locale/locale-archive\n"
          "7f0000300000-7f0000301000 rw-p 00000000 00:00 0\n"
          "7f0000400000-7f0000401000 r-xp 00000000 08:01 13 /opt/app/" + std::string(20000, 'x') + "\n" +
          "zzz\n"
          "7f0000500000-7f0000400000 r-xp 00000000 08:01 14 /opt/app/backwards.so\n"
          "7f0000600000-7f0000601000 r-xp 00000000 08:01 15 /opt/app/b\xff" "d.so\n"
          "7f0000700000-7f0000701000 r-xp 00000000 08:01 16 " + longPath + "\n" +
          "7f0000800000-7f0000801000 r-x");
    // This process has a stat file but no maps, for the failing Create at the end.
    Write("101/stat", Stat("101", "gone", 0));

    Cy_ProcessSnapshot snapshot(m_root);
    ASSERT_EQ(snapshot.Create(CY_TH32CS_SNAPMODULE, 100), 1);
    struct Row {
        std::string module, path;
        uintptr_t base;
        uint32_t size;
    };
    std::vector<Row> rows;
    CY_MODULEENTRY32W entry;
    for (int more = snapshot.FirstModule(&entry); more; more = snapshot.NextModule(&entry)) {
        rows.push_back({Narrow(entry.szModule), Narrow(entry.szExePath), entry.modBaseAddr, entry.modBaseSize});
        EXPECT_EQ(entry.th32ProcessID, 100u);
        EXPECT_EQ(entry.hModule, entry.modBaseAddr);
    }
    ASSERT_EQ(rows.size(), 4u);
    // The executable comes first although the library precedes it in the table.
    EXPECT_EQ(rows[0].path, "/opt/app/lumetra");
    EXPECT_EQ(rows[0].module, "lumetra");
    EXPECT_EQ(rows[0].base, 0x555500000000u);
    // From the lowest start to the highest end of the file's three mappings: 0x555500004000 -
    // 0x555500000000.
    EXPECT_EQ(rows[0].size, 0x4000u);
    EXPECT_EQ(rows[1].path, "/opt/app/lib my.so");
    EXPECT_EQ(rows[1].module, "lib my.so");
    // The lower start stands on the library's second line, so the base is the minimum, not the
    // first one seen.
    EXPECT_EQ(rows[1].base, 0x7f0000000000u);
    EXPECT_EQ(rows[1].size, 0x2000u);
    // Bytes that are no UTF-8 become '?' (and a long path is cut, still
    // terminated).
    EXPECT_EQ(rows[2].module, "b?d.so");
    EXPECT_EQ(rows[3].path, longPath.substr(0, 259));
    // The module name is cut from the full path, not from the shortened one: after the 9
    // characters of "/opt/app/" the 259-unit path has room for just 250 p's, yet 255 are expected.
    EXPECT_EQ(rows[3].module, std::string(255, 'p'));

    // A process whose mappings cannot be read has no module snapshot, and
    // a failed Create leaves none held.
    EXPECT_EQ(snapshot.Create(CY_TH32CS_SNAPMODULE, 101), 0);
    EXPECT_EQ(plat::GetLastError(), uint32_t(plat::ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(snapshot.IsOpen());
    // Here the process has no folder at all, and the result is the same failure.
    EXPECT_EQ(snapshot.Create(CY_TH32CS_SNAPMODULE, 4242), 0);
    EXPECT_EQ(snapshot.Close(), 1);
}
