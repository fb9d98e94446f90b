// Fuzzes the lock-type text of a child frame's asynchronous dialog with
// random texts, hunting for crashes, leaks and undefined behaviour in the
// option parser (";"-separated items, "key=value" split at the first "=")
// and in the covers the dialog sets and lifts. The application, a
// modeless parent frame and a second open frame are made once per
// process; each input opens one dialog over the parent with the text,
// closes it and destroys it. It aborts when:
//   1. the dialog's lock-all flag is not what the last "lock" item (its
//      key in any letter case) says: 1 for the value "all", 0 for any
//      other non-empty value, unchanged without one;
//   2. the parent is not covered while the dialog is open, or the other
//      frame is covered exactly when lock-all is not on;
//   3. a cover is left, or a window left disabled, once the dialog closed.
//
// The first byte's low bit is the lock-all flag the dialog starts with;
// the rest is the text (at most 4 KiB).
#include "FuzzFonts.h"
#include "FuzzLaws.h"

#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using lum_fuzz_laws::Check;

constexpr size_t kMaxText = 4096;
constexpr char kDialogForm[] = "<?xml version=\"1.0\"?><FDL version=\"1.0\"><Form id=\"d\" position=\"absolute 0 0 "
                               "120 60\" titletext=\"Dialog\"><Layout/></Form></FDL>";

void Pump()
{
    MSG msg{};
    for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

int32_t Call(Cy_Object& object, const char* method, std::initializer_list<Cy_Variant> args)
{
    Cy_Variant result;
    return object.CallMethod(Cy_XString(method), args.begin(), int(args.size()), result);
}

Cy_Variant Object(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

struct Scene {
    Cy_PlatformGlobal* global = nullptr;
    plat::ModuleHandle library = nullptr;
    Cy_ChildFrame* parent = nullptr;
    Cy_ChildFrame* other = nullptr;
};

// A frame as scripts make one, "init" with a name, a place and the form.
Cy_ChildFrame* NewFrame(Cy_PlatformGlobal* global, const char* name)
{
    Cy_ObjectPtr made(global->CreateClassInstance("ChildFrame"));
    auto* frame = dynamic_cast<Cy_ChildFrame*>(made.Get());
    Check(frame != nullptr);
    frame->AddRef();
    frame->SetRunBaseObject(global->GetApplication());
    frame->SetPlatformGlobal(global);
    Check(Call(*frame, "init",
               {Cy_Variant(Cy_XString(name)), Cy_Variant(int32_t(10)), Cy_Variant(int32_t(20)),
                Cy_Variant(int32_t(210)), Cy_Variant(int32_t(120)), Cy_Variant(Cy_XString(kDialogForm))}) == 0);
    return frame;
}

Scene* Build()
{
    auto* scene = new Scene;
    // The application keeps its settings in a folder of its own.
    char folder[] = "/tmp/lum-fuzz-locktype-XXXXXX";
    Check(mkdtemp(folder) != nullptr);
    setenv("XDG_DATA_HOME", folder, 1);
    plat::headless::Reset();
    scene->global = new Cy_PlatformGlobal();
    scene->global->AddRef();
    Check(scene->global->Init(Cy_XString((std::string(folder) + "/").c_str()), Cy_XString(), Cy_XString()) == 0);
    Cy_ObjectPtrT<Cy_XmlDoc> definition(new Cy_XmlDoc());
    const char text[] = "<Application id=\"app\"/>";
    Check(definition->LoadXML(text, int(sizeof text - 1)));
    Cy_XmlNode root(definition->GetRootNode());
    Check(scene->global->GetApplication()->BuildApplication(&root, scene->global, nullptr) == 0);
    scene->library = plat::LoadModule("lumwidgets");
    Check(scene->library && scene->global->RegisterModuleClasses(scene->library) == 0);
    scene->parent = NewFrame(scene->global, "parent");
    scene->other = NewFrame(scene->global, "other");
    for (Cy_ChildFrame* frame : {scene->parent, scene->other})
        Check(Call(*frame, "showModeless", {Cy_Variant(), Cy_Variant()}) == 0 && frame->GetFormWindow());
    return scene;
}

// The value of the last item whose key is "lock" in any letter case, or
// nothing.
bool LastLock(const std::string& text, std::string& value)
{
    bool found = false;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = std::min(text.find(';', at), text.size());
        const std::string item = text.substr(at, end - at);
        const size_t equals = item.find('=');
        if (equals != std::string::npos && equals == 4 && strncasecmp(item.c_str(), "lock", 4) == 0) {
            value = item.substr(equals + 1);
            found = true;
        }
        at = end + 1;
    }
    return found;
}

bool Lifted(Cy_ChildFrame& frame)
{
    return frame.GetCoverForm() == nullptr && frame.GetFormWindow() && frame.GetFormWindow()->GetEnable();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxText + 1)
        return 0;
    static Scene* const scene = Build();
    const int before = data[0] & 1;
    // The engine's text ends at a NUL, as a script's text would.
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text.resize(std::min(text.find('\0'), text.size()));

    Cy_ChildFrame* dialog = NewFrame(scene->global, "dialog");
    dialog->SetLockAll(before);
    Check(Call(*dialog, "showModalAsync",
               {Object(scene->parent), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(Cy_XString(text.c_str()))}) ==
          0);
    // 1. The last lock item decides; without one the flag stays.
    std::string value;
    const int expected = LastLock(text, value) && !value.empty() ? (value == "all" ? 1 : 0) : before;
    Check(dialog->IsLockAll() == expected);
    // 2. The parent is covered; the other open frame with lock-all only.
    Check(scene->parent->GetCoverForm() != nullptr);
    Check((scene->other->GetCoverForm() != nullptr) == (expected == 1));
    Pump();

    Check(Call(*dialog, "hideModalAsync", {}) == 0);
    Pump();
    // 3. Every cover is lifted.
    Check(Lifted(*scene->parent) && Lifted(*scene->other));
    dialog->Destroy();
    dialog->SetParentObject(nullptr);
    dialog->Release();
    Pump();
    return 0;
}
