// Fuzzes the reading of transaction answers (XML, CSV, SSV and the binary
// kinds) through a request's answer reader, once whole as the synchronous
// road reads them and once cut at random into chunks as the platform
// window hands them over (the last with the end), hunting for crashes,
// leaks and undefined behaviour. It aborts when a law breaks:
//   - a read that fails says so: "ErrorCode" -1 among the named values;
//   - an answer that reads whole without failing reads the same in chunks:
//     the same named values, and datasets of the same names, rows and
//     columns.
//
// Input: one byte c, then c % 8 bytes each placing a cut (as a share of
// the answer), then the answer.
#include "fuzz/FuzzInput_p.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Comm/Cy_RequestDatasetInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Read {
    int32_t result = 0;
    Cy_VariableArray parameters;
    Cy_DatasetArray datasets;
};

Cy_RequestDatasetInfoPtr Request(Cy_PlatformGlobal* global)
{
    Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
    Cy_Service* service = nullptr;
    (void)request->InitTransaction(global, nullptr, Cy_XString("t1"), Cy_XString("svc/list"), Cy_XString(),
                                   Cy_XString("out=out"), Cy_XString(), Cy_XString(), service, 1, 0);
    return request;
}

bool FailureSaysSo(const Read& read)
{
    if (read.result >= 0)
        return true;
    const Cy_Variable* code = read.parameters.Lookup("ErrorCode");
    return code && code->value.ToInt32() == -1;
}

std::string Describe(Read& read)
{
    std::string text;
    for (int i = 0; read.parameters.Get() && i < read.parameters->GetCount(); ++i) {
        const Cy_Variable* variable = read.parameters.GetAt(i);
        const Cy_XString value = variable->value.ToString();
        text += std::string(variable->name.GetString() ? variable->name.GetString() : "") + "=" +
                (value.GetString() ? value.GetString() : "") + ";";
    }
    for (int i = 0; read.datasets.Get() && i < read.datasets->GetCount(); ++i) {
        const Cy_Dataset* dataset = read.datasets.GetDataset(i);
        const char* name = read.datasets.GetNameAt(i);
        text += std::string("[") + (name ? name : "") + ":" + std::to_string(dataset ? dataset->GetRowCount() : -1) +
                "x" + std::to_string(dataset ? dataset->GetRawColCount() : -1) + "]";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    FuzzInput input(data, size);
    const int cuts = input.Range(8);
    std::vector<uint8_t> shares;
    for (int i = 0; i < cuts; ++i)
        shares.push_back(input.Byte());
    const size_t start = std::min(size, size_t(1 + cuts));
    const auto* answer = data + start;
    const size_t length = size - start;

    static Cy_PlatformGlobal* const global = [] {
        auto* made = new Cy_PlatformGlobal();
        made->AddRef();
        made->SetADLUrl(Cy_XString("http://h/app/start.jadl"));
        return made;
    }();

    Read whole;
    {
        Cy_RequestDatasetInfoPtr request = Request(global);
        const Cy_Buffer bytes(answer, int(length));
        whole.result = request->ParseWhole(bytes, whole.parameters, whole.datasets);
    }
    if (!FailureSaysSo(whole))
        abort();

    std::vector<size_t> points;
    for (uint8_t share : shares)
        points.push_back(length * share / 256);
    std::sort(points.begin(), points.end());
    points.push_back(length);
    Read chunked;
    {
        Cy_RequestDatasetInfoPtr request = Request(global);
        size_t from = 0;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Cy_Buffer chunk(answer + from, int(points[i] - from));
            from = points[i];
            if (chunked.result >= 0)
                chunked.result = request->ParseChunk(chunk, chunked.parameters, chunked.datasets);
        }
        // The last piece comes with the end, as the platform window's end
        // step brings it; the end runs after a failed chunk as well.
        const Cy_Buffer last(answer + from, int(length - from));
        const int32_t ended = request->ParseEnd(last, chunked.parameters, chunked.datasets, false);
        if (chunked.result >= 0)
            chunked.result = ended;
    }
    if (!FailureSaysSo(chunked))
        abort();
    if (whole.result >= 0 && chunked.result >= 0) {
        const std::string one = Describe(whole);
        const std::string other = Describe(chunked);
        if (one != other) {
            std::fprintf(stderr, "whole:   %s\nchunked: %s\n", one.c_str(), other.c_str());
            abort();
        }
    }
    return 0;
}
