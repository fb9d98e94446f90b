// Fuzzes the CSV readers, hunting for crashes, reads past the input,
// undefined behaviour and leaks: the whole-text reader over the bytes as
// given (in a block of exactly their length, with no terminating zero),
// and the receive stream with the incremental iterator over the same bytes
// behind a CSV header, in chunks whose sizes the first byte chooses. It
// also aborts when a law breaks:
//   - Parse never reports more bytes consumed than it was given;
//   - the rows the iterator loads never outnumber the lines of the body.
#include "lumdata/Data/Cy_CSVIterator.h"
#include "lumdata/Data/Cy_DataStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 16))
        return 0;
    const size_t chunkSize = size_t(data[0] % 17) + 1;
    ++data;
    --size;

    {
        std::unique_ptr<char[]> exact(new char[size ? size : 1]);
        std::memcpy(exact.get(), data, size);
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        ds->LoadCSV(exact.get(), int(size), 1);
        ds->LoadCSV(exact.get(), int(size), 0);
    }

    static const char header[] = "CSV:utf-8\r\n";
    std::unique_ptr<unsigned char[]> body(new unsigned char[sizeof header - 1 + size]);
    std::memcpy(body.get(), header, sizeof header - 1);
    std::memcpy(body.get() + sizeof header - 1, data, size);
    const size_t bodySize = sizeof header - 1 + size;

    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataCSVCtxHandler handler(nullptr, &variables, &datasets);
    Cy_CSVIterator iterator(&handler);
    Cy_DataStream stream;
    auto pump = [&] {
        while (stream.GetDataSize() > 0) {
            const int given = stream.GetDataSize();
            const int consumed = iterator.Parse(stream.GetData(), given);
            if (consumed > given)
                std::abort();
            if (consumed <= 0)
                break;
            stream.CutData(consumed);
        }
    };
    for (size_t at = 0; at < bodySize; at += chunkSize) {
        stream.AppendRawdata(body.get() + at, int(std::min(chunkSize, bodySize - at)), at == 0 ? 0 : 1);
        pump();
    }
    stream.EndRawdata();
    pump();
    iterator.LoadCompleted();

    const size_t lines = size_t(std::count(data, data + size, '\n') + std::count(data, data + size, '\r')) + 1;
    size_t rows = 0;
    for (int i = 0; datasets.GetDataset(i); ++i)
        rows += size_t(datasets.GetDataset(i)->GetRowCount());
    if (rows > lines)
        std::abort();
    return 0;
}
