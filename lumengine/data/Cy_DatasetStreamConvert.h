// Translation between the binary dataset form the application servers send
// and the SSV text the scripts read, without building dataset objects: the
// four whole converters, and the three binary-to-SSV steps that turn a
// response into text block by block while it is still arriving.
//
// Binary form (big-endian): an optional variable block FE 10, 5000, size,
// count, entries; then dataset blocks FE 01, 5000, head size, head (name,
// constant block, columns), row records and a terminator of four zero
// bytes. A size field is two bytes below 0x8000, else four with the top bit
// set. SSV is UTF-16 text of records ended by RS whose fields are separated
// by US; a cell of ETX alone is null.
//
// The converters keep no state and take no lock. Every count and size read
// from the input is checked against what remains before anything is copied,
// and the text output grows as it needs to rather than trusting a
// reservation made from the input's length.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

// The growing UTF-16 output of the binary-to-SSV direction. It starts with
// the room the caller asks for and doubles past it; when memory runs out it
// keeps what it holds and refuses further writes (Failed).
class LUMRT_API Cy_SsvTextSink {
public:
    explicit Cy_SsvTextSink(int32_t reserve = 0);
    ~Cy_SsvTextSink();
    Cy_SsvTextSink(const Cy_SsvTextSink&) = delete;
    Cy_SsvTextSink& operator=(const Cy_SsvTextSink&) = delete;

    void Put(char16_t unit)
    {
        if (m_length < m_capacity || Grow(1))
            m_data[m_length++] = unit;
    }
    void Put(const char16_t* text, int32_t length);
    void PutAscii(const char* text);
    void PutInt(int64_t value);
    // UTF-8 bytes converted; malformed sequences become U+FFFD.
    void PutUtf8(const uint8_t* bytes, int32_t length);

    int32_t GetLength() const { return m_length; }
    const char16_t* GetData() const { return m_data ? m_data : u""; }
    bool Failed() const { return m_failed; }
    // Drops what was written after length (a step that must run again).
    void Truncate(int32_t length)
    {
        if (length >= 0 && length < m_length)
            m_length = length;
    }
    // The text written so far into out; -1 (out untouched) without memory.
    int Take(Cy_XString& out) const;

private:
    bool Grow(int32_t more);

    char16_t* m_data = nullptr;
    int32_t m_length = 0;
    int32_t m_capacity = 0;
    bool m_failed = false;
};

// The whole stream: "SSV" RS, one record per variable, then each dataset
// followed by one more RS. The characters written; 0 for an empty input
// (ssv untouched).
LUMRT_API int ConvertStreamData_BINtoSSV(const Cy_Buffer& bin, Cy_XString& ssv);
// One dataset block, with no "SSV" record and no extra RS.
LUMRT_API int ConvertDataset_BINtoSSV(const Cy_Buffer& bin, Cy_XString& ssv);
// The binary stream of an SSV text starting with "SSV" (any case), with or
// without ":" and an encoding name; the bytes written, 0 when the text is
// empty or has no such start.
LUMRT_API int ConvertStreamData_SSVtoBIN(const Cy_XString& ssv, Cy_Buffer& bin);
// One "Dataset:" block; the bytes written, 0 for an empty text.
LUMRT_API int ConvertDataset_SSVtoBIN(const Cy_XString& ssv, Cy_Buffer& bin);

// The steps over the bytes received so far ([pos, end)); each advances pos
// and writes into out only when it has consumed what it wrote from.
//
// "SSV" RS and the variables: 1 when there is no variable block or all of
// it was written; 0 when fewer than 2 bytes are there, the block has not
// fully arrived, or it is malformed (its version, size or a tag without an
// SSV name) - nothing is written then and pos stays.
LUMRT_API int CyBinStreamHeaderToSSV(const uint8_t*& pos, const uint8_t* end, Cy_SsvTextSink& out);
// A dataset's records up to "_RowType_": 1 when written; 0 when the head
// has not fully arrived (nothing written, pos stays); -1 for a block that
// is no dataset or a malformed head.
LUMRT_API int CyBinDatasetHeaderToSSV(const uint8_t*& pos, const uint8_t* end, Cy_SsvTextSink& out);
// Whole row records, each ended at resume; 1 at the terminator (RS written,
// pos past it), 0 when the next record or the terminator has not fully
// arrived, -1 for a malformed record.
LUMRT_API int CyBinDatasetRowsToSSV(const uint8_t*& pos, const uint8_t*& resume, const uint8_t* end,
                                    Cy_SsvTextSink& out);

}  // namespace lumrt
