// Fuzzes the reading of message layout documents. Hunts for crashes, reads
// past the input (the bytes carry no terminator), leaks, any reach for an
// outside resource (an external-entity loader that aborts stands guard)
// and layouts that break what the decoding relies on: every layout has
// fields, within the ceiling; the check position is the last marked field;
// each key entry names a marked field at its position; a refused document
// adds nothing and a read one appends the same layouts again on a second
// reading.
#include "Tyrse/Layout/Cy_LayOut.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

xmlParserInputPtr NoOutsideResource(const char*, const char*, xmlParserCtxtPtr)
{
    std::abort();
}

void CheckLayout(const Cy_LayOut& layout)
{
    Check(layout.fields && layout.fields->GetCount() > 0 && layout.fields->GetCount() <= kMaxLayoutFields);
    const int32_t count = layout.fields->GetCount();
    int32_t lastCheck = -1;
    int32_t firstKey = -1;
    for (int32_t i = 0; i < count; ++i) {
        const Cy_Field* field = layout.fields->GetFieldAt(i);
        Check(field != nullptr);
        if (field->check)
            lastCheck = i;
        if (field->key && firstKey < 0)
            firstKey = i;
    }
    Check(layout.checkField == lastCheck);
    Check(FirstKeyField(layout.fields.Get()) == firstKey);
    Check((firstKey < 0) == !layout.keyFields);
    const int keys = layout.keyFields ? layout.keyFields->GetCount() : 0;
    for (int k = 0; k < keys; ++k) {
        const Cy_Variable& entry = layout.keyFields->GetAt(k);
        const Cy_Field* field = layout.fields->GetFieldAt(entry.value.ToInt32());
        Check(field && field->key == 1 && field->id == entry.name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xmlSetExternalEntityLoader(&NoOutsideResource);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    const std::vector<char> text(data, data + size);
    Cy_LayOutArrayObjectPtr list;
    const int32_t result = LoadLayoutXml(text.data(), text.size(), list);
    Check(result == 0 || result == -1);
    if (result != 0 || !list) {
        Check(!list);
        return 0;
    }
    const int32_t count = list->GetCount();
    Check(count > 0 && count <= kMaxLayoutMessages);
    for (int32_t i = 0; i < count; ++i) {
        const Cy_LayOut* layout = list->GetLayoutAt(i);
        Check(layout != nullptr);
        CheckLayout(*layout);
        Check(FindLayout(list.Get(), layout->name) <= i);
    }
    Check(LoadLayoutXml(text.data(), text.size(), list) == 0);
    Check(list->GetCount() == 2 * count);
    return 0;
}
