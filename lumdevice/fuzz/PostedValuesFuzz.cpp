// Value lists as a host posts them to the device objects: random targets,
// message numbers (mostly the ones the classes map), counts and values of
// every kind a variant holds, typed arrays nested in each other, byte
// blocks (some of them real images) and integers where objects belong.
// Each list goes through the application's platform window as the test
// poster sends it; every event of every object has a handler, which reads
// every property of the info it is given.
//
// Laws, per posted list: a number the target maps fires once (twice for
// the SMS send check, which fires its check event and then the send
// event), any other number fires nothing; once the message is handled the
// target's count is back where it was. Memory and time stay bounded
// whatever counts a list claims (the sanitizers and libFuzzer's limits
// watch that).
//
// Input: byte 0, bit 0 set: mobile mode ("-MM"); then lists, each
//   target (byte, modulo the objects), number (byte: below 200 one of the
//   class's own numbers; else, or for a class without any, 3860 + the next
//   byte % 160), count (byte % 26), and
//   count values, each a kind byte and its payload:
//   0 empty, 1 int32 (4 bytes, little-endian), 2 small int (byte - 128),
//   3 double (int16 / 4), 4 text (length byte % 32, bytes folded to
//   ASCII), 5 boolean (byte), 6 byte block (length byte % 64, bytes),
//   7 date (year - 1970, month, day: 3 bytes), 8 variant array (count byte % 8,
//   values; three levels deep at most), 9 text array (count byte % 8,
//   texts), 10 int array (count byte % 8, int32s), 11 an object (byte: one
//   of the device objects, or a plain one), 12 a small PNG block, 13 the
//   number of that block's bytes. fuzz/make_posted_seeds.py writes the
//   seeds in this form.
#include "lumdevice/Audio/Cy_AudioPlayer.h"
#include "lumdevice/Audio/Cy_AudioRecord.h"
#include "lumdevice/Camera/Cy_CameraUtil.h"
#include "lumdevice/Camera/Cy_ImagePicker.h"
#include "lumdevice/Contacts/Cy_ContactSet.h"
#include "lumdevice/Geolocation/Cy_ExternalAPI.h"
#include "lumdevice/Geolocation/Cy_Geolocation.h"
#include "lumdevice/Messaging/Cy_PhoneUtil.h"
#include "lumdevice/Messaging/Cy_Sms.h"
#include "lumdevice/Output/Cy_Sound.h"
#include "lumdevice/Output/Cy_Vibration.h"
#include "lumdevice/Sensor/Cy_Acceleration.h"
#include "lumdevice/Sensor/Cy_Network.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

