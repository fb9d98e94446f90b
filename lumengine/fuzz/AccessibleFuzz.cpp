// Hunts for crashes, leaks and stray answers in the served accessible
// objects. Each input builds a small scene in a runtime window (a form,
// its buttons, a nested group) and runs a list of calls: a byte picks the
// object, one the member, the rest give the child VARIANT (any type, any
// id) and the numbers; others raise events, ask the window with random
// object ids or destroy a node while its object is held, so husks answer
// the remaining calls. Every answer must be one of the codes the members
// give.
#include "lumengine/accessibility/Cy_AccessibleExchange.h"
#include "lumengine/accessibility/Cy_WinAccessible.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_Window.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace lumrt;

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
    int32_t Int32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return int32_t(v);
    }
    // Mostly small ids, sometimes any 32-bit value.
    LONG ChildId() { return (Byte() & 7) == 0 ? Int32() : int32_t(int8_t(Byte())) % 6; }
    VARIANT Child()
    {
        VARIANT v{};
        const uint8_t kind = Byte();
        v.vt = (kind & 3) ? VT_I4 : VARTYPE(kind >> 2);
        if (v.vt == VT_I4)
            v.lVal = ChildId();
        else
            v.llVal = 0;  // never read: only VT_I4 is taken
        return v;
    }
};

void Check(HRESULT result)
{
    switch (result) {
    case S_OK:
    case S_FALSE:
    case E_INVALIDARG:
    case E_NOTIMPL:
    case E_NOINTERFACE:
    case DISP_E_MEMBERNOTFOUND: return;
    default: abort();
    }
}

void Drop(VARIANT& v)
{
    Check(VariantClear(&v));
}

void Drop(IDispatch* face)
{
    if (face)
        face->Release();
}

void Call(IAccessible* face, Reader& in)
{
    VARIANT out{};
    BSTR text = nullptr;
    IDispatch* other = nullptr;
    LONG a = 0, b = 0, c = 0, d = 0;
    switch (in.Byte() % 24) {
    case 0: Check(face->get_accParent(&other)); Drop(other); break;
    case 1: Check(face->get_accChildCount(&a)); if (a < 0) abort(); break;
    case 2: Check(face->get_accChild(in.Child(), &other)); Drop(other); break;
    case 3: Check(face->get_accName(in.Child(), &text)); break;
    case 4: Check(face->get_accValue(in.Child(), &text)); break;
    case 5: Check(face->get_accDescription(in.Child(), &text)); break;
    case 6: Check(face->get_accRole(in.Child(), &out)); break;
    case 7: Check(face->get_accState(in.Child(), &out)); break;
    case 8: Check(face->get_accHelp(in.Child(), &text)); break;
    case 9: Check(face->get_accHelpTopic(&text, in.Child(), &a)); break;
    case 10: Check(face->get_accKeyboardShortcut(in.Child(), &text)); break;
    case 11: Check(face->get_accFocus(&out)); break;
    case 12: Check(face->get_accSelection(&out)); break;
    case 13: Check(face->get_accDefaultAction(in.Child(), &text)); break;
    case 14: Check(face->accSelect(in.Int32(), in.Child())); break;
    case 15: Check(face->accLocation(&a, &b, &c, &d, in.Child())); break;
    case 16: Check(face->accNavigate(int32_t(in.Byte() % 10), in.Child(), &out)); break;
    case 17: Check(face->accHitTest(in.Int32() % 400, in.Int32() % 400, &out)); break;
    case 18: Check(face->accDoDefaultAction(in.Child())); break;
    case 19: Check(face->put_accName(in.Child(), nullptr)); break;
    case 20: Check(face->put_accValue(in.Child(), nullptr)); break;
    default: {
        IEnumVARIANT* walk = nullptr;
        Check(face->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&walk)));
        VARIANT items[8]{};
        ULONG fetched = 0;
        const uint8_t step = in.Byte();
        if (step & 1)
            Check(walk->Next(step % 9, items, &fetched));
        else if (step & 2)
            Check(walk->Skip(uint32_t(in.Int32())));
        else
            Check(walk->Reset());
        if (fetched > 8)
            abort();
        walk->Release();
        break;
    }
    }
    SysFreeString(text);
    Drop(out);
}

struct Scene {
    Cy_PlatformGlobal global;
    Cy_Window* window = nullptr;
    Scene()
    {
        global.m_accessibilityEnabled = 1;
        window = new Cy_Window;
        window->AddRef();
        window->Create(WS_POPUP | WS_VISIBLE, 10, 20, 200, 100, nullptr, 0);
        window->SetPlatformGlobal(&global);
        window->scene.SetSceneSize(200, 100);
    }
};

Scene& TheScene()
{
    static Scene* scene = new Scene;
    return *scene;
}

Cy_SGControlNode* Place(Cy_Window* window, Cy_SGNode* parent, int i)
{
    auto* node = new Cy_SGControlNode;
    node->SetWindow(window);
    node->SetBoundRect({i * 20, i * 10, i * 20 + 60, i * 10 + 30});
    node->SetElement(reinterpret_cast<Cy_SGElement*>(intptr_t(i + 1)));
    node->SetAccessibileRole(10 + i * 11);
    parent->AddChildNode(node);
    return node;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    Scene& scene = TheScene();
    Cy_Window* window = scene.window;
    Cy_SGControlNode* form = Place(window, window->scene.GetRoot(), 0);
    std::vector<Cy_SGControlNode*> nodes{form};
    for (int i = 1; i < 4; ++i)
        nodes.push_back(Place(window, i == 3 ? nodes[1] : form, i));
    nodes[2]->SetAccessibileDescLevel(in.Byte() % 4);
    nodes[1]->SetVisible(in.Byte() & 1);

    // The faces held across the calls; a node may go under them.
    std::vector<IAccessible*> faces;
    for (Cy_SGControlNode* node : nodes) {
        void* face = nullptr;
        node->GetAccessible()->GetAccessibleInterface(nullptr, &face);
        faces.push_back(static_cast<IAccessible*>(face));
    }
    for (int k = 0; k < 200 && in.size > 0; ++k) {
        const uint8_t pick = in.Byte();
        const size_t which = pick % faces.size();
        switch (pick >> 5) {
        case 0:
            // A node goes: its object, held here, answers as a husk.
            if (which > 0 && nodes[which]) {
                if (Cy_SGNode* parent = nodes[which]->GetParent())
                    parent->DelChildNode(nodes[which]);
                nodes[which] = nullptr;
                if (which == 1)
                    nodes[3] = nullptr;  // went with its parent
            }
            break;
        case 1:
            if (nodes[which])
                nodes[which]->NotifyEvent(in.Int32(), in.ChildId(), in.Byte() & 1);
            break;
        case 2: {
            LPARAM id = (in.Byte() & 1) ? LPARAM(OBJID_CLIENT) : LPARAM(in.Int32());
            const LRESULT answer = SendMessageW(window->hwnd, WM_GETOBJECT, 0, id);
            void* face = nullptr;
            if (answer && ObjectFromLresult(answer, IID_IAccessible, 0, &face) == S_OK)
                static_cast<IAccessible*>(face)->Release();
            break;
        }
        default: Call(faces[which], in); break;
        }
    }
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    if (nodes[0])
        window->scene.GetRoot()->DelChildNode(nodes[0]);
    for (IAccessible* face : faces)
        face->Release();
    (void)CyTakeAccessibleEvents();
    return 0;
}
