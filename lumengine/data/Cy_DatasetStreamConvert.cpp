// The binary-to-SSV direction: the whole stream and dataset converters and
// the three steps a response is converted by while it arrives, all over one
// reader of the binary form, plus the growing text output they write to.
//
// Each part reports one of three outcomes: done, short (the input ended
// inside it) and malformed. The whole converters stop at either failure and
// keep what they wrote; the steps undo what they wrote for a short part so
// that the caller can run them again from the same place with more bytes.
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include "data/Cy_DatasetBinForm_p.h"
#include "lumv8base/core/Cy_DateTime.h"
#include "lumv8base/core/Cy_DoubleBytes.h"
#include "lumv8base/text/Cy_Utf.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lumrt {

// --- the text output ---------------------------------------------------------

Cy_SsvTextSink::Cy_SsvTextSink(int32_t reserve)
{
    if (reserve > 0)
        (void)Grow(reserve);
}

Cy_SsvTextSink::~Cy_SsvTextSink() { std::free(m_data); }

bool Cy_SsvTextSink::Grow(int32_t more)
{
    if (m_failed)
        return false;
    const int64_t needed = int64_t(m_length) + more;
    if (needed > Cy_XStrHeap::kMaxLength) {
        m_failed = true;
        return false;
    }
    int64_t capacity = int64_t(m_capacity) * 2;
    if (capacity < needed)
        capacity = needed;
    if (capacity < 64)
        capacity = 64;
    if (capacity > Cy_XStrHeap::kMaxLength)
        capacity = Cy_XStrHeap::kMaxLength;
    auto* data = static_cast<char16_t*>(std::realloc(m_data, size_t(capacity) * sizeof(char16_t)));
    if (!data) {
        m_failed = true;
        return false;
    }
    m_data = data;
    m_capacity = int32_t(capacity);
    return true;
}

void Cy_SsvTextSink::Put(const char16_t* text, int32_t length)
{
    if (length <= 0 || (length > m_capacity - m_length && !Grow(length)))
        return;
    std::memcpy(m_data + m_length, text, size_t(length) * sizeof(char16_t));
    m_length += length;
}

void Cy_SsvTextSink::PutAscii(const char* text)
{
    const int32_t length = int32_t(std::strlen(text));
    if (length > m_capacity - m_length && !Grow(length))
        return;
    for (int32_t i = 0; i < length; ++i)
        m_data[m_length + i] = char16_t(uint8_t(text[i]));
    m_length += length;
}

void Cy_SsvTextSink::PutInt(int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end = 0;
    PutAscii(digits);
}

void Cy_SsvTextSink::PutUtf8(const uint8_t* bytes, int32_t length)
{
    // UTF-8 never takes fewer bytes than the UTF-16 units it makes.
    if (length <= 0 || (length > m_capacity - m_length && !Grow(length)))
        return;
    m_length += CyUtf8ToUtf16(reinterpret_cast<const char*>(bytes), length, m_data + m_length);
}

int Cy_SsvTextSink::Take(Cy_XString& out) const
{
    if (m_failed)
        return -1;
    return out.Set(GetData(), m_length);
}

namespace {

using binform::Reader;
using binform::Result;
using binform::kBad;
using binform::kDone;
using binform::kShort;

constexpr char16_t kRS = 0x1E;
constexpr char16_t kUS = 0x1F;
constexpr char16_t kETX = 0x03;

// --- value texts ------------------------------------------------------------------

// The shortest digits that read back as value: plain from 1e-5 up to
// 1e21, exponent form outside, as the native engine writes numbers. NaN
// and infinities give nothing.
void PutDouble(Cy_SsvTextSink& out, double value)
{
    if (!std::isfinite(value))
        return;
    if (value == 0) {
        out.Put(u'0');
        return;
    }
    char sci[40];
    const auto end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific).ptr;
    *end = 0;
    const bool negative = sci[0] == '-';
    const char* at = sci + (negative ? 1 : 0);
    char digits[24];
    int count = 0;
    for (; *at && *at != 'e'; ++at)
        if (*at != '.')
            digits[count++] = *at;
    const int exponent = std::atoi(at + 1);
    const int point = exponent + 1;  // value == 0.digits x 10^point
    char text[64];
    int n = 0;
    if (negative)
        text[n++] = '-';
    if (point > 0 && point <= 21) {
        for (int i = 0; i < point; ++i)
            text[n++] = i < count ? digits[i] : '0';
        if (point < count) {
            text[n++] = '.';
            for (int i = point; i < count; ++i)
                text[n++] = digits[i];
        }
    } else if (point <= 0 && point >= -4) {
        text[n++] = '0';
        text[n++] = '.';
        for (int i = point; i < 0; ++i)
            text[n++] = '0';
        for (int i = 0; i < count; ++i)
            text[n++] = digits[i];
    } else {
        text[n++] = digits[0];
        if (count > 1) {
            text[n++] = '.';
            for (int i = 1; i < count; ++i)
                text[n++] = digits[i];
        }
        n += std::snprintf(text + n, sizeof text - size_t(n), "e%+d", point - 1);
    }
    text[n] = 0;
    out.PutAscii(text);
}

