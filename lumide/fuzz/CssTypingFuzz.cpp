// Hunts for crashes and reads past the end in the style sheet editor's
// completion: any text, any caret (before, inside and past the text), in a
// comment or not. A selector text is never longer than the scan, and an
// offered block goes just after the caret.
#include "lumide/views/css/CssAssist.h"

#include <cstdlib>
#include <cstring>

namespace {

struct EchoSource : lumide::css::CssAssistSource {
    std::vector<CString> TypeNames() override { return {CString(u"Button"), CString(u"Edit")}; }
    bool StyleProperties(const CString& type, std::vector<CString>& out) override
    {
        out = {type, CString(u"color")};
        return !type.IsEmpty();
    }
    bool SubControls(const CString& type, std::vector<CString>& out) override { return StyleProperties(type, out); }
    bool PseudoStates(const CString& type, std::vector<CString>& out) override { return StyleProperties(type, out); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > 8192)
        return 0;
    int caret = 0;
    std::memcpy(&caret, data, sizeof caret);
    const bool inComment = (caret & 1) != 0;
    caret = (caret >> 1) % (static_cast<int>(size) + 8) - 4;
    const CString text(reinterpret_cast<const char*>(data + 4), static_cast<int>(size - 4));
    const std::u16string& units = text.str();

    if (lumide::css::SelectorTextBefore(units, caret).GetLength() > lumide::css::kSelectorScanLimit)
        std::abort();
    EchoSource source;
    const lumide::css::CssAssistOffer offer = lumide::css::AssistTyping(source, units, caret, inComment);
    if (!offer.insert.IsEmpty() && (offer.show || offer.caretAfter != caret + 2))
        std::abort();
    if (offer.show && inComment)
        std::abort();
    return 0;
}
