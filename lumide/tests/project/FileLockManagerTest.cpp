// The file-lock manager: counted locks, release, suspend around the IDE's
// own writes, the five states each made by a fixture (another process of
// ours holding a lock among them), source control deciding instead, and
// saving a file item through its lock.
#include "lumide/options/ConfigFile.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/options/ConfigFile.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace file_lock_manager_test {

using model_test_support::ModelTest;

// Another process of ours that holds a write lock on a file until it is let go.
class LockHolder {
public:
    explicit LockHolder(const std::string& path)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_release) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            int fd = CTiFile::OpenLockedDescriptor(path.c_str());
            char answer = fd >= 0 ? 'y' : 'n';
            (void)::write(ready[1], &answer, 1);
            char done;
            (void)::read(m_release[0], &done, 1);
            ::_exit(0);
        }
        char answer = 0;
        (void)::read(ready[0], &answer, 1);
        m_holding = answer == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder()
    {
        if (m_child > 0) {
            char done = 'x';
            (void)::write(m_release[1], &done, 1);
            ::waitpid(m_child, nullptr, 0);
        }
        ::close(m_release[0]);
        ::close(m_release[1]);
    }
    bool Holding() const { return m_holding; }

private:
    pid_t m_child = -1;
    int m_release[2] = {-1, -1};
    bool m_holding = false;
};

// Whether another process of ours could lock the file now.
bool LockableFromChild(const std::string& path)
{
    LockHolder probe(path);
    return probe.Holding();
}

class FileLockManagerTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_locks.SetSourceControlled(&m_scmInUse);
        m_file = Write("Base/a.jfdl", "<FDL/>");
    }
    void TearDown() override
    {
        m_locks.ReleaseAll();
        ModelTest::TearDown();
    }
    Cy_XString File() const { return Cy_XString(m_file.c_str()); }

    CQDFileLockManager m_locks;
    int32_t m_scmInUse = 0;
    std::string m_file;
};

TEST_F(FileLockManagerTest, StatesOfFiles)
{
    std::string readOnly = Write("ro.jfdl", "x");
    ::chmod(readOnly.c_str(), 0444);
    std::string held = Write("held.jfdl", "x");
    LockHolder other(held);
    ASSERT_TRUE(other.Holding());
    ASSERT_EQ(1, m_locks.Lock(File(), kLockOpLock));
    struct Row {
        std::string path;
        int state;
    } rows[] = {
        {Write("free.jfdl", "x"), kLockFree},       {m_file, kLockLocked},
        {held, kLockInUse},                          {Path("missing.jfdl"), kLockMissing},
        {readOnly, kLockReadOnly},                   {"", kLockMissing},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.state, m_locks.GetLockState(Cy_XString(row.path.c_str()))) << row.path;
        if (row.state != kLockLocked && row.state != kLockFree)  // refused: the state comes back
            EXPECT_EQ(row.state, m_locks.Lock(Cy_XString(row.path.c_str()), kLockOpLock)) << row.path;
    }
    EXPECT_EQ(1, m_locks.GetCount());
}

// The stamp comes from the same look at the file; a file held locked
// whose write bits go is read-only at the next look.
TEST_F(FileLockManagerTest, StateWithTheStampOfTheSameLook)
{
    ASSERT_EQ(1, m_locks.Lock(File(), kLockOpLock));
    Cy_XString stamp("old");
    EXPECT_EQ(kLockLocked, m_locks.GetLockState(File(), stamp));
    EXPECT_STREQ(CTiFile::GetFileStamp(m_file.c_str()).GetString(), stamp.GetString());
    EXPECT_FALSE(stamp.IsEmpty());
    ::chmod(m_file.c_str(), 0444);
    EXPECT_EQ(kLockReadOnly, m_locks.GetLockState(File(), stamp));
    ::chmod(m_file.c_str(), 0644);
    EXPECT_EQ(kLockMissing, m_locks.GetLockState(Cy_XString(Path("missing.jfdl").c_str()), stamp));
    EXPECT_TRUE(stamp.IsEmpty());
}

