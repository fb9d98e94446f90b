// Cy_HttpContents: body operations, decoding under the output limit through
// the base library's payload codec, and reading fields out of a response
// head held at the front of the body.
#include "lumnet/Cy_HttpContents.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumbase/text/Cy_CodePage.h"

#include <cstring>
#include <utility>

namespace {

bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
}

// RFC 1950 header: deflate method, a window of at most 32 KiB and a check
// value that makes the two bytes a multiple of 31. A body announced as
// "deflate" that lacks it is raw deflate data, which the codec does not take.
bool IsZlibHead(const Cy_Buffer& body)
{
    if (body.GetLength() < 2)
        return false;
    const unsigned cmf = body.GetAt(0);
    const unsigned flg = body.GetAt(1);
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
}

void SetText(Cy_XString& text, const unsigned char* bytes, int32_t length)
{
    text.Set(CyGetLocaleCP(), reinterpret_cast<const char*>(bytes), length);
}

} // namespace

// ------------------------------------------------------------------- body

void Cy_HttpContents::SetContents(const unsigned char* data, int32_t length)
{
    if (!data || length < 1) {
        m_contents.ReleaseBuffer();
        return;
    }
    // Copied before the old block goes, in case the bytes lie inside it.
    Cy_Buffer fresh(data, length);
    m_contents = std::move(fresh);
}

bool Cy_HttpContents::AddContents(const unsigned char* data, int32_t length)
{
    if (!data || length < 1)
        return true;
    return m_contents.Append(data, length);
}

bool Cy_HttpContents::AddContents(const Cy_Buffer& buffer)
{
    if (m_contents.IsEmpty()) {
        m_contents = buffer;
        return true;
    }
    const Cy_Buffer source = buffer; // a share: the buffer may be the body itself
    return m_contents.Append(source.GetData(), source.GetLength());
}

void Cy_HttpContents::CutContents(int32_t count)
{
    const int32_t length = m_contents.GetLength();
    if (count <= 0)
        return;
    if (count >= length) {
        m_contents.ReleaseBuffer();
        return;
    }
    Cy_Buffer rest(m_contents.GetData() + count, length - count);
    if (rest.GetLength() == length - count)
        m_contents = std::move(rest);
    else
        m_contents.Delete(0, count); // no memory for a fresh block: cut in place
}

void Cy_HttpContents::Clear()
{
    m_contentsType.Release();
    m_contents.ReleaseBuffer();
    m_contentsEncodingType.Release();
}

void Cy_HttpContents::Set(const Cy_HttpContents& other)
{
    if (&other == this)
        return;
    Clear();
    m_contentsType = other.m_contentsType;
    m_contents = other.m_contents;
    m_contentsEncodingType = other.m_contentsEncodingType;
}

int32_t Cy_HttpContents::SetContentsLength(Cy_HttpHeaderList* headers, int32_t length)
{
    const int32_t have = m_contents.GetLength();
    if (length < 0 || have < length)
        return 0;
    if (headers) {
        const Cy_XString name("Content-Length");
        const Cy_XString text = Cy_XString::FromInteger(length);
        auto it = headers->lower_bound(name);
        if (it != headers->end() && !headers->key_comp()(name, it->first))
            it->second = text;
        else
            headers->emplace(name, text);
    }
    if (have > length) {
        if (length == 0)
            m_contents.ReleaseBuffer();
        else
            m_contents.Delete(length, have - length);
    }
    return 1;
}

uint32_t Cy_HttpContents::GetOutputLimit() const
{
    return m_outputLimit ? m_outputLimit : Cy_Compress::GetBodyLimit();
}

// --------------------------------------------------------------- decoding

