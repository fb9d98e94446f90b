// Hunts for crashes, reads past the input, leaks and lost bytes in the
// loader of the binary column list: every input must load or be refused,
// and whatever loads must save again into bytes that load to the same list.
#include "lumdata/Cy_ColInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    Cy_ObjectPtrT<Cy_ColArrayObject> list(new Cy_ColArrayObject());
    if (!list)
        return 0;
    const int read = list->Load(data, int(size));
    if (read < 0)
        return 0;
    if (size_t(read) > size)
        std::abort();
    Cy_Buffer saved;
    if (list->Save(saved) < 0)
        return 0;  // memory ran out: nothing to compare
    Cy_ObjectPtrT<Cy_ColArrayObject> again(new Cy_ColArrayObject());
    if (!again || again->Load(saved.GetData(), saved.GetLength()) != saved.GetLength())
        std::abort();
    if (again->GetCount() != list->GetCount())
        std::abort();
    Cy_Buffer resaved;
    if (again->Save(resaved) < 0)
        return 0;
    if (resaved.GetLength() != saved.GetLength() ||
        std::memcmp(resaved.GetData(), saved.GetData(), size_t(saved.GetLength())) != 0)
        std::abort();
    return 0;
}
