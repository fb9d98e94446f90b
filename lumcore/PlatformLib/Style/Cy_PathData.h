// Cy_PathData: the value through which a graphic path component keeps its
// shape. It holds one path object (Cy_GraphicPathData), which parses and
// prints the path notation; scripts reach the held object through
// getPathData and may hand the value one of their own with setPathData,
// which the value then shares with the script.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_PathData : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_PathData)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_PathData(Cy_Object* owner = nullptr);
    ~Cy_PathData() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    // Empties the held path (the object stays).
    void SetDefault() override;
    // True for a held path without segments; false without a path.
    int ChkDefault() const override;
    // The path's own result; a path is made first when none is held.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual int32_t SubPropertyRedraw(int kind);

    void SetValue(const Cy_XString& text);
    // Null drops the held path; otherwise the held path takes a copy of
    // other's text (other itself is not held).
    void SetPathObject(Cy_GraphicPathData* other);
    // For reading: a change goes through the members above.
    const Cy_GraphicPathData* GetPathObject() const { return m_path.Get(); }

    int32_t method_getPathData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setPathData(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_GraphicPathData* EnsurePath();

    Cy_ObjectPtrT<Cy_GraphicPathData> m_path;
    Cy_Object* m_owner = nullptr;
};