TEST_F(FileLockManagerTest, CountedLocksAndRelease)
{
    EXPECT_EQ(1, m_locks.Lock(File(), kLockOpLock));
    EXPECT_EQ(1, m_locks.Lock(File(), kLockOpLock));
    EXPECT_EQ(2u, m_locks.GetEntry(File())->count);
    EXPECT_FALSE(LockableFromChild(m_file));
    EXPECT_EQ(1, m_locks.Lock(File(), kLockOpUnlock));
    EXPECT_EQ(1u, m_locks.GetEntry(File())->count);
    EXPECT_FALSE(LockableFromChild(m_file));
    EXPECT_EQ(0, m_locks.Lock(File(), kLockOpUnlock));
    EXPECT_EQ(0, m_locks.IsLocked(File()));
    EXPECT_TRUE(LockableFromChild(m_file));

    // Release forgets the file whatever its count; paths differ only in case.
    m_locks.Lock(File(), kLockOpLock);
    m_locks.Lock(File(), kLockOpLock);
    Cy_XString upper(Path("BASE/A.JFDL").c_str());
    EXPECT_EQ(1, m_locks.IsLocked(upper));
    EXPECT_EQ(0, m_locks.Lock(upper, kLockOpRelease));
    EXPECT_EQ(0, m_locks.GetCount());

    // Never locked: an unlock or an unknown code answers the state.
    EXPECT_EQ(kLockFree, m_locks.Lock(File(), kLockOpUnlock));
    EXPECT_EQ(kLockFree, m_locks.Lock(File(), 7));
    EXPECT_EQ(kLockMissing, m_locks.Lock(Cy_XString(Path("none").c_str()), kLockOpRelease));
    EXPECT_EQ(0, m_locks.GetCount());
}

TEST_F(FileLockManagerTest, SuspendLetsTheIdeWriteAndLockReopens)
{
    m_locks.Lock(File(), kLockOpLock);
    EXPECT_EQ(1, m_locks.Lock(File(), kLockOpSuspend));
    EXPECT_EQ(-1, m_locks.GetEntry(File())->fd);
    EXPECT_EQ(1u, m_locks.GetEntry(File())->count);
    EXPECT_TRUE(LockableFromChild(m_file));
    Write("Base/a.jfdl", "<FDL version=\"2\"/>");
    EXPECT_EQ(1, m_locks.Lock(File(), kLockOpLock));  // reopened, count kept
    EXPECT_NE(-1, m_locks.GetEntry(File())->fd);
    EXPECT_EQ(1u, m_locks.GetEntry(File())->count);
    EXPECT_FALSE(LockableFromChild(m_file));
    EXPECT_EQ(0, m_locks.Lock(File(), kLockOpUnlock));  // one unlock releases
    EXPECT_EQ(0, m_locks.GetCount());
}

TEST_F(FileLockManagerTest, SourceControlDecidesInstead)
{
    m_scmInUse = 1;
    EXPECT_EQ(kLockFree, m_locks.Lock(File(), kLockOpLock));
    EXPECT_EQ(0, m_locks.IsLocked(File()));
    EXPECT_TRUE(LockableFromChild(m_file));
    std::string readOnly = Write("ro.jfdl", "x");
    ::chmod(readOnly.c_str(), 0444);
    EXPECT_EQ(kLockReadOnly, m_locks.Lock(Cy_XString(readOnly.c_str()), kLockOpLock));

    // By default the source-control option item decides.
    CQDFileLockManager plain;
    GetOptionItems().scm.inUse = 1;
    EXPECT_EQ(kLockFree, plain.Lock(File(), kLockOpLock));
    EXPECT_EQ(0, plain.GetCount());
}

TEST_F(FileLockManagerTest, UpdateLockSavesThroughTheLock)
{
    Cy_ObjectPtrT<CTiFileItem> item(new CTiFileItem);
    ASSERT_EQ(1, item->Open(File(), 111));
    Cy_XmlNode(item->GetDocument()->GetRootNode()).SetAttrStr("version", "3");
    m_locks.Lock(File(), kLockOpLock);
    EXPECT_EQ(1, m_locks.UpdateLock(item.Get(), 0));
    EXPECT_NE(std::string::npos, Read(m_file).find("<FDL version=\"3\"/>"));
    EXPECT_FALSE(LockableFromChild(m_file));  // locked again, on the file now in place
    EXPECT_EQ(1u, m_locks.GetEntry(File())->count);

    EXPECT_EQ(1, m_locks.UpdateLock(item.Get(), 1));  // no view shows it: released
    EXPECT_EQ(0, m_locks.IsLocked(File()));
    EXPECT_EQ(1, m_locks.UpdateLock(item.Get(), 1));  // not locked: only saved
    EXPECT_EQ(0, m_locks.UpdateLock(nullptr, 0));
    item->Close();
}

TEST_F(FileLockManagerTest, ReleaseAllForgetsEveryEntry)
{
    std::string second = Write("b.jfdl", "x");
    m_locks.Lock(File(), kLockOpLock);
    m_locks.Lock(Cy_XString(second.c_str()), kLockOpLock);
    EXPECT_EQ(0, m_locks.ReleaseAll());
    EXPECT_EQ(0, m_locks.GetCount());
    EXPECT_TRUE(LockableFromChild(m_file));
    EXPECT_TRUE(LockableFromChild(second));
    ASSERT_NE(nullptr, CQDFileLockManager::GetInstance());
    EXPECT_EQ(CQDFileLockManager::GetInstance(), CQDFileLockManager::GetInstance());
}

} // namespace file_lock_manager_test
