/*
 * Gives each test a scratch folder and points XDG_CONFIG_HOME into it, so that settings stored
 * during a test stay out of the user's own. SetUp remembers the old value, and TearDown restores
 * or unsets it before deleting the folder. The editor half puts a code editor on a popup window,
 * for tests that need a real one without a frame.
 */
#include "FindScene.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace find_test {

void ScratchFolder::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = std::filesystem::path(::testing::TempDir()) /
               ("find-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // A folder left by an earlier run with the same process id would bring its files and settings
    // along.
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / "config");
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        m_oldConfig = old;
        m_hadConfig = true;
    }
    ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
}

void ScratchFolder::TearDown()
{
    if (m_hadConfig)
        ::setenv("XDG_CONFIG_HOME", m_oldConfig.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;
    // A folder without write or search rights could not be emptied, so the owner's rights come
    // back first. Errors are ignored here, as cleaning up should not fail a test.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_folder, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = m_folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

Editor::Editor()
{
    EXPECT_TRUE(m_holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    EXPECT_TRUE(editor.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_holder, 100));
}

Editor::~Editor()
{
    // The child window goes before the holder it stands on.
    editor.DestroyWindow();
    m_holder.DestroyWindow();
}

}  // namespace find_test
