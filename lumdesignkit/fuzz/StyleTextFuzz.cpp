// Hunts for crashes, hangs and out-of-bounds reads in the style-text rules
// over any text (style attributes come from form files): the split, the
// block search with a state name taken from the input, and the declaration
// scanner over the whole text and over a found block, and the layout
// override of one state. A text the split
// takes apart at a block's colon must join back to the trimmed input. The
// input is a style text and a state name separated by the first line feed.
#include "lumdesignkit/propgrid/values/TiPropStyleText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t cut = input.find('\n');
    CString style = CString::FromUtf8(input.substr(0, cut));
    CString state = cut == std::string::npos ? CString(u"focused") : CString::FromUtf8(input.substr(cut + 1));
    CString normal, pseudo, declarations;
    if (TiDivideStyleText(style, normal, pseudo)) {
        CString trimmed = style;
        trimmed.Trim();
        int colon = pseudo.IsEmpty() ? -1 : trimmed.GetLength() - pseudo.GetLength();
        // Split at a blank before a block: the two parts are the whole.
        if (colon > 0 && pseudo[0] == u':' && trimmed[colon - 1] == u' ' && normal == trimmed.Left(colon - 1)) {
            CString joined = TiJoinStyleText(normal, pseudo);
            if (!normal.IsEmpty() && joined != trimmed)
                std::abort();
        }
    }
    std::vector<CString> names, values;
    TiScanStyleDeclarations(style, names, values);
    if (names.size() != values.size())
        std::abort();
    if (TiFindPseudoBlock(pseudo, declarations, state))
        TiScanStyleDeclarations(declarations, names, values);
    TiLayoutStyleDeclarations(style, state, CString(u"enabled"), names, values);
    if (names.size() != values.size())
        std::abort();
    return 0;
}
