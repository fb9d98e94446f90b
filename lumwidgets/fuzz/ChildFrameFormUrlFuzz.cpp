// Fuzzes a child frame's "formurl" with random texts: form definitions
// (texts that begin with "<?xml", built in place) and addresses, given at
// creation and again to the created frame, hunting for crashes, hangs,
// leaks and undefined behaviour on the frame's load road (the XML reader
// under the form-definition limits, the address checks, the adoption and
// auto-sizing of the form, the release of the form a new text replaces).
// The platform global and the library are made once per process; each
// input makes a frame, loads it twice and destroys it. It aborts when:
//   1. the frame reports a load as neither failed nor done (loadFailed
//      other than 0 and 1), or a failed first load left a main form;
//   2. a form built from text is not filed under the in-place address;
//   3. an auto-sized frame that adopted a form is narrower or lower than
//      50 pixels;
//   4. the frame keeps a main form after it was destroyed.
//
// The input is the first text, a NUL, then the second (each at most
// 16 KiB). Addresses are relative to no application: they name files of
// no folder and never reach a network.
#include "FuzzFonts.h"
#include "FuzzLaws.h"

#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using lum_fuzz_laws::Check;

constexpr size_t kMaxText = 16 * 1024;
constexpr int kMinAutoSize = 50;

struct Scene {
    Cy_PlatformGlobal* global = nullptr;
    plat::ModuleHandle library = nullptr;
};

Scene* Build()
{
    auto* scene = new Scene;
    plat::headless::Reset();
    scene->global = new Cy_PlatformGlobal();
    scene->global->AddRef();
    Check(scene->global->InitClassRegistry() == 0);
    scene->library = plat::LoadModule("lumwidgets");
    Check(scene->library && scene->global->RegisterModuleClasses(scene->library) == 0);
    Check(scene->global->GetClassObjectManager().Find("ChildFrame") != nullptr);
    return scene;
}

void Pump()
{
    MSG msg{};
    for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::string TextOf(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), std::min(size, kMaxText));
}

bool BeginsWithXml(const std::string& text)
{
    return text.compare(0, 5, "<?xml") == 0;
}

// A frame made by the script road of creation with the text as its URL,
// its canvas made and completed: the first load.
Cy_ObjectPtrT<Cy_ChildFrame> MadeFrame(Cy_PlatformGlobal* global, const std::string& url)
{
    Cy_ObjectPtr made(global->CreateClassInstance("ChildFrame"));
    Cy_ObjectPtrT<Cy_ChildFrame> frame(dynamic_cast<Cy_ChildFrame*>(made.Get()));
    Check(frame.Get() != nullptr);
    Cy_Variant args[7];
    args[0].SetObject(global, 0);
    args[1] = Cy_Variant(int32_t(5));
    args[2] = Cy_Variant(int32_t(6));
    args[3] = Cy_Variant(int32_t(100));
    args[4] = Cy_Variant(int32_t(80));
    args[5] = Cy_Variant(Cy_XString(url.c_str()));
    args[6] = Cy_Variant(int32_t(0));
    Check(frame->RunOnCreate(nullptr, nullptr, args, 7) == 0);
    Check(frame->CreateComponentCanvas(frame.Get(), nullptr, nullptr) != nullptr);
    (void)frame->RunOnCreated();
    return frame;
}

void CheckLoaded(Cy_ChildFrame& frame, const std::string& url)
{
    // 1. A load either failed or was done.
    const int failed = frame.GetLoadFailed();
    Check(failed == 0 || failed == 1);
    Cy_FormBase* form = frame.GetMainForm();
    if (!form)
        return;
    // 2. A form built from text is filed under the in-place address.
    if (BeginsWithXml(url) && !failed)
        Check(std::strcmp(form->GetFormUrl().GetString() ? form->GetFormUrl().GetString() : "",
                          Cy_ChildFrame::kStringFormUrl) == 0);
    // 3. The auto-sized frame is at least the least size.
    const Cy_Rect rect = frame.GetPositionValue()->GetRect();
    Check(rect.right - rect.left >= kMinAutoSize && rect.bottom - rect.top >= kMinAutoSize);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 2 * kMaxText + 1)
        return 0;
    static Scene* const scene = Build();
    const auto* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t firstLength = nul ? size_t(nul - data) : size;
    const std::string first = TextOf(data, firstLength);
    const std::string second = nul ? TextOf(nul + 1, size - firstLength - 1) : std::string();

    Cy_ObjectPtrT<Cy_ChildFrame> frame = MadeFrame(scene->global, first);
    if (frame->GetLoadFailed())
        Check(frame->GetMainForm() == nullptr);
    CheckLoaded(*frame, first);
    if (nul) {
        (void)frame->SetProperty(Cy_XString("formurl"), Cy_Variant(Cy_XString(second.c_str())));
        CheckLoaded(*frame, second);
    }
    Pump();
    frame->Destroy();
    // 4. Nothing of the frame's form outlives the frame.
    Check(frame->GetMainForm() == nullptr);
    frame->SetParentObject(nullptr);
    Pump();
    return 0;
}
