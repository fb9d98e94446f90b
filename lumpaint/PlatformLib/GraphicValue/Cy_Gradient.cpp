// Cy_Gradient: setters, the sorted peg list and the middle colour.
#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"

#include <cmath>

// Holds the state of a gradient and works out its colour half way along. The end points and end
// colours are kept apart from the peg list, which may be empty. AddPeg keeps that list in rising
// order of position, and GetMidColor depends on this when it stops at the first peg at or past the
// middle. Positions are stored as given, so GetMidColor itself deals with pegs outside 0..1.
Cy_Gradient::Cy_Gradient(const Cy_Point& start, const Cy_Point& end, const Cy_Colorref& startColor,
                         const Cy_Colorref& endColor)
    : m_start(start), m_end(end), m_startColor(startColor), m_endColor(endColor)
{
}

Cy_Point Cy_Gradient::SetStartPoint(const Cy_Point& point)
{
    Cy_Point old = m_start;
    m_start = point;
    return old;
}

Cy_Point Cy_Gradient::SetEndPoint(const Cy_Point& point)
{
    Cy_Point old = m_end;
    m_end = point;
    return old;
}

Cy_Colorref Cy_Gradient::SetStartColor(const Cy_Colorref& color)
{
    Cy_Colorref old = m_startColor;
    m_startColor = color;
    return old;
}

Cy_Colorref Cy_Gradient::SetEndColor(const Cy_Colorref& color)
{
    Cy_Colorref old = m_endColor;
    m_endColor = color;
    return old;
}

_Cy_GradientType Cy_Gradient::SetType(const _Cy_GradientType& type)
{
    _Cy_GradientType old = m_type;
    m_type = type;
    return old;
}

_Cy_GradientMode Cy_Gradient::SetMode(const _Cy_GradientMode& mode)
{
    _Cy_GradientMode old = m_mode;
    m_mode = mode;
    return old;
}

const Cy_GradientPeg* Cy_Gradient::GetPeg(int index) const
{
    // The pointer leads into the vector's storage, so it must not be kept across a call that adds
    // or deletes pegs.
    if (index < 0 || index >= int(m_pegs.size()))
        return nullptr;
    return &m_pegs[size_t(index)];
}

int Cy_Gradient::AddPeg(float position, Cy_Colorref color)
{
    size_t at = 0;
    // Equal positions are stepped over too, which keeps the order of adding: with pegs at 0.2,
    // 0.5, 0.5 and 0.8, a new one at 0.5 gets index 3.
    while (at < m_pegs.size() && !(m_pegs[at].position > position))
        ++at;
    m_pegs.insert(m_pegs.begin() + std::ptrdiff_t(at), Cy_GradientPeg{position, color});
    return int(at);
}

int Cy_Gradient::DelPeg(float position)
{
    for (size_t i = 0; i < m_pegs.size(); ++i) {
        // The comparison is exact, so a caller has to compute the position in the same way as it
        // did for AddPeg.
        if (m_pegs[i].position == position) {
            m_pegs.erase(m_pegs.begin() + std::ptrdiff_t(i));
            return 1;
        }
    }
    return 0;
}

int Cy_Gradient::DeleteAllPeg()
{
    int count = int(m_pegs.size());
    // Swapping with an empty vector also gives the memory back, where clear() would keep the
    // capacity.
    std::vector<Cy_GradientPeg>().swap(m_pegs);
    return count;
}

namespace {

uint8_t MixChannel(uint8_t lower, uint8_t upper, double weight)
{
    // The difference is taken in double so that it can be negative: from 200 to 100 at weight 0.25
    // gives 175.
    double v = lower + (double(upper) - double(lower)) * weight;
    const int64_t rounded = std::llround(v);
    return uint8_t(rounded < 0 ? 0 : (rounded > 255 ? 255 : rounded));
}

} // namespace

// The middle colour interpolates between the stops either side of 0.5, the
// two ends standing in for missing stops. Without pegs it is the byte-wise
// average of the ends, truncated.
Cy_Colorref Cy_Gradient::GetMidColor() const
{
    // The bytes are added as int, so a sum of up to 510 does not wrap; 255 and 0 give 127.
    if (m_pegs.empty()) {
        Cy_Colorref mid;
        mid.b = uint8_t((m_startColor.b + m_endColor.b) >> 1);
        mid.g = uint8_t((m_startColor.g + m_endColor.g) >> 1);
        mid.r = uint8_t((m_startColor.r + m_endColor.r) >> 1);
        mid.a = uint8_t((m_startColor.a + m_endColor.a) >> 1);
        return mid;
    }

    Cy_GradientPeg lower{0.0f, m_startColor};
    Cy_GradientPeg upper{1.0f, m_endColor};
    // The last peg below the middle becomes lower and the first one at or above it becomes upper.
    // Pegs at 0.2, 0.4 and 0.7 leave 0.4 and 0.7.
    for (const Cy_GradientPeg& peg : m_pegs) {
        if (peg.position < 0.5f) {
            lower = peg;
        } else {
            upper = peg;
            break;
        }
    }

    // A peg exactly at 0.5 gives its colour unmixed, and so does an upper peg past 1.
    if (upper.position <= 0.5f || upper.position > 1.0f)
        return upper.color;
    if (lower.position < 0.0f)
        return lower.color;

    // lower < 0.5 < upper here, so the span is never zero.
    double weight = (0.5 - double(lower.position)) / (double(upper.position) - double(lower.position));
    // Stops at 0.4 and 0.8 give a weight of 0.25, so a channel running from 0 to 200 comes out as
    // 50.
    Cy_Colorref mid;
    mid.b = MixChannel(lower.color.b, upper.color.b, weight);
    mid.g = MixChannel(lower.color.g, upper.color.g, weight);
    mid.r = MixChannel(lower.color.r, upper.color.r, weight);
    mid.a = MixChannel(lower.color.a, upper.color.a, weight);
    return mid;
}
