// CFile and CMemFile: the open modes (create, truncate or not, read only),
// failures answered with their cause, seek and length, status with the
// read-only bit, rename and remove; a memory file that grows, one attached
// that cannot, and Detach handing the buffer over.
#include "lummfc/file/CFile.h"
#include "lummfc/file/CMemFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace cfile_test {

class FileFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lummfc-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_folder, ignored);
    }
    CString PathOf(const char* name) const { return CString((m_folder + "/" + name).c_str()); }

    std::string m_folder;
};

}  // namespace cfile_test

using cfile_test::FileFolder;

TEST_F(FileFolder, OpenModesReadWriteSeek)
{
    CString path = PathOf("a.bin");
    CFileException error;
    CFile file;
    EXPECT_FALSE(file.Open(path, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, path);

    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite));
    EXPECT_TRUE(file.Write("hello world", 11));
    EXPECT_EQ(file.GetLength(), 11u);
    EXPECT_EQ(file.GetPosition(), 11u);
    EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(file.Seek(-1, CFile::begin), static_cast<ULONGLONG>(-1));
    EXPECT_EQ(file.GetFilePath(), path);
    EXPECT_EQ(file.GetFileName(), u"a.bin");
    EXPECT_EQ(file.GetFileTitle(), u"a");
    file.Close();
    EXPECT_EQ(file.Read(buffer, 1), 0u);
    EXPECT_FALSE(file.Write("x", 1));

    // modeNoTruncate keeps the content; modeCreate alone empties it.
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 11u);
    file.Close();
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0u);
    file.Close();

    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_FALSE(CFile().Open(u"", CFile::modeRead));
}

TEST_F(FileFolder, StatusRenameAndRemove)
{
    CString path = PathOf("doc.txt");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        ASSERT_TRUE(file.IsOpen());
        file.Write("12345", 5);
        CFileStatus status;
        ASSERT_TRUE(file.GetStatus(status));
        EXPECT_EQ(status.m_size, 5u);
        EXPECT_EQ(status.m_szFullName, path);
    }
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    EXPECT_EQ(status.m_attribute & CFile::readOnly, 0);
    EXPECT_GT(status.m_mtime.GetTime(), 0);
    chmod((m_folder + "/doc.txt").c_str(), 0444);
    ASSERT_TRUE(CFile::GetStatus(path, status));
    EXPECT_EQ(status.m_attribute & CFile::readOnly, CFile::readOnly);
    ASSERT_TRUE(CFile::GetStatus(CString(m_folder.c_str()), status));
    EXPECT_EQ(status.m_attribute & CFile::directory, CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(PathOf("missing"), status));

    CString renamed = PathOf("renamed.txt");
    EXPECT_TRUE(CFile::Rename(path, renamed));
    EXPECT_FALSE(CFile::Rename(path, renamed));
    EXPECT_TRUE(CFile::Remove(renamed));
    EXPECT_FALSE(CFile::Remove(renamed));
}

TEST(CMemFileMembers, GrowsAttachesAndDetaches)
{
    CMemFile grown(4);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(grown.Write("abc", 3));
    EXPECT_EQ(grown.GetLength(), 300u);
    EXPECT_EQ(grown.Seek(-3, CFile::end), 297u);
    char three[4] = {};
    EXPECT_EQ(grown.Read(three, 10), 3u);
    EXPECT_STREQ(three, "abc");
    EXPECT_EQ(grown.Seek(-1, CFile::begin), static_cast<ULONGLONG>(-1));
    EXPECT_EQ(grown.Seek(310, CFile::begin), 310u);  // past the end, as a file allows
    EXPECT_EQ(grown.Read(three, 1), 0u);
    ASSERT_TRUE(grown.Write("z", 1));
    EXPECT_EQ(grown.GetLength(), 311u);
    grown.SeekToBegin();
    grown.Seek(300, CFile::begin);
    char gap[2] = {'x', 'x'};
    grown.Read(gap, 2);
    EXPECT_EQ(gap[0], 0);
    EXPECT_TRUE(grown.SetLength(2));
    EXPECT_EQ(grown.GetPosition(), 2u);
    BYTE* detached = grown.Detach();
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached[0], 'a');
    std::free(detached);
    EXPECT_EQ(grown.GetLength(), 0u);

    // An attached buffer without a step holds data and cannot grow.
    BYTE fixed[4] = {1, 2, 3, 4};
    CMemFile attached(fixed, sizeof fixed);
    EXPECT_EQ(attached.GetLength(), 4u);
    BYTE read[4] = {};
    EXPECT_EQ(attached.Read(read, 4), 4u);
    EXPECT_EQ(read[3], 4);
    attached.SeekToBegin();
    EXPECT_TRUE(attached.Write("\x09", 1));
    EXPECT_EQ(fixed[0], 9);
    attached.SeekToEnd();
    EXPECT_FALSE(attached.Write("x", 1));
    EXPECT_EQ(attached.GetLength(), 4u);
    EXPECT_EQ(attached.Detach(), fixed);
}
