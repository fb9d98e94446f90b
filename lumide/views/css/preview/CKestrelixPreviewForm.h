// CKestrelixPreviewForm: the engine form under the CSS view's selector tree
// in which one real component of the selected selector's type is drawn as
// the engine draws it in design mode, and CKestrelixFormWindow, its engine
// window. The form holds two instances of the shown type:
//   1. the display instance ("<type>D"), visible, which gets the cascade of
//      every rule that matches it;
//   2. the property instance ("<type>P"), hidden, whose objects get the
//      selected rule alone and are what the property pane edits.
// Both are made on the first selection of a previewable type, kept while
// later selections show the same type and replaced when the type changes.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <functional>

class Cy_PlatformEventHandler;
class Cy_WinMsgEventInfo;
class CKestrelixPreviewForm;

class CKestrelixFormWindow : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    explicit CKestrelixFormWindow(CKestrelixPreviewForm* form) : m_form(form) {}
    const char* GetTypeName() const override { return _TypeName(); }

    // A left click: into an enabled display instance it is that
    // component's; elsewhere the display instance is redrawn and the
    // window takes the focus. Always handled.
    virtual int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);

protected:
    void* _GetMessageMap() const override;
    void* _GetMessageMap2() const override;

private:
    CKestrelixPreviewForm* m_form;
};

class CKestrelixPreviewForm : public Cy_FormBase {
    CY_DECLARE_TYPE()
public:
    // The form's size when no template entry sizes the component: the
    // component sits this far inside every edge.
    static constexpr int kDefaultInset = 48;

    CKestrelixPreviewForm() = default;
    ~CKestrelixPreviewForm() override;
    const char* GetTypeName() const override { return _TypeName(); }
    int IsValidBase() const override { return 1; }
    // The instances, the registration with the global, the window and the
    // canvas go with the form: the global holds its base forms, so the form
    // must leave it or neither is ever freed.

protected:
    void OnDestroy() override;

public:

    // The design-mode flag the instances of a template entry with rc="true"
    // are made without: the shared design-time global's.
    void SetDesignModeGlobal(Cy_PlatformGlobal* global) { m_designModeGlobal = global; }

    // The window, canvas and registration with the form's global: 1, or 0
    // (nothing kept) without a parent, with a negative left or top, without
    // a global or when the window cannot be made.
    int CreatePreviewWindow(HWND parent, const Cy_Rect& rect);
    // An invisible object of the template (a dataset the components refer
    // to), made from its element; null when the class is unknown.
    Cy_Object* AddPreCreateObject(const Cy_XString& className, const Cy_XString& name, Cy_XmlNode element);
    // Shows component type `typeName`, sized and defined by the template
    // entry (none: the default rectangle, no definition).
    void ShowComponent(const Cy_XString& typeName, int disabled, Cy_XmlNode entry);
    // Both instances off the form; nothing unless both exist.
    void ClearComponents();
    void ResizeTo(int width, int height);
    // The display instance enabled exactly when `disabled` is 0.
    void SetDisplayDisabled(int disabled);

    Cy_Object* GetDisplayInstance() const { return m_display.Get(); }
    Cy_Object* GetPropertyInstance() const { return m_property.Get(); }
    // The window's left click (see CKestrelixFormWindow).
    int OnPreviewLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    // The rectangle the last ShowComponent gave its instances.
    const Cy_Rect& GetInstanceRect() const { return m_instanceRect; }

    // How the display instance's tag name reads (the frame stand-ins by
    // their design names); the IDE's component list answers it.
    using TagNameOf = std::function<Cy_XString(Cy_Object*)>;
    void SetTagNameOf(TagNameOf tagNameOf) { m_tagNameOf = std::move(tagNameOf); }
    // The frame stand-ins are the IDE's; it makes them on request.
    using MakeFrameObject = std::function<Cy_Object*(const Cy_XString& typeName)>;
    void SetMakeFrameObject(MakeFrameObject make) { m_makeFrame = std::move(make); }

private:
    Cy_ObjectPtr CreateInstance(const Cy_XString& typeName, const Cy_XString& name, const Cy_Rect& rect,
                                Cy_XmlNode definition);

    Cy_ObjectPtr m_display;
    Cy_ObjectPtr m_property;
    Cy_Rect m_instanceRect;
    Cy_PlatformGlobal* m_designModeGlobal = nullptr;
    TagNameOf m_tagNameOf;
    MakeFrameObject m_makeFrame;
};
