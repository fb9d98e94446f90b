// Hunts for crashes and runaway output in the SSV-to-binary direction: any
// text (UTF-8 here, with "|" for US, "~" for RS and "^" for ETX so that the
// corpus stays readable) through the stream and dataset converters, the
// bytes written then read back by the other direction.
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include "fuzz/FuzzText_p.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    if (size > (1 << 20))
        return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (char& c : bytes)
        c = c == '|' ? '\x1f' : c == '~' ? '\x1e' : c == '^' ? '\x03' : c;
    const Cy_XString text = fuzz::Utf8Text(bytes);

    Cy_Buffer stream, dataset;
    ConvertStreamData_SSVtoBIN(text, stream);
    ConvertDataset_SSVtoBIN(text, dataset);
    // No cell takes more than 2 + 4 + 3 bytes per unit of text, nor a head
    // or record more than its text and a few fields.
    const size_t bound = size_t(text.GetLength()) * 16 + 64;
    if (size_t(stream.GetLength()) > bound || size_t(dataset.GetLength()) > bound)
        std::abort();
    Cy_XString back;
    ConvertStreamData_BINtoSSV(stream, back);
    ConvertDataset_BINtoSSV(dataset, back);
    return 0;
}
