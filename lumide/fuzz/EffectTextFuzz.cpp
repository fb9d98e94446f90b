// Hunts for crashes, hangs, leaks and broken round trips in the effect
// text's parser and composer: the input is parsed, composed and parsed
// again. A composed text whose records all read back as themselves must
// compose to itself again, and a failed item must compose to its own
// text; the records that do not read back are the ones the editor refuses
// to write.
#include "lumide/animation/core/EffectParser.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.find('\0') != std::string::npos)
        return 0;
    CQdEffectParser parser;
    parser.Parse(Cy_XString(input.c_str()));
    Cy_XString composed;
    parser.Compose(composed);
    for (int i = 0; i < parser.GetCount(); ++i) {
        const CQdEffectItem& item = *parser.GetAt(i);
        if (item.GetKind() != lumide::animation::kKindError)
            continue;
        Cy_XString text;
        item.Compose(text);
        if (text != item.GetSourceText())
            std::abort();
    }
    if (parser.CheckRoundTrip() >= 0)
        return 0;
    CQdEffectParser again;
    again.Parse(composed);
    Cy_XString recomposed;
    again.Compose(recomposed);
    if (recomposed != composed)
        std::abort();
    return 0;
}
