// The base without a started application: its defaults, the start's
// setting errors, the error texts, the ids the bridge finds hosts by, the
// instance list and the shared hooks' counts.
#include "RecordingHost.h"

#include "hosts/base/Cy_HostRuntime.h"
#include "platform/com/ComInit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace lumrt {
namespace {

using hosttest::RecordingHost;
using hosttest::X;

// One text and one number are changed first, so the test shows that SetDefaults resets a used host
// and not just that a new one starts right.
TEST(HostBase, DefaultsAndModuleFolder)
{
    RecordingHost host;
    host.m_key = X("changed");
    host.m_autoStart = 1;
    host.SetDefaults();
    EXPECT_EQ("demo", host.m_key.ToUtf8String());
    EXPECT_EQ("default", host.m_splashMessage.ToUtf8String());
    EXPECT_EQ(5, host.m_commThreadCount);
    EXPECT_EQ(-1, host.m_commThreadWaitTime);
    EXPECT_EQ(1, host.m_autoSize);
    EXPECT_EQ(0, host.m_autoStart);
    EXPECT_EQ(0, host.m_hostKind);
    EXPECT_FALSE(host.IsRunning());

    // The folder of the file the base is linked into (here the test
    // program) becomes the current directory.
    const std::filesystem::path before = std::filesystem::current_path();
    // This moves the whole test process to another directory, so the old one is noted before and
    // put back at the end. The EXPECT checks in between don't stop the test, so a mismatch still
    // reaches that last step.
    host.SetModuleFolder();
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(self.string(), host.m_moduleFolder.ToUtf8String());
    EXPECT_EQ(self, std::filesystem::current_path());
    std::filesystem::current_path(before);
}

TEST(HostBase, ErrorsCarryTheirTexts)
{
    RecordingHost host;
    // The codes run past both ends of the gaps: 2, 5, 10 and 13 have no message and must still be
    // reported, with an empty text.
    for (int32_t code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        host.ReportError(code);
    EXPECT_EQ((std::vector<std::string>{"error 1 [Not exist key.\nPlease input key.]", "error 2 []",
                                        "error 3 [Not exist bootstrap.\nPlease input bootstrap.]", "error 4 [Already running.]",
                                        "error 5 []", "error 6 [Internal error]", "error 7 [Failed to init]",
                                        "error 8 [Not exist function in Framework]", "error 9 [ScriptEngine error]",
                                        "error 10 []", "error 11 [Requires more arguments.]",
                                        "error 12 [The input parameter value is wrong.]", "error 13 []"}),
              host.Take());
}

// Each half breaks one setting only, so each Run has one error to report. Both return 0, which is
// why the recorded errors and IsRunning are checked too.
TEST(HostBase, StartWithoutKeyOrBootstrapReports)
{
    RecordingHost host;
    host.m_key.Empty();
    host.ResolveBootstrapUrl(X("http://h/start.json"));
    EXPECT_EQ(0, host.Run());
    host.m_key = X("k");
    // Three blanks trim to an empty text, which clears the given bootstrap alone.
    host.ResolveBootstrapUrl(X("   "));
    // An empty text leaves the resolved address, but the start wants one
    // given.
    EXPECT_EQ("http://h/start.json", host.m_bootstrapUrl.ToUtf8String());
    EXPECT_EQ(0, host.Run());
    EXPECT_EQ((std::vector<std::string>{"error 1 [Not exist key.\nPlease input key.]",
                                        "error 3 [Not exist bootstrap.\nPlease input bootstrap.]"}),
              host.Take());
    EXPECT_FALSE(host.IsRunning());
    // Without a runtime the page operations do nothing and report nothing.
    Cy_HostScriptValue value;
    // Quit and StopTransactions count an application that isn't started as success, while the
    // script and variable calls answer -1. The earlier Take emptied the record, so the last check
    // sees reports from these five calls only.
    EXPECT_EQ(0, host.Quit());
    EXPECT_EQ(0, host.StopTransactions());
    EXPECT_EQ(-1, host.CallScript(X("1")));
    EXPECT_EQ(-1, host.GetVariableValue(X("a"), value));
    EXPECT_EQ(-1, host.SetVariableValue(X("a"), X("1")));
    EXPECT_TRUE(host.Take().empty());
}

TEST(HostBase, TheBootstrapResolvesAgainstThePageAddress)
{
    RecordingHost host;
    host.m_pageUrl = X("http://h/app/index.html");
    host.ResolveBootstrapUrl(X(" boot/start.json "));
    EXPECT_EQ("boot/start.json", host.m_givenBootstrap.ToUtf8String());
    EXPECT_EQ("http://h/app/boot/start.json", host.m_bootstrapUrl.ToUtf8String());
}

TEST(HostBase, IdsFindOnlyLiveHosts)
{
    auto first = std::make_unique<RecordingHost>();
    auto second = std::make_unique<RecordingHost>();
    const int32_t id = first->GetHostId();
    EXPECT_GT(id, 0);
    EXPECT_NE(id, second->GetHostId());
    EXPECT_EQ(first.get(), CyFindHostById(id));
    EXPECT_EQ(second.get(), CyFindHostById(second->GetHostId()));
    // Destroying the host frees its id, so the lookup must turn to null at once and not return a
    // dangling pointer.
    first.reset();
    EXPECT_EQ(nullptr, CyFindHostById(id));
    // The freed slot goes to the next host under another generation: the
    // old id still finds nothing.
    auto third = std::make_unique<RecordingHost>();
    EXPECT_NE(id, third->GetHostId());
    EXPECT_EQ(nullptr, CyFindHostById(id));
    // Ids reach the lookup as 64-bit numbers from script, so values no host was given are tried: 1
    // << 40 would become 0 if it were cut to 32 bits, and the address of a live host must not pass
    // for its id.
    for (int64_t bogus : {int64_t(0), int64_t(-1), int64_t(1), int64_t(0x7FFFFFFF), int64_t(1) << 40,
                          int64_t(reinterpret_cast<intptr_t>(second.get()))})
        EXPECT_EQ(nullptr, CyFindHostById(bogus)) << bogus;
}

// The window values are only compared, so made-up handles will do. b and c share 0x20 on purpose,
// to show which of two matches is found.
TEST(HostBase, TheInstanceListKeepsListingOrder)
{
    RecordingHost a, b, c;
    a.window = reinterpret_cast<HWND>(0x10);
    b.window = reinterpret_cast<HWND>(0x20);
    c.window = reinterpret_cast<HWND>(0x20);
    // The list is shared by the whole process, so counts and indexes are checked relative to what
    // it held before.
    const int32_t before = Cy_HostInstanceList::Count();
    Cy_HostInstanceList::Append(&b);
    Cy_HostInstanceList::Append(&a);
    Cy_HostInstanceList::Append(&c);
    // A second listing of b is ignored: the order stays b, a, c, at before, before + 1 and before
    // + 2, and the count grows by 3, not 4.
    Cy_HostInstanceList::Append(&b);
    EXPECT_EQ(before + 3, Cy_HostInstanceList::Count());
    // b and c both match this window; b was listed first and wins.
    EXPECT_EQ(before, Cy_HostInstanceList::FindByWindow(b.window));
    EXPECT_EQ(before + 1, Cy_HostInstanceList::FindByWindow(a.window));
    EXPECT_EQ(-1, Cy_HostInstanceList::FindByWindow(reinterpret_cast<HWND>(0x30)));
    EXPECT_TRUE(Cy_HostInstanceList::Remove(&b));
    EXPECT_FALSE(Cy_HostInstanceList::Remove(&b));
    // With b gone, the same window now leads to c.
    EXPECT_EQ(&c, Cy_HostInstanceList::At(Cy_HostInstanceList::FindByWindow(c.window)));
    // FindByWindow's -1 for no match can go straight into At, which answers null.
    EXPECT_EQ(nullptr, Cy_HostInstanceList::At(-1));
    // The hosts live on this test's stack, so they must leave the list before it ends or the list
    // would keep pointers to dead objects.
    EXPECT_TRUE(Cy_HostInstanceList::Remove(&a));
    EXPECT_TRUE(Cy_HostInstanceList::Remove(&c));
    EXPECT_EQ(before, Cy_HostInstanceList::Count());
}

TEST(HostBase, HooksAreSharedByUseCount)
{
    int installs = 0;
    std::vector<void*> removed;
    // The first call gives null, as a failed install does; later calls give the made-up hook 0x99.
    const auto install = [&]() -> void* { return ++installs == 1 ? nullptr : reinterpret_cast<void*>(0x99); };
    const auto remove = [&](void* hook) { removed.push_back(hook); };
    // The first install failed: the next user asks again.
    Cy_HostHooks::Acquire(Cy_HostHooks::kGetMessage, install);
    EXPECT_EQ(nullptr, Cy_HostHooks::Handle(Cy_HostHooks::kGetMessage));
    Cy_HostHooks::Acquire(Cy_HostHooks::kGetMessage, install);
    Cy_HostHooks::Acquire(Cy_HostHooks::kGetMessage, install);
    // Three users but two installs: the second user got the hook, so the third found one held and
    // did not ask. The user whose install failed still counts, hence 3 uses below.
    EXPECT_EQ(2, installs);
    EXPECT_EQ(3, Cy_HostHooks::Uses(Cy_HostHooks::kGetMessage));
    // Each hook kind has its own count.
    EXPECT_EQ(0, Cy_HostHooks::Uses(Cy_HostHooks::kCallWndProc));
    Cy_HostHooks::Release(Cy_HostHooks::kGetMessage, remove);
    Cy_HostHooks::Release(Cy_HostHooks::kGetMessage, remove);
    // Two of the three users are gone and one is left, so the hook must stay.
    EXPECT_TRUE(removed.empty());
    Cy_HostHooks::Release(Cy_HostHooks::kGetMessage, remove);
    // One release more than there were users: the count stays at 0 and remove is not called again,
    // so 0x99 is recorded once.
    Cy_HostHooks::Release(Cy_HostHooks::kGetMessage, remove);
    EXPECT_EQ(std::vector<void*>{reinterpret_cast<void*>(0x99)}, removed);
    EXPECT_EQ(0, Cy_HostHooks::Uses(Cy_HostHooks::kGetMessage));
    EXPECT_EQ(nullptr, Cy_HostHooks::Handle(Cy_HostHooks::kGetMessage));
}

TEST(HostBase, TheRuntimeHoldsComForItsLife)
{
    RecordingHost host;
    // Both counters are process-wide, so the test compares with their values before the runtime
    // existed.
    const int32_t depth = plat::ComInitDepth();
    const int64_t freed = plat::ComFreeUnusedCalls();
    {
        // The inner block ends the runtime's life before the last checks: the constructor adds one
        // COM initialisation, and the destructor takes it back and asks once for unused libraries
        // to be freed.
        Cy_HostRuntime runtime(&host);
        EXPECT_EQ(&host, runtime.GetHost());
        EXPECT_EQ(depth + 1, plat::ComInitDepth());
    }
    EXPECT_EQ(depth, plat::ComInitDepth());
    EXPECT_EQ(freed + 1, plat::ComFreeUnusedCalls());
}

}  // namespace
}  // namespace lumrt
