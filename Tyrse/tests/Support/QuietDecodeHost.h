// A decoding host that asks for nothing beyond its own lists: no platform
// global, no trace, no grid bindings, and server errors and replies
// dropped. For the decode benchmark and fuzz target, which fill the
// layouts and command controls themselves and look only at the datasets.
#pragma once

#include "Tyrse/Binding/Cy_CommandControl.h"
#include "Tyrse/Binding/Cy_PushDecoder.h"
#include "Tyrse/Layout/Cy_LayOut.h"

namespace tyrse_test {

class QuietDecodeHost : public Cy_PushDecodeHost {
public:
    Cy_Object& GetHostObject() override { return *object; }
    Cy_PlatformGlobal* GetPlatformGlobal() override { return nullptr; }
    bool IsDebugTrace() const override { return false; }
    plat::CriticalSection& GetDatasetLock() override { return lock; }
    void FireServerError(int32_t) override {}
    Cy_LayOutArrayObject* GetLayoutList() const override { return layouts.Get(); }
    Cy_BindDatasetGridArrayObject* GetBindings() const override { return nullptr; }
    Cy_CommandControlArrayObject* GetCommandControls() const override { return controls.Get(); }
    void SendData(const Cy_XString&) override {}
    Cy_XString& LastMessageKey() override { return lastKey; }
    Cy_PushDecodeState* GetDecodeState() override { return &state; }

    plat::CriticalSection lock;
    Cy_ObjectPtr object{new Cy_Object};
    Cy_LayOutArrayObjectPtr layouts{new Cy_LayOutArrayObject};
    Cy_CommandControlArrayObjectPtr controls{new Cy_CommandControlArrayObject};
    Cy_XString lastKey;
    Cy_PushDecodeState state;
};

}  // namespace tyrse_test
