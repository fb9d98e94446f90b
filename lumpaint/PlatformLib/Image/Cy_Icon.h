// Cy_Icon: the two icons a top-level window shows (32 by 32 in its task
// switcher entry, 16 by 16 in its title bar), made from the bytes of an
// icon file as the resource manager delivers them, for example an
// application's or a frame's icon property. The frame components hold one
// per window and hand its handles to the window's icon messages.
//
// The bytes are decoded in memory by the icon codec: for each size the
// file's entry that fits it best is taken and scaled to that size. Nothing
// passes through a file.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>

class Cy_Buffer;

class Cy_Icon {
public:
    // The sides of the two icons.
    static constexpr int32_t kBigSide = 32;
    static constexpr int32_t kSmallSide = 16;

    Cy_Icon() = default;
    virtual ~Cy_Icon();
    Cy_Icon(const Cy_Icon&) = delete;
    Cy_Icon& operator=(const Cy_Icon&) = delete;

    // Makes both icons from icon-file bytes, releasing those of an earlier
    // load first: 0 when at least one of them was made, -1 otherwise. A
    // file with one size only still makes both (the other is scaled).
    int32_t LoadIconW(const Cy_Buffer& data);
    // Each stands in for the other when only one was made.
    HICON GetBigIcon() const { return m_bigIcon ? m_bigIcon : m_smallIcon; }
    HICON GetSmallIcon() const { return m_smallIcon ? m_smallIcon : m_bigIcon; }
    int IsValid() const { return m_bigIcon || m_smallIcon ? 1 : 0; }
    // Destroys both icons; always 0 (nothing on disk can refuse to go).
    int32_t DestroyIcon();

    // One icon of side × side from icon-file bytes: the entry that fits
    // best, scaled when its size differs; null when there is none. The
    // caller destroys it.
    static HICON MakeIcon(const Cy_Buffer& data, int32_t side);

private:
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
};
