// A window's IME input context held for the length of one step: taken from
// the window on construction and given back to it on destruction, so that
// every early return still releases it.
#pragma once

#include "platform/window/Imm.h"

class Cy_WindowImc {
public:
    explicit Cy_WindowImc(HWND hwnd) : m_hwnd(hwnd), m_imc(hwnd ? ImmGetContext(hwnd) : nullptr) {}
    ~Cy_WindowImc()
    {
        if (m_imc)
            ImmReleaseContext(m_hwnd, m_imc);
    }
    Cy_WindowImc(const Cy_WindowImc&) = delete;
    Cy_WindowImc& operator=(const Cy_WindowImc&) = delete;
    operator HIMC() const { return m_imc; }

private:
    HWND m_hwnd;
    HIMC m_imc;
};
