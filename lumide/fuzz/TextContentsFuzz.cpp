// Hunts for crashes, hangs, unbounded memory and leaks when a component's
// contents text reaches the text contents editor: whatever the text, the
// editor opens with a text that parses, or with nothing when the text was
// refused, and the indented text opens unchanged again.
#include "lumide/contents/core/ContentsParse.h"
#include "lumide/contents/core/textcontents/TextContentsModel.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    lumide::contents::TextContentsModel model;
    if (!model.SetContentsText(text)) {
        if (!model.ContentsText().empty())
            std::abort();
        return 0;
    }
    _xmlDoc* shown = lumide::contents::ParseContentsText(model.ContentsText(), nullptr, true);
    if (!shown)
        std::abort();
    xmlFreeDoc(shown);
    const std::string first = model.ContentsText();
    if (!model.SetContentsText(first) || model.ContentsText() != first)
        std::abort();
    return 0;
}
