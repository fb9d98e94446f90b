// Instances of user-defined classes: a script class built on a platform
// class, a composite component and a user form declared by a type
// definition. Such an instance is a wrapper. Its super-object chain ends in
// the root object, a real platform object (usually a component or a form),
// which owns the canvas, the styles and the geometry; the wrapper routes
// those to it. The wrapper keeps children of its own, which come before the
// root's, and script handlers written on the wrapper ("OnDraw",
// "OnLButtonDown", ...) see a window message before the root does.
#pragma once

#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

class Cy_Canvas;
class Cy_Component;
struct Cy_Rect;
class Cy_XmlNode;

class Cy_UserInstanceCreator : public Cy_UserInstanceObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_UserInstanceCreator();
    ~Cy_UserInstanceCreator() override;

    const char* GetTypeName() const override;

    // --- loading ----------------------------------------------------------------
    // An event attribute names a handler function found from the run base
    // object up; any other attribute sets the property of that name.
    int32_t LoadPropertyItem(const char* name, const char* value) override;
    int32_t LoadContents(Cy_XmlNode& node) override;
    void SetParentObject(const Cy_Object* parent) override;

    // --- children: the own ones first, then the super object's ---------------------
    Cy_Object* GetChildObject(const char* id) const override;
    const char* GetChildObjectID(int index) const override;
    int AddChild(const char* id, Cy_Object* child) override;
    Cy_Object* GetChild(int index) const override;
    int GetChildPos(const Cy_Object* child) const override;
    int GetChildCount() const override;
    int32_t DeleteChild(const Cy_Object* child) override;
    int32_t DeleteChild(int index) override;

    // --- routed to the root object ---------------------------------------------
    int GetTabOrder() const override;
    int GetZOrder() const override;
    int32_t SetTabOrder(int order) override;
    int32_t SetZOrder(int order) override;
    Cy_Object* GetCanvas() override;
    int32_t ImplementCanvas(const Cy_PVOIDArray& canvases) override;
    // The last object of the super-object chain; null without a super object.
    Cy_Object* GetRootObject() const override;
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // --- messages and drawing ------------------------------------------------------
    // -1 once destroyed. A handler of the first map takes the message; one
    // of the second (pointer and key messages) takes it when it answers
    // true, else the message goes to the object of the enclosing container
    // canvas. Anything else goes to the super object.
    int32_t ProcessMessageMap(void* message, int& handled) override;
    int ProcessPreTranslateMsg(void* message) override;
    int32_t _OnSetNCRegion(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnSetRegion(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnDrawNC(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t _OnSetSkipRegion(Cy_Canvas* canvas, Cy_Painter* painter) override;
    int32_t SerializeXML(Cy_XmlNode* node) override;

    // The handler name of a message code in the first or second map, or
    // null; codes outside 1024..5118 have none.
    static const char* GetMessageHandlerName(int which, uint32_t code);

    // Canvas effects of the root: a component's own operation, a nested
    // wrapper's wrapper operation; 0 without either.
    virtual int32_t ApplyCanvasStyleBlur();
    virtual int32_t ApplyCanvasStyleShadow();
    virtual int32_t ApplyCanvasStyleGlow();
    virtual int32_t ApplyCanvasStyleOpacity();
    virtual int32_t ApplyCanvasStyleTransform();
    virtual int32_t ApplyCanvasStyleAll();

    // --- the rest of what the root offers ---------------------------------------
    int GetTabStop() const;
    int SetTabStop(int stop);
    Cy_Canvas* GetComponentCanvas() const;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* parentObject, Cy_Canvas* canvas, Cy_Object* component);
    Cy_Canvas* DestroyComponentCanvas(Cy_Object* object);
    int32_t ApplyCSSObject(Cy_XString* styleText);
    int32_t ApplyChildAnchor(int flag);
    void SetInAnimation(int inAnimation);
    int32_t OnMovePosition(const Cy_Rect& rect);
    void Redraw(int kind);
    Cy_Object* GetControl(int index) const;
    int GetControlCount() const;
    Cy_Object* FindControl(const Cy_XString& name) const;
    int AddControl(Cy_Object* control);
    int DelControl(Cy_Object* control);

    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);

    int IsDestroyed() const { return m_destroyed; }

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override;

    // The root when it is a component, else null.
    Cy_Component* RootComponent() const;
    // The super object when it is a component, else null.
    Cy_Component* SuperComponent() const;

private:
    Cy_ObjectHashArray m_children;  // made on the first AddChild
    int32_t m_destroyed = 0;
};

class Cy_CompositeInstanceCreator : public Cy_UserInstanceCreator {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;
    // Names the instance, builds it through its class when it has no super
    // object yet and, with five arguments and a form as super object, puts
    // the form at the given rectangle.
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // Position properties, read from and written to the root component.

private:
    int32_t GetRootProperty(const char* name, Cy_Variant& out) const;
    int32_t SetRootProperty(const char* name, const Cy_Variant& value);
};

class Cy_UserFormInstanceCreator : public Cy_UserInstanceCreator {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};
