// Reading the server's answer to a file upload: the engine's compressed
// form undone, the encoding taken from a byte-order mark or the XML
// declaration, and the text read as a dataset document, whose parameters
// ErrorCode and ErrorMsg say how the upload went and whose datasets the
// script reads. The answer comes from outside: it is bounded before it is
// inflated and while it inflates, and a broken one reads as no answer.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumdata/Cy_DatasetArray.h"

#include <cstdint>

namespace cy_upload_answer {

// The most bytes an answer may have, compressed or inflated.
inline constexpr int32_t kMaxAnswerBytes = 32 << 20;

struct Answer {
    Cy_VariableArray parameters;
    Cy_DatasetArray datasets;
    bool hasParameters = false;  // the document was read
};

// Reads body into answer. decode: undo the compressed form (an answer of
// success); without it a compressed answer (of a refusal) reads as none.
// False when nothing could be read.
bool Read(const Cy_Buffer& body, bool decode, Answer& answer);

}  // namespace cy_upload_answer
