// Fuzzes the binary row reader of Cy_RecordObject: Load over arbitrary bytes,
// row after row, hunting for crashes, reads outside the input or outside a
// row's body, undefined behaviour and leaks. It also aborts when a law
// breaks:
//   - a positive result never passes the bytes given;
//   - 0 (incomplete) leaves the record as it was;
//   - a row read whole saves again to a row that reads back to the same
//     type, value count and original count.
#include "lumdata/Cy_Recordset.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    Cy_RecordPtr record(new Cy_RecordObject);
    if (!record)
        return 0;
    int at = 0;
    const int length = int(size);
    while (at < length) {
        const int countBefore = record->GetCount();
        const int32_t typeBefore = record->GetType();
        const int used = record->Load(data + at, length - at);
        if (used == 0) {
            Check(record->GetCount() == countBefore && record->GetType() == typeBefore);
            break;
        }
        if (used < 0)
            break;
        Check(used <= length - at);
        at += used;

        Cy_Buffer saved;
        if (record->Save(saved, -1) > 0) {
            Cy_RecordPtr again(new Cy_RecordObject);
            if (!again)
                break;
            Check(again->Load(saved.GetData(), saved.GetLength()) == saved.GetLength());
            Check(again->GetType() == (record->GetType() & 0xFF));
            Check(again->GetCount() == record->GetCount());
            const Cy_RecordObject* org = record->GetOrgRecord();
            const Cy_RecordObject* orgAgain = again->GetOrgRecord();
            Check((org && org->GetCount() > 0) == (orgAgain != nullptr));
        }
    }
    return 0;
}
