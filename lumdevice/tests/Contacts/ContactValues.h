// Values the contact tests hand the contact classes: typed arrays as a
// contact store posts them, record objects made through their class
// objects (so they answer their script names), and image bytes.
#pragma once

#include "lumdevice/Contacts/Cy_Contact.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace contact_test {

inline Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

inline Cy_Variant ObjectValue(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

inline Cy_Variant Ints(std::initializer_list<int32_t> items)
{
    Cy_ObjectPtrT<Cy_IntArrayObject> array = new Cy_IntArrayObject;
    for (int32_t item : items)
        (void)array->Add(item);
    return ObjectValue(array.Get());
}

inline Cy_Variant Texts(const std::vector<std::string>& items)
{
    Cy_ObjectPtrT<Cy_XStrArrayObject> array = new Cy_XStrArrayObject;
    for (const std::string& item : items)
        (void)array->Add(Cy_XString(item.c_str(), int(item.size())));
    return ObjectValue(array.Get());
}

inline Cy_Variant Values(std::initializer_list<Cy_Variant> items)
{
    Cy_ObjectPtrT<Cy_VariantArrayObject> array = new Cy_VariantArrayObject;
    for (const Cy_Variant& item : items)
        (void)array->Add(item);
    return ObjectValue(array.Get());
}

inline Cy_Buffer BytesOf(const std::string& text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

// A width × height PNG, every pixel opaque red.
inline Cy_Buffer MakePng(int width, int height)
{
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 2] = 0xFF;  // blue, green, red, alpha
        pixels[i + 3] = 0xFF;
    }
    Cy_Buffer png;
    Cy_ImageLoader::Startup();
    void* image = Cy_ImageLoader::LoadRawBitmapData(pixels.data(), width, height, 0);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&png, image, CY_IMAGETYPE_PNG, 0, 96, 96, 100), 0);
    (void)Cy_ImageLoader::UnLoadImage(image);
    Cy_ImageLoader::Shutdown();
    return png;
}

// A new object of Record's class, as a script's new makes it.
template <class Record>
Cy_ObjectPtrT<Record> Make()
{
    return Cy_ObjectPtrT<Record>(static_cast<Record*>(Record::GetClassObject()->CreateInstanceObject()));
}

inline std::string TextOf(const Cy_XString& text)
{
    return std::string(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
}

// A property read as text.
inline std::string Read(const Cy_Object& object, const char* name)
{
    Cy_Variant out;
    EXPECT_EQ(object.GetProperty(Cy_XString(name), out), 0) << name;
    return TextOf(out.Deref().ToString());
}

// The number of elements of an array property.
inline int CountOf(const Cy_Object& object, const char* name)
{
    Cy_Variant out;
    EXPECT_EQ(object.GetProperty(Cy_XString(name), out), 0) << name;
    const auto* array = dynamic_cast<const Cy_ArrayObject*>(out.Deref().ToObject());
    return array ? array->GetCount() : -1;
}

}  // namespace contact_test
