// Fuzzes the binary forms of values and of named variable lists: Load must
// never read past its input, crash or leak, must report what it consumed, and
// what it loaded must save to bytes that load back to the same bytes again
// (a canonical form: lengths, booleans and decimal texts may be written more
// compactly than the input had them).
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<unsigned char> Bytes(const Cy_Buffer& b)
{
    return std::vector<unsigned char>(b.GetData(), b.GetData() + b.GetLength());
}

void FuzzValue(const unsigned char* data, int size)
{
    // An exact-size copy, so any read past the input is caught.
    std::vector<unsigned char> input(data, data + size);
    Cy_Variant value;
    const int used = value.Load(input.data(), size);
    Check(used <= size);
    if (used < 0) {
        Check(value.GetTag() == CY_VT_EMPTY);
        return;
    }
    Cy_Buffer saved;
    Check(value.Save(saved) == saved.GetLength());
    Cy_Variant again;
    Check(again.Load(saved.GetData(), saved.GetLength()) == saved.GetLength());
    Cy_Buffer resaved;
    again.Save(resaved);
    Check(Bytes(resaved) == Bytes(saved));
}

void FuzzList(const unsigned char* data, int size, int withHeader)
{
    std::vector<unsigned char> input(data, data + size);
    Cy_VariableArrayBase list;
    const int used = list.Load(input.data(), size, withHeader);
    Check(used <= size);
    if (used <= 0)
        return;
    Cy_Buffer saved;
    Check(list.Save(saved, withHeader, 3) == saved.GetLength());
    Cy_VariableArrayBase again;
    Check(again.Load(saved.GetData(), saved.GetLength(), withHeader) == saved.GetLength());
    Cy_Buffer resaved;
    again.Save(resaved, withHeader, 3);
    Check(Bytes(resaved) == Bytes(saved));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    // The first byte picks the form; the rest is the input.
    const int n = int(size) - 1;
    switch (data[0] % 3) {
    case 0: FuzzValue(data + 1, n); break;
    case 1: FuzzList(data + 1, n, 0); break;
    case 2: FuzzList(data + 1, n, 1); break;
    }
    return 0;
}
