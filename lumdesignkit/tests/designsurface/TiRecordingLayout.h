// A test overlay over any real overlay class: it keeps that class's type
// name and routing treatment, claims points when told to, and writes each
// input, focus and invalidation call into a shared log as "tag:event".
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"

#include <string>
#include <type_traits>
#include <vector>

namespace TiRecordingLayoutTest {

using Log = std::vector<std::string>;

template <class Base>
class RecordingLayout : public Base {
public:
    RecordingLayout(const char* tag, Log* log, bool claims = false) : m_tag(tag), m_log(log), m_claims(claims) {}

    void SetClaims(bool claims) { m_claims = claims; }
    // Opens or closes a container for sub-editing (sub-edit overlays only).
    void SetSubEditing(int on)
    {
        if constexpr (std::is_base_of_v<Cy_SubEditLayout, Base>)
            this->m_bSubEditing = on;
    }

    int ValidPosOn(Cy_Point&) override { return m_claims ? 1 : 0; }
    void OnMouseMove(Cy_Point) override { Note("move"); }
    void OnLButtonDown(Cy_Point) override { Note("down"); }
    void OnLButtonUp(Cy_Point) override { Note("up"); }
    void OnLButtonDblClk(Cy_Point&) override { Note("dblclk"); }
    void OnRButtonDown(Cy_Point&) override { Note("rdown"); }
    void OnKeyDown(unsigned int& key) override { Note("keydown" + std::to_string(key)); }
    void OnKeyUp(unsigned int& key) override { Note("keyup" + std::to_string(key)); }
    void OnChar(CY_WINMSG_CHARCHANGE_ARG*) override { Note("char"); }
    void SetLayoutFocus(int focused) override
    {
        Note("focus" + std::to_string(focused));
        Base::SetLayoutFocus(focused);
    }
    void InvalidateLayout(int back, int layout, int front, int repaint) override
    {
        Note("invalidate" + std::to_string(back) + std::to_string(layout) + std::to_string(front) +
             std::to_string(repaint));
        Base::InvalidateLayout(back, layout, front, repaint);
    }

private:
    void Note(const std::string& event) { m_log->push_back(m_tag + ":" + event); }

    std::string m_tag;
    Log* m_log;
    bool m_claims;
};

}  // namespace TiRecordingLayoutTest
