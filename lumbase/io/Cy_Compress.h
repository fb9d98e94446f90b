// The payload codec: deflate and inflate of transaction bodies, cache
// entries and the like, plus ECB block encryption of cached data with SEED.
//
// A payload announces its form by its first two bytes:
//   1F 8B  gzip members (RFC 1952), one after another      header size 10
//   FF AD  marker, then a zlib stream (RFC 1950)           header size 2
//   other  plain bytes                                     header size 0
//
// All results are 0 (or 1, "more to come") for success and -1 for failure;
// nothing throws. On failure an output holds what was produced so far and
// callers discard it.
//
// Decoding is bounded: inflated output beyond the output limit (by default
// the largest buffer a Cy_Buffer can hold) fails the decode.
#pragma once

#include "lumbase/text/Cy_Buffer.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_Compress {
public:
    static constexpr int kSliceSize = 8096;
    static constexpr uint32_t kDefaultOutputLimit = 0x7FFFFFF0u;
    // Longest gzip header (optional fields included) a decoder accepts.
    static constexpr uint32_t kMaxGzipHeader = 1u << 20;

    Cy_Compress();
    ~Cy_Compress();
    Cy_Compress(const Cy_Compress&) = delete;
    Cy_Compress& operator=(const Cy_Compress&) = delete;

    // 10, 2 or 0 by the form table above; 0 for null or fewer than two bytes.
    static int32_t GetCompHeadSize(const unsigned char* data, int length);
    static int32_t GetCompHeadSize(const Cy_Buffer& data);

    // zlib's one-shot compress (default level) and uncompress of bare zlib
    // streams into a caller area; zlib's result codes.
    static int32_t compress(unsigned char* dest, uint32_t* destLen, const unsigned char* source, uint32_t sourceLen);
    static int32_t uncompress(unsigned char* dest, uint32_t* destLen, const unsigned char* source, uint32_t sourceLen);

    // Marked zlib form; gzip members and marked streams pass through
    // (the output shares the input's storage).
    int32_t Encode(const Cy_Buffer& input, Cy_Buffer& output, int32_t level);
    // As Encode, but only marked streams pass through.
    int32_t EncodeCache(const Cy_Buffer& input, Cy_Buffer& output, int32_t level);
    // gzip member; only gzip members pass through.
    int32_t EncodeGzip(const Cy_Buffer& input, Cy_Buffer& output, int32_t level);

    // Whole payload of any form. Plain bytes pass through. A gzip body is
    // one or more members, each complete: header (all optional fields),
    // deflate data and a matching CRC-32 and length trailer; the output is
    // their texts in order. Any byte after a zlib stream fails the decode,
    // and so do bytes after a gzip member that are not another whole member.
    int32_t Decode(const Cy_Buffer& input, Cy_Buffer& output);

    // Incremental decode: DecodeInit (or a fresh object), then DecodeData
    // once per arriving chunk. DecodeData sets the output to what this chunk
    // produced and answers 1 while the stream has not ended (also while the
    // form or a gzip header is still incomplete), 0 for a plain chunk or
    // the checked end of the stream, -1 on failure. A gzip stream ends with
    // each member; a later chunk may begin the next one. DecodeFinish
    // closes the stream when no more chunks come: bytes held back while the
    // form was undecided come out as plain bytes (0); a compressed stream
    // (or gzip member) that has not ended gives -1.
    int32_t DecodeInit();
    int32_t DecodeData(const unsigned char* chunk, int length, Cy_Buffer& output);
    int32_t DecodeFinish(Cy_Buffer& output);

    // Most bytes one decode may inflate; 0 restores the default.
    void SetOutputLimit(uint32_t maxBytes) { m_outputLimit = maxBytes ? maxBytes : kDefaultOutputLimit; }
    uint32_t GetOutputLimit() const { return m_outputLimit; }
    // Whether the decode failed for passing the output limit (rather than
    // for bad input).
    bool PassedOutputLimit() const { return m_passedLimit; }

    // Most bytes a body received from outside (a dataset answer, a
    // transfer) may decode to, for the whole process: the one setting the
    // receivers give their decoders. 0 restores the default; the old value.
    static constexpr uint32_t kDefaultBodyLimit = 256u << 20;
    static uint32_t SetBodyLimit(uint32_t maxBytes);
    static uint32_t GetBodyLimit();

    static uint32_t get_crc32(uint32_t crc, const unsigned char* data, uint32_t length);

    // ECB encryption with round keys from SeedRoundKey: the input is zero
    // padded to whole 16-byte blocks. Always 0.
    static int32_t Encrypt(const uint32_t* roundKey, const Cy_Buffer& input, Cy_Buffer& output);
    // Decrypts the blocks covering plainLength and keeps plainLength bytes.
    // A plain length beyond the whole blocks of the input is clamped to
    // them and gives -1.
    static int32_t Decrypt(const uint32_t* roundKey, const Cy_Buffer& input, Cy_Buffer& output, int32_t plainLength);

    // Parses an RFC 1952 member header: its length when complete, 0 when
    // more bytes are needed, -1 when it is malformed (as soon as the bytes
    // given show it) or longer than kMaxGzipHeader.
    static int32_t ParseGzipHeader(const unsigned char* data, size_t length);

private:
    enum class Phase { Detect, GzipHeader, Inflate, Trailer, MemberEnd, Plain, Ended, Failed };

    void Reset();
    void EndInflater();
    int32_t EncodeWith(const Cy_Buffer& input, Cy_Buffer& output, int32_t level, bool gzip);
    int32_t Feed(const unsigned char* data, size_t length, Cy_Buffer& output);
    int32_t StartInflater(int windowBits);
    // Decoding steps: each consumes from the front of the chunk (advancing
    // data and length) and answers 0, or -1 on failure.
    int32_t TakeForm(const unsigned char*& data, size_t& length, Cy_Buffer& output);
    int32_t TakeGzipHeader(const unsigned char*& data, size_t& length);
    int32_t Inflate(const unsigned char*& data, size_t& length, Cy_Buffer& output);
    int32_t TakeTrailer(const unsigned char*& data, size_t& length);
    int32_t Fail();

    // The zlib inflate stream, present only while one is open; defined in
    // the source so that this header does not carry zlib to its users.
    struct Inflater;
    std::unique_ptr<Inflater> m_inflater;
    int32_t m_headSize = -1;
    uint32_t m_crc = 0;
    uint32_t m_count = 0;

    Phase m_phase = Phase::Detect;
    uint64_t m_produced = 0;
    uint32_t m_outputLimit = kDefaultOutputLimit;
    bool m_passedLimit = false;
    std::vector<unsigned char> m_pending; // form bytes and a gzip header held back
    unsigned char m_trailer[8] = {};
    int m_trailerLength = 0;
};
