// ChooseColorW over the back end's colour chooser, and the scripted answers
// of the headless back end.
#include "platform/dialog/ColorDialog.h"

#include "platform/debug/DebugOutput.h"
#include "platform/dialog/FileDialog.h"
#include "platform/error/LastError.h"
#include "platform/window/HeadlessScript.h"
#include "dialog/Dialog_p.h"
#include "window/ServiceState_p.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <new>

namespace {

std::atomic<plat::NativeColorChooser*> g_chooser{nullptr};

struct Scripted {
    bool confirm;
    COLORREF color;
    std::optional<std::vector<COLORREF>> customColors;
};

struct ColorState {
    std::mutex mutex;
    std::deque<Scripted> answers;
    std::vector<plat::headless::ColorDialogShown> shown;
};

ColorState& ColorDialogState()
{
    static ColorState* state = new ColorState;  // outlives static destructors of callers
    return *state;
}

std::optional<plat::ColorChooserAnswer> ChooseScripted(const plat::ColorChooserRequest& request, DWORD flags,
                                                       bool* failed)
{
    plat::headless::ColorDialogShown call{request.owner, request.initial.value_or(0), flags, false};
    ColorState& s = ColorDialogState();
    std::lock_guard lock(s.mutex);
    if (s.answers.empty()) {
        s.shown.push_back(call);
        plat::OutputDebugStringA("colour dialog: no answer scripted\n");
        *failed = true;
        return std::nullopt;
    }
    Scripted next = std::move(s.answers.front());
    s.answers.pop_front();
    call.answered = next.confirm;
    s.shown.push_back(call);
    if (!next.confirm)
        return std::nullopt;
    plat::ColorChooserAnswer answer{next.color & 0x00FFFFFF, std::nullopt};
    if (next.customColors) {
        std::array<COLORREF, plat::kCustomColors> left = request.customColors;
        std::copy_n(next.customColors->begin(), std::min(next.customColors->size(), left.size()), left.begin());
        answer.customColors = left;
    }
    return answer;
}

}  // namespace

BOOL ChooseColorW(CHOOSECOLORW* cc)
{
    plat::dialogs::SetCommDlgError(0);
    if (!cc || cc->lStructSize != sizeof(CHOOSECOLORW)) {
        plat::dialogs::SetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!cc->lpCustColors) {
        plat::dialogs::SetCommDlgError(CDERR_INITIALIZATION);
        return FALSE;
    }
    try {
        plat::ColorChooserRequest request;
        request.owner = cc->hwndOwner;
        if (cc->Flags & CC_RGBINIT)
            request.initial = cc->rgbResult & 0x00FFFFFF;
        std::copy_n(cc->lpCustColors, plat::kCustomColors, request.customColors.begin());
        request.fullOpen = (cc->Flags & CC_FULLOPEN) != 0;
        bool failed = false;
        plat::NativeColorChooser* chooser = g_chooser.load();
        const std::optional<plat::ColorChooserAnswer> answer =
            chooser ? chooser->Choose(request, &failed) : ChooseScripted(request, cc->Flags, &failed);
        if (!answer) {
            if (failed)
                plat::dialogs::SetCommDlgError(CDERR_DIALOGFAILURE);
            return FALSE;
        }
        cc->rgbResult = answer->color & 0x00FFFFFF;
        if (answer->customColors)
            std::copy(answer->customColors->begin(), answer->customColors->end(), cc->lpCustColors);
        return TRUE;
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        plat::dialogs::SetCommDlgError(CDERR_DIALOGFAILURE);
        return FALSE;
    }
}

void plat::SetNativeColorChooser(NativeColorChooser* chooser)
{
    g_chooser.store(chooser);
}

plat::NativeColorChooser* plat::GetNativeColorChooser()
{
    return g_chooser.load();
}

void plat::headless::AnswerColorDialog(COLORREF color, std::optional<std::vector<COLORREF>> customColors)
{
    ColorState& s = ColorDialogState();
    std::lock_guard lock(s.mutex);
    s.answers.push_back(Scripted{true, color, std::move(customColors)});
}

void plat::headless::CancelColorDialog()
{
    ColorState& s = ColorDialogState();
    std::lock_guard lock(s.mutex);
    s.answers.push_back(Scripted{false, 0, std::nullopt});
}

std::vector<plat::headless::ColorDialogShown> plat::headless::ColorDialogsShown()
{
    ColorState& s = ColorDialogState();
    std::lock_guard lock(s.mutex);
    return s.shown;
}

void plat::services::ResetColorDialogs()
{
    ColorState& s = ColorDialogState();
    std::lock_guard lock(s.mutex);
    s.answers.clear();
    s.shown.clear();
}
