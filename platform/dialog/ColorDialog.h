// The system's colour dialog in the shape of the common dialog
// (ChooseColorW over CHOOSECOLORW), on the back end's chooser as the file
// dialogs are (FileDialog.h): the GTK back end offers GtkColorChooserDialog
// through SetNativeColorChooser; without one the dialog takes the answers
// a test scripted (HeadlessScript.h), and with none scripted it fails and
// says why on the debug output.
#pragma once

#include "platform/window/WinDef.h"

#include <array>
#include <optional>
#include <string>

enum : DWORD {
    CC_RGBINIT = 0x00000001,
    CC_FULLOPEN = 0x00000002,
    CC_PREVENTFULLOPEN = 0x00000004,
    CC_SHOWHELP = 0x00000008,
    CC_ENABLEHOOK = 0x00000010,
    CC_ENABLETEMPLATE = 0x00000020,
    CC_SOLIDCOLOR = 0x00000080,
    CC_ANYCOLOR = 0x00000100,
};

using LPCCHOOKPROC = UINT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct CHOOSECOLORW {
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    // In (with CC_RGBINIT): the colour first selected; out: the chosen one.
    COLORREF rgbResult;
    // 16 colours the user may keep between calls; updated on return.
    COLORREF* lpCustColors;
    DWORD Flags;
    LPARAM lCustData;
    LPCCHOOKPROC lpfnHook;  // not called: there is no dialog window of ours
    LPCWSTR lpTemplateName;
};

// TRUE when the user picked a colour; FALSE when cancelled
// (CommDlgExtendedError 0) or failed (CDERR_STRUCTSIZE, CDERR_INITIALIZATION
// without custom colours, CDERR_DIALOGFAILURE). Modal; call on the owner's
// thread.
BOOL ChooseColorW(CHOOSECOLORW* cc);

namespace plat {

inline constexpr size_t kCustomColors = 16;

struct ColorChooserRequest {
    HWND owner = nullptr;
    std::optional<COLORREF> initial;  // CC_RGBINIT
    std::array<COLORREF, kCustomColors> customColors{};
    bool fullOpen = false;
};

struct ColorChooserAnswer {
    COLORREF color = 0;
    // The custom colours as the user left them, when the chooser keeps them.
    std::optional<std::array<COLORREF, kCustomColors>> customColors;
};

class NativeColorChooser {
public:
    virtual ~NativeColorChooser() = default;
    // Shows the dialog modally. nullopt when cancelled, and then *failed
    // true when it could not be shown at all.
    virtual std::optional<ColorChooserAnswer> Choose(const ColorChooserRequest& request, bool* failed) = 0;
};

// Null removes it; the caller keeps the object alive while it is set.
void SetNativeColorChooser(NativeColorChooser* chooser);
NativeColorChooser* GetNativeColorChooser();

}  // namespace plat
