// Fuzzes the transports' connect over arbitrary reply streams: a loopback
// listener answers every connection the client opens with the input's
// bytes (after the first) and then closes it; the first byte's low bit
// picks the single or the dual channel. The object connects, disconnects
// and is destroyed, hunting for crashes, hangs, leaks and undefined
// behaviour in the reply checks, the authentication loops and the reader
// that a successful connect starts. It aborts when a law breaks:
//   - connect answers 0 or 1 as its result and returns 0;
//   - the last error is one of the connect's own codes or -100 (the
//     reader it started lost the connection), and 0 or -100 with 1;
//   - disConnect returns 0.
#include "Tyrse/Object/Cy_PushObject.h"
#include "tests/Support/CannedReplyListener.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

// The application's side the object needs: a platform global whose
// engine window exists (the hand-offs to the UI thread go there and are
// cancelled when the object goes).
class FuzzGlobal : public Cy_PlatformGlobal {
public:
    Cy_Window* GetEngineWindow() const override { return window; }
    Cy_Window* window = nullptr;
};

int32_t Call(Cy_PushObject& object, const char* method, Cy_Variant& result)
{
    return object.CallMethod(Cy_XString(method), nullptr, 0, result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    plat::headless::Reset();
    CannedReplyListener listener(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!listener.Port())
        return 0;
    Cy_ObjectPtrT<FuzzGlobal> global(new FuzzGlobal);
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    if (window->Create(0x80000000, 0, 0, 100, 100, nullptr) != 1)
        return 0;
    global->window = window.Get();
    {
        Cy_ObjectPtrT<Cy_PushObject> object(new Cy_PushObject);
        object->SetClassObjectBase(Cy_PushObject::GetClassObject());
        if (object->OnCreate(global.Get(), nullptr, nullptr, 0) == 0) {
            const auto set = [&](const char* name, const Cy_Variant& value) {
                (void)object->SetProperty(Cy_XString(name), value);
            };
            set("channeltype", Cy_Variant(Cy_XString(data[0] & 1 ? "single" : "dual")));
            set("iplist", Cy_Variant(Cy_XString(("127.0.0.1:" + std::to_string(listener.Port())).c_str())));
            set("userid", Cy_Variant(Cy_XString("u")));
            set("sessionid", Cy_Variant(Cy_XString("s")));
            set("timeout", Cy_Variant(int32_t(1)));
            set("keeptimeout", Cy_Variant(int32_t(1)));
            set("retry", Cy_Variant(int32_t(1)));
            set("controlretry", Cy_Variant(int32_t(2)));
            Cy_Variant result, code;
            Check(Call(*object, "connect", result) == 0);
            const int32_t connected = result.Deref().ToInt32();
            Check(connected == 0 || connected == 1);
            Check(object->GetProperty(Cy_XString("errorcode"), code) == 0);
            const int32_t error = code.Deref().ToInt32();
            // -100: the reader, started by a connect, lost the connection
            // already (the stream ends right after the replies).
            Check(error == 0 || error == -100 || error == -201 || error == -202 || error == -300 || error == -301);
            Check(connected == 0 || error == 0 || error == -100);
            Check(Call(*object, "disConnect", result) == 0);
            object->OnDestroy();
        }
        object->SetParentObject(nullptr);
    }
    window->Destroy();
    global->window = nullptr;
    global->Close();
    return 0;
}