// The date text of variables and constants: local time, with milliseconds
// only when there are some, in a form the text reader takes back.
void PutDate(Cy_SsvTextSink& out, double milliseconds)
{
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > 8.64e15)
        return;
    const int64_t ms = int64_t(std::floor(milliseconds));
    const Cy_XString text = Cy_DateTime(ms).Format(u"%Y-%m-%d %H:%M:%S");
    out.Put(text.GetString(), text.GetLength());
    const int64_t part = ((ms % 1000) + 1000) % 1000;
    if (part) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%03d", int(part));
        out.PutAscii(fraction);
    }
}

void PutBase64(Cy_SsvTextSink& out, const uint8_t* bytes, uint32_t length)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    char16_t quad[4];
    uint32_t i = 0;
    for (; i + 3 <= length; i += 3) {
        const uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        quad[0] = char16_t(kAlphabet[v >> 18]);
        quad[1] = char16_t(kAlphabet[(v >> 12) & 63]);
        quad[2] = char16_t(kAlphabet[(v >> 6) & 63]);
        quad[3] = char16_t(kAlphabet[v & 63]);
        out.Put(quad, 4);
    }
    if (i < length) {
        const uint32_t v = uint32_t(bytes[i]) << 16 | (i + 1 < length ? uint32_t(bytes[i + 1]) << 8 : 0);
        quad[0] = char16_t(kAlphabet[v >> 18]);
        quad[1] = char16_t(kAlphabet[(v >> 12) & 63]);
        quad[2] = i + 1 < length ? char16_t(kAlphabet[(v >> 6) & 63]) : u'=';
        quad[3] = u'=';
        out.Put(quad, 4);
    }
}

// The value after a tag. Cells write a date as its millisecond number,
// variables and constants as a date text.
Result PutValue(Reader& in, uint32_t tag, bool cell, Cy_SsvTextSink& out)
{
    switch (tag) {
    case binform::kTagBoolean: {
        uint32_t word = 0;
        if (!in.Word(word))
            return kShort;
        out.PutInt(word);
        return kDone;
    }
    case binform::kTagInt: {
        int32_t number = 0;
        if (!in.Int32(number))
            return kShort;
        out.PutInt(number);
        return kDone;
    }
    case binform::kTagDouble:
    case binform::kTagDate: {
        double number = 0;
        if (!in.Double(number))
            return kShort;
        if (tag == binform::kTagDate && !cell)
            PutDate(out, number);
        else
            PutDouble(out, number);
        return kDone;
    }
    case binform::kTagString:
    case binform::kTagDecimal:
    case binform::kTagBlob: {
        const uint8_t* bytes = nullptr;
        uint32_t length = 0;
        const Result sized = in.SizedBytes(bytes, length);
        if (sized != kDone)
            return sized;
        if (tag == binform::kTagBlob)
            PutBase64(out, bytes, length);
        else
            out.PutUtf8(bytes, int32_t(length));
        return kDone;
    }
    default:
        return kDone;
    }
}

