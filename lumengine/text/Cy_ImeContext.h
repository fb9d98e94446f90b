// The IME settings of one edit model and their application to its
// window's input context: the use ("global", "local", "local,keep",
// "none") and mode the script asked for, applied when the model gains the
// focus and saved when it loses it; and the composition, candidate and
// result calls the model's composition handlers make.
//
// "global" models share one state per application, kept by the platform
// global; "local" forgets the user's changes at blur, "local,keep" keeps
// them. A disabled model (read-only, or use "none") closes the IME on a
// Korean keyboard layout and detaches the context on any other.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/window/Imm.h"

#include <cstdint>

namespace lumrt {

class Cy_InputContext;
class Cy_PlatformGlobal;

class LUMRT_API Cy_ImeContext {
public:
    // The platform global's eight words of shared IME state.
    enum SharedWord { kSharedRefCount = 1, kSharedConversion = 4, kSharedSentence = 5, kSharedOpen = 6,
                      kSharedNotify = 7 };

    struct CharInfo {
        int32_t words[2] = {0, 0};
        Cy_XString texts[2];
        int32_t more[4] = {0, 0, 0, 0};
    };

    Cy_ImeContext();
    virtual ~Cy_ImeContext();
    Cy_ImeContext(const Cy_ImeContext&) = delete;
    Cy_ImeContext& operator=(const Cy_ImeContext&) = delete;

    void Init(HWND hwnd, Cy_InputContext* input);
    // The application whose shared state "global" use reads (null: none).
    void SetApplication(Cy_PlatformGlobal* app) { m_app = app; }
    Cy_PlatformGlobal* GetApplication() const { return m_app; }
    void SetEnabled(int enabled) { m_enabled = enabled ? 1 : 0; }
    int GetEnabled() const { return m_enabled; }
    int GetUse() const { return m_use; }
    int GetMode() const { return m_mode; }
    int IsApplied() const { return m_applied; }
    HIMC GetOwnContext() const { return m_own; }
    DWORD GetConversion() const { return m_conversion; }
    int GetOpen() const { return m_open; }

    int CreateImc();
    int DestoryImc();
    void InitalizeImeContext(int use, int mode);
    void ChangeImeStatus(int use, int mode);
    void ChangeImeContext(int use, int mode) { ChangeImeStatus(use, mode); }
    void RestoreImeStatus();
    void LoadImeContext() { RestoreImeStatus(); }
    void BackupImeStatus();
    void SaveImeContext() { BackupImeStatus(); }
    void SaveImeContextTo(Cy_ImeContext& other);
    void LoadImeContextFrom(const Cy_ImeContext& other);

    HIMC GetGlobalContext();
    int ReleaseGlobalContext();
    int AttachGlobalContext(HWND hwnd);
    int DetachGlobalContext(HWND hwnd);

    int ImeNotify(WPARAM wParam, LPARAM lParam);
    int ImeKeepEnglish();

    static void SetCandidateWindow(HWND hwnd, Cy_InputContext* input);
    static Cy_XString GetCompStr(HWND hwnd);
    static Cy_XString GetResultStr(HWND hwnd);
    static void GetCompAttr(HWND hwnd, int32_t& start, int32_t& end);
    static void GetCursorPos(HWND hwnd, int32_t& pos);
    static void EndCompositeChar(HWND hwnd);
    static void CompleteCompositeChar(HWND hwnd) { EndCompositeChar(hwnd); }
    static void ClearCompositeChar(HWND hwnd);
    static void SetCompositeChar(HWND hwnd, const Cy_XString& composition, const Cy_XString& reading);
    static void SetCurKeyLayOut(Cy_InputContext* input);
    static WORD GetCurKeyLayOut(Cy_InputContext* input);
    void BackupImeCharInfo(HWND hwnd);
    void RestoreImeCharInfo(HWND hwnd);
    static int SetHanjaWindow(HWND, Cy_InputContext*) { return 0; }

    // The use and mode texts and their values.
    static int UseFromText(const Cy_XString& text);
    static int ModeFromText(const Cy_XString& text);
    static const char16_t* UseText(int use);
    static const char16_t* ModeText(int mode);

protected:
    bool IsKorean() const;
    int32_t* Shared() const;

    HIMC m_own = nullptr;
    HWND m_hwnd = nullptr;
    Cy_InputContext* m_input = nullptr;
    int32_t m_enabled = 1;
    int32_t m_use = 0;
    int32_t m_mode = 0;
    DWORD m_conversion = 0;
    DWORD m_sentence = IME_SMODE_AUTOMATIC;
    int32_t m_applied = 0;
    int32_t m_open = 0;
    CharInfo m_charInfo;
    CharInfo m_savedCharInfo;
    Cy_XString m_savedResult;
    Cy_XString m_savedComposition;
    HKL m_layout = nullptr;
    Cy_PlatformGlobal* m_app = nullptr;
};

}  // namespace lumrt
