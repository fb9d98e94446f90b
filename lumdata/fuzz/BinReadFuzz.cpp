// Fuzzes the dataset binary readers: Cy_NormalDataset::LoadBin over the
// input, and Cy_BINIterator fed the same bytes in two chunks cut at a
// position the input's first bytes give, hunting for crashes, reads outside
// the input (every read sees an exact-size copy), undefined behaviour and
// leaks. It also aborts when a law breaks:
//   - LoadBin answers -1 or a length within the input;
//   - a block LoadBin read whole saves to a block that loads back whole and
//     saves to the same bytes;
//   - Parse never reports more bytes consumed than it was given.
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdata/Data/Cy_BINIterator.h"
#include "lumdata/Data/Cy_DatasetBin.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

std::unique_ptr<uint8_t[]> ExactCopy(const uint8_t* data, size_t size)
{
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(copy.get(), data, size);
    return copy;
}

bool SameBytes(const Cy_Buffer& a, const Cy_Buffer& b)
{
    return a.GetLength() == b.GetLength() && std::memcmp(a.GetData(), b.GetData(), size_t(a.GetLength())) == 0;
}

void WholeBuffer(const uint8_t* data, size_t size)
{
    std::unique_ptr<uint8_t[]> input = ExactCopy(data, size);
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    const int used = ds->LoadBin(input.get(), int(size));
    Check(used == -1 || (used > 0 && size_t(used) <= size));
    if (used <= 0)
        return;
    Cy_Buffer first;
    if (ds->SaveBin(first, 1, CY_DSBIN_VERSION) < 0)
        return;
    Cy_ObjectPtrT<Cy_NormalDataset> again(new Cy_NormalDataset());
    std::unique_ptr<uint8_t[]> saved = ExactCopy(first.GetData(), size_t(first.GetLength()));
    Check(again->LoadBin(saved.get(), first.GetLength()) == first.GetLength());
    Cy_Buffer second;
    Check(again->SaveBin(second, 1, CY_DSBIN_VERSION) == second.GetLength());
    Check(SameBytes(first, second));
}

void InChunks(const uint8_t* data, size_t size)
{
    const size_t cut = size >= 2 ? (size_t(data[0]) | size_t(data[1]) << 8) % (size + 1) : 0;
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataBINCtxHandler handler(nullptr, &variables, &datasets);
    Cy_BINIterator iterator(&handler);
    std::vector<uint8_t> pending;
    for (const auto& [from, to] : {std::pair<size_t, size_t>{0, cut}, {cut, size}}) {
        pending.insert(pending.end(), data + from, data + to);
        while (!pending.empty()) {
            std::unique_ptr<uint8_t[]> chunk = ExactCopy(pending.data(), pending.size());
            const int used = iterator.Parse(chunk.get(), int(pending.size()));
            Check(used <= int(pending.size()));
            if (used <= 0)
                break;
            pending.erase(pending.begin(), pending.begin() + used);
        }
    }
    iterator.LoadCompleted();
    for (int i = 0; i < datasets.GetCount(); ++i) {
        Cy_Buffer out;
        datasets.GetDataset(i)->SaveBin(out, 1, CY_DSBIN_VERSION);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    WholeBuffer(data, size);
    InChunks(data, size);
    return 0;
}
