// The adaptor's fixture (CoreFixture.h).
#include "CoreFixture.h"

#include "vcs/common/registry/CAdaptorRegKey.h"

#include <filesystem>
#include <sstream>

namespace svntest {

std::map<std::string, unsigned> OracleWords(const std::string& wc)
{
    std::istringstream lines(
        Shell(std::string(LUMVCSSVN_REFERENCE) + "/status_oracle.py " + kSvn + " " + Quote(wc) + " tester"));
    std::map<std::string, unsigned> words;
    std::string path;
    std::string word;
    while (lines >> path >> word)
        words[path] = unsigned(std::stoul(word, nullptr, 16));
    return words;
}

void CoreTest::SetUp()
{
    std::filesystem::create_directories(m_scratch / "data");
    CAdaptorRegKey paths;
    ASSERT_EQ(paths.Open(plat::HKEY_CURRENT_USER, lumvcssvn::kSvnAppPathsKey, 1), 1);
    ASSERT_EQ(paths.WriteString(u"Path", u"/usr/bin"), 1);
    CAdaptorRegKey ide;
    ASSERT_EQ(ide.Open(plat::HKEY_CURRENT_USER, lumvcssvn::kIdeKey, 1), 1);
    m_repository = std::make_unique<Repository>(m_scratch);
    m_wc = m_repository->Checkout("wc");
}

lumvcssvn::CSvnProc& CoreTest::MakeProc()
{
    m_proc.reset();
    m_proc = std::make_unique<lumvcssvn::CSvnProc>(std::make_unique<ScriptedDialogs>(m_script));
    return *m_proc;
}

lumvcssvn::CSvnProc& CoreTest::OpenProject(const std::string& folder, const std::string& url)
{
    lumvcssvn::CSvnProc& proc = MakeProc();
    m_script.auth.push_back({CString::FromUtf8(url), u"tester", u"s3cret word", false});
    proc.SetProjectInfo(u"/opt/lumetra", u"app", CString::FromUtf8(folder));
    EXPECT_EQ(proc.ProjectOpen(), 1);
    EXPECT_TRUE(proc.IsActive());
    return proc;
}

}  // namespace svntest
