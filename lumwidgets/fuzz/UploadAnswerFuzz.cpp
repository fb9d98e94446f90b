// Fuzzes the reading of a file upload's answer over random answers,
// hunting for crashes, reads past buffers, leaks, hangs and runaway
// inflation in the compressed form, the encoding detection and the
// dataset document reader. The first byte picks the road (an answer of
// success, inflated when compressed, or one of a refusal, read as it
// came), the rest is the answer. It aborts when an empty
// answer reads, or when a second read of the same bytes answers otherwise
// (another result, message or number of datasets).
#include "lumwidgets/Net/Cy_HttpUploadAnswer.h"

#include "FuzzLaws.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using lum_fuzz_laws::Check;

std::string Message(const cy_upload_answer::Answer& answer)
{
    const Cy_Variable* message = answer.parameters.Lookup("ErrorMsg");
    if (!message)
        return "<none>";
    const Cy_XString text = message->value.Deref().ToString();
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 20))
        return 0;
    const bool decode = (data[0] & 1) == 0;
    const Cy_Buffer body(data + 1, int(size - 1));

    cy_upload_answer::Answer first;
    const bool read = cy_upload_answer::Read(body, decode, first);
    Check(!read || !body.IsEmpty());
    Check(read == first.hasParameters);
    const std::string message = Message(first);
    const int datasets = first.datasets.Get() ? first.datasets.Get()->GetCount() : 0;
    Check(datasets >= 0);

    cy_upload_answer::Answer second;
    Check(cy_upload_answer::Read(body, decode, second) == read);
    Check(Message(second) == message);
    Check((second.datasets.Get() ? second.datasets.Get()->GetCount() : 0) == datasets);
    return 0;
}
