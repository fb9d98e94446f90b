// The least of frames that engine windows work against until the frame
// layer exists: a frame's window, main form, lock-all flag, wait-window
// state and the kind of window it opens. The base answers are those of a
// frame that shows no wait window.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <cstdint>

class Cy_FrameBase;
class Cy_Variant;
class Cy_Window;

class Cy_FrameBase : public Cy_FormBase {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    virtual Cy_FormBase* GetMainForm() { return nullptr; }
    // The step of the Ctrl+wheel and Ctrl+key zoom of the forms it shows, in
    // percent.
    virtual int GetZoomUnit() { return 20; }
    // The kind of window the frame opens; 8 marks the frames among which a
    // click on a disabled window looks for an enabled window.
    virtual int GetNewFrameType() const { return m_newFrameType; }
    void SetNewFrameType(int type) { m_newFrameType = type; }

    Cy_Window* GetWindow() const { return m_window; }
    void SetWindow(Cy_Window* window) { m_window = window; }
    // Set for the application's built-in alert and confirm dialogs: their
    // modal window locks every frame of the application.
    int IsLockAll() const { return m_lockAll; }
    void SetLockAll(int lockAll) { m_lockAll = lockAll; }
    int IsWaitWindowShown() const { return m_waitWindowShown; }
    void SetWaitWindowShown(int shown) { m_waitWindowShown = shown; }

    // --- what the platform window does with a frame ----------------------------------
    virtual void SetMainForm(Cy_FormBase* form) { (void)form; }
    virtual void DeleteFrame(Cy_FrameBase* frame) { (void)frame; }
    virtual void Close(Cy_Object* object) { (void)object; }
    virtual void OnMakeFrameWindow(Cy_Variant& result, const Cy_Variant* value) { (void)result, (void)value; }
    virtual void FireCloseEvent2() {}
    virtual void CloseFrame() {}
    virtual void RecalcPosition4SIP(Cy_Component* component, int show) { (void)component, (void)show; }
    virtual void SetActivate(Cy_FrameBase* frame) { (void)frame; }

private:
    Cy_Window* m_window = nullptr;  // not counted
    int32_t m_lockAll = 0;
    int32_t m_waitWindowShown = 0;
    int32_t m_newFrameType = 0;
};
