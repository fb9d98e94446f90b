// Cy_InputContext: the IME policy of one canvas (which input method state
// focus applies and what focus loss keeps), the IME state it saves, and the
// application-wide shared input context that the engine windows of one
// application use.
//
// Focus drives the policy:
//   focus in  (RestoreImeStatus): applies the policy; a canvas that takes no
//             IME input (input disabled, or use-IME mode 3) holds the IME
//             off: a Korean IME is switched off, any other is detached from
//             the window.
//   focus out (BackupImeStatus): saves what the policy keeps and undoes a
//             Korean hold-off.
// The restored flag is set from focus in to focus out.
//
// Threads: the window's thread only, like the window itself.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <cstdint>

class Cy_PlatformGlobal;
class Cy_Window;

// The composition state of a canvas, copied as a whole.
struct CY_IME_CHARINFO {
    // 1: the next WM_IME_COMPOSITION of the canvas is the echo of a
    // composition the engine wrote itself, and is swallowed.
    int32_t ignoreNext = 0;
    // 1 while a composition the component accepted is in progress.
    int32_t composing = 0;
    // The last composition the component accepted.
    Cy_XString composition;
    // A result that arrived while the composition went on; the IME's own
    // characters have already delivered it.
    Cy_XString pendingResult;
    int32_t reserved[4] = {};
};

// Use-IME modes: where focus takes the IME state from and what focus loss
// keeps.
enum : uint32_t {
    CY_USEIME_GLOBAL = 0,     // the application's saved state, unless an IME mode is set
    CY_USEIME_LOCAL = 1,      // the canvas's own state; focus loss keeps nothing
    CY_USEIME_LOCALKEEP = 2,  // as local, and focus loss saves the state into the canvas
    CY_USEIME_NONE = 3,       // the IME is held off while the canvas has focus
};

class Cy_InputContext : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    // Creates the context's own input context.
    Cy_InputContext();
    ~Cy_InputContext() override;

    const char* GetTypeName() const override;

    using Cy_Object::Init;
    void Init(HWND hwnd) { m_hwnd = hwnd; }
    HWND GetHwnd() const { return m_hwnd; }

    // A new own context, in place of the one held (destroyed first).
    HIMC CreateImc();
    void DestoryImc();
    HIMC GetImc() const { return m_imc; }

    // Takes a use-IME mode and an IME mode (0 to 9) and sets the open
    // status and the conversion and sentence modes the IME mode stands for.
    void InitalizeImeContext(uint32_t useIme, uint32_t imeMode);
    void FinalizeImeContext() {}
    // As InitalizeImeContext; while the canvas has focus the new policy is
    // applied at once.
    void ChangeImeStatus(uint32_t useIme, uint32_t imeMode);
    void RestoreImeStatus();
    void BackupImeStatus();
    // The same on the focus road, whose window is at hand: when it is the
    // context's own window it stands in for the look-up by handle.
    void RestoreImeStatusIn(Cy_Window* window);
    void BackupImeStatusIn(Cy_Window* window);

    // The application's shared context, taking one reference; null without
    // a platform global.
    HIMC GetGlobalContext();
    // Drops one reference; the count left.
    uint32_t ReleaseGlobalContext();
    // Gives the shared context to a window, handing the window that held it
    // its own context back; 1 when done.
    [[nodiscard]] int AttachGlobalContext(HWND hwnd);
    // Gives the window its default context back, and the shared context's
    // reference when the window held it; 0 for a null window.
    int DetachGlobalContext(HWND hwnd);

    virtual int32_t ReservedMethod(int, void*, int, void**) { return 0; }

    // 0 (the default): the canvas takes no IME input and focus holds the
    // IME off.
    int32_t GetInputEnabled() const { return m_inputEnabled; }
    void SetInputEnabled(int32_t enabled) { m_inputEnabled = enabled; }
    uint32_t GetUseImeMode() const { return m_useIme; }
    uint32_t GetImeMode() const { return m_imeMode; }
    DWORD GetConversionMode() const { return m_conversion; }
    void SetConversionMode(DWORD conversion) { m_conversion = conversion; }
    DWORD GetSentenceMode() const { return m_sentence; }
    void SetSentenceMode(DWORD sentence) { m_sentence = sentence; }
    BOOL GetOpenStatus() const { return m_openStatus; }
    int32_t IsRestored() const { return m_restored; }
    void SetRestored(int32_t restored) { m_restored = restored; }
    CY_IME_CHARINFO& GetCharInfo() { return m_charInfo; }
    uint16_t GetKeyboardLanguage() const { return m_keyboardLanguage; }
    void SetKeyboardLanguage(uint16_t language) { m_keyboardLanguage = language; }

protected:
    // The engine window whose platform global this context uses, when it
    // is known better than through the handle (a window's own controller
    // still has its window while the handle is being torn down).
    void BindWindowObject(Cy_Window* window) { m_windowObject = window; }
    Cy_PlatformGlobal* GetPlatformGlobal() const;

    HIMC m_imc = nullptr;
    HWND m_hwnd = nullptr;
    int32_t m_inputEnabled = 0;
    uint32_t m_useIme = CY_USEIME_GLOBAL;
    uint32_t m_imeMode = 0;
    DWORD m_conversion = 0;
    DWORD m_sentence = 0;
    int32_t m_restored = 0;
    BOOL m_openStatus = FALSE;
    CY_IME_CHARINFO m_charInfo;
    CY_IME_CHARINFO m_charInfoBackup;
    Cy_WString m_savedResult;
    Cy_WString m_savedComposition;
    uint16_t m_keyboardLanguage = 0;

private:
    template <class Step>
    void WithWindowLent(Cy_Window* window, Step step);

    Cy_Window* m_windowObject = nullptr;
};
