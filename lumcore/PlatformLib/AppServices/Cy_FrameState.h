// The frames and modal windows of one application, as the modal loops of
// the engine windows see them: the main frame and the frame list, the
// current modal window and the running ones, and the modal lock mode. The
// platform global holds them; the lower areas reach them through
// Cy_FrameStateOf.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>
#include <vector>

class Cy_FrameBase;
class Cy_Object;
class Cy_Window;
class Cy_XString;

class Cy_FrameState {
public:
    // The current modal window and the running modal windows, the most
    // recent first. Not counted: a window takes itself out when destroyed.
    virtual Cy_Window* GetModalWindow() const = 0;
    virtual void SetModalWindow(Cy_Window* window) = 0;
    virtual void InsertModalWindow(Cy_Window* window) = 0;
    virtual void RemoveModalWindow(Cy_Window* window) = 0;
    // Drops the current modal window from the list; the most recently
    // added one left becomes current, or none.
    virtual void SetLastModalAfterRemove() = 0;
    // "modallockmode": "default" 0, "all" 1 (a modal window locks every
    // frame).
    virtual int32_t GetModalLockMode() const = 0;
    // The main frame and the frame list, in order. Not counted: the
    // application layer keeps them.
    virtual Cy_FrameBase* GetMainFrame() const = 0;
    virtual std::vector<Cy_FrameBase*>& GetFrameList() = 0;
    // The application's open frames (dialogs and pop-ups under their ids),
    // in order. Adding answers -1 when the id is taken, 0 when the frame was
    // filed or no application is built; frames are not counted.
    [[nodiscard]] virtual int32_t AddOpenFrame(const Cy_XString& id, Cy_FrameBase* frame) = 0;
    virtual int32_t DelOpenFrame(Cy_FrameBase* frame) = 0;
    virtual std::vector<Cy_FrameBase*> GetOpenFrames() const = 0;
    // 1 while the application exits.
    virtual int IsApplicationExiting() const = 0;
    // Takes a frame's main form off the global's base forms as the frame
    // lets it go.
    virtual int32_t DelBaseForm(const Cy_Object* form) = 0;
    // Drops the form definition cached under a URL (form text is built
    // under a pseudo URL that must not stay cached).
    virtual int32_t ClearFormDefinition(const Cy_XString& url) = 0;
    // The application object's popup-open flag (0x10 of its status
    // flags): set while a popup menu is shown; nothing without an
    // application.
    virtual int IsPopupOpen() const = 0;
    virtual void SetPopupOpen(int open) = 0;
    // Non-zero while one of the application's built-in prompts or one of
    // its message boxes is shown.
    virtual int32_t GetMessageDialogFlag() const = 0;

protected:
    ~Cy_FrameState() = default;
};

// The frame state of an application; null for none, or before any platform
// global registered the service.
inline Cy_FrameState* Cy_FrameStateOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_FrameState>::Find(global);
}
