// Hunts for crashes, over-reads and runaway output in the binary-to-SSV
// direction: the whole stream and dataset converters over any bytes, and
// the three incremental steps over the same bytes arriving in two blocks,
// whose text must be the start of the whole converter's. What comes out is
// converted back, so that the other direction meets it too.
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace lumrt;

// The steps as a response item drives them, the input arriving cut at split.
std::u16string Steps(const uint8_t* data, size_t size, size_t split)
{
    Cy_SsvTextSink out;
    int state = 0;
    size_t at = 0;
    for (size_t arrived : {split, size}) {
        // An exact copy of what has arrived, so that a read past it is seen.
        std::unique_ptr<uint8_t[]> bytes(new uint8_t[arrived ? arrived : 1]);
        std::copy(data, data + arrived, bytes.get());
        const uint8_t* const end = bytes.get() + arrived;
        const uint8_t* pos = bytes.get() + at;
        const uint8_t* resume = pos;
        for (bool wait = false; !wait && state < 3;) {
            if (state == 0) {
                wait = CyBinStreamHeaderToSSV(pos, end, out) != 1;
                state = wait ? 0 : 1;
            } else if (state == 1) {
                const int r = pos < end ? CyBinDatasetHeaderToSSV(pos, end, out) : 0;
                state = r == 1 ? 2 : r < 0 ? 3 : 1;
                wait = r == 0;
            } else {
                const int r = CyBinDatasetRowsToSSV(pos, resume, end, out);
                if (r == 1)
                    out.Put(char16_t(0x1E));
                state = r == 1 ? 1 : r < 0 ? 3 : 2;
                wait = r == 0;
            }
        }
        at = size_t(pos - bytes.get());
    }
    return std::u16string(out.GetData(), size_t(out.GetLength()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1 << 20))
        return 0;
    const size_t split = size_t(data[0]) * size / 256;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    const Cy_Buffer input(body, int32_t(length));

    Cy_XString stream;
    ConvertStreamData_BINtoSSV(input, stream);
    const std::u16string whole(stream.GetString(), size_t(stream.GetLength()));
    const std::u16string steps = Steps(body, length, split < length ? split : length);
    if (whole.compare(0, steps.size(), steps) != 0)
        std::abort();

    Cy_XString dataset;
    ConvertDataset_BINtoSSV(input, dataset);
    Cy_Buffer back;
    ConvertStreamData_SSVtoBIN(stream, back);
    ConvertDataset_SSVtoBIN(dataset, back);
    return 0;
}
