// The image a style or a script refers to: an image object that remembers
// the ID it was given, has the application's image cache load it for the
// component that shows it, and tells its size. Also the name-keyed list of
// such images that an application declares (its Image elements), which
// the image cache consults before it takes a requested text as a URL.
#pragma once

#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_Component;
class Cy_PlatformGlobal;
class Cy_XmlNode;

class Cy_Image : public Cy_ImageObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Image)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Image();
    explicit Cy_Image(Cy_ImageResourceItem* item);
    // Gives the cached image back first.
    ~Cy_Image() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    // The "url" property text (loading goes by the ID, not by this text).
    const Cy_XString& GetUrl() const { return m_urlText; }
    void SetUrl(const Cy_XString& url) { m_urlText = url; }

    // Reads "id" (the name) and "url" from an Image element; -1 without an
    // element or without a name, which no list could find it by.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

    // The object the image is loaded for becomes both run base and target.
    void SetRunBaseObject(Cy_Object* base) override;
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }

    // Asks the image cache of the target's application for the ID; the
    // request's result, or -1 when no request could be made.
    int32_t LoadImageW() override;
    // Loads the image before it returns when it is not loaded yet: 0 when
    // it is loaded now, 1 when it is still on its way, -1 when no request
    // could be made. A synchronous image (SetSync) also waits on the
    // engine's window thread for a load of the same address already under
    // way (no longer than the application's load wait); any other waits
    // for one only on other threads.
    int32_t LoadImageNow();
    // Drops the cache entry of the URL (else the ID) and the loaded image; 0.
    int32_t UnLoadImage() override;
    virtual void SetScript(int flag) { m_sync = flag; }
    virtual void SetSync(int flag) { m_sync = flag; }
    virtual void SetRedraw(int flag) { m_redraw = flag; }

    int GetSync() const { return m_sync; }
    int GetRedraw() const { return m_redraw; }
    // The size of the first frame; 0 when nothing is loaded.
    int Width() const;
    int Height() const;
    // The application the image was last requested from (not counted).
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }

    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t set_url(const Cy_Variant& value);
    int32_t get_width(Cy_Variant& out) const;
    int32_t get_height(Cy_Variant& out) const;
    int32_t method_loadImage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setBinary(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getBinary(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    // Asks the image cache for the ID (else the URL) for the owner.
    int32_t RequestOwn(int mode);
    int32_t Request(Cy_PlatformGlobal* global, const Cy_XString& url, const Cy_XString& base,
                    Cy_Component* component, int flag);

    int m_sync = 0;
    int m_redraw = 1;
    Cy_Object* m_runBase = nullptr;
    Cy_XString m_name;
    Cy_XString m_urlText;
    Cy_PlatformGlobal* m_global = nullptr;
};

using Cy_ImagePtr = Cy_ObjectPtrT<Cy_Image>;

// Images by exact name in insertion order.
class Cy_ImageArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
public:
    Cy_Image* FindImage(const char* name) const { return static_cast<Cy_Image*>(LookupObject(name)); }
};

// The image list of an owner, created on the first insert.
class Cy_ImageUrl : public Cy_ArrayHandleT<Cy_ImageArrayObject> {
public:
    Cy_ImageUrl() = default;

    // Makes an image of every Image child of node and stores it under its
    // name, in place of an earlier image of that name; stops at the first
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
