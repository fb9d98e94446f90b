// Cy_DataStream: the receive side of a response body. It collects the bytes
// as they arrive, undoes compression, recognises the serialisation by its
// first bytes, converts text into the engine's string form and hands out
// only complete units (whole tags, lines or records) to the iterators.
//
// Data flow of one chunk:
//
//   AppendRawdata --(gzip / FF AD: decoder)--> raw buffer
//        raw buffer --(UTF-16: converted at once)--> raw buffer (engine text)
//        raw buffer --MakeStreamData, up to the last unit end--> text buffer
//                                                    (or binary buffer)
//   caller: Parse(GetData(), GetDataSize()) ... CutData(consumed)
//
// Consumed bytes are not moved out at every cut: the data start at
// readOffset inside the text or binary buffer, and the buffer is compacted
// only when the consumed part outweighs what is left, so cutting a large
// body bit by bit stays linear. Callers that read the buffers directly
// start at readOffset.
#pragma once

#include "lumbase/io/Cy_Compress.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

// Data kinds, decided once per body by its first bytes.
enum : int32_t {
    CY_DSKIND_UNKNOWN = 0,
    CY_DSKIND_XML = 16,      // "<?"
    CY_DSKIND_BIN = 32,      // FE 10 (variables first) or FE 01 (a dataset)
    CY_DSKIND_BINOTHER = 48, // FE 21: binary that no reader consumes
    CY_DSKIND_CSV = 80,      // "CSV", any case
    CY_DSKIND_SSV = 81,      // "SSV", any case
    CY_DSKIND_BINARY = 112,  // anything else
};

// Why a stream refused a body; what came before the fault stays ready.
enum : int32_t {
    CY_DSREFUSED_NONE = 0,
    CY_DSREFUSED_TOO_LARGE = 1,  // it decodes to more than Cy_Compress::GetBodyLimit() bytes
    CY_DSREFUSED_NOT_UTF8 = 2,   // XML declared UTF-8 that is not
};

class Cy_DataStream {
public:
    Cy_DataStream();
    ~Cy_DataStream();
    Cy_DataStream(const Cy_DataStream&) = delete;
    Cy_DataStream& operator=(const Cy_DataStream&) = delete;

    // One received chunk. flag 0 marks the chunk on which the kind is
    // decided (the first of a body); later chunks pass a non-zero flag.
    // -1 for no data, and for a body the stream refused (GetRefusal says
    // why; that chunk and every later one); 0 when nothing new became
    // ready (also on a decoder error); else the length MakeStreamData
    // added.
    int AppendRawdata(const unsigned char* data, int length, int flag);
    // The same for a chunk held in a buffer: while no raw bytes wait, a
    // chunk that needs no decoding is taken over by sharing its block
    // rather than copied (the stream writes to it only after making it its
    // own).
    int AppendRawdata(const Cy_Buffer& chunk, int flag);
    // End of the body: everything left is converted without waiting for a
    // unit end. The length added.
    int EndRawdata();
    // Drops count bytes from the front of the ready data; the length left.
    int CutData(int count);
    // The ready data (text buffer for text kinds, binary buffer otherwise)
    // from the read offset, and their length.
    const char* GetData() const;
    int GetDataSize() const;

    int IsBinary() const
    {
        return dataKind == CY_DSKIND_BIN || dataKind == CY_DSKIND_BINOTHER || dataKind == CY_DSKIND_BINARY;
    }
    int IsText() const { return dataKind == CY_DSKIND_XML || dataKind == CY_DSKIND_CSV || dataKind == CY_DSKIND_SSV; }
    int IsCompress() const { return compressed; }
    // Why the body was refused: CY_DSREFUSED_NONE while it was not.
    int32_t GetRefusal() const { return m_refusal; }

    // How much of XML text the dataset readers read: all of it when it is
    // UTF-8 (surrogate halves of 3 bytes included, the engine's form), else
    // up to the end of the last tag before the first byte that is not, as a
    // strict XML parser stops there (the text cut short is not read).
    static int XmlUtf8End(const char* text, int length);

    // Back to the initial state; the decoder and its input are left alone.
    void ClearAll();

    int32_t dataKind = CY_DSKIND_UNKNOWN;
    Cy_Buffer rawBuffer;     // received (decoded) bytes not yet converted
    Cy_Buffer binaryBuffer;  // binary kinds: data for the iterator
    Cy_XString textBuffer;   // text kinds: converted text for the iterator
    int32_t receivedTotal = 0;
    uint32_t codePage = 0;
    int32_t compressed = 0;
    Cy_Compress decoder;
    Cy_Buffer compressedInput;
    // Start of the unconsumed data in the text or binary buffer.
    int32_t readOffset = 0;

protected:
    // Recognises the kind from the raw buffer; with final set it decides
    // on whatever is there, otherwise it waits while the bytes held could
    // still begin more than one kind.
    void CheckDataType(int final);
    // Converts the complete units of the raw buffer (everything when
    // incremental is 0); the length made ready.
    int MakeStreamData(int incremental);

private:
    // AppendRawdata's steps; shared, when given, holds the same bytes as
    // data and may be shared instead of copied.
    int AppendChunk(const unsigned char* data, int length, const Cy_Buffer* shared, int flag);
    // Appends raw bytes, converting UTF-16 bodies as they come.
    bool TakeRawBytes(const unsigned char* data, int length);
    // Looks for a UTF-16 body (byte-order mark, or "<?" in either order
    // behind UTF-16 blanks): 1 found, 0 not UTF-16, -1 undecided yet.
    int DetectUtf16(int final);
    // Converts the whole 16-bit units waiting in m_utf16Pending into the raw
    // buffer; a lone last byte or a leading surrogate waits unless final.
    bool ConvertUtf16(int final);
    // Appends converted text to the text buffer; the length appended.
    int AppendText(const char* bytes, int length);
    int MakeXmlData(int incremental);
    int MakeLineData(int incremental, char unitEnd);
    // Drops the first count bytes of the raw buffer.
    void DropRaw(int count);
    // The last unit end in the raw buffer at or after from, or -1; scans
    // only bytes not scanned by an earlier call.
    int LastUnitEnd(char unitEnd, int from);
    void CompactData();

    int32_t m_utf16 = 0;         // 0, 1 little-endian, 2 big-endian
    Cy_Buffer m_utf16Pending;    // UTF-16 bytes not yet converted
    int32_t m_checkPending = 0;  // a flag-0 chunk arrived before the kind was known
    int32_t m_rawScanned = 0;    // raw bytes known to hold no unit end
    int32_t m_unitsStarted = 0;  // the header line or record has been seen
    int32_t m_refusal = 0;       // CY_DSREFUSED_*
};