// A name: UTF-8 without the white space at its ends.
Result PutName(Reader& in, Cy_SsvTextSink& out)
{
    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    if (!in.Word(length) || !in.Bytes(length, bytes))
        return kShort;
    auto blank = [](uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (length && blank(bytes[0])) {
        ++bytes;
        --length;
    }
    while (length && blank(bytes[length - 1]))
        --length;
    out.PutUtf8(bytes, int32_t(length));
    return kDone;
}

// The marker's version word and a size field that fits what follows it.
Result BlockStart(Reader& in)
{
    uint32_t version = 0, size = 0;
    if (!in.Word(version))
        return kShort;
    if (version != binform::kVersion)
        return kBad;
    if (!in.Size(size))
        return kShort;
    return size <= in.Left() ? kDone : kShort;
}

// The variables of a stream, each as its own record. A tag without an SSV
// name ends the conversion (kBad) with the records before it written.
Result PutVariables(Reader& in, Cy_SsvTextSink& out)
{
    in.Skip(2);  // the marker
    if (in.Left() < 8)
        return kShort;
    const Result start = BlockStart(in);
    if (start != kDone)
        return start;
    uint32_t count = 0;
    if (!in.Word(count))
        return kShort;
    for (uint32_t i = 0; i < count; ++i) {
        if (const Result name = PutName(in, out); name != kDone)
            return name;
        uint32_t tag = 0;
        if (!in.Word(tag))
            return kShort;
        const char* type = binform::TagName(tag);
        if (!type)
            return kBad;
        out.Put(u':');
        out.PutAscii(type);
        out.Put(u'=');
        if (const Result value = PutValue(in, tag, false, out); value != kDone)
            return value;
        out.Put(kRS);
    }
    return kDone;
}

// The "_Const_" record of a constant block (none for a count of 0); the
// "=" part only for a value with a text.
Result PutConstants(Reader& in, Cy_SsvTextSink& out)
{
    in.Skip(2);  // the marker
    if (const Result start = BlockStart(in); start != kDone)
        return start;
    uint32_t count = 0;
    if (!in.Word(count))
        return kShort;
    if (count)
        out.PutAscii("_Const_");
    for (uint32_t i = 0; i < count; ++i) {
        out.Put(kUS);
        if (const Result name = PutName(in, out); name != kDone)
            return name;
        uint32_t tag = 0;
        if (!in.Word(tag))
            return kShort;
        const char* type = binform::TagName(tag);
        if (!type)
            return kBad;
        out.Put(u':');
        out.PutAscii(type);
        const int32_t before = out.GetLength();
        out.Put(u'=');
        const Result value = PutValue(in, tag, false, out);
        if (value != kDone || out.GetLength() == before + 1)
            out.Truncate(before);
        if (value != kDone)
            return value;
    }
    if (count)
        out.Put(kRS);
    return kDone;
}

// The "_RowType_" record's columns: name, type, size, summary and, for
// TEXT and KEY, the summary's text.
Result PutColumns(Reader& in, Cy_SsvTextSink& out)
{
    uint32_t columns = 0;
    if (!in.Word(columns))
        return kShort;
    out.PutAscii("_RowType_");
    for (uint32_t i = 0; i < columns; ++i) {
        out.Put(kUS);
        if (const Result name = PutName(in, out); name != kDone)
            return name;
        uint32_t type = 0, size = 0, prop = 0;
        if (!in.Word(type))
            return kShort;
        const char* typeName = binform::ColumnTypeName(type);
        if (!typeName)
            return kBad;
        out.Put(u':');
        out.PutAscii(typeName);
        if (!in.Word(size) || !in.Word(prop))
            return kShort;
        out.Put(u'(');
        out.PutInt(size);
        out.Put(u')');
        if (const char* propName = binform::PropertyName(prop)) {
            out.Put(u':');
            out.PutAscii(propName);
        }
        const uint32_t kind = prop & 0xF000;
        if (kind == binform::kPropText || kind == binform::kPropKey) {
            uint32_t length = 0;
            const uint8_t* bytes = nullptr;
            if (!in.Word(length) || !in.Bytes(length, bytes))
                return kShort;
            if (length) {
                out.Put(u':');
                out.PutUtf8(bytes, int32_t(length));
            }
        }
    }
    return kDone;
}

// A dataset block's records up to "_RowType_" and its columns; the
// position then is on the first row record. kBad also for a block that is
// no dataset (notDataset set).
Result PutDatasetHead(Reader& in, Cy_SsvTextSink& out, bool& notDataset)
{
    notDataset = false;
    uint32_t marker = 0;
    if (!in.Word(marker))
        return kShort;
    if (marker != binform::kDatasetMarker) {
        notDataset = true;
        return kBad;
    }
    if (in.Left() < 8)
        return kShort;
    if (const Result start = BlockStart(in); start != kDone)
        return start;
    out.PutAscii("Dataset:");
    if (const Result name = PutName(in, out); name != kDone)
        return name;
    out.Put(kRS);
    uint32_t word = 0;
    if (!in.Peek(word))
        return kShort;
    // Without the marker the block is absent.
    if (word == binform::kVariableMarker)
        if (const Result constants = PutConstants(in, out); constants != kDone)
            return constants;
    return PutColumns(in, out);
}

// The cells of one part of a row record.
Result PutCells(Reader& in, Cy_SsvTextSink& out)
{
    uint32_t count = 0;
    if (!in.Word(count))
        return kBad;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t tag = 0;
        if (!in.Word(tag))
            return kBad;
        out.Put(kUS);
        if (tag == binform::kTagEmpty || tag == binform::kTagNull) {
            out.Put(kETX);
            continue;
        }
        if (PutValue(in, tag, true, out) != kDone)
            return kBad;
    }
    return kDone;
}

