// Cy_WaitWnd: the splash window shown while an application starts. It keeps
// the image it was given and the stage the start has reached (the stage
// messages 3094 proxy search, 3095 engine update, 3096 content download),
// whose catalogue code names the text to show.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstdint>

// The start-up stages sent to a visible splash window.
enum : uint32_t {
    CY_WAITWND_STAGE_PROXY = 3094,
    CY_WAITWND_STAGE_UPDATE = 3095,
    CY_WAITWND_STAGE_DOWNLOAD = 3096,
};

class Cy_WaitWnd : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    Cy_WaitWnd() = default;
    const char* GetTypeName() const override;

    const Cy_XString& GetImage() const { return m_image; }
    void SetImage(const Cy_XString& image) { m_image = image; }

    // Creates the hidden-frame popup; 1 when the system window exists (also
    // when it existed already).
    [[nodiscard]] int CreateWaitWindow();
    // Destroys the system window when there is one.
    void DestroyWaitWindow();

    // Takes a stage message: 1 when the code is a stage (its catalogue code
    // becomes current), else 0.
    int SetStage(uint32_t code);
    // The catalogue code of the current stage's text, 0 before the first.
    uint32_t GetStageTextCode() const { return m_stageTextCode; }

    int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t OnPaint(Cy_Painter& painter) override;

private:
    Cy_XString m_image;
    uint32_t m_stageTextCode = 0;
};
