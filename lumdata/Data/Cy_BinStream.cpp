// The binary variable-and-dataset stream: a variable block (marker FE 10)
// followed directly by one dataset block (marker FE 01) per dataset, with
// nothing between them and no end mark of its own. Either part may be
// missing: a stream without variables starts with its first dataset block.
#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include "Data/Cy_DatasetBin_p.h"
#include "lumdata/Data/Cy_DatasetBin.h"

int CyBinStreamSave(const Cy_VariableArray& variables, Cy_DatasetArray& datasets, Cy_Buffer& output,
                    uint32_t /*codePage*/, int saveType)
{
    output = Cy_Buffer();
    Cy_Buffer block;
    if (const Cy_VariableArrayObject* list = variables.Get()) {
        if (list->Save(block, 1, CY_DSBIN_VERSION) < 0 || !output.Append(block.GetData(), block.GetLength())) {
            output = Cy_Buffer();
            return -1;
        }
    }
    const int count = datasets.GetCount();
    for (int i = 0; i < count; ++i) {
        const Cy_Dataset* dataset = datasets.GetDataset(i);
        if (!dataset)
            continue;
        block = Cy_Buffer();
        if (dataset->SaveBin(block, saveType, CY_DSBIN_VERSION) < 0 ||
            !output.Append(block.GetData(), block.GetLength())) {
            output = Cy_Buffer();
            return -1;
        }
    }
    return output.GetLength();
}

int CyBinStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_Buffer& data)
{
    variables.Release();
    datasets.Release();
    const unsigned char* bytes = data.GetData();
    const int length = data.GetLength();

    int offset = 0;
    if (length >= 4 && ::lum::GetU16(bytes) == CY_DSBIN_VARIABLE_MARKER) {
        Cy_VariableArrayObject* list = variables.Create();
        if (!list)
            return -1;
        const int used = lumdata::ReadVariableBlock(*list, bytes, size_t(length));
        if (used < 0) {
            variables.Release();
            return used;
        }
        // A block longer than the data reads as no variables; the dataset
        // reader then meets its marker and stops.
        offset = used;
    }

    while (offset < length) {
        Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset());
        if (!dataset)
            break;
        const int used = dataset->LoadBin(bytes + offset, length - offset);
        if (used <= 0)
            break;
        offset += used;
        // The first dataset of a name is the one a caller finds.
        if (!datasets.FindDataset(dataset->GetName()))
            datasets.Add(dataset->GetName(), dataset.Get());
    }
    return datasets.GetCount();
}
