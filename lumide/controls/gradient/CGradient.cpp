// CGradient's pegs, colour computation, palette and archive form.
//
// The archive form, all 32-bit little-endian: background colour, start
// colour, end colour, use background, quantisation, method, peg count, then
// each peg (colour, float position). Loading reads into locals and keeps
// them only when every byte came: the count is never used to allocate, the
// pegs are read one by one until the bytes end, and a short or malformed
// archive throws CArchiveException with the gradient unchanged.
#include "lumide/controls/gradient/CGradient.h"

#include "lumide/controls/gradient/GradientInterpolation.h"
#include "lummfc/file/CArchive.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/GdiTypes.h"
#include "lummfc/object/CException.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

LUM_IMPLEMENT_RUNTIMECLASS(CGradient, CObject, 0, &CGradient::CreateObject)
CObject* CGradient::CreateObject() { return new CGradient; }

namespace {

float ClampUnit(float position)
{
    if (position >= 0.0f)
        return position <= 1.0f ? position : 1.0f;
    return 0.0f;  // negative or NaN
}

void PutEntry(BYTE* entry, COLORREF colour)
{
    entry[0] = static_cast<BYTE>((colour >> 16) & 0xFF);
    entry[1] = static_cast<BYTE>((colour >> 8) & 0xFF);
    entry[2] = static_cast<BYTE>(colour & 0xFF);
}

}  // namespace

CGradient::CGradient()
{
    m_start.colour = 0x000000;
    m_end.colour = 0xFFFFFF;
    m_end.position = 1.0f;
}

CPeg CGradient::PegAt(int index) const
{
    if (index >= 0) {
        if (index >= PegCount())
            throw CInvalidArgException();
        return m_pegs[index];
    }
    if (index == kStartPeg)
        return m_start;
    if (index == kEndPeg)
        return m_end;
    return m_background;
}

int CGradient::SortAndFind(uint32_t id)
{
    SortPegs();
    return FindPegById(id);
}

int CGradient::InsertPeg(COLORREF colour, float position)
{
    CPeg peg;  // takes a fresh id
    peg.colour = colour;
    peg.position = ClampUnit(position);
    m_pegs.Add(peg);
    return SortAndFind(peg.GetID());
}

int CGradient::ChangePeg(int index, COLORREF colour, float position)
{
    switch (index) {
    case kStartPeg:
        m_start.colour = colour;
        return kNoPeg;
    case kEndPeg:
        m_end.colour = colour;
        return kNoPeg;
    case kBackgroundPeg:
        m_background.colour = colour;
        return kNoPeg;
    default:
        break;
    }
    if (index < 0 || index >= PegCount())
        throw CInvalidArgException();
    CPeg& peg = m_pegs[index];
    peg.colour = colour;
    peg.position = ClampUnit(position);
    return SortAndFind(peg.GetID());
}

void CGradient::DeletePeg(int index)
{
    if (index < 0 || index >= PegCount())
        throw CInvalidArgException();
    m_pegs.RemoveAt(index);
}

void CGradient::SortPegs()
{
    // Pegs that share a position keep the order they had.
    CPeg* first = m_pegs.GetData();
    if (first != nullptr)
        std::stable_sort(first, first + PegCount(),
                         [](const CPeg& x, const CPeg& y) { return x.position < y.position; });
}

int CGradient::SegmentAt(float position) const
{
    int count = PegCount();
    if (count == 0)
        throw CInvalidArgException();
    if (position < m_pegs[0].position)
        return kStartPeg;
    for (int i = 0; i + 1 < count; ++i)
        if (m_pegs[i].position <= position && position <= m_pegs[i + 1].position)
            return i;
    return kNoPeg;
}

int CGradient::FindPegById(uint32_t id) const
{
    for (int i = 0; i < PegCount(); ++i)
        if (m_pegs[i].GetID() == id)
            return i;
    return kNoPeg;
}

void CGradient::SetInterpolationMethod(int method)
{
    if (method < 0 || method >= lumide::gradient::kInterpolationMethods)
        throw CInvalidArgException();
    m_method = method;
}

float CGradient::Quantize(float position) const
{
    // A band count below 1 would divide by zero: treated as no bands.
    if (m_quantization < 1)
        return position;
    float q = static_cast<float>(m_quantization);
    return std::trunc(position * q) / q + 0.5f / q;
}

int CGradient::SpanAt(float position, int& segment) const
{
    int count = PegCount();
    if (count == 0)
        return 0;
    const CPeg* pegs = m_pegs.GetData();
    if (position <= pegs[0].position)
        return 0;
    if (position > pegs[count - 1].position)
        return count;
    // The segment SegmentAt finds: the first i whose end is at or past the
    // position (its start is then below it). It only moves forward as the
    // position grows, so a table walks it instead of searching each entry.
    if (segment < 0)
        segment = static_cast<int>(std::lower_bound(pegs + 1, pegs + count, position,
                                                    [](const CPeg& peg, float p) { return peg.position < p; }) -
                                   (pegs + 1));
    while (segment + 2 < count && pegs[segment + 1].position < position)
        ++segment;
    return segment + 1;
}

