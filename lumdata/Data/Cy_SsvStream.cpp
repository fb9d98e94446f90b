// The SSV variable-and-dataset stream: a header record, one record of named
// values, then one SSV block per dataset, as a request or response body
// carries them. CySsvStreamSave writes it into a byte buffer in a code
// page; CySsvStreamLoad reads it from text.
#include "Data/Cy_DataStreamFunctions.h"

#include "Data/Cy_DataSsv_p.h"
#include "lumbase/text/Cy_CodePage.h"

#include <cstring>

using namespace lumdata;

int CySsvVariablesSave(const Cy_VariableArray& variables, Cy_XString& text)
{
    const int count = variables.GetCount();
    if (count <= 0)
        return 0;
    const int before = text.GetLength();
    bool refused = false;
    {
        SsvWriter writer(text);
        for (int i = 0; i < count; ++i) {
            if (i)
                writer.Put(kSsvUS);
            if (const Cy_Variable* variable = variables.GetAt(i))
                SsvPutDefinition(writer, variable->name, variable->value, kSsvLeadName);
        }
        writer.Put(kSsvRS);
        writer.Finish();
        refused = writer.Refused() || writer.Failed();
    }
    if (refused) {
        text = text.Left(before);
        return -1;
    }
    return 0;
}

int CySsvStreamSave(const Cy_VariableArray& variables, Cy_DatasetArray& datasets, Cy_Buffer& output,
                    uint32_t codePage, int saveType)
{
    output = Cy_Buffer();
    if (codePage == 0)
        codePage = 65001;

    Cy_XString text;
    {
        SsvWriter writer(text);
        const char* charset = cy_findcharset(codePage);
        writer.Put("SSV:");
        writer.Put(charset && charset[0] ? charset : "utf-8");
        writer.Put(kSsvRS);
        writer.Finish();
        if (writer.Failed())
            return -1;
    }
    if (CySsvVariablesSave(variables, text) < 0)
        return -1;

    int written = 0;
    const int count = datasets.GetCount();
    for (int i = 0; i < count; ++i) {
        const Cy_Dataset* dataset = datasets.GetDataset(i);
        if (!dataset)
            continue;
        Cy_XString block;
        if (dataset->SaveSSV(block, saveType, codePage, 0) < 0)
            return -1;
        text += block;
        ++written;
    }
    if (written == 0) {
        SsvWriter writer(text);
        writer.Put(kSsvRS);
    }
    if (!output.AppendStr(text, codePage)) {
        output = Cy_Buffer();
        return -1;
    }
    return output.GetLength();
}

int CySsvStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_XString& text,
                    uint32_t codePage)
{
    variables.RemoveAll();
    datasets.RemoveAll();

    const char* data = text.GetString();
    const int length = text.GetLength();
    int start = 0;
    if (SsvStartsWith(data, size_t(length), "SSV")) {
        const void* rs = std::memchr(data, kSsvRS, size_t(length));
        if (!rs)
            return -1;
        const int headerEnd = int(static_cast<const char*>(rs) - data);
        if (codePage == 0xFFFFFFFFu) {
            codePage = 65001;
            if (length > 3 && data[3] == ':') {
                Cy_XString name(data + 4, headerEnd - 4);
                name.Trim();
                // An unknown name gives 0: the locale's code page.
                codePage = cy_findcodepage(name.GetString());
            }
        }
        start = headerEnd + 1;
    } else {
        codePage = 65001;
    }

    // Variables and datasets are read from the same converted text, so
    // that their offsets agree whatever the code page.
    const char* body = data + start;
    int bodyLength = length - start;
    Cy_XString converted;
    if (codePage != 65001) {
        converted.ConvertCodePageFrom(body, bodyLength, codePage);
        body = converted.GetString();
        bodyLength = converted.GetLength();
    }

    int offset = 0;
    std::vector<SsvSlice> units;
    while (offset < bodyLength && !SsvStartsWith(body + offset, size_t(bodyLength - offset), "Dataset:")) {
        const void* rs = std::memchr(body + offset, kSsvRS, size_t(bodyLength - offset));
        const int end = rs ? int(static_cast<const char*>(rs) - body) : bodyLength;
        units.clear();
        SsvSplitRaw(body + offset, end - offset, kSsvUS, units);
        for (const SsvSlice& unit : units) {
            Cy_XString name;
            Cy_Variant value;
            if (SsvReadDefinition(unit, name, value) && variables.Set(name.GetString(), value) < 0)
                return -1;
        }
        offset = end + 1;
    }

    while (offset < bodyLength) {
        Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset());
        if (!dataset)
            break;
        const int head = dataset->LoadSSVHead(body, bodyLength, offset, 1);
        const int next = head < 0 ? -1 : dataset->LoadSSVData(body, bodyLength, head);
        if (next <= offset)
            break;
        offset = next;
        if (!dataset->IsNameEmpty() && !datasets.FindDataset(dataset->GetName()))
            datasets.Add(dataset->GetName(), dataset.Get());
    }
    return datasets.GetCount();
}
