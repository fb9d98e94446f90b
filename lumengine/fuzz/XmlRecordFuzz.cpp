// Hunts for crashes, over-reads, endless scans and runaway output in the
// record text steps of XML responses: any text through the three steps in
// their order, whole and arriving in two blocks.
#include "lumengine/data/Cy_XmlRecordConvert.h"

#include "fuzz/FuzzText_p.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace lumrt;

int32_t Records(const std::u16string& xml, size_t split)
{
    Cy_SsvTextSink out;
    int state = 0;
    size_t at = 0;
    for (size_t arrived : {split, xml.size()}) {
        std::unique_ptr<char16_t[]> text(new char16_t[arrived ? arrived : 1]);
        std::copy(xml.begin(), xml.begin() + ptrdiff_t(arrived), text.get());
        const char16_t* const end = text.get() + arrived;
        const char16_t* pos = text.get() + at;
        const char16_t* resume = pos;
        // Each step that returns 1 has moved past at least one ">" or
        // stopped on a dataset's "<", which the next step moves past.
        for (int steps = 0; pos < end; ++steps) {
            if (steps > int(arrived) * 2 + 4)
                std::abort();
            int r = 0;
            if (state == 0)
                r = CyXmlParametersToRecords(pos, end, out);
            else if (state == 1)
                r = CyXmlDatasetHeadToRecords(pos, end, out);
            else if ((r = CyXmlDatasetRowsToRecords(pos, resume, end, out)) != 1)
                pos = resume;
            if (r != 1)
                break;
            state = state == 2 ? 1 : state + 1;
        }
        at = size_t(pos - text.get());
    }
    return out.GetLength();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1 << 18))
        return 0;
    const Cy_XString text = fuzz::Utf8Text(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    const std::u16string xml(text.GetString(), size_t(text.GetLength()));
    const size_t split = size_t(data[0]) * xml.size() / 256;
    // Every record character stands for at least one of the input's, but
    // for the header and the separators of a few fields per element.
    const size_t bound = xml.size() * 8 + 16;
    if (size_t(Records(xml, xml.size())) > bound || size_t(Records(xml, split)) > bound)
        std::abort();
    return 0;
}
