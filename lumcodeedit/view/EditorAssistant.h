// What the folders above the view add to every control (the member list,
// its tips and the availability marks), reached through this interface so
// the view never includes them: the assist folder installs a factory once,
// and each control makes its assistant when its window is created.
//
// The core offers each message to Before (true: taken, the core does not
// see it), then tells After what it did with one it handled.
#pragma once

#include "lummfc/window/CWnd.h"

#include <memory>
#include <string_view>

namespace codeedit {

class EditorCore;

class EditorAssistant {
public:
    virtual ~EditorAssistant() = default;
    virtual bool Before(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    virtual void After(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // A command the control's owner sends it; true when taken.
    virtual bool Command(WPARAM wParam, LPARAM lParam) = 0;

    // The member list's contents (CLumcodeedit's members of those names).
    virtual void ClearListImage() = 0;
    virtual void RegisterListImage(int type, const void* png, size_t bytes) = 0;
    virtual void ClearMemberString() = 0;
    virtual void AddMemberString(std::u16string_view entries, std::u16string_view tips, int shown) = 0;
};

// A raw message a folder above the view answers (printing's 2151); the
// core's own table comes first. Installed once a process.
using EditorMessageHandler = LRESULT (*)(EditorCore& core, WPARAM wParam, LPARAM lParam);
void AddEditorMessage(UINT message, EditorMessageHandler handler);

using EditorAssistantFactory = std::unique_ptr<EditorAssistant> (*)(EditorCore& core, CWnd& window);
// Installed once a process, before controls are made.
void SetEditorAssistantFactory(EditorAssistantFactory factory);
EditorAssistantFactory GetEditorAssistantFactory();

}  // namespace codeedit
