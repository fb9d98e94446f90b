// Fuzzes the layout manager's style texts: the bytes up to the first zero
// byte are a component's style text, the rest a layout's, and both are cut
// into blocks, merged and printed. It hunts for crashes, leaks and undefined
// behaviour, and aborts when a law breaks:
//   - merging an empty layout text prints the component's text as parsing
//     and printing it alone does;
//   - every bare declaration of the layout's text is printed in the merged
//     text with the layout's value.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Printed(const Cy_XString& text)
{
    return Cy_LayoutManager::PrintStyleText(Cy_LayoutManager::ParseStyleText(text)).GetString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 14))
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const size_t split = std::find(bytes, bytes + size, '\0') - bytes;
    const Cy_XString base(bytes, static_cast<int>(split));
    const Cy_XString overlay(split < size ? bytes + split + 1 : "", split < size ? static_cast<int>(size - split - 1) : 0);

    if (Printed(base) != Cy_LayoutManager::MergeStyleText(base, Cy_XString("")).GetString())
        std::abort();

    const std::string merged = Cy_LayoutManager::MergeStyleText(base, overlay).GetString();
    const std::vector<Cy_LayoutStyleBlock> layout = Cy_LayoutManager::ParseStyleText(overlay);
    for (const auto& [name, value] : layout.front().properties) {
        const std::string declaration = std::string(name.GetString()) + ":" + value.GetString() + ";";
        if (merged.find(declaration) == std::string::npos)
            std::abort();
    }
    return 0;
}
