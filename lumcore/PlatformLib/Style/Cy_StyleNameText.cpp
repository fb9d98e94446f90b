// The kept texts of style property names.
#include "lumcore/PlatformLib/Style/Cy_StyleNameText.h"

#include <string_view>
#include <unordered_map>

namespace {

// Keyed by views of the kept texts themselves, which live as long as the
// table and are never written to.
using NameTexts = std::unordered_map<std::string_view, Cy_XString>;

NameTexts& Texts()
{
    thread_local NameTexts texts;
    return texts;
}

}  // namespace

Cy_XString CyStyleNameText(const char* name)
{
    if (!name)
        return Cy_XString();
    NameTexts& texts = Texts();
    if (const auto found = texts.find(std::string_view(name)); found != texts.end())
        return found->second;
    Cy_XString text(name);
    if (texts.size() >= size_t(kStyleNameTexts))
        return text;
    try {
        const std::string_view key(text.GetString(), size_t(text.GetLength()));
        texts.emplace(key, text);
    } catch (const std::bad_alloc&) {
        // Kept or not, the text is the same.
    }
    return text;
}