// One row record, or the terminator (ended set). The record is read inside
// the length its size field gives, so a malformed one never reads into the
// next.
Result PutRow(Reader& in, Cy_SsvTextSink& out, bool& ended)
{
    ended = false;
    if (in.Left() < 4)
        return kShort;
    uint32_t size = 0;
    (void)in.Size(size);
    if (size == 0) {
        // Four zero bytes, whichever form the size field took.
        in.SetPosition(in.Position() + (4 - in.LastFieldSize()));
        out.Put(kRS);
        ended = true;
        return kDone;
    }
    if (size > in.Left())
        return kShort;
    Reader record(in.Position(), in.Position() + size);
    in.Skip(size);
    uint32_t type = 0;
    if (!record.Word(type))
        return kBad;
    out.Put(kRS);
    out.Put(binform::RowCharacter(type));
    if (PutCells(record, out) != kDone)
        return kBad;
    if (type == binform::kRowUpdated) {
        if (record.Left() < 2)
            return kBad;
        out.Put(kRS);
        out.Put(u'o');
        if (PutCells(record, out) != kDone)
            return kBad;
    }
    return kDone;
}

// A whole dataset block: 1 written, 0 not a dataset, -1 malformed or cut.
int PutDataset(Reader& in, Cy_SsvTextSink& out)
{
    if (in.Left() < 2)
        return 0;
    bool notDataset = false;
    if (PutDatasetHead(in, out, notDataset) != kDone)
        return notDataset ? 0 : -1;
    for (;;) {
        bool ended = false;
        if (PutRow(in, out, ended) != kDone)
            return -1;
        if (ended)
            return 1;
    }
}

int32_t Reservation(int32_t bytes)
{
    const int64_t units = int64_t(bytes) * 3 + 16;
    return units > (1 << 26) ? (1 << 26) : int32_t(units);
}

int Finish(const Cy_SsvTextSink& out, Cy_XString& ssv)
{
    if (out.Take(ssv) < 0)
        return 0;
    return out.GetLength();
}

}  // namespace

int ConvertStreamData_BINtoSSV(const Cy_Buffer& bin, Cy_XString& ssv)
{
    if (bin.IsEmpty())
        return 0;
    Reader in(bin.GetData(), bin.GetData() + bin.GetLength());
    Cy_SsvTextSink out(Reservation(bin.GetLength()));
    out.PutAscii("SSV");
    out.Put(kRS);
    uint32_t word = 0;
    bool go = in.Peek(word);
    if (go && word == binform::kVariableMarker)
        go = PutVariables(in, out) == kDone && in.Left() >= 8;
    while (go && !out.Failed()) {
        if (PutDataset(in, out) <= 0)
            break;
        out.Put(kRS);
        go = in.Left() > 0;
    }
    return Finish(out, ssv);
}

int ConvertDataset_BINtoSSV(const Cy_Buffer& bin, Cy_XString& ssv)
{
    if (bin.IsEmpty())
        return 0;
    Reader in(bin.GetData(), bin.GetData() + bin.GetLength());
    Cy_SsvTextSink out(Reservation(bin.GetLength()));
    (void)PutDataset(in, out);
    return Finish(out, ssv);
}

int CyBinStreamHeaderToSSV(const uint8_t*& pos, const uint8_t* end, Cy_SsvTextSink& out)
{
    if (!pos || end - pos < 2)
        return 0;
    Reader in(pos, end);
    const int32_t before = out.GetLength();
    out.PutAscii("SSV");
    out.Put(kRS);
    uint32_t word = 0;
    (void)in.Peek(word);
    if (word == binform::kVariableMarker && PutVariables(in, out) != kDone) {
        out.Truncate(before);
        return 0;
    }
    pos = in.Position();
    return 1;
}

int CyBinDatasetHeaderToSSV(const uint8_t*& pos, const uint8_t* end, Cy_SsvTextSink& out)
{
    if (!pos)
        return 0;
    Reader in(pos, end);
    const int32_t before = out.GetLength();
    bool notDataset = false;
    const Result head = PutDatasetHead(in, out, notDataset);
    if (head == kShort) {
        out.Truncate(before);
        return 0;
    }
    if (head == kBad)
        return -1;  // what was written stays, as in the whole conversion
    pos = in.Position();
    return 1;
}

int CyBinDatasetRowsToSSV(const uint8_t*& pos, const uint8_t*& resume, const uint8_t* end, Cy_SsvTextSink& out)
{
    if (!pos)
        return 0;
    resume = pos;
    Reader in(pos, end);
    for (;;) {
        const int32_t before = out.GetLength();
        bool ended = false;
        const Result row = PutRow(in, out, ended);
        if (row == kShort) {
            out.Truncate(before);
            return 0;
        }
        if (row == kBad)
            return -1;
        pos = resume = in.Position();
        if (ended)
            return 1;
    }
}

}  // namespace lumrt