// The input, read a byte at a time; past its end every read is 0.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int32_t Int32()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= uint32_t(Byte()) << (8 * i);
        return int32_t(value);
    }
    int16_t Int16()
    {
        const uint16_t low = Byte();
        return int16_t(low | uint16_t(Byte()) << 8);
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Counts the firings of every event and reads every property of each info.
class Listener : public Cy_Object {
public:
    int32_t OnEvent(const Cy_Object*, Cy_Object* info)
    {
        ++fired;
        if (!info)
            return 1;
        for (int i = 0; i < info->GetObjPropMapCount(); ++i) {
            const _MAP_OBJPROP_INFO* row = info->GetObjPropInfo(i);
            if (!row || !row->item.name)
                continue;
            Cy_Variant value;
            (void)info->GetProperty(Cy_XString(row->item.name), value);
            (void)value.Deref().ToString();
        }
        return 1;
    }
    int64_t fired = 0;
};

template <class T>
Cy_ObjectPtrT<Cy_DeviceObject> Make(Cy_PlatformGlobal* global)
{
    Cy_ObjectPtrT<Cy_DeviceObject> object = static_cast<T*>(T::GetClassObject()->CreateInstanceObject());
    Check(object && object->OnCreate(global, nullptr, nullptr, 0) == 0);
    return object;
}

// A small PNG, as a camera hands over.
Cy_Buffer SmallPng()
{
    std::vector<unsigned char> pixels(3 * 2 * 4, 0x80);
    Cy_Buffer png;
    void* image = Cy_ImageLoader::LoadRawBitmapData(pixels.data(), 3, 2, 0);
    Check(image && Cy_ImageLoader::ConvertImageToBuffer(&png, image, CY_IMAGETYPE_PNG, 0, 96, 96, 100) == 0);
    (void)Cy_ImageLoader::UnLoadImage(image);
    return png;
}

// The application, its device objects with a handler on every event,
// built once for the process and kept to its end.
struct Scene {
    Scene()
    {
        plat::headless::Reset();
        char folder[] = "/tmp/lumdevice-fuzz-XXXXXX";
        Check(mkdtemp(folder) != nullptr);
        global = new Cy_PlatformGlobal();
        Check(global->Init(Cy_XString((std::string(folder) + "/").c_str()), Cy_XString(), Cy_XString()) == 0);
        Cy_AppWindowHost* host = Cy_AppWindowHostOf(global.Get());
        window = host ? host->GetEngineWindow() : nullptr;
        Check(window != nullptr);
        objects = {
            Make<Cy_CameraUtil>(global.Get()), Make<Cy_ImagePicker>(global.Get()),
            Make<Cy_Vibration>(global.Get()),  Make<Cy_Sound>(global.Get()),
            Make<Cy_Sms>(global.Get()),        Make<Cy_PhoneUtil>(global.Get()),
            Make<Cy_AudioPlayer>(global.Get()), Make<Cy_AudioRecord>(global.Get()),
            Make<Cy_Geolocation>(global.Get()), Make<Cy_ExternalAPI>(global.Get()),
            Make<Cy_Acceleration>(global.Get()), Make<Cy_Network>(global.Get()),
            Make<Cy_ContactSet>(global.Get()),
        };
        listener = new Listener();
        for (Cy_ObjectPtrT<Cy_DeviceObject>& object : objects)
            ListenToEveryEvent(*object);
        Cy_ImageLoader::Startup();
        png = SmallPng();
        plain = new Cy_Object();
    }

    void ListenToEveryEvent(Cy_DeviceObject& object)
    {
        constexpr uint32_t kEventRow = 0x1000;
        for (int i = 0; i < object.GetObjPropMapCount(); ++i) {
            const _MAP_OBJPROP_INFO* row = object.GetObjPropInfo(i);
            if (!row || !(row->info.flags & kEventRow))
                continue;
            Cy_Variant value;
            Check(object.GetProperty(Cy_XString(row->item.name), value) == 0);
            auto* event = dynamic_cast<Cy_EventObject*>(value.Deref().GetObjectRaw());
            Check(event && event->AddHandler(listener.Get(), CyEventHandler(&Listener::OnEvent)) >= 0);
        }
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global;
    Cy_Window* window = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_DeviceObject>> objects;
    Cy_ObjectPtrT<Listener> listener;
    Cy_Buffer png;
    Cy_ObjectPtr plain;
};

// The message numbers of the objects, in the order of Scene::objects.
const std::vector<std::vector<int32_t>> kNumbers = {
    {3891, 3892},
    {3881, 3882},
    {3911, 3912, 3913},
    {},
    {3921, 3922, 3923, 3924, 3925, 3926},
    {},
    {3931, 3932, 3933, 3934, 3935, 3936},
    {3950, 3951, 3952},
    {3871, 3872},
    {3990, 3991, 3992},
    {3940, 3941},
    {3901, 3902},
    {3960, 3961},
};

Cy_XString ReadText(Reader& in)
{
    std::string text(in.Byte() % 32, ' ');
    for (char& c : text)
        c = char(0x20 + in.Byte() % 0x5F);
    return Cy_XString(text.c_str());
}

Cy_Variant ReadValue(Reader& in, Scene& scene, int depth);

template <class Array, class Fill>
Cy_Variant ArrayValue(Reader& in, Fill&& fill)
{
    Cy_ObjectPtrT<Array> array = new Array;
    for (int i = in.Byte() % 8; i > 0; --i)
        (void)array->Add(fill());
    Cy_Variant value;
    value.SetObject(array.Get(), 0);
    return value;
}

Cy_Variant ReadValue(Reader& in, Scene& scene, int depth)
{
    switch (in.Byte() % 14) {
    case 0:
        return {};
    case 1:
        return Cy_Variant(in.Int32());
    case 2:
        return Cy_Variant(int32_t(in.Byte()) - 128);
    case 3:
        return Cy_Variant(double(in.Int16()) / 4);
    case 4:
        return Cy_Variant(ReadText(in));
    case 5:
        return Cy_Variant(in.Byte() % 2 == 1);
    case 6: {
        std::vector<unsigned char> bytes(in.Byte() % 64);
        for (unsigned char& b : bytes)
            b = in.Byte();
        Cy_Buffer buffer;
        if (!bytes.empty())
            Check(buffer.Append(bytes.data(), int(bytes.size())));
        return Cy_Variant(buffer);
    }
    case 7: {
        Cy_Variant value;
        const uint8_t year = in.Byte(), month = in.Byte(), day = in.Byte();
        const Cy_DateTimePtr when = new Cy_DateTime(1970 + year, 1 + month % 12, 1 + day % 28);
        value.SetDateTime(when.Get());
        return value;
    }
    case 8:
        if (depth >= 3)
            return Cy_Variant(int32_t(depth));
        return ArrayValue<Cy_VariantArrayObject>(in, [&] { return ReadValue(in, scene, depth + 1); });
    case 9:
        return ArrayValue<Cy_XStrArrayObject>(in, [&] { return ReadText(in); });
    case 10:
        return ArrayValue<Cy_IntArrayObject>(in, [&] { return in.Int32(); });
    case 11: {
        const size_t pick = in.Byte() % (scene.objects.size() + 1);
        Cy_Variant value;
        value.SetObject(pick < scene.objects.size() ? scene.objects[pick].Get() : scene.plain.Get(), 0);
        return value;
    }
    case 12:
        return Cy_Variant(scene.png);
    default:
        return Cy_Variant(int32_t(scene.png.GetLength()));
    }
}

void Pump()
{
    MSG msg{};
    for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Posts values to target as the test poster does; false when the window
// took nothing.
bool Post(Scene& scene, Cy_Object* target, int32_t number, const std::vector<Cy_Variant>& values)
{
    const int count = 1 + int(values.size());
    Cy_Variant* block = Cy_Canvas::CreatePostMessageArgs(count);
    Check(block != nullptr);
    block[0].SetObject(target, 0);
    for (size_t at = 0; at < values.size(); ++at)
        block[at + 1].SetValue(values[at]);
    if (scene.window->PostWindowMessage(UINT(number), count, block, &Cy_Canvas::ClearPostMessageArgs) != 0) {
        Cy_Canvas::ClearPostMessageArgs(count, block);
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scene* scene = new Scene();
    Reader in(data, size);
    const int32_t wasMobile = Cy_SystemUtil::IsMobileDevice();
    Cy_SystemUtil::SetMobileDevice(in.Byte() & 1);
    for (int lists = 0; lists < 64 && in.More(); ++lists) {
        const size_t pick = in.Byte() % scene->objects.size();
        Cy_DeviceObject* target = scene->objects[pick].Get();
        // Taken before the list is read: a list may hold the target too.
        const int32_t held = target->GetRefCount();
        const std::vector<int32_t>& own = kNumbers[pick];
        const uint8_t numberByte = in.Byte();
        const int32_t number =
            numberByte < 200 && !own.empty() ? own[numberByte % own.size()] : 3860 + in.Byte() % 160;
        std::vector<Cy_Variant> values(in.Byte() % 26);
        for (Cy_Variant& value : values)
            value = ReadValue(in, *scene, 0);

        const int64_t before = scene->listener->fired;
        Check(Post(*scene, target, number, values));
        values.clear();
        Pump();
        const int64_t fired = scene->listener->fired - before;
        if (target->FindObjMessageInfo(number))
            Check(fired == 1 || (fired == 2 && number == 3923));
        else
            Check(fired == 0);
        Check(target->GetRefCount() == held);
    }
    Cy_SystemUtil::SetMobileDevice(wasMobile);
    return 0;
}
