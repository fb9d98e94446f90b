// Fuzzes the SSV readers with one text: LoadSSV, CySsvStreamLoad and the
// incremental iterator fed in two chunks cut at a position the input's
// first two bytes give. Hunts for crashes, reads outside the input (each
// reader gets a buffer of exactly the bytes it may read), undefined
// behaviour and leaks. It also aborts when a law breaks:
//   - a reader never reports more bytes than it was given (LoadSSV: than
//     its text gives once converted from the code page it names);
//   - a dataset read whole, written (save type 1) and read again settles
//     after one round: the next round writes the same text.
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Data/Cy_DataStreamFunctions.h"
#include "lumdata/Data/Cy_SSVIterator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

// Written and read again until the text settles: a column of size 0 is
// written without a size and reads back with the default one, so the
// first text may differ from the second, never the second from the third.
void WholeText(const std::vector<char>& text)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    const int read = ds->LoadSSV(text.data(), int(text.size()), 1);
    // Text in another code page is counted after its conversion, which
    // gives at most three bytes for each byte.
    Check(read <= 3 * int(text.size()));
    if (read < 0)
        return;
    Cy_XString saved[3];
    if (ds->SaveSSV(saved[0], 1, 65001, 1) < 0)
        return;
    for (int round = 1; round < 3; ++round) {
        Cy_ObjectPtrT<Cy_NormalDataset> again(new Cy_NormalDataset());
        Check(again->LoadSSV(saved[round - 1].GetString(), saved[round - 1].GetLength(), 1) >= 0);
        Check(again->SaveSSV(saved[round], 1, 65001, 1) >= 0);
    }
    Check(saved[1] == saved[2]);
}

void Chunks(const std::vector<char>& text, size_t cut)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataSSVCtxHandler handler(nullptr, &variables, &datasets);
    Cy_SSVIterator iterator(&handler);
    std::string pending;
    for (const auto& [from, to] : {std::pair<size_t, size_t>{0, cut}, {cut, text.size()}}) {
        pending.append(text.data() + from, to - from);
        std::vector<char> exact(pending.begin(), pending.end());
        const int used = iterator.Parse(exact.data(), int(exact.size()));
        Check(used <= int(exact.size()));
        if (used > 0)
            pending.erase(0, size_t(used));
    }
    iterator.LoadCompleted();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1u << 16))
        return 0;
    const std::vector<char> text(data + 2, data + size);
    const size_t cut = text.empty() ? 0 : (size_t(data[0]) << 8 | data[1]) % (text.size() + 1);

    WholeText(text);
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    CySsvStreamLoad(variables, datasets, Cy_XString(text.data(), int(text.size())), 0xFFFFFFFFu);
    Chunks(text, cut);
    return 0;
}
