// The wrapper component that runs a browser plug-in inside a runtime
// window: it finds the plug-in for the wrapper object's MIME type, starts
// it with the wrapper's text parameters and event bindings as embed
// arguments, gives it the base's control window (windowed) or a memory DC
// (windowless), and hands its scriptable object to script. Moves, shows,
// enables and the unload reach it on the window's thread through the
// base's codes.
#pragma once

#include "lumengine/embedding/Cy_WrapperComponent.h"
#include "lumengine/embedding/npapi/Cy_NPPluginInstance.h"
#include "lumengine/graphics/image/Cy_RawImage.h"

#include <vector>

namespace lumrt {

class Cy_NPComponent : public Cy_WrapperComponent {
public:
    Cy_NPComponent() = default;
    ~Cy_NPComponent() override;

    // 0 started (loaded is set), -1 failed.
    int Create();
    int IsInstalled() override;
    void Install() override {}
    void Unload(int keepWindow) override;
    void SetPosition(int x, int y) override;
    void UpdatePosition() override;
    void ShowControl(int flag) override;
    void EnableControl(int flag) override;
    void FocusControl(int /*flag*/) override {}
    int PreTranslateMessage(MSG& msg) override;
    int TranslateAccelerator(MSG& /*msg*/) override { return 0; }
    void* GetSnapshotImage() override { return m_snapshot; }
    void UpdateSnapshot(RECT* rect) override;
    v8::Local<v8::Value> GetWrapperComponentHandle() override;
    v8::Local<v8::Value> CallMethod(int argc, v8::Local<v8::Value>* argv) override;
    v8::Local<v8::Value> GetAttribute(const char16_t* name) override;
    void SetAttribute(const char16_t* name, v8::Local<v8::Value> value) override;

    Cy_NPPluginInstance* Instance() const { return m_instance; }

    // The events a script bound on the component: each becomes an embed
    // argument whose value is the script text that fires it.
    std::vector<Cy_XString> eventBindings;
    int32_t frameIndex = 0;
    Cy_XString componentId;

private:
    bool EnsureInstance();

    Cy_NPPluginInstance* m_instance = nullptr;
    Cy_RawImage* m_snapshot = nullptr;
};

}  // namespace lumrt
