// Checks that a file name the user gives for a project file, once accepted
// by the name check, names a file directly in the folder it is joined to:
// after normalisation the path's folder is that folder and its last
// component is the name itself, for any bytes (separators, dots, NUL,
// control characters, overlong and multi-byte text).
#include "lumide/project/model/ops/UserFileNames.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!lumide::project::CheckUserFileName(text, true))
        return 0;
    const std::filesystem::path folder("/tmp/lumidefuzz-project/Base");
    const std::filesystem::path joined = (folder / std::filesystem::path(std::string(text))).lexically_normal();
    if (joined.parent_path() != folder || joined.filename().string() != text)
        std::abort();
    return 0;
}
