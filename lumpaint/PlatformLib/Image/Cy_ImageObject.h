// Cy_ImageObject: the engine's image value. It names an image (its ID, as a
// style or a property writes it, and the URL the resource manager keeps it
// under) and holds the decoded image through an image resource item.
// Loading by ID is the work of derived classes, which override LoadImageW
// and UnLoadImage; this class loads nothing itself, but decodes bytes it is
// given (SetImageBuffer) and encodes its image as BMP (GetImageBuffer).
//
// States: empty (no item, no ID, no URL), named (an ID, and the URL once
// loaded) and loaded (an item of state 1 with an image). SetDefault returns
// to empty.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageItemRef.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Buffer;
class Cy_ImageObject;
// The item lives with the resource managers, above this area; the object
// holds it through Cy_ImageItemRef.
class Cy_ImageResourceItem;
using Cy_ImageObjectPtr = Cy_ObjectPtrT<Cy_ImageObject>;

class Cy_ImageObject : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_ImageObject)
public:
    Cy_ImageObject();
    explicit Cy_ImageObject(Cy_ImageResourceItem* item);
    ~Cy_ImageObject() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // Gives the loaded image back and drops the item; ID and URL emptied.
    void SetDefault() override;
    // 1 when empty.
    int ChkDefault() const override;
    // Reads a written image value: URL('name'), URL("name"), URL(name) or a
    // bare name gives the ID name. An empty text empties the object (-1);
    // a binding or an expression is left alone (0).
    int32_t Load(const Cy_XString& text, const Cy_XString& base) override;
    int32_t Load(const Cy_XString& text) override;
    // URL('ID'), or the empty text without an ID; 0.
    int32_t Save(Cy_XString& out, const Cy_XString& base) const override;
    using Cy_Object::Save;

    // --- the loading operations derived classes provide ------------------------
    // Both do nothing here and answer 0.
    virtual int32_t LoadImageW();
    virtual int32_t UnLoadImage();

    // The image: null without an item; the item's image when it is loaded;
    // otherwise the object loads its ID again and answers what it holds then.
    void* GetValue();
    // The image when the item is loaded, else null; loads nothing.
    void* GetLoadedImage() const;
    void SetImageItem(Cy_ImageResourceItem* item);
    void SetValue(Cy_ImageResourceItem* item) { SetImageItem(item); }
    Cy_ImageResourceItem* GetImageItem() const { return m_item.Get(); }
    // Holds a new item (state 0, no name) with image; the caller sets the
    // state to 1 once image holds decoded frames.
    void SetImageIdx(void* image);
    // The same for an image that holds decoded frames: the item is loaded
    // (state 1) at once.
    void SetLoadedImage(void* image);
    void SetImageURL(const Cy_XString& url);
    // Sets the ID (quotes removed, blanks trimmed) and loads it, unless it
    // is a binding, an expression or an object reference.
    Cy_ImageObjectPtr SetImageID(const Cy_XString& id);
    const Cy_XString& GetImageID() const { return m_id; }
    const Cy_XString& GetImageURL() const { return m_url; }

    // The image as a 32-bit BMP at 96 dpi: 0 without an image, else 1 (also
    // when the encoder failed).
    int GetImageBuffer(Cy_Buffer* out);
    // Decodes bytes into this object; 1 when a frame was decoded.
    int SetImageBuffer(const Cy_Buffer& data);
    // Limits drawing to r within the first frame; ClearClipRect undoes it.
    void SetClipRect(const Cy_Rect& r);
    void ClearClipRect();

    Cy_Object* GetOwner() const { return m_owner; }
    void SetOwner(Cy_Object* owner) { m_owner = owner; }

protected:
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_Object* m_owner = nullptr;
    Cy_ImageItemRef m_item;
    Cy_XString m_id;
    Cy_XString m_url;
    void* m_provider = nullptr;
    Cy_XString m_baseLocation;
};
