// The least of forms and frames that engine windows work against until the
// form layer exists: a form's hotkey handling and owner frame, and a
// frame's window, main form, lock-all flag, wait-window state and the kind
// of window it opens. The base answers are those of a form or frame that
// takes no hotkey and shows no wait window.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <cstdint>
#include <span>

class Cy_FrameBase;
class Cy_Variant;
class Cy_Window;

class Cy_FormBase : public Cy_Component {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    // 1 with handled 1 when the key of the engine record was taken.
    virtual int ProcessHotKey(void* record, int& handled)
    {
        (void)record;
        handled = 0;
        return 0;
    }
    // The form's child component of that name ("a.b" searches b in the form
    // a holds), or null.
    virtual Cy_Object* FindChildObject(const Cy_XString& id) { return GetChildObject(id.GetString()); }
    // The non-visual object of that name in this form, looked up in the
    // form's mode flag; null when there is none.
    virtual Cy_Object* GetInvisibleObject(const Cy_XString& name, int flag)
    {
        (void)name;
        (void)flag;
        return nullptr;
    }
    // The form's system-error report for an error that arose in source (the
    // form itself or one of its components). The least form reports nothing.
    virtual void OnSystemErrorv(const Cy_Object* source, int fire, int32_t code, const char* file, int line,
                                std::span<const Cy_FmtArg> args)
    {
        (void)source, (void)fire, (void)code, (void)file, (void)line, (void)args;
    }
    // The frame that owns this form's frame (1: the next owner up).
    virtual Cy_FrameBase* GetOwnerFrame(int level)
    {
        (void)level;
        return nullptr;
    }

    // --- what the platform window does with a form ---------------------------------
    // Until the form layer exists these load nothing and answer failure.
    virtual void SetOwnerFrame(Cy_FrameBase* frame) { (void)frame; }
    // The address the form was loaded from; empty when none.
    virtual Cy_XString GetFormUrl() const { return Cy_XString(); }
    virtual int32_t LoadFormByUrl(int flag)
    {
        (void)flag;
        return -1;
    }
    // 0 when the form loaded url.
    virtual int32_t LoadUrl(const Cy_XString& url, Cy_Object* parent, int a, int b, int c)
    {
        (void)url, (void)parent, (void)a, (void)b, (void)c;
        return -1;
    }
    // Reloads the form from a definition document it already holds, under url.
    virtual int32_t ReloadFromDocument(const Cy_XString& url, Cy_Object* document)
    {
        (void)url, (void)document;
        return -1;
    }
    // Tells the form's platform event handler that url finished loading.
    virtual void LoadCompleted(const Cy_XString& url) { (void)url; }
};

class Cy_FrameBase : public Cy_FormBase {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    virtual Cy_FormBase* GetMainForm() { return nullptr; }
    // The kind of window the frame opens; 8 marks the frames among which a
    // click on a disabled window looks for an enabled window.
    virtual int GetNewFrameType() const { return m_newFrameType; }
    void SetNewFrameType(int type) { m_newFrameType = type; }

    Cy_Window* GetWindow() const { return m_window; }
    void SetWindow(Cy_Window* window) { m_window = window; }
    // Set for the application's built-in alert and confirm dialogs: their
    // modal window locks every frame of the application.
    int IsLockAll() const { return m_lockAll; }
    void SetLockAll(int lockAll) { m_lockAll = lockAll; }
    int IsWaitWindowShown() const { return m_waitWindowShown; }
    void SetWaitWindowShown(int shown) { m_waitWindowShown = shown; }

    // --- what the platform window does with a frame ----------------------------------
    virtual void SetMainForm(Cy_FormBase* form) { (void)form; }
    virtual void DeleteFrame(Cy_FrameBase* frame) { (void)frame; }
    virtual void CloseForm(Cy_FormBase* form) { (void)form; }
    virtual void Close(Cy_Object* object) { (void)object; }
    virtual void OnMakeFrameWindow(Cy_Variant& result, const Cy_Variant* value) { (void)result, (void)value; }
    virtual void FireCloseEvent2() {}
    virtual void CloseFrame() {}
    virtual void RecalcPosition4SIP(Cy_Component* component, int show) { (void)component, (void)show; }
    virtual void SetActivate(Cy_FrameBase* frame) { (void)frame; }
    virtual void BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) { (void)form, (void)frame; }
    virtual void EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) { (void)form, (void)frame; }

private:
    Cy_Window* m_window = nullptr;  // not counted
    int32_t m_lockAll = 0;
    int32_t m_waitWindowShown = 0;
    int32_t m_newFrameType = 0;
};
