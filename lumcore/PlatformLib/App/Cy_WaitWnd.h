// Cy_WaitWnd: the wait window. A borderless, top-most, layered engine
// window that shows one image (animated when it has several frames) with
// an optional status line under it. The platform application keeps one as
// its start-up splash and sends it the stage messages 3093-3096; the
// frames create one on their first wait and show and hide it with their
// wait count. While it is up it swallows keyboard and mouse input, and
// Esc stops the owner form's transactions.
//
// The reserved slots of the window (GetExtensionSlots):
//   0  a Cy_Boolean: make it a tool window (no taskbar button); the
//      constructor stores false, ReservedMethod kind 0 replaces it
//   1  a Cy_Boolean: hide when the parent opens (the window sets it)
//   2  the owner frame's wait state (an int, 1 while a wait runs)
//   3  the canvas that had the focus when the window was shown; only
//      compared with the focus, never followed unless it still has it
#pragma once

#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <memory>

class Cy_AnimationGIF;

// The stage messages start-up code sends to a visible splash window.
enum : uint32_t {
    CY_WAITWND_STAGE_START = 3093,     // starting the run-time environment
    CY_WAITWND_STAGE_PROXY = 3094,     // searching the proxy settings
    CY_WAITWND_STAGE_UPDATE = 3095,    // updating the run-time environment
    CY_WAITWND_STAGE_DOWNLOAD = 3096,  // downloading contents
};

class Cy_WaitWnd : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    Cy_WaitWnd();
    ~Cy_WaitWnd() override;
    const char* GetTypeName() const override;

    // "DEFAULT_SPLASH", "DEFAULT_WAITIMAGE" (either in any case) or a file
    // path; set before OnCreated.
    const Cy_XString& GetImage() const { return m_imageName; }
    void SetImage(const Cy_XString& image) { m_imageName = image; }
    // 1 (the default): OnCreated shows the window at once.
    int GetShowOnCreate() const { return m_showOnCreate; }
    void SetShowOnCreate(int show) { m_showOnCreate = show ? 1 : 0; }

    // Remembers parent as the owner; a form's platform global becomes the
    // window's.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Loads the image and creates the system window the image's size,
    // centred over the owner's window or the screen: 0, or -1 (nothing
    // shown, no message) when the name is empty, the image cannot be read
    // or decoded, or the window cannot be made. A window that exists
    // already answers 0.
    int32_t OnCreated() override;
    // Destroys the system window, stops the animation and lets the image
    // go; nothing without a system window.
    void Destroy() override;
    // 1: shows (0 when it was visible already) and starts the animation;
    // 0: hides, stops the animation and gives an open drop-down of the
    // focused component its capture back. 1 without a system window.
    int SetVisible(int visible) override;
    int32_t OnPaint(Cy_Painter& painter) override;
    // The stage messages, the input it swallows and its z-order; see the
    // table in the source.
    int32_t ProcessMessageMap(void* record, int& handled) override;

    // The status line; empty draws none.
    const Cy_XString& GetStatusText() const { return m_statusText; }
    // The catalogue the status texts come from, loaded by OnCreated.
    Cy_ErrorAgent& GetErrorAgent() { return m_errorAgent; }
    // The catalogue code of a stage message's text; 0 for other codes.
    static uint32_t GetStageTextCode(uint32_t stage);
    int32_t GetImageWidth() const { return m_imageWidth; }
    int32_t GetImageHeight() const { return m_imageHeight; }
    int32_t GetFrameCount() const { return m_frameCount; }
    // The frame a paint draws now.
    int GetCurrentFrame() const;
    Cy_Object* GetOwner() const { return m_owner; }

private:
    // Reads and decodes the image the name says into m_image; false when
    // there is none.
    bool LoadImage();
    // The parent window when the owner is a component with a canvas.
    Cy_Window* OwnerRootWindow() const;
    void CentreWindow();
    // Shown without activation and without changing the z-order, then
    // painted.
    void ShowNow();
    void ReleaseImage();
    void SetStatus(uint32_t textCode);
    // Esc while the window is up: the owner form's transactions stop
    // unless the application's onerror handler keeps them.
    void StopOwnerTransactions();
    // After a hide: an open drop-down of the component that had the focus
    // gets the mouse capture back.
    void GiveCaptureBackToPopup();
    int32_t* WaitState();

    Cy_XString m_imageName;
    int32_t m_showOnCreate = 1;
    // The decoded image; the animation plays it as its picture.
    Cy_ImageObjectPtr m_image;
    std::unique_ptr<Cy_AnimationGIF> m_animation;
    int32_t m_animationPrepared = 0;
    Cy_XString m_statusText;
    // The window's own catalogue, for the status texts.
    Cy_ErrorAgent m_errorAgent;
    int32_t m_imageWidth = 0;
    int32_t m_imageHeight = 0;
    int32_t m_frameCount = 0;
    Cy_Object* m_owner = nullptr;  // not counted: the owner holds the window
    HCURSOR m_savedCursor = nullptr;
    int32_t m_hidePending = 0;
};
