// The library's entry and the test knobs: the reported version and the
// count of name lookups.
#include "lumsheetserver/SheetServer.h"

#include "platform/com/ClassRegistry.h"

#include <atomic>
#include <mutex>

namespace plat::sheet {

namespace {

// Registers the application class and keeps two process-wide values for tests. The version text is
// read and set under one mutex; the lookup counter is atomic and needs no lock.
constexpr char16_t kDefaultVersion[] = u"16.0";

std::mutex& VersionMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::u16string& VersionText()
{
    // Built on first use, so a static initialiser elsewhere can call in early.
    static std::u16string version = kDefaultVersion;
    return version;
}

std::atomic<uint64_t>& Lookups()
{
    static std::atomic<uint64_t> lookups {0};
    return lookups;
}

}  // namespace

void SetReportedVersion(const std::u16string& version)
{
    std::lock_guard<std::mutex> lock(VersionMutex());
    VersionText() = version.empty() ? kDefaultVersion : version;
}

std::u16string ReportedVersion()
{
    std::lock_guard<std::mutex> lock(VersionMutex());
    // Copied while the lock is held; a reference would let a later set change it under the reader.
    return VersionText();
}

uint64_t IdLookupCount()
{
    return Lookups().load();
}

void CountIdLookup()
{
    Lookups().fetch_add(1);
}

}  // namespace plat::sheet

extern "C" HRESULT LumSheetServerRegister()
{
    return CoRegisterInprocClass(plat::sheet::kApplicationClass, plat::sheet::kApplicationProgId,
                                 plat::sheet::CreateApplication, nullptr);
}
