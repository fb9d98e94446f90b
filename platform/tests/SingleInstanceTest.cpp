// The single-instance lock and its signal: one holder per name, the
// name's hash, the signal reaching the holder and nothing else doing so,
// and a folder that is not safely ours refused.
#include "platform/error/LastError.h"
#include "platform/ipc/SingleInstance.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* kept = std::getenv("XDG_RUNTIME_DIR");
        saved = kept ? kept : "";
        hadOne = kept != nullptr;
        root = fs::path(::testing::TempDir()) / ("single-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadOne)
            setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(root);
    }
    static bool WaitFor(const std::atomic<int>& count, int wanted)
    {
        for (int i = 0; i < 500 && count.load() < wanted; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return count.load() >= wanted;
    }

    fs::path root;
    std::string saved;
    bool hadOne = false;
};

TEST_F(SingleInstanceTest, TheNameIsHashedIntoAPrivateFolder)
{
    EXPECT_EQ("57db23f42b5856d5392221cb070c75404b3e4b107051e88ea46f9a494b07f084",
              plat::SingleInstance::Hash(u"demohttp:127.0.0.1:8080bootstart.json"));
    // Two blocks of padding: 80 bytes of text.
    EXPECT_EQ("278dec48ce57423ed2cbdec1e41e4224787d8dfaa4ca88b5f744790604a1dacd",
              plat::SingleInstance::Hash(std::u16string(40, u'x')));
    EXPECT_EQ(root.string() + "/lumetra/", plat::SingleInstance::Folder());

    plat::SingleInstance first;
    ASSERT_EQ(0u, first.Create(u"demo"));
    struct stat st{};
    ASSERT_EQ(0, ::stat((root / "lumetra").c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    EXPECT_TRUE(fs::exists(root / "lumetra" / (plat::SingleInstance::Hash(u"demo") + ".lock")));
}

TEST_F(SingleInstanceTest, OneHolderPerNameUntilItGoes)
{
    auto first = std::make_unique<plat::SingleInstance>();
    ASSERT_EQ(0u, first->Create(u"demo/a"));
    plat::SingleInstance second;
    EXPECT_EQ(plat::ERROR_ALREADY_EXISTS, second.Create(u"demo/a"));
    plat::SingleInstance other;
    EXPECT_EQ(0u, other.Create(u"demo/b")) << "another name is another instance";
    first.reset();
    plat::SingleInstance third;
    EXPECT_EQ(0u, third.Create(u"demo/a"));
}

TEST_F(SingleInstanceTest, TheSignalReachesTheHolderOnly)
{
    plat::SingleInstance holder;
    ASSERT_EQ(0u, holder.Create(u"demo"));
    std::atomic<int> signals{0};
    ASSERT_TRUE(holder.Listen([&] { ++signals; }));
    const std::string socket =
        (root / "lumetra" / (plat::SingleInstance::Hash(u"demo") + ".sock")).string();
    struct stat st{};
    ASSERT_EQ(0, ::stat(socket.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);

    plat::SingleInstance later;
    ASSERT_EQ(plat::ERROR_ALREADY_EXISTS, later.Create(u"demo"));
    EXPECT_TRUE(later.Signal());
    EXPECT_TRUE(WaitFor(signals, 1));

    // Another byte, or nothing at all, is no signal.
    for (const char* bytes : {"A", ""}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket.c_str());
        ASSERT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
        if (*bytes)
            ASSERT_EQ(1, ::send(fd, bytes, 1, 0));
        ::close(fd);
    }
    EXPECT_TRUE(later.Signal());
    EXPECT_TRUE(WaitFor(signals, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(2, signals.load());

    plat::SingleInstance nobody;
    ASSERT_EQ(0u, nobody.Create(u"nobody"));
    EXPECT_FALSE(nobody.Signal()) << "the holder does not signal itself";
}

TEST_F(SingleInstanceTest, ATextRecordReachesTheHolderWholeOrNotAtAll)
{
    plat::SingleInstance holder;
    ASSERT_EQ(0u, holder.Create(u"demo"));
    std::mutex lock;
    std::vector<std::u16string> texts;
    std::atomic<int> count{0}, signals{0};
    ASSERT_TRUE(holder.Listen([&] { ++signals; },
                              [&](std::u16string text) {
                                  std::lock_guard<std::mutex> hold(lock);
                                  texts.push_back(std::move(text));
                                  ++count;
                              }));
    plat::SingleInstance later;
    ASSERT_EQ(plat::ERROR_ALREADY_EXISTS, later.Create(u"demo"));
    EXPECT_TRUE(later.SignalText(u"[open(\"/p/a b.jfdl\")]"));
    ASSERT_TRUE(WaitFor(count, 1));
    const std::u16string longest(plat::SingleInstance::kMaxTextUnits, u'x');
    EXPECT_TRUE(later.SignalText(longest));
    ASSERT_TRUE(WaitFor(count, 2));
    EXPECT_FALSE(later.SignalText(longest + u'x')) << "one unit too long";
    EXPECT_FALSE(later.SignalText(std::u16string(u"a\0b", 3)));

    // Damaged records sent by hand: a count past the bound, fewer units
    // than counted, more bytes than counted, a NUL unit, a bare kind byte.
    const std::string socket =
        (root / "lumetra" / (plat::SingleInstance::Hash(u"demo") + ".sock")).string();
    const std::string damaged[] = {
        std::string("\x5B\x01\x80\x00\x00", 5) + std::string(2, 'a'),
        std::string("\x5B\x02\x00\x00\x00" "a\0", 7),
        std::string("\x5B\x01\x00\x00\x00" "a\0b\0", 9),
        std::string("\x5B\x01\x00\x00\x00\x00\x00", 7),
        std::string("\x5B", 1),
    };
    for (const std::string& bytes : damaged) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket.c_str());
        ASSERT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
        ASSERT_EQ(static_cast<ssize_t>(bytes.size()), ::send(fd, bytes.data(), bytes.size(), 0));
        ::close(fd);
    }
    // The listener handles connections in turn: once this one arrives, the
    // damaged ones have been read and dropped.
    EXPECT_TRUE(later.SignalText(u"last"));
    ASSERT_TRUE(WaitFor(count, 3));
    std::lock_guard<std::mutex> hold(lock);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ(u"[open(\"/p/a b.jfdl\")]", texts[0]);
    EXPECT_EQ(longest, texts[1]);
    EXPECT_EQ(u"last", texts[2]);
    EXPECT_EQ(0, signals.load()) << "a text is no signal";
}

TEST_F(SingleInstanceTest, AFolderOthersMayEnterOrALinkIsRefused)
{
    fs::create_directories(root / "lumetra");
    fs::permissions(root / "lumetra", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
                    fs::perm_options::replace);
    plat::SingleInstance open;
    EXPECT_EQ(plat::ERROR_ACCESS_DENIED, open.Create(u"demo"));

    fs::remove_all(root / "lumetra");
    fs::create_directories(root / "elsewhere");
    fs::permissions(root / "elsewhere", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(root / "elsewhere", root / "lumetra");
    plat::SingleInstance linked;
    EXPECT_EQ(plat::ERROR_ACCESS_DENIED, linked.Create(u"demo"));

    fs::remove(root / "lumetra");
    fs::create_directories(root / "lumetra");
    fs::permissions(root / "lumetra", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_symlink(root / "target", root / "lumetra" / (plat::SingleInstance::Hash(u"demo") + ".lock"));
    plat::SingleInstance lockLinked;
    EXPECT_EQ(plat::ERROR_ACCESS_DENIED, lockLinked.Create(u"demo"));
    EXPECT_FALSE(fs::exists(root / "target"));
}

}  // namespace
