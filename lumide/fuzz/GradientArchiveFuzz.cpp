// Hunts for crashes, leaks and allocations sized by an unchecked count when
// a gradient's archive comes from outside: the bytes are loaded (a short or
// malformed archive must throw the archive exception and leave the
// gradient as it was), and a gradient that loaded is asked for a colour
// table and stored again.
#include "lumide/controls/gradient/CGradient.h"
#include "lummfc/file/CArchive.h"
#include "lummfc/file/CMemFile.h"
#include "lummfc/object/CException.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    std::vector<BYTE> bytes(data, data + size);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CGradient gradient;
    try {
        CArchive ar(&file, CArchive::load);
        gradient.Serialize(ar);
    } catch (const CArchiveException&) {
        if (gradient.PegCount() != 0 || gradient.GetInterpolationMethod() != 4)
            __builtin_trap();
        return 0;
    }
    BYTE table[3 * 64];
    gradient.FillColourTable(table, 64);
    CMemFile out;
    CArchive store(&out, CArchive::store);
    gradient.Serialize(store);
    return 0;
}
