// CPeg's identities and its archive form (colour, then position).
#include "lumide/controls/gradient/CPeg.h"

#include "lummfc/file/CArchive.h"
#include "lummfc/object/CException.h"

#include <atomic>

namespace {
// Hands out peg identities from a counter that starts at 0, and moves colour and position to and
// from an archive. The identity is not written, so it is good for matching pegs within one run but
// not across a save and load.
std::atomic<uint32_t> g_nextPegId{0};
}

LUM_IMPLEMENT_RUNTIMECLASS(CPeg, CObject, 0, &CPeg::CreateObject)
CObject* CPeg::CreateObject() { return new CPeg; }

uint32_t CPeg::NextID() { return g_nextPegId.fetch_add(1, std::memory_order_relaxed); }

CPeg::CPeg() : m_id(NextID()) {}

CPeg::CPeg(const CPeg& other) : CObject(), colour(other.colour), position(other.position), m_id(other.m_id) {}

CPeg& CPeg::operator=(const CPeg& other)
{
    colour = other.colour;
    position = other.position;
    m_id = other.m_id;
    return *this;
}

void CPeg::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(colour) << position;
        return;
    }
    uint32_t readColour = 0;
    float readPosition = 0.0f;
    ar >> readColour >> readPosition;
    // Both values go into locals first, so a failed read throws with this peg's colour, position
    // and identity unchanged.
    if (ar.Failed())
        throw CArchiveException(CArchiveException::endOfFile);
    colour = readColour;
    // Positions stay within [0, 1] whatever the bytes said (NaN included).
    position = readPosition >= 0.0f ? (readPosition <= 1.0f ? readPosition : 1.0f) : 0.0f;
    m_id = NextID();
}
