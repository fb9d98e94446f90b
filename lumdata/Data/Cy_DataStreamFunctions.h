// The exported functions that write and read a whole set of variables and
// datasets as one body: XML (a Root with Parameters and Dataset elements)
// and SSV (a variable record before the dataset blocks).
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumdata/Cy_DatasetArray.h"

#include <cstdint>

// The output's length, or -1 (output empty) when the document cannot be made.
int CyXmlStreamSave(const Cy_VariableArray& variables, Cy_DatasetArray& datasets, Cy_Buffer& output,
                    uint32_t codePage, int saveType);
// Both lists are emptied, then filled; the number of datasets afterwards.
int CyXmlStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_XString& text);
int CyXmlStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_Buffer& data);

// The buffer's length in bytes.
int CySsvStreamSave(const Cy_VariableArray& variables, Cy_DatasetArray& datasets, Cy_Buffer& output,
                    uint32_t codePage, int saveType);
// codePage 0xFFFFFFFF: the header record names it. The number of datasets
// afterwards, or -1 when the text starts with "SSV" and holds no record end.
int CySsvStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_XString& text,
                    uint32_t codePage);
