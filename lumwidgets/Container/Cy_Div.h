// Cy_Div: the script class "Div", a form inside a form. Its contents are
// either the child components written inline in its element of the form
// definition, or a whole sub-form loaded from the address in its "url".
// While it is empty (no components, nothing loaded) it draws its text.
//
// Contents, and how they change:
//
//   empty ──inline children──▶ inline
//     ▲  ◀─url set to ""──────┘   │
//     │                           │ url set (async: append to the pending
//     │                           ▼ list and post CY_PWM_LOADFORM)
//     └────url "" ◀──── loaded ◀── load pending ──message handled──┘
//
// 1. A url attribute in the Div's element loads during creation, at once,
//    whatever "async" says; later url changes ask the close events first.
// 2. Requests made before the posted message is handled collapse into one
//    load of the url current then: the first message handled consumes the
//    pending list, later ones find it gone and do nothing.
// 3. The posted message holds the Div counted; a Div destroyed before it
//    is handled loads nothing.
// 4. A url that resolves to the address of a form the Div sits in (its own
//    base form or any form further out) is refused, and so is a load that
//    would nest url-loaded Divs deeper than kMaxUrlNesting: servers can
//    hand out pages that name each other.
//
// The tab page and the popup div derive from this class and load through
// the virtual LoadDivContents.
#pragma once

#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>
#include <vector>

class Cy_Animation;
class Cy_EffectTrigger;

class Cy_Div : public Cy_Form {
    CY_DECLARE_WIDGET_CLASS(Cy_Div, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    static constexpr const char* kSourceFile = ".\\Cy_Div";
    // How many url-loaded Divs may hold one another.
    static constexpr int kMaxUrlNesting = 16;

    Cy_Div();
    ~Cy_Div() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle and contents --------------------------------------------------------------
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    // The form's sub-controls without the resize button.
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    // The canvas made again around new contents keeps its place among its
    // siblings.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm) override;
    // The deferred load (the handler of CY_PWM_LOADFORM calls it): consumes
    // the pending list, plays the url-change effect's first half and loads.
    int32_t LoadFormByUrl(int flag) override;
    // A sub-form was built into the Div: its canvas is made again around it.
    int32_t ApplyChangeURL() override;

    // --- variables of a loaded sub-form's root element -----------------------------------------
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;

    // --- drawing, focus, accessibility ----------------------------------------------------------
    // The text of an empty Div; 1 when it has contents.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t onchange_focus(void* info) override;
    int GetAccessibleRole(int child) override;
    // The mouseover look when the pointer enters the Div's own canvas.
    int32_t onchange_formmouse(void* info) override;

    // --- the operations this class adds, in their fixed order ---------------------------------
    // Loads the sub-form named by url, or clears the contents when url is
    // empty; flag goes to the url loader. 1 when done, 0 on failure.
    virtual int32_t LoadDivContents(int flag);
    virtual int32_t get_urlchangeeffect(Cy_Variant& out);
    virtual int32_t set_urlchangeeffect(const Cy_Variant& value);
    // --- end of the added operations ----------------------------------------------------------

    // Script natives.
    int32_t get_url(Cy_Variant& out);
    int32_t set_url(const Cy_Variant& value);
    int32_t get_applystyletype(Cy_Variant& out);
    int32_t set_applystyletype(const Cy_Variant& value);
    int32_t get_async(Cy_Variant& out);
    int32_t set_async(const Cy_Variant& value);
    int32_t get_linkstyle(Cy_Variant& out);
    int32_t set_linkstyle(const Cy_Variant& value);
    int32_t method_reload(const Cy_Variant* args, int argc, Cy_Variant& result);

    // What the tab page and the popup div use.
    const Cy_XString& GetUrlText() const { return m_urlText; }
    void SetUrlText(const Cy_XString& url) { m_urlText = url; }
    // Appends url to the pending list and posts the load request when the
    // platform window is there.
    void RequestDeferredLoad(const Cy_XString& url);
    int HasPendingLoad() const { return m_pending.GetCount() > 0 ? 1 : 0; }
    int32_t GetApplyStyleType() const { return m_applyStyleType; }
    int32_t IsAsync() const { return m_async; }
    // Where the contents came from last: 1 a url, 2 a layout (0 none yet).
    int32_t GetLastSource() const { return m_lastSource; }
    void SetLastSource(int32_t source) { m_lastSource = source; }
    // The url-change trigger's animation in force, or null.
    Cy_Animation* UrlChangeAnimation();
    // Destroys the contents and the canvas, leaves a cleared class object.
    int32_t ResetContents();

    Cy_StyleProperty urlchangeeffect;

protected:
    // The full address of url against the base form's; empty when it
    // cannot be resolved. 1 resolved, 0 no platform global, -1 failed.
    int32_t ResolveUrl(const Cy_XString& url, Cy_XString& full);
    // 0 when the Div may load full; otherwise reports 0x8700003A and
    // answers -1.
    int32_t CheckUrlChain(const Cy_XString& full);
    // set_url's road: with checkChain, a url that resolves into a form
    // the Div already sits in is refused (-1); then it is recorded, and
    // after the close events loaded at once or posted when async.
    int32_t ChangeUrl(const Cy_XString& url, bool checkChain);

private:
    struct Variable {
        Cy_XString name;
        Cy_Variant value;
        uint8_t flags = 0;
        uint8_t wide = 0;
    };
    Variable* FindVariable(const Cy_XString& name) const;
    void ApplyRootAttributes(Cy_XmlNode* node);
    // The Div's own trigger; made when asked to and missing.
    Cy_EffectTrigger* UrlChangeTrigger(bool make);

    Cy_XString m_urlText;
    Cy_XStrArray m_pending;
    int32_t m_applyStyleType = 3;
    int32_t m_async = 1;
    int16_t m_lastFormMouse = 0;
    mutable std::vector<Variable> m_variables;
    int32_t m_destroyed = 0;
    int32_t m_lastSource = 0;
};
