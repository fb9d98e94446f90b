// ModelMessageWindow: the project model's own message-only window, the
// parent of its tree control, so that the file items' sends reach the model
// synchronously on the same thread: an undo or redo step replayed (1502)
// and a file saved (1504). It goes with the model.
#pragma once

#include "platform/window/WinDef.h"

namespace lumide::project {

class CBarProjectModel;

class ModelMessageWindow {
public:
    ModelMessageWindow() = default;
    ~ModelMessageWindow();
    ModelMessageWindow(const ModelMessageWindow&) = delete;
    ModelMessageWindow& operator=(const ModelMessageWindow&) = delete;

    // Made once for the model; null when the window cannot be made.
    HWND Create(CBarProjectModel* model);
    HWND GetHandle() const { return m_window; }

private:
    HWND m_window = nullptr;
};

} // namespace lumide::project
