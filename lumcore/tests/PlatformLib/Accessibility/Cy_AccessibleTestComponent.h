// What the accessibility tests share: a component whose accessible answers
// the test sets and which records what it was asked, holders for the
// engine and the client references the servers hand out, and a window
// scene for such components.
#pragma once

#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <memory>
#include <string>
#include <vector>

namespace cy_accessible_test {

// Lets a test script what a component tells its accessible: queries are answered from plain public
// fields, and the child, hit, select, focus and action calls are also written to asked.
// AccessibleWindowScene puts such components on canvases through Adopt and takes them off again in
// TearDown. Take and FacePtr settle the references that the servers hand out counted, while FaceOf
// only lends a face.
class AccComponent : public cy_window_test::LogComponent {
public:
    AccComponent() : LogComponent("acc", nullptr) {}

    Cy_Object* GetCanvas() override { return canvas; }
    // Child 0 is the object itself; every other id gets childRole, whether or not childCount
    // reaches that far.
    int GetAccessibleRole(int child) override { return child ? childRole : role; }
    int GetAccessibleChildCount() override { return childCount; }
    Cy_Accessible* GetAccessibleChild(int index) override
    {
        asked.push_back("child " + std::to_string(index));
        // The caller gets a reference of its own to release. The field itself holds none, so the
        // test must keep the accessible alive while it is set here.
        return childAccessible ? (childAccessible->AddRef(), childAccessible) : nullptr;
    }
    int FindAccessibleChild(Cy_Object* object) override
    {
        // A null object never matches, not even while focusedChild is null too.
        return object && object == focusedChild ? focusedChildId : -1;
    }
    int GetAccessibleState(int) override { return state; }
    int AccessibleHitTest(int x, int y) override
    {
        asked.push_back("hit " + std::to_string(x) + "," + std::to_string(y));
        return hitChild;
    }
    int GetAccessibleInfo(int kind, int child, Cy_XString& text) override
    {
        text = Cy_XString(("info " + std::to_string(kind) + " " + std::to_string(child) + infoSuffix).c_str());
        return 0;
    }
    int AccessibleSelect(int flags, int child) override
    {
        asked.push_back("select " + std::to_string(flags) + " " + std::to_string(child));
        return selectResult;
    }
    int AccessibleFocus(int child) override
    {
        asked.push_back("focus " + std::to_string(child));
        return 0;
    }
    Cy_Component* GetFocusComponent() override { return focused; }
    int AccessibleDoDefaultAction(int child) override
    {
        asked.push_back("action " + std::to_string(child));
        return 0;
    }
    int GetAccessibleDefaultAction(int, Cy_XString& text) override
    {
        text = Cy_XString("own");
        // The text is set whatever the result: with -2 the server uses the role's name instead,
        // with 0 or 3 it keeps "own".
        return defaultActionResult;
    }
    Cy_XString GetAccessibleName(int) override { return Cy_XString(name.c_str()); }
    int AccessibleLocation(int, Cy_Rect& rect) override
    {
        rect = Cy_Rect(10, 20, 110, 70);
        return 0;
    }

    int role = 43, childRole = 34, childCount = 0, state = 0, hitChild = 0, defaultActionResult = -2;
    int selectResult = 7;
    Cy_Accessible* childAccessible = nullptr;
    Cy_Component* focused = nullptr;
    // FindAccessibleChild answers focusedChildId for this object.
    Cy_Object* focusedChild = nullptr;
    int focusedChildId = -1;
    std::string name;
    std::string infoSuffix;
    std::vector<std::string> asked;
};

using AccPtr = Cy_ObjectPtrT<Cy_Accessible>;

inline AccPtr Take(Cy_Accessible* counted)
{
    // The holder takes its own reference, so the one that came with the pointer is given back;
    // kept, it would leak the accessible.
    AccPtr held(counted);
    if (counted)
        counted->Release();
    return held;
}

// A client reference.
struct ClientRelease {
    void operator()(Cy_IAccessible* face) const { face->Release(); }
};
using FacePtr = std::unique_ptr<Cy_IAccessible, ClientRelease>;

// The accessible face of a server, uncounted.
inline Cy_IAccessible* FaceOf(const AccPtr& accessible)
{
    // The cast is unchecked: the holder must be non-null and hold a Cy_WinAccessible or a class
    // derived from it.
    return static_cast<Cy_WinAccessible*>(accessible.Get())->GetAccessibleFace();
}

// A window scene whose canvases accessibility components may take over.
class AccessibleWindowScene : public cy_window_test::WindowScene {
protected:
    void TearDown() override
    {
        // Components are detached while m_own still keeps the canvases alive; m_acc goes last, so
        // that they also outlive the scene's own teardown.
        for (auto& canvas : m_own)
            canvas->AttachObject(nullptr);
        m_own.clear();
        WindowScene::TearDown();
        m_acc.clear();
    }

    // The canvas taken over by an accessibility component.
    AccComponent* Adopt(Cy_Canvas* canvas)
    {
        auto* component = new AccComponent();
        m_acc.emplace_back(component);
        canvas->AttachObject(component);
        // Set after attaching, so GetCanvas still answers null during AttachObject.
        component->canvas = canvas;
        m_own.emplace_back(canvas);
        return component;
    }

    std::vector<Cy_ObjectPtrT<AccComponent>> m_acc;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> m_own;
};

}  // namespace cy_accessible_test
