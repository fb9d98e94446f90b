// Hunts for crashes, leaks, hangs, reads outside the bytes and allocations
// past the image limit in the MNG and JNG reader (libmng behind the kit's
// header check, allocation budget and drawing cap). Bytes that begin with
// neither signature get one put before them, MNG or JNG by the first
// byte's lowest bit, so mutated chunk streams of both reach the library.
// The load is held to the kit's laws (LoadLaws.h).
#include "LoadLaws.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace std::string_view_literals;
constexpr std::string_view kMng = "\x8aMNG\r\n\x1a\n"sv;
constexpr std::string_view kJng = "\x8bJNG\r\n\x1a\n"sv;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    load_laws::LowerTheLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    load_laws::LoadWithASignature(data, size, {kMng, kJng}, size > 0 && (data[0] & 1) ? kJng : kMng);
    return 0;
}
