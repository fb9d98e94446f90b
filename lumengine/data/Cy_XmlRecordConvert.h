// The record text of an XML transaction response: "PPX", then "P"
// records for the parameters, and for each dataset a "D" record, "V" and
// "C" records for its constants and columns and one record per row (row
// character, then id and value of each cell). Fields are separated by US,
// records end with RS.
//
// The three steps scan the UTF-16 response text received so far with
// plain character tests, not an XML parser: each reads from pos up to end,
// advances pos and appends to out. When a step meets malformed input it
// ends the output where it is and returns 0; -1 means no "<" was left.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/data/Cy_DatasetStreamConvert.h"

namespace lumrt {

// "PPX" and the parameters: 1 when they are done or the first dataset
// element is reached (pos then on its "<"), 0 when pos is already at end
// (nothing written) or a parameter is malformed.
LUMRT_API int CyXmlParametersToRecords(const char16_t*& pos, const char16_t* end, Cy_SsvTextSink& out);
// A dataset element's id and its column list: 1 when the list was read (or
// the text ends inside it), 0 at end or for a malformed head.
LUMRT_API int CyXmlDatasetHeadToRecords(const char16_t*& pos, const char16_t* end, Cy_SsvTextSink& out);
// The rows: 1 when they are done (resume after them), 0 when the text ends
// first (resume after the last whole row, whose text is all that stays
// written) or a row is malformed.
LUMRT_API int CyXmlDatasetRowsToRecords(const char16_t*& pos, const char16_t*& resume, const char16_t* end,
                                        Cy_SsvTextSink& out);

}  // namespace lumrt
