// The option parser over any argument lists: the input's bytes split at
// zero bytes, each part one argument.
#include "Cy_MinifyHost.h"

#include "lumv8base/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::u16string> args;
    size_t start = 0;
    for (size_t i = 0; i <= size; i++) {
        if (i < size && data[i] != 0)
            continue;
        lumrt::Cy_XString arg;
        arg.SetUtf8(reinterpret_cast<const char*>(data + start), int32_t(i - start));
        args.emplace_back(arg.GetString(), size_t(arg.GetLength()));
        start = i + 1;
    }
    lumrt::Cy_MinifyJob job;
    lumrt::Cy_MinifyHost::ParseOptions(args, job);
    return 0;
}
