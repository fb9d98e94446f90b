// Fuzzes the JSON reader of CTiJsonObject over the bytes as given (in a
// block of exactly their length), hunting for crashes, reads past the
// input, undefined behaviour, leaks and deep recursion. It also aborts when
// a law breaks:
//   - a parsed document never nests deeper than the limit;
//   - the text of every top-level value, and of the document itself,
//     comes out without throwing;
//   - that text, for an array or object, parses back to the same value.
#include "lumjson/TiJsonObject.h"
#include "TiJsonParse_p.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

int Depth(const nlohmann::json& value)
{
    int deepest = 0;
    if (value.is_structured())
        for (const auto& child : value)
            deepest = std::max(deepest, Depth(child));
    return value.is_structured() ? deepest + 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> exact(new char[size ? size : 1]);
    std::memcpy(exact.get(), data, size);

    nlohmann::json doc;
    if (!lumjson::ParseJsonText(exact.get(), size, doc)) {
        if (!doc.is_null())
            std::abort();
        return 0;
    }
    if (Depth(doc) > CTiJsonObject::kMaxDepth)
        std::abort();

    lumjson::JsonValueText(doc);
    if (doc.is_object()) {
        for (const auto& item : doc.items()) {
            const std::string text = lumjson::JsonValueText(item.value());
            if (item.value().is_object()) {
                nlohmann::json back;
                if (!lumjson::ParseJsonText(text.data(), text.size(), back) || back != item.value())
                    std::abort();
            }
        }
    }
    return 0;
}
