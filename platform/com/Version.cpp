// Version information blocks for the registered in-process servers.
#include "platform/com/Version.h"

#include "com/ClassRegistry_p.h"
#include "platform/error/LastError.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace {

// The block: a mark that tells a filled block from other memory, then
// the fixed information.
constexpr char kBlockMark[8] = {'L', 'U', 'M', 'V', 'E', 'R', '0', '1'};

// The mark comes first so that VerQueryValueW can check it before it relies on the rest. The
// struct is copied as raw bytes, so it must stay free of pointers and owning members.
struct VersionBlock {
    char mark[8];
    VS_FIXEDFILEINFO fixed;
};

std::optional<ComFileVersion> VersionOf(LPCWSTR name)
{
    // A string view may not be built from a null pointer; a null name therefore counts as one
    // without a version.
    if (!name)
        return std::nullopt;
    return plat::com::InprocServerVersion(std::u16string_view(name));
}

}  // namespace

DWORD GetFileVersionInfoSizeW(LPCWSTR name, DWORD* handle)
{
    if (handle)
        *handle = 0;
    if (!VersionOf(name)) {
        plat::SetLastError(plat::ERROR_FILE_NOT_FOUND);
        return 0;
    }
    return DWORD(sizeof(VersionBlock));
}

BOOL GetFileVersionInfoW(LPCWSTR name, DWORD /*handle*/, DWORD size, void* data)
{
    // The name is checked before the buffer, so an unknown name with null data reports
    // ERROR_FILE_NOT_FOUND.
    const std::optional<ComFileVersion> version = VersionOf(name);
    if (!version) {
        plat::SetLastError(plat::ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (!data) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (size < sizeof(VersionBlock)) {
        plat::SetLastError(plat::ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    // Zeroed, so the flags, subtype and date fields not set below read as 0. Built locally and
    // copied, which asks no alignment of the caller's buffer.
    VersionBlock block {};
    std::memcpy(block.mark, kBlockMark, sizeof kBlockMark);
    VS_FIXEDFILEINFO& fixed = block.fixed;
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
    fixed.dwFileVersionMS = DWORD(version->major) << 16 | version->minor;
    fixed.dwFileVersionLS = DWORD(version->build) << 16 | version->revision;
    fixed.dwProductVersionMS = fixed.dwFileVersionMS;
    fixed.dwProductVersionLS = fixed.dwFileVersionLS;
    fixed.dwFileOS = VOS_NT_WINDOWS32;
    fixed.dwFileType = VFT_DLL;
    std::memcpy(data, &block, sizeof block);
    return TRUE;
}

BOOL VerQueryValueW(const void* block, LPCWSTR subBlock, void** buffer, UINT* length)
{
    // Both outputs are cleared before any check, so a failed query leaves no old pointer or length
    // behind.
    if (length)
        *length = 0;
    if (buffer)
        *buffer = nullptr;
    if (!block || !subBlock || !buffer || !length ||
        std::memcmp(static_cast<const VersionBlock*>(block)->mark, kBlockMark, sizeof kBlockMark) != 0)
        return FALSE;
    // On a match the pointer handed out lies inside the caller's block: it is valid as long as
    // that block and is not freed by itself.
    if (std::u16string_view(subBlock) != u"\\")
        return FALSE;
    // The system hands out a pointer into the caller's block the same way.
    *buffer = const_cast<VS_FIXEDFILEINFO*>(&static_cast<const VersionBlock*>(block)->fixed);
    *length = UINT(sizeof(VS_FIXEDFILEINFO));
    return TRUE;
}
