// Reading an upload's answer (see the header).
#include "lumwidgets/Net/Cy_HttpUploadAnswer.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include <algorithm>

namespace cy_upload_answer {

namespace {

// The engine's compressed form undone a block at a time, so that a small
// answer cannot inflate past the bound; false when it does or is broken.
bool Inflate(const Cy_Buffer& body, Cy_Buffer& out)
{
    constexpr int32_t kBlock = 64 << 10;
    Cy_Compress decoder;
    decoder.DecodeInit();
    const unsigned char* bytes = body.GetData();
    const int32_t length = body.GetLength();
    int32_t state = 0;
    for (int32_t at = 0; at < length; at += kBlock) {
        Cy_Buffer block;
        state = decoder.DecodeData(bytes + at, std::min(kBlock, length - at), block);
        if (state < 0 || block.GetLength() > kMaxAnswerBytes - out.GetLength())
            return false;
        if (!block.IsEmpty() && !out.Append(block.GetData(), block.GetLength()))
            return false;
    }
    Cy_Buffer rest;
    if (decoder.DecodeFinish(rest) < 0 || rest.GetLength() > kMaxAnswerBytes - out.GetLength())
        return false;
    return rest.IsEmpty() || out.Append(rest.GetData(), rest.GetLength());
}

}  // namespace

bool Read(const Cy_Buffer& body, bool decode, Answer& answer)
{
    answer = Answer();
    if (body.IsEmpty() || body.GetLength() > kMaxAnswerBytes)
        return false;
    Cy_Buffer plain;
    if (Cy_Compress::GetCompHeadSize(body) > 0) {
        // A refusal's answer is read as it came: compressed, it says nothing.
        if (!decode || !Inflate(body, plain))
            return false;
    } else {
        plain = body;
    }
    // The receive stream drops a byte-order mark and reads the text in the
    // encoding its declaration names (UTF-16 after its mark), checking it
    // as it converts.
    const int read = CyXmlStreamLoad(answer.parameters, answer.datasets, plain);
    answer.hasParameters = read >= 0;
    return answer.hasParameters;
}

}  // namespace cy_upload_answer
