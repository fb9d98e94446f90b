// A small component of the tests that hosts one control by ProgID or class
// id through the library's exports, as the component family's ActiveX
// components will: the class wrapper describes the class, a canvas of
// its own creates, loads and activates the control in a container, and
// the wrapper scripts it. Script reaches the control's members through
// the component (names the component does not know go to the control);
// an event of the control calls the form's script function
// "<id>_<event>(obj, e)" with e an AxEventInfoObject.
//
// A class that is not here, with a code base, starts a download: the
// download's end posts message 2873 to notifyWindow, whose platform
// window calls the component's "reload", which tries once more.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "lumwidgets/ActiveX/Cy_AxClassWrap.h"
#include "lumwidgets/ActiveX/Cy_AxDownload.h"

#include <string>
#include <vector>

namespace ax_test {

class AxHostComponent : public Cy_Component {
public:
    AxHostComponent(std::string classText, bool windowed);
    ~AxHostComponent() override;

    // The control's class as a form names it: a ProgID, or a class id in
    // braces, and the code base a missing class would be fetched from.
    std::string classText;
    std::string codeBase;
    std::string arguments;
    bool windowed;
    HWND notifyWindow = nullptr;
    // What the component saw: each creation's result, each download.
    std::vector<HRESULT> creations;
    int downloads = 0;

    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    void OnDestroy() override;
    int32_t ProcessMessageMap(void* message, int& handled) override;
    int IsWindowed() override { return windowed ? 1 : 0; }
    int32_t GetArgumentList(Cy_NamedStrArray& out) override;
    int32_t GetOleControl(void** out) override;
    int IsHandledEvent(int32_t dispid, const Cy_XString& name) override;
    int32_t FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result) override;

    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // Moves the control to where its canvas now lies, as the component
    // does after each of its own moves.
    void FollowCanvas();
    Cy_AxCanvas* Canvas() const { return m_axCanvas.Get(); }
    Cy_AxClassWrap* Wrap() const { return m_wrap.Get(); }

private:
    // Creates the control in the canvas: the creation's result.
    HRESULT CreateControl();
    bool IsControlMember(const Cy_XString& name) const;

    Cy_ObjectPtrT<Cy_AxCanvas> m_axCanvas;
    Cy_ObjectPtrT<Cy_AxClassWrap> m_wrap;
    Cy_AXContainerImpl m_container;
    Cy_AxDownload m_download;
};

}  // namespace ax_test
