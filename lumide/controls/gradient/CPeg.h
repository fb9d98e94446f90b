// CPeg: one colour stop of a gradient, a colour at a position in [0, 1],
// with an identity that lets the gradient find the stop again after it has
// re-sorted its stops.
//
// Identities come from one process-wide counter: every default-made peg
// (temporaries too) takes the next value, a copy keeps its source's, and a
// peg read from an archive takes a fresh one. The counter is a relaxed
// atomic: the gradient classes belong to the UI thread, but one built on
// another thread must not corrupt the count.
#pragma once

#include "lummfc/object/CObject.h"
#include "platform/window/WinDef.h"

#include <cstdint>

class CPeg : public CObject {
    LUM_DECLARE_DYNCREATE(CPeg)

public:
    CPeg();
    CPeg(const CPeg& other);
    CPeg& operator=(const CPeg& other);
    ~CPeg() override = default;

    void Serialize(CArchive& ar) override;

    uint32_t GetID() const { return m_id; }
    // A fresh identity from the counter (what InsertPeg gives a new peg).
    static uint32_t NextID();

    COLORREF colour = 0;
    float position = 0.0f;

private:
    uint32_t m_id;
};
