// Cy_Picture: the style value that holds one image for a component. It
// reads and writes the image text of a style (URL('...')), ties the image
// to the component that shows it (the image's target, for which the image
// cache loads it) and lets scripts swap the image object. The picture has
// no owner of its own and sends no repaint notices: the component it is
// tied to is its run base.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include <cstdint>

class Cy_Component;

class Cy_Picture : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Picture)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The run base is owner's component; the new image, emptied, is loaded
    // for it.
    explicit Cy_Picture(Cy_VisualObject* owner = nullptr);
    ~Cy_Picture() override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void SetDefault() override;
    // 0 without an image; else 1 while the image names nothing.
    int ChkDefault() const override;
    // The image's own reading: an empty text empties it and gives -1; a
    // binding or expression is left alone; else the name between the quotes
    // or parentheses becomes the ID, which is loaded. 0 otherwise.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // URL('ID'), or nothing; 0.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    void SetRunBaseObject(Cy_Object* base) override;
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    // Ties the image to target (see SetTargetComp), then loads text.
    virtual void Init(const Cy_XString& text, Cy_Object* target);

    // The image is loaded for target's component when target is a
    // component, else for target itself; nothing without a target or image.
    void SetTargetComp(Cy_Object* target);
    // The image's target when that is a component, else null.
    Cy_Component* GetTargetComp() const;
    void SetImage(const Cy_ImagePtr& image);
    // Takes image in place of the held one and has the target component
    // repaint it.
    void SetImageObject(const Cy_ImagePtr& image);
    void SetImageURL(const Cy_XString& url);
    Cy_ImageObjectPtr SetImageID(const Cy_XString& id);
    // Drawing asks the image for its decoded form, which the image loads
    // again when it has none: a working copy of the source, not a change.
    Cy_ImagePtr GetImageObject() const { return m_image; }
    void SetSync(int flag);
    void SetRedraw(int flag);

    int32_t method_getImage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setImage(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    // Gives the image back to the cache and unties it.
    void OnDestroy() override;

private:
    Cy_Object* m_runBase = nullptr;
    Cy_ImagePtr m_image;
};
