// One accessibility walk of 2,000 nodes, as a screen reader makes it,
// beside the same walk of a native-engine form in the same run: the
// window's client object taken through the exchange (WM_GETOBJECT, then
// the object from its handle), then every element's child count, role,
// state and name, child by child, depth first. Both trees are a form of 40
// groups of 49 buttons; the two sides alternate round by round, min and
// median of each printed, and each walk's visits and name units are
// checked.
//
//   lumengine_accessible_walk_bench [rounds]
#include "lumengine/accessibility/Cy_AccessibleExchange.h"
#include "lumengine/accessibility/Cy_WinAccessible.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumbase/value/Cy_Variant.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using lum_bench::Now;
using lum_bench::Samples;

constexpr int kGroups = 40;
constexpr int kButtons = 49;
constexpr long kElements = 1 + kGroups + long(kGroups) * kButtons;  // the form too

struct Walked {
    long visits = 0;
    long nameUnits = 0;
};

// --- the runtime's side -----------------------------------------------------------------

void Walk(lumrt::IAccessible* face, Walked& walked)
{
    ++walked.visits;
    const VARIANT self = lumrt::CyAccChildVariant(0);
    VARIANT role{}, state{};
    (void)face->get_accRole(self, &role);
    (void)face->get_accState(self, &state);
    BSTR name = nullptr;
    (void)face->get_accName(self, &name);
    walked.nameUnits += long(SysStringLen(name));
    SysFreeString(name);
    LONG count = 0;
    (void)face->get_accChildCount(&count);
    for (LONG id = 1; id <= count; ++id) {
        IDispatch* child = nullptr;
        if (face->get_accChild(lumrt::CyAccChildVariant(id), &child) == S_OK && child) {
            Walk(static_cast<lumrt::IAccessible*>(child), walked);
            child->Release();
        }
    }
}

struct RuntimeForm {
    lumrt::Cy_PlatformGlobal global;
    lumrt::Cy_Window* window = nullptr;

    RuntimeForm()
    {
        global.m_accessibilityEnabled = 1;
        window = new lumrt::Cy_Window;
        window->AddRef();
        window->Create(WS_POPUP, 0, 0, 2000, 1000, nullptr, 0);
        window->SetPlatformGlobal(&global);
        window->scene.SetSceneSize(2000, 1000);
        auto* form = Place(window->scene.GetRoot(), {0, 0, 2000, 1000}, 10, u"form");
        for (int g = 0; g < kGroups; ++g) {
            auto* group = Place(form, {g * 50, 0, g * 50 + 50, 1000}, 20, u"group");
            for (int b = 0; b < kButtons; ++b)
                Place(group, {0, b * 20, 50, b * 20 + 20}, 43, u"button");
        }
    }
    ~RuntimeForm()
    {
        window->Destroy();
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        window->Release();
    }
    lumrt::Cy_SGControlNode* Place(lumrt::Cy_SGNode* parent, const lumrt::Cy_Rect& bound, int32_t role,
                                   const char16_t* label)
    {
        auto* node = new lumrt::Cy_SGControlNode;
        node->SetWindow(window);
        node->SetBoundRect(bound);
        node->SetAccessibileRole(role);
        node->SetAccessibileLabel(lumrt::Cy_XString(label));
        parent->AddChildNode(node);
        return node;
    }

    double Round(Walked& walked)
    {
        const double start = Now();
        const LRESULT answer = SendMessageW(window->hwnd, WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT));
        void* face = nullptr;
        if (lumrt::ObjectFromLresult(answer, lumrt::IID_IAccessible, 0, &face) == S_OK && face) {
            Walk(static_cast<lumrt::IAccessible*>(face), walked);
            static_cast<lumrt::IAccessible*>(face)->Release();
        }
        return Now() - start;
    }
};

// --- the native engine's side -----------------------------------------------------------

// A component with a "text" property, which names it for readers.
class Labelled : public Cy_Component {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (name == "text") {
            out = Cy_Variant(text);
            return 0;
        }
        return Cy_Component::GetProperty(name, out);
    }
    Cy_XString text;
};

