// Image objects of the style system as far as the global variables need
// them: a named image that holds the URL it is drawn from, the name-keyed
// list of such images, and the handle that loads the list from the Image
// children of an element. Decoding and drawing come with the painter.
#pragma once

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_XmlNode;

class Cy_Image : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_Image() = default;
    ~Cy_Image() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name; }
    const Cy_XString& GetUrl() const { return m_url; }
    void SetUrl(const Cy_XString& url) { m_url = url; }

    // Reads "id" (the name) and "url" from an Image element; -1 without an
    // element or without a name, which no list could find it by.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

private:
    Cy_XString m_name;
    Cy_XString m_url;
};

// Images by exact name in insertion order; a second image under a name is
// refused.
class Cy_ImageArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
public:
    Cy_Image* FindImage(const char* name) const { return static_cast<Cy_Image*>(LookupObject(name)); }
};

// The image list of an owner, created on the first insert.
class Cy_ImageUrl : public Cy_ArrayHandleT<Cy_ImageArrayObject> {
public:
    Cy_ImageUrl() = default;

    // Makes an image of every Image child of node and adds it under its
    // name (an existing name keeps its first image); stops at the first
    // image that cannot be made. 0.
    int32_t LoadImageUrl(const Cy_XmlNode& node);
    // Its index, -1 when the name is present, -2 for a null image or when
    // memory runs out.
    int Add(const char* name, Cy_Image* image);
    Cy_Image* Find(const char* name) const { return Get() ? Get()->FindImage(name) : nullptr; }
    // 1 when the name was there.
    int Remove(const char* name) { return Get() ? Get()->Remove(name) : 0; }
    int GetCount() const { return Get() ? Get()->GetCount() : 0; }
};
