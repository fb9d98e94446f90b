// Cy_HttpContents: the body of an HTTP message with its content type and
// content encoding, and the header list type of the request engine.
//
// The request engine appends the response head here line by line, reads the
// head out of the front (GetHeadLength, ReadHeaderField), cuts it away and
// then appends the body; before a request it holds the body to send. The
// communication code reads the body and its encoding, decodes it under an
// output limit (DecodeContents) and cuts away what it has consumed.
//
// A plain value: copies share the text and buffer blocks, which are copied
// on write. No locking; one thread uses an object at a time.
#pragma once

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <map>

// Orders header names as HTTP compares them: ASCII letters without regard to
// case, an empty name first.
struct _Cy_XString_Less_IgnoreCase {
    bool operator()(const Cy_XString& a, const Cy_XString& b) const
    {
        return cy_stricmp(a.GetString(), b.GetString()) < 0;
    }
};

// Header name to value. The request engine keeps one value per name; other
// holders may repeat a name.
using Cy_HttpHeaderList = std::multimap<Cy_XString, Cy_XString, _Cy_XString_Less_IgnoreCase>;

class Cy_HttpContents {
public:
    // Longest response head (status line, fields and the empty line) the
    // contents will read fields from.
    static constexpr int32_t kDefaultHeadLimit = 64 << 10;

    // --- type and encoding --------------------------------------------------
    const Cy_XString& GetContentsType() const { return m_contentsType; }
    void SetContentsType(const char* type) { m_contentsType.Set(type, -1); }
    void SetContentsType(const Cy_XString& type) { m_contentsType = type; }
    const Cy_XString& GetContentsEncodingType() const { return m_contentsEncodingType; }
    void SetContentsEncodingType(const char* encoding) { m_contentsEncodingType.Set(encoding, -1); }
    void SetContentsEncodingType(const Cy_XString& encoding) { m_contentsEncodingType = encoding; }

    // --- body ---------------------------------------------------------------
    const Cy_Buffer& GetContents() const { return m_contents; }
    Cy_Buffer& GetContents() { return m_contents; }
    int32_t GetContentsLength() const { return m_contents.GetLength(); }

    // Replaces the body with a copy of the bytes; no bytes or a length below
    // 1 leave it empty. The bytes may lie inside the body itself.
    void SetContents(const unsigned char* data, int32_t length);
    // The body shares the buffer's block.
    void SetContents(const Cy_Buffer& buffer) { m_contents = buffer; }
    // Appends the bytes (nothing for no bytes or a length below 1). False,
    // the body unchanged, when memory runs out or the body would pass 2 GiB.
    bool AddContents(const unsigned char* data, int32_t length);
    bool AddContents(const Cy_Buffer& buffer);
    // Drops the first count bytes; the rest moves into a fresh block, so
    // that a large block that has been read through is given back.
    void CutContents(int32_t count);
    void ClearContents() { m_contents.ReleaseBuffer(); }

    // Empties type, body and encoding; the limits stay.
    void Clear();
    // Clear, then share the other's type, body and encoding.
    void Set(const Cy_HttpContents& other);

    // Makes the body length bytes long and records that length as the
    // Content-Length of the headers, when given: the first such entry takes
    // it, or a new one is added. 0, nothing changed, when the body holds
    // fewer than length bytes or length is negative; else 1.
    int32_t SetContentsLength(Cy_HttpHeaderList* headers, int32_t length);

    // --- decoding -------------------------------------------------------------
    // Most bytes DecodeContents may produce; 0 restores the default.
    // Most bytes the decoded body may have: a request's own limit, or (0)
    // the process's one limit for received bodies, Cy_Compress::GetBodyLimit.
    void SetOutputLimit(uint32_t maxBytes) { m_outputLimit = maxBytes; }
    uint32_t GetOutputLimit() const;

    // The body with its content encoding undone: "gzip" and "x-gzip" (gzip
    // members), "deflate" (a zlib stream); no encoding or "identity" gives
    // the body itself. Names compare without regard to case. 0 on success;
    // -1 with the output empty for an unknown encoding, a body that is not
    // whole and valid in its encoding, or one that decodes to more than the
    // output limit.
    int32_t GetDecodedContents(Cy_Buffer& output) const;
    // GetDecodedContents into the body itself; success also empties the
    // encoding. On failure nothing changes, so the body never passes for a
    // decoded one.
    int32_t DecodeContents();

    // --- the response head at the front of the body -------------------------
    // Most bytes a head may take; 0 or a negative value restores the default.
    void SetHeadLimit(int32_t maxBytes) { m_headLimit = maxBytes > 0 ? maxBytes : kDefaultHeadLimit; }
    int32_t GetHeadLimit() const { return m_headLimit; }

    // The head ends with its first empty line: right after the first LF
    // (the status line's own included) that is followed by CR LF or by LF,
    // whose bytes belong to the head. Its length in bytes; 0 while no end
    // has arrived; -1 when the head cannot end within the head limit.
    int32_t GetHeadLength() const;

    // Reads the next field line of the head. offset 0 starts at the line
    // after the status line; each call moves offset past the line it read.
    // A line with a ":" after its first byte gives the name before the ":"
    // and the value after it, without its leading and trailing blanks,
    // converted from the locale code page; other lines are skipped. 1 for a
    // field; 0 at the end of the head; -1 when there is no whole head, the
    // offset lies outside it, or the line holds a NUL or a CR other than
    // just before its LF, so that no name or value handed out can carry a
    // line break into another message.
    int32_t ReadHeaderField(int32_t& offset, Cy_XString& name, Cy_XString& value) const;

    // The value of the last field of that name (compared without regard to
    // case) in the head: 1, or 0 (value empty) when there is none, or -1
    // (value empty) when ReadHeaderField fails on the way.
    int32_t GetHeaderValue(const char* name, Cy_XString& value) const;

private:
    Cy_XString m_contentsType;
    Cy_Buffer m_contents;
    Cy_XString m_contentsEncodingType;
    uint32_t m_outputLimit = 0;
    int32_t m_headLimit = kDefaultHeadLimit;
};
