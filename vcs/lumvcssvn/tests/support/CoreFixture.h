// A registry of the test's own with the client's App Paths value, a
// repository with a working copy, and an adaptor object with scripted
// dialogs over them.
#pragma once

#include "core/CSvnProc.h"

#include "ScriptedDialogs.h"
#include "SvnFixture.h"

#include "ScopedVariable.h"
#include "tests/TiRegistryStore.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace svntest {

// Each entry's status word as reference/status_oracle.py reads it from
// svn status --xml of the working copy (user "tester").
std::map<std::string, unsigned> OracleWords(const std::string& wc);

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    // A new adaptor over the script (the previous one is destroyed first,
    // saving its settings).
    lumvcssvn::CSvnProc& MakeProc();
    // The working copy as the open project, logged in with the script's
    // first answer.
    lumvcssvn::CSvnProc& OpenProject(const std::string& folder, const std::string& url);
    CString Wc(const std::string& name = "") const
    {
        return CString::FromUtf8(name.empty() ? m_wc : m_wc + "/" + name);
    }
    std::string Svn(const std::string& arguments) { return Shell(std::string(kSvn) + " " + arguments); }

    ScratchFolder m_scratch;
    TiRegistryStore m_registry;
    ScopedVariable m_cache{"XDG_CACHE_HOME", m_scratch / "cache"};
    // The user's protection key lives here.
    ScopedVariable m_data{"XDG_DATA_HOME", m_scratch / "data"};
    std::unique_ptr<Repository> m_repository;
    std::string m_wc;
    DialogsScript m_script;
    std::unique_ptr<lumvcssvn::CSvnProc> m_proc;
};

}  // namespace svntest