void Walk(Cy_IAccessible* face, Walked& walked)
{
    ++walked.visits;
    const CY_ACC_VARIANT self = CyAccChildId(0);
    CY_ACC_VARIANT role, state;
    (void)face->get_accRole(self, &role);
    (void)face->get_accState(self, &state);
    CY_BSTR name = nullptr;
    (void)face->get_accName(self, &name);
    walked.nameUnits += long(CyAccStringLength(name));
    CyAccFreeString(name);
    int32_t count = 0;
    (void)face->get_accChildCount(&count);
    for (int32_t id = 1; id <= count; ++id) {
        Cy_IAccessible* child = nullptr;
        if (face->get_accChild(CyAccChildId(id), &child) == CY_ACC_S_OK && child) {
            Walk(child, walked);
            child->Release();
        }
    }
}

struct NativeForm {
    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    std::vector<Cy_ObjectPtrT<Labelled>> items;  // parents before children

    NativeForm()
    {
        Labelled* form = Add(nullptr, Cy_Rect(0, 0, 2000, 1000), "form");
        for (int g = 0; g < kGroups; ++g) {
            Labelled* group = Add(form, Cy_Rect(g * 50, 0, g * 50 + 50, 1000), "group");
            for (int b = 0; b < kButtons; ++b)
                Add(group, Cy_Rect(0, b * 20, 50, b * 20 + 20), "button");
        }
    }
    ~NativeForm()
    {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            Labelled* item = it->Get();
            item->Destroy();
            item->DestroyComponentCanvas(item);
            item->SetParentObject(nullptr);
            item->SetPlatformGlobal(nullptr);
        }
    }
    Labelled* Add(Labelled* parent, const Cy_Rect& rect, const char* text)
    {
        items.emplace_back(new Labelled);
        Labelled* item = items.back().Get();
        item->text = Cy_XString(text);
        item->SetPlatformGlobal(global.Get());
        item->SetParentObject(parent);
        (void)item->CreateCanvas(nullptr, parent ? parent->canvas.Get() : nullptr, nullptr, rect, 0, 0);
        item->statusFlags |= CY_COMPONENT_CREATED;
        return item;
    }

    double Round(Walked& walked)
    {
        const double start = Now();
        Cy_Accessible* accessible = items.front()->GetAccessible();
        const LRESULT answer = CyLresultFromObject(accessible, 0);
        if (accessible)
            accessible->Release();
        if (Cy_IAccessible* face = CyObjectFromLresult(answer, 0)) {
            Walk(face, walked);
            face->Release();
        }
        return Now() - start;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    plat::headless::Reset();
    // Both engines serve accessibility in this process; only the
    // runtime's exchange stays the window layer's client.
    lumrt::CyRegisterAccessibleClient();
    long runtimeChecked = 1, nativeChecked = 1;
    Samples runtime, native;
    {
        RuntimeForm runtimeForm;
        NativeForm nativeForm;
        for (int round = 0; round < rounds; ++round) {
            Walked a, b;
            runtime.seconds.push_back(runtimeForm.Round(a));
            native.seconds.push_back(nativeForm.Round(b));
            runtimeChecked &= a.visits == kElements && a.nameUnits == 4 + 5 * kGroups + 6L * kGroups * kButtons;
            nativeChecked &= b.visits == kElements && b.nameUnits == 4 + 5 * kGroups + 6L * kGroups * kButtons;
        }
    }
    std::printf("walk of %ld elements (runtime scene):       min %.2f ms, median %.2f ms, checked: %s\n", kElements,
                runtime.Min() * 1e3, runtime.Median() * 1e3, runtimeChecked ? "yes" : "NO");
    std::printf("walk of %ld elements (native engine peer):  min %.2f ms, median %.2f ms, checked: %s\n", kElements,
                native.Min() * 1e3, native.Median() * 1e3, nativeChecked ? "yes" : "NO");
    (void)lumrt::CyTakeAccessibleEvents();
    return runtimeChecked && nativeChecked ? 0 : 1;
}
