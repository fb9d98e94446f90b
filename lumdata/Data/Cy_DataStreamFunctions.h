// The exported functions that write and read a whole set of variables and
// datasets as one body: XML (a Root with Parameters and Dataset elements),
// SSV (a variable record before the dataset blocks), binary (a variable
// block before the dataset blocks) and CSV (a line of name="value" pairs
// before the dataset sections).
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
// The record of named values that CySsvStreamSave writes after the header
// ("name:TYPE=value" units between US, quoted where a reader would read them
// otherwise, then RS), appended to text; nothing for an empty list. -1, text
// unchanged, when a name or value holds RS or NUL (which have no escape) or
// memory runs out; else 0.
int CySsvVariablesSave(const Cy_VariableArray& variables, Cy_XString& text);
// codePage 0xFFFFFFFF: the header record names it. The number of datasets
// afterwards, or -1 when the text starts with "SSV" and holds no record end.
int CySsvStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_XString& text,
                    uint32_t codePage);

// The variable block (when variables has a list) and one binary block per
// dataset, appended to an emptied output; the output's length, or -1
// (output empty) when memory runs out. The binary form keeps texts in
// UTF-8 and every block carries the format version its readers check, so
// codePage changes nothing in the bytes.
int CyBinStreamSave(const Cy_VariableArray& variables, Cy_DatasetArray& datasets, Cy_Buffer& output,
                    uint32_t codePage, int saveType);
// Both lists are released, then filled. Data that does not begin with a
// whole variable block has no variables; dataset blocks are read until one
// fails, and a dataset whose name is taken is dropped. The number of
// datasets, or the negative result of a malformed variable block.
int CyBinStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_Buffer& data);

// "CSV:<charset>", the variables as name="value" pairs (quotes and
// backslashes inside a value escaped with a backslash) on one line, then
// each dataset's section; lines end with CR LF. codePage 0 means 65001.
// The output's length, or -1 (output empty) when memory runs out.
int CyCsvStreamSave(const Cy_VariableArray& variables, Cy_DatasetArray& datasets, Cy_Buffer& output,
                    uint32_t codePage, int saveType);
// Both lists are released, then filled from engine text (codePage does not
// change the reading). The position reached; -1 for a "CSV" header without
// its line feed; a dataset section that fails returns its reader's negative
// result, keeping what was read before it.
int CyCsvStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_XString& text,
                    uint32_t codePage);
