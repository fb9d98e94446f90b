// Test doubles of the text-edit core: an owning component that holds the
// properties and event objects an edit component holds, and an edit
// context that measures with fixed widths, so layouts are exact without a
// font.
#pragma once

#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "lumwidgets/TextEdit/Cy_EditOwner.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// An Edit, MaskEdit or TextArea as far as its edit context sees it: a
// property is held once Set gives it a value; the client rectangle is what
// the test says.
class Cy_TestEditOwner : public Cy_Component, public Cy_EditOwner {
public:
    Cy_TestEditOwner();
    ~Cy_TestEditOwner() override;

    void Set(Cy_EditProp which, const Cy_Variant& value) { m_props[which] = value; }
    void Unset(Cy_EditProp which) { m_props.erase(which); }
    void SetClientRect(const Cy_Rect& rect) { m_client = rect; }
    // Loads an edit style ("selectbackground", "linespace", ...) of style
    // value class T into the holder the owner keeps for it.
    template <class T>
    void SetEditStyle(const char* name, const char* text)
    {
        Cy_StyleProperty& holder = m_styles[name];
        if (holder.IsNull())
            (void)holder.InitNewObject(this, new T(this));
        (void)holder.SetValue(Cy_Variant(Cy_XString(text)));
    }

    int GetEditProp(Cy_EditProp which, Cy_Variant& out) const override;
    Cy_StyleProperty* GetEditStyleHolder(const char* name) override;
    void SetEditScrollInfo(int vertical, const Cy_ScrollEventInfo& state) override;
    Cy_EventObject* GetEditEvent(int eventId) override;
    void EditImeRequest(Cy_EditImeRequest request) override { imeRequests.push_back(request); }
    void ChangeEditImeContext(int32_t useIme, int32_t imeMode) override
    {
        imeContextChanges.push_back({useIme, imeMode});
    }
    int SetEditValue(const Cy_Variant& value) override
    {
        Set(Cy_EditProp::Value, value);
        return 1;
    }
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE kind) override;
    // Created, unless a test says it is still being created.
    int IsInit() const override { return creating; }

    int creating = 0;

    // The scroll positions handed to the bars, -1 before any.
    int shownHPos = -1;
    int shownVPos = -1;

    // What the context asked of the window's input controller, in order.
    std::vector<Cy_EditImeRequest> imeRequests;
    std::vector<std::pair<int32_t, int32_t>> imeContextChanges;

    // The event objects an edit component keeps (the selection
    // notification has no script name).
#define CY_TEST_EDIT_EVENTS(X)                                                                           \
    X(oneditclick) X(onenterdown) X(oncharend) X(onchar) X(ontextchange) X(canchange) X(cancharchange) \
    X(ontextchanged) X(oneditdblclick) X(onselectchanged) X(onchanged) X(onhscroll) X(onvscroll) X(ondrag)
#define CY_TEST_EDIT_EVENT(name) Cy_ObjectPtrT<Cy_EventObject> name;
    CY_TEST_EDIT_EVENTS(CY_TEST_EDIT_EVENT)
#undef CY_TEST_EDIT_EVENT

private:
    std::map<Cy_EditProp, Cy_Variant> m_props;
    std::map<std::string, Cy_StyleProperty> m_styles;
    Cy_Rect m_client;
};

// Every character below 0x80 is 10 pixels wide, every other 20; a line is
// 16 pixels high with caret metrics 12 and 4.
class Cy_FixedWidthEditContext : public Cy_EditContext {
public:
    static constexpr int kNarrow = 10;
    static constexpr int kWide = 20;
    static constexpr int kLineHeight = 16;

    int ApplyFontToRender(Cy_StaticFontRender*) override { return 0; }
    int GetCharRunWidth(Cy_StaticFontRender*, const char* chars, int bytes) override;
    int GetTextWidth(Cy_StaticFontRender*, const Cy_XString& text) override;
    int GetLineMetrics(Cy_StaticFontRender*, int& height, int& ascent, int& descent) override;

    // The width of bytes bytes of chars (bytes < 0: up to the zero byte).
    static int RunWidth(const char* chars, int bytes);
};