int32_t Cy_HttpContents::GetDecodedContents(Cy_Buffer& output) const
{
    const Cy_Buffer body = m_contents; // a share: the output may be the body
    output.ReleaseBuffer();

    Cy_XString encoding = m_contentsEncodingType;
    encoding.Trim();
    // An empty body is empty in every encoding (answers to HEAD, 204, 304).
    if (body.IsEmpty() || encoding.IsEmpty() || encoding.CompareNoCase("identity") == 0) {
        output = body;
        return 0;
    }

    Cy_Compress codec;
    codec.SetOutputLimit(GetOutputLimit());
    int32_t rc = -1;
    if (encoding.CompareNoCase("gzip") == 0 || encoding.CompareNoCase("x-gzip") == 0) {
        // The codec passes bytes of no known form through as they are; a
        // body that claims gzip must be gzip.
        if (Cy_Compress::GetCompHeadSize(body) == 10)
            rc = codec.Decode(body, output);
    } else if (encoding.CompareNoCase("deflate") == 0) {
        // The codec knows zlib streams behind its own two-byte marker: give
        // it the marker, then the stream, which must end with the body.
        static const unsigned char kMarker[2] = {0xFF, 0xAD};
        if (IsZlibHead(body) && codec.DecodeData(kMarker, 2, output) == 1)
            rc = codec.DecodeData(body.GetData(), body.GetLength(), output);
    }
    if (rc != 0) {
        output.ReleaseBuffer();
        return -1;
    }
    return 0;
}

int32_t Cy_HttpContents::DecodeContents()
{
    Cy_Buffer decoded;
    if (GetDecodedContents(decoded) < 0)
        return -1;
    m_contents = std::move(decoded);
    m_contentsEncodingType.Release();
    return 0;
}

// ----------------------------------------------------------- response head

int32_t Cy_HttpContents::GetHeadLength() const
{
    const unsigned char* data = m_contents.GetData();
    const int32_t length = m_contents.GetLength();
    const int32_t scan = length < m_headLimit ? length : m_headLimit;
    int32_t pos = 0;
    while (pos < scan) {
        const void* lf = std::memchr(data + pos, '\n', size_t(scan - pos));
        if (!lf)
            break;
        const int32_t at = int32_t(static_cast<const unsigned char*>(lf) - data);
        int32_t end = -1;
        if (at + 1 < scan && data[at + 1] == '\n')
            end = at + 2;
        else if (at + 2 < scan && data[at + 1] == '\r' && data[at + 2] == '\n')
            end = at + 3;
        if (end > 0)
            return end;
        pos = at + 1;
    }
    // The end may still come, unless the head has already filled its limit.
    return length >= m_headLimit ? -1 : 0;
}

int32_t Cy_HttpContents::ReadHeaderField(int32_t& offset, Cy_XString& name, Cy_XString& value) const
{
    name.Release();
    value.Release();
    const int32_t headLength = GetHeadLength();
    if (headLength <= 0 || offset < 0 || offset > headLength)
        return -1;
    const unsigned char* data = m_contents.GetData();
    int32_t pos = offset;
    if (pos == 0)
        pos = int32_t(static_cast<const unsigned char*>(std::memchr(data, '\n', size_t(headLength))) - data) + 1;

    // Every line of a whole head ends with LF, the empty last one included.
    while (pos < headLength) {
        const int32_t lf = int32_t(static_cast<const unsigned char*>(std::memchr(data + pos, '\n', size_t(headLength - pos))) - data);
        int32_t end = lf;
        if (end > pos && data[end - 1] == '\r')
            --end;
        if (end == pos) {
            offset = headLength;
            return 0;
        }
        for (int32_t i = pos; i < end; ++i) {
            if (data[i] == '\0' || data[i] == '\r')
                return -1;
        }
        const void* colon = std::memchr(data + pos, ':', size_t(end - pos));
        const int32_t at = colon ? int32_t(static_cast<const unsigned char*>(colon) - data) : -1;
        const int32_t next = lf + 1;
        if (at > pos) {
            int32_t first = at + 1;
            int32_t last = end;
            while (first < last && IsBlank(data[first]))
                ++first;
            while (last > first && IsBlank(data[last - 1]))
                --last;
            SetText(name, data + pos, at - pos);
            SetText(value, data + first, last - first);
            offset = next;
            return 1;
        }
        pos = next;
    }
    offset = headLength;
    return 0;
}

int32_t Cy_HttpContents::GetHeaderValue(const char* name, Cy_XString& value) const
{
    value.Release();
    int32_t offset = 0;
    int32_t found = 0;
    Cy_XString fieldName;
    Cy_XString fieldValue;
    for (;;) {
        const int32_t rc = ReadHeaderField(offset, fieldName, fieldValue);
        if (rc < 0) {
            value.Release();
            return -1;
        }
        if (rc == 0)
            return found;
        if (cy_stricmp(fieldName.GetString(), name) == 0) {
            value = fieldValue;
            found = 1;
        }
    }
}
