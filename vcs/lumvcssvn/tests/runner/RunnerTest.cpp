// The one run of the client: the per-user report file, only the last
// output kept, decoding after the whole file is read, and what a program
// that cannot start answers.
#include "runner/SvnRunner.h"

#include "SvnFixture.h"

#include "ScopedVariable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace lumvcssvn;

class SvnRunner : public ::testing::Test {
protected:
    std::string Script(const std::string& body)
    {
        const std::string path = m_scratch / ("tool" + std::to_string(++m_scripts));
        svntest::WriteFile(path, "#!/bin/sh\n" + body);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    svntest::ScratchFolder m_scratch;
    ScopedVariable m_cache{"XDG_CACHE_HOME", m_scratch / "cache"};
    int m_scripts = 0;
};

TEST_F(SvnRunner, ReportFileIsPerUserAndHoldsTheLastRunOnly)
{
    EXPECT_EQ(GetReportFilePath(), CString::FromUtf8(m_scratch / "cache/lumetra/SVNTempFiles/Report.txt"));
    CString output;
    ASSERT_EQ(RunCommandLine(lumvcs::CommandLine(CString::FromUtf8(Script("echo first; echo err >&2\n"))),
                             CString(), 0, output),
              1);
    EXPECT_EQ(output, u"first\nerr\n");
    ASSERT_EQ(RunCommandLine(lumvcs::CommandLine(CString::FromUtf8(Script("echo second\n"))), CString(), 0, output),
              1);
    EXPECT_EQ(svntest::ReadFile(GetReportFilePath().ToUtf8()), "second\n");
    // A file of the caller's.
    const CString own = CString::FromUtf8(m_scratch / "own.txt");
    ASSERT_EQ(RunCommandLine(lumvcs::CommandLine(CString::FromUtf8(Script("echo third\n"))), own, 1, output), 1);
    EXPECT_EQ(output, u"third\n");
}

TEST_F(SvnRunner, CharactersAcrossTheReadSizeDecodeWhole)
{
    // 4095 bytes, then a three-byte character across the first 4096.
    const std::string tool = Script("head -c 4095 /dev/zero | tr '\\0' x; printf '\\342\\202\\254\\n'\n");
    CString output;
    ASSERT_EQ(RunCommandLine(lumvcs::CommandLine(CString::FromUtf8(tool)), CString(), 0, output), 1);
    EXPECT_EQ(output.GetLength(), 4097);
    EXPECT_EQ(output[4095], u'\u20ac');
}

TEST_F(SvnRunner, AProgramThatCannotStartAnswersZero)
{
    CString output = u"left";
    EXPECT_EQ(RunCommandLine(lumvcs::CommandLine(CString::FromUtf8(m_scratch / "none")), CString(), 0, output), 0);
    EXPECT_TRUE(output.IsEmpty());
}

// The child reads UTF-8 where the IDE's character type is another.
TEST_F(SvnRunner, ChildLocale)
{
    const std::string tool = Script("echo \"$LC_MESSAGES|$LC_CTYPE\"\n");
    ScopedVariable all("LC_ALL", std::nullopt);
    ScopedVariable type("LC_CTYPE", std::nullopt);
    ScopedVariable lang("LANG", std::string("C"));
    ScopedVariable messages("LC_MESSAGES", std::nullopt);
    CString output;
    ASSERT_EQ(RunCommandLine(lumvcs::CommandLine(CString::FromUtf8(tool)), CString(), 0, output), 1);
    EXPECT_EQ(output, u"C|C.UTF-8\n");
    lang.Set("en_GB.UTF-8");
    messages.Set("de_DE.UTF-8");
    ASSERT_EQ(RunCommandLine(lumvcs::CommandLine(CString::FromUtf8(tool)), CString(), 0, output), 1);
    EXPECT_EQ(output, u"de_DE.UTF-8|\n");
    EXPECT_EQ(std::getenv("LC_CTYPE"), nullptr);  // the IDE's own stays
}

}  // namespace
