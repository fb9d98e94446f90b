// Fuzzes the binary and CSV variable-and-dataset stream readers over the
// same bytes, hunting for crashes, reads past the input, undefined
// behaviour and leaks. It also aborts when a law breaks:
//   - the CSV reader never reports a position past the end of its text;
//   - the binary reader never reports more datasets than it holds;
//   - what the binary reader took in, written out again, reads back as the
//     same variables and datasets and writes out byte for byte the same.
#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

void Csv(const uint8_t* data, size_t size)
{
    const Cy_XString text(reinterpret_cast<const char*>(data), int(size));
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    const int reached = CyCsvStreamLoad(variables, datasets, text, 0xFFFFFFFFu);
    Check(reached <= text.GetLength());
    Cy_Buffer out;
    CyCsvStreamSave(variables, datasets, out, 65001, 1);
}

void Bin(const uint8_t* data, size_t size)
{
    // A block of exactly the input's length, so that any read past it shows.
    std::unique_ptr<unsigned char[]> exact(new unsigned char[size ? size : 1]);
    std::memcpy(exact.get(), data, size);
    const Cy_Buffer input(exact.get(), int(size));
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    const int count = CyBinStreamLoad(variables, datasets, input);
    if (count < 0)
        return;
    Check(count == datasets.GetCount());

    Cy_Buffer first;
    Check(CyBinStreamSave(variables, datasets, first, 65001, 1) == first.GetLength());
    Cy_VariableArray againVariables;
    Cy_DatasetArray againDatasets;
    Check(CyBinStreamLoad(againVariables, againDatasets, first) == count);
    Check(againVariables.GetCount() == variables.GetCount());
    Cy_Buffer second;
    CyBinStreamSave(againVariables, againDatasets, second, 65001, 1);
    Check(second.GetLength() == first.GetLength());
    if (first.GetLength() > 0)
        Check(std::memcmp(second.GetData(), first.GetData(), size_t(first.GetLength())) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    Csv(data, size);
    Bin(data, size);
    return 0;
}
