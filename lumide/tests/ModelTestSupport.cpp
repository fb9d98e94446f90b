// The model tests' scene (ModelTestSupport.h).
#include "tests/ModelTestSupport.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/shell/Singletons.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace model_test_support {

namespace fs = std::filesystem;

void ModelTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name keep test processes running side by side out of each other's
    // folders; the removal below clears what an earlier run left under the same name.
    m_folder = fs::temp_directory_path() /
               ("lumide-model-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    lumide::IdeState& state = lumide::IdeState::Get();
    state = lumide::IdeState();
    state.dataFolder = m_folder.string().c_str();
    state.programFolder = (m_folder / "program").string().c_str();
    state.countryCode = "1";
    state.defaultProjectFolder = "/docs/lumetra/projects";
    state.defaultOutputFolder = "/docs/lumetra/outputs";
    // Points into this test object, so TearDown clears it before the object dies.
    state.output = &m_output;
    GetOptionItems() = CQdOptionItems();
}

void ModelTest::TearDown()
{
    // Closes the file items while their folder still exists.
    lumide::DeleteShellSingletons();
    GetOptionItems() = CQdOptionItems();
    lumide::IdeState::Get().output = nullptr;
    std::error_code ignored;
    // A test may have taken rights off the folder; the owner's are added back so its contents can
    // be removed. Errors go to the ignored code instead of throwing.
    fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_folder, ignored);
}

std::string ModelTest::Write(const std::string& name, const std::string& bytes) const
{
    fs::path path = m_folder / name;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return path.string();
}

std::string ModelTest::Read(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string ModelTest::Saved(const std::string& body)
{
    return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body;
}

std::string ModelTest::Fixture(const std::string& name)
{
    return Read(std::string(LUM_IDE_FIXTURES) + "/" + name);
}

ScopedDataHome::ScopedDataHome(const std::string& folder)
{
    const char* old = std::getenv("XDG_DATA_HOME");
    // Tells an unset variable from an empty one, so the destructor can restore either.
    m_had = old != nullptr;
    m_old = old ? old : "";
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
}

ScopedDataHome::~ScopedDataHome()
{
    if (m_had)
        ::setenv("XDG_DATA_HOME", m_old.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

void WithWritesCapped(size_t bytes, const std::function<void()>& body)
{
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Passing the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit cap = old;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    cap.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &cap);
    body();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
}

int RunUnprivileged(const std::function<int()>& body)
{
    if (::geteuid() != 0)
        return body();
    pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it. Exit
        // code 99 means that dropping the rights failed; _exit then skips the exit handlers and
        // stream buffers copied from the parent.
        int code = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? body() : 99;
        ::_exit(code);
    }
    int status = 0;
    // A child ended by a signal has no exit code and counts as -1.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace model_test_support