lumide::gradient::SegmentBlend CGradient::BlendOfSpan(int span) const
{
    int count = PegCount();
    const CPeg* pegs = m_pegs.GetData();
    const CPeg& from = span == 0 ? m_start : pegs[span - 1];
    const CPeg& to = span == count ? m_end : pegs[span];
    // The start and end colours sit at 0 and 1 whatever their stored
    // positions say.
    float a = span == 0 ? 0.0f : from.position;
    float b = span == count ? 1.0f : to.position;
    return lumide::gradient::SegmentBlend(m_method, from.colour, to.colour, a, b);
}

COLORREF CGradient::ColourAt(float position) const
{
    if (!(position >= 0.0f && position <= 1.0f))
        return 0;
    if (position == 0.0f && m_useBackground)
        return m_background.colour;
    int segment = -1;
    float quantised = Quantize(position);
    return BlendOfSpan(SpanAt(quantised, segment)).At(quantised);
}

void CGradient::FillColourTable(BYTE* buffer, int n) const
{
    if (buffer == nullptr || n <= 0)
        return;
    float size = static_cast<float>(n);
    // Positions only grow along the table, so the peg walk moves forward
    // and a span holds until the position passes its end peg (the end
    // colour's span holds to the last entry).
    int segment = 0;
    int span = -1;
    float spanEnd = -1.0f;
    lumide::gradient::SegmentBlend blend(m_method, 0, 0, 0.0f, 0.0f);
    for (int i = 0; i < n;) {
        float position = Quantize(static_cast<float>(i) / size);
        if (!(position <= spanEnd)) {
            int at = SpanAt(position, segment);
            if (at != span) {
                span = at;
                blend = BlendOfSpan(span);
            }
            spanEnd = span < PegCount() ? m_pegs[span].position : HUGE_VALF;
        }
        // Four entries at once while the fourth is still in the span.
        if (i + 4 <= n && blend.BlendsFourAtOnce()) {
            const float positions[4] = {position, Quantize(static_cast<float>(i + 1) / size),
                                        Quantize(static_cast<float>(i + 2) / size),
                                        Quantize(static_cast<float>(i + 3) / size)};
            if (positions[3] <= spanEnd) {
                COLORREF colours[4];
                blend.At4(positions, colours);
                for (int j = 0; j < 4; ++j)
                    PutEntry(buffer + 3 * (i + j), colours[j]);
                i += 4;
                continue;
            }
        }
        PutEntry(buffer + 3 * i, blend.At(position));
        ++i;
    }
    if (m_useBackground)
        PutEntry(buffer, m_background.colour);
}

void CGradient::BuildPalette(CPalette& palette) const
{
    palette.DeleteObject();
    BYTE table[256 * 3];
    FillColourTable256(table);
    std::vector<BYTE> record(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(record.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        PALETTEENTRY& entry = logical->palPalEntry[i];
        entry.peRed = table[3 * i + 2];
        entry.peGreen = table[3 * i + 1];
        entry.peBlue = table[3 * i];
        entry.peFlags = PC_RESERVED;
    }
    palette.CreatePalette(logical);
}

void CGradient::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_background.colour) << static_cast<uint32_t>(m_start.colour)
           << static_cast<uint32_t>(m_end.colour) << static_cast<int32_t>(m_useBackground)
           << static_cast<int32_t>(m_quantization) << static_cast<int32_t>(m_method)
           << static_cast<int32_t>(PegCount());
        for (int i = 0; i < PegCount(); ++i)
            m_pegs[i].Serialize(ar);
        return;
    }
    uint32_t background = 0, start = 0, end = 0;
    int32_t useBackground = 0, quantization = 0, method = 0, count = 0;
    ar >> background >> start >> end >> useBackground >> quantization >> method >> count;
    if (ar.Failed())
        throw CArchiveException(CArchiveException::endOfFile);
    if (count < 0 || method < 0 || method >= lumide::gradient::kInterpolationMethods)
        throw CArchiveException(CArchiveException::badSchema);
    std::vector<CPeg> pegs;
    for (int32_t i = 0; i < count; ++i) {
        CPeg peg;
        peg.Serialize(ar);  // throws at the end of the bytes
        pegs.push_back(peg);
    }
    m_background.colour = background;
    m_start.colour = start;
    m_end.colour = end;
    m_useBackground = useBackground;
    m_quantization = quantization;
    m_method = method;
    m_pegs.RemoveAll();
    for (const CPeg& peg : pegs)
        m_pegs.Add(peg);
}
