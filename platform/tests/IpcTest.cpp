// Named events and shared memory across processes: what one process writes
// or signals another sees, the Windows rules for existing and missing names,
// lifetime by open handles, and refusal of objects others could touch.
//
// Second processes are forked children that report through their exit code
// and leave by _exit, so they never run the test framework's own exit.
#include "platform/ipc/NamedEvent.h"
#include "ipc/SharedSegment_p.h"
#include "platform/ipc/SharedMemory.h"

#include "platform/error/LastError.h"
#include "platform/sync/Wait.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace plat;

namespace {

// A name of this process and test, so parallel runs never meet.
std::string UniqueName(const char* tag)
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string("plat-test.") + std::to_string(getpid()) + "." + info->name() + "." + tag;
}

// Runs body in a forked child; returns its exit code (or -1 if it died).
int RunChild(const std::function<int()>& body)
{
    pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST(SharedMemory, WritesAreSeenByAnotherProcess)
{
    std::string name = UniqueName("map");
    auto memory = SharedMemory::Create(name.c_str(), 4096);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    ASSERT_EQ(memory->Size(), 4096u);
    auto* bytes = static_cast<char*>(memory->Data());
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[4095], 0);
    std::strcpy(bytes, "from parent");

    int code = RunChild([&] {
        auto opened = SharedMemory::Open(name.c_str());
        if (!opened || opened->Size() != 4096)
            return 1;
        auto* seen = static_cast<char*>(opened->Data());
        if (std::strcmp(seen, "from parent") != 0)
            return 2;
        std::strcpy(seen + 2048, "from child");
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(bytes + 2048, "from child");
}

TEST(SharedMemory, CreateOfAnExistingNameOpensItWithItsOwnSize)
{
    std::string name = UniqueName("map");
    auto first = SharedMemory::Create(name.c_str(), 4096);
    ASSERT_NE(first, nullptr);
    SetLastError(ERROR_SUCCESS);
    auto second = SharedMemory::Create(name.c_str(), 100);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(second->Size(), 4096u);
    static_cast<char*>(first->Data())[4000] = 'x';
    EXPECT_EQ(static_cast<char*>(second->Data())[4000], 'x');
}

TEST(SharedMemory, LastCloseAnywhereRemovesTheName)
{
    std::string name = UniqueName("map");
    auto created = SharedMemory::Create(name.c_str(), 64);
    ASSERT_NE(created, nullptr);
    auto opened = SharedMemory::Open(name.c_str());
    ASSERT_NE(opened, nullptr);
    created.reset();
    // The creator's close does not end it while another handle is open,
    // here or in another process.
    EXPECT_EQ(RunChild([&] { return SharedMemory::Open(name.c_str()) ? 0 : 1; }), 0);
    auto again = SharedMemory::Open(name.c_str());
    ASSERT_NE(again, nullptr);
    opened.reset();
    again.reset();
    EXPECT_EQ(SharedMemory::Open(name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // A fresh Create makes a new, zeroed object.
    auto fresh = SharedMemory::Create(name.c_str(), 64);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
}

// A holder killed with the name open never brings the count down; Remove
// frees the name for a new object, and the last close of the old object
// (a holder that lived on) leaves the new one's name alone.
TEST(NamedObjects, RemoveFreesANameAKilledHolderLeft)
{
    std::string memoryName = UniqueName("map");
    std::string eventName = UniqueName("event");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    if (holder == 0) {
        auto memory = SharedMemory::Create(memoryName.c_str(), 64);
        auto event = NamedEvent::Create(eventName.c_str(), false, false);
        char byte = memory && event ? 1 : 0;
        if (byte)
            static_cast<char*>(memory->Data())[0] = 'k';
        (void)!write(ready[1], &byte, 1);
        pause();
        _exit(0);
    }
    ASSERT_GT(holder, 0);
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    ASSERT_EQ(byte, 1);
    auto survivor = SharedMemory::Open(memoryName.c_str());
    ASSERT_NE(survivor, nullptr);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    // The killed holder's objects are still there under their names.
    auto old = SharedMemory::Create(memoryName.c_str(), 64);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    old.reset();

    EXPECT_TRUE(SharedMemory::Remove(memoryName.c_str()));
    EXPECT_TRUE(NamedEvent::Remove(eventName.c_str()));
    EXPECT_EQ(NamedEvent::Open(eventName.c_str()), nullptr);
    auto fresh = SharedMemory::Create(memoryName.c_str(), 64);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_EQ(static_cast<char*>(fresh->Data())[0], 0);
    auto freshEvent = NamedEvent::Create(eventName.c_str(), false, false);
    ASSERT_NE(freshEvent, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);

    // The old object stays with the handle that had it.
    EXPECT_EQ(static_cast<char*>(survivor->Data())[0], 'k');
    survivor.reset();
    auto opened = SharedMemory::Open(memoryName.c_str());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(static_cast<char*>(opened->Data())[0], 0);

    // Nothing under the name, or no name at all.
    EXPECT_TRUE(SharedMemory::Remove(UniqueName("none").c_str()));
    EXPECT_FALSE(SharedMemory::Remove(""));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(SharedMemory, UnnamedMemoryIsPrivateAndZeroed)
{
    auto memory = SharedMemory::Create(nullptr, 100);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    ASSERT_EQ(memory->Size(), 100u);
    const auto* bytes = static_cast<const unsigned char*>(memory->Data());
    for (size_t i = 0; i < 100; ++i)
        ASSERT_EQ(bytes[i], 0) << i;

    EXPECT_EQ(SharedMemory::Create(UniqueName("zero").c_str(), 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// Closed unnamed segments lend their pages to the next ones: those still
// start zeroed, and a fork child writing to its own never reaches a
// segment its parent makes afterwards (the kept pages are shared with it).
TEST(SharedMemory, UnnamedMemoryMadeAgainIsZeroedAndNotSharedWithAChild)
{
    constexpr size_t kSize = 100;
    const auto fill = [](SharedMemory& memory, char byte) { std::memset(memory.Data(), byte, kSize); };
    const auto zeroed = [](const SharedMemory& memory) {
        const auto* bytes = static_cast<const unsigned char*>(memory.Data());
        for (size_t i = 0; i < kSize; ++i) {
            if (bytes[i] != 0)
                return false;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        auto memory = SharedMemory::Create(nullptr, kSize);
        ASSERT_NE(memory, nullptr);
        ASSERT_TRUE(zeroed(*memory)) << i;
        fill(*memory, 'p');
    }
    // The parent's pages kept at the fork go to the parent's next segment;
    // the child, let go only then, makes one of its own and writes to it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    if (pid == 0) {
        char go = 0;
        if (read(ready[0], &go, 1) != 1)
            _exit(2);
        auto own = SharedMemory::Create(nullptr, kSize);
        if (!own || !zeroed(*own))
            _exit(1);
        std::memset(own->Data(), 'c', kSize);
        _exit(0);
    }
    ASSERT_GT(pid, 0);
    auto parents = SharedMemory::Create(nullptr, kSize);
    ASSERT_NE(parents, nullptr);
    ASSERT_EQ(write(ready[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(zeroed(*parents));
}

TEST(NamedObjects, OpenOfAMissingNameFails)
{
    std::string name = UniqueName("missing");
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(SharedMemory::Open(name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(NamedEvent::Open(name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(NamedObjects, EventsAndMemoryShareOneNamespace)
{
    std::string name = UniqueName("kind");
    auto event = NamedEvent::Create(name.c_str(), false, false);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(SharedMemory::Open(name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(SharedMemory::Create(name.c_str(), 16), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(NamedObjects, NamesStayDistinctWhateverTheyHold)
{
    std::string base = UniqueName("n");
    std::string longName(1000, 'a');
    struct Row {
        std::string first, second;
        bool same;
    };
    const Row rows[] = {
        {base + "/x", base + "_x", false},  // '/' is not a separator
        {base + "/x", base + "%2Fx", false},
        {base + "\\x", base + "/x", false},
        {base + "\xC3\xA9", base + "\xC3\xA8", false},
        {base + longName + "1", base + longName + "2", false},  // beyond the system's length
        {base + longName, base + longName, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first.substr(base.size(), 20) + " / " + row.second.substr(base.size(), 20));
        auto first = SharedMemory::Create(row.first.c_str(), 16);
        ASSERT_NE(first, nullptr) << GetLastError();
        auto second = SharedMemory::Create(row.second.c_str(), 16);
        ASSERT_NE(second, nullptr) << GetLastError();
        EXPECT_EQ(GetLastError(), row.same ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    }
}

TEST(NamedObjects, ObjectsOthersCouldOpenAreRefused)
{
    std::string name = UniqueName("planted");
    std::string objectName = SharedObjectName(name.c_str());
    int fd = shm_open(objectName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(fchmod(fd, 0644), 0);
    ASSERT_EQ(ftruncate(fd, 4096), 0);
    close(fd);

    EXPECT_EQ(SharedMemory::Open(name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(SharedMemory::Create(name.c_str(), 16), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(NamedEvent::Create(name.c_str(), false, false), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    shm_unlink(objectName.c_str());
}

TEST(NamedEvent, SetInAnotherProcessWakesAWaiter)
{
    std::string name = UniqueName("event");
    auto event = NamedEvent::Create(name.c_str(), false, false);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        bool set = false;
        {
            auto opened = NamedEvent::Open(name.c_str());
            // Give the parent time to block first, so the Set wakes a waiter
            // rather than finding none.
            usleep(20 * 1000);
            set = opened && opened->Set();
        }  // closed before _exit, which runs no destructors
        _exit(set ? 0 : 1);
    }
    EXPECT_EQ(event->Wait(5000), WAIT_OBJECT_0);
    // Auto reset: the one pass turned it off again.
    EXPECT_EQ(event->Wait(0), WAIT_TIMEOUT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(NamedEvent, CreateOfAnExistingNameKeepsItsModeAndState)
{
    std::string name = UniqueName("event");
    auto manual = NamedEvent::Create(name.c_str(), true, false);
    ASSERT_NE(manual, nullptr);

    // The child asks for an auto-reset event that is already set; it gets
    // the parent's manual one, unset, and sets it for good.
    int code = RunChild([&] {
        auto same = NamedEvent::Create(name.c_str(), false, true);
        if (!same || GetLastError() != ERROR_ALREADY_EXISTS)
            return 1;
        if (same->Wait(0) != WAIT_TIMEOUT)
            return 2;
        same->Set();
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(manual->Wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(manual->Wait(0), WAIT_OBJECT_0);
    manual->Reset();
    EXPECT_EQ(manual->Wait(20), WAIT_TIMEOUT);
}
