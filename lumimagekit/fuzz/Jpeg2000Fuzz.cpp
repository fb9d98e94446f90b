// Hunts for crashes, leaks, hangs, reads outside the bytes and allocations
// past the image limit in the JPEG 2000 reader (OpenJPEG behind the kit's
// header checks and component conversion). Bytes that begin with neither
// JPEG 2000 signature get the codestream's put before them, so mutations
// of a bare codestream reach the decoder too; the JP2 file form comes from
// its corpus seeds. The load is held to the kit's laws (LoadLaws.h).
#include "LoadLaws.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace std::string_view_literals;
constexpr std::string_view kJp2 = "\0\0\0\x0cjP  \r\n\x87\n"sv;
constexpr std::string_view kCodestream = "\xff\x4f\xff\x51"sv;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    load_laws::LowerTheLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    load_laws::LoadWithASignature(data, size, {kJp2, kCodestream}, kCodestream);
    return 0;
}
