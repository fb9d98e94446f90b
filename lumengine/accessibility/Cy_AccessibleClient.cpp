// The runtime's client side of its accessibility exchange, registered with
// the window layer for the back ends that speak to the desktop's screen
// readers: a window's answer to WM_GETOBJECT turned back into its object,
// and each element of it (the object, or a child without an object of its
// own) read through IAccessible as any accessibility client would.
#include "lumengine/accessibility/Cy_AccessibleExchange.h"
#include "lumengine/accessibility/Cy_OleAcc.h"
#include "lumengine/accessibility/Cy_WinAccessible.h"
#include "platform/window/Accessible.h"

#include <memory>
#include <new>
#include <string>

namespace lumrt {

namespace {

class ServedElement final : public plat::AccessibleElement {
public:
    // Takes over the reference face holds.
    ServedElement(IAccessible* face, int32_t child) : m_face(face), m_child(child) {}
    ~ServedElement() override { (void)m_face->Release(); }
    ServedElement(const ServedElement&) = delete;
    ServedElement& operator=(const ServedElement&) = delete;

    uintptr_t Identity() const override { return reinterpret_cast<uintptr_t>(m_face); }
    int32_t ChildId() const override { return m_child; }

    bool IsDefunct() override
    {
        Cy_WinAccessible* served = Cy_WinAccessible::FromInterface(m_face);
        return !served || !served->GetNode();
    }

    int32_t Role() override { return Number(&IAccessible::get_accRole); }
    uint32_t State() override { return static_cast<uint32_t>(Number(&IAccessible::get_accState)); }

    std::u16string Text(plat::AccessibleText kind) override
    {
        BSTR text = nullptr;
        const VARIANT id = CyAccChildVariant(m_child);
        switch (kind) {
        case plat::AccessibleText::Name: (void)m_face->get_accName(id, &text); break;
        case plat::AccessibleText::Value: (void)m_face->get_accValue(id, &text); break;
        case plat::AccessibleText::Description: (void)m_face->get_accDescription(id, &text); break;
        case plat::AccessibleText::Help: (void)m_face->get_accHelp(id, &text); break;
        case plat::AccessibleText::KeyboardShortcut: (void)m_face->get_accKeyboardShortcut(id, &text); break;
        case plat::AccessibleText::DefaultAction: (void)m_face->get_accDefaultAction(id, &text); break;
        }
        // No exception leaves for the back end: a text too large to copy
        // reads as empty.
        std::u16string out;
        try {
            if (text)
                out.assign(text, SysStringLen(text));
        } catch (const std::bad_alloc&) {
            out.clear();
        }
        SysFreeString(text);
        return out;
    }

    // Children without an object have none of their own.
    int32_t ChildCount() override
    {
        LONG count = 0;
        if (m_child != 0 || m_face->get_accChildCount(&count) != S_OK)
            return 0;
        return count > 0 ? count : 0;
    }

    std::unique_ptr<AccessibleElement> Child(int32_t index) override
    {
        if (index < 0 || index >= ChildCount())
            return nullptr;
        const int32_t id = index + 1;
        IDispatch* child = nullptr;
        (void)m_face->get_accChild(CyAccChildVariant(id), &child);
        if (auto* face = static_cast<IAccessible*>(child); face && face != m_face)
            return std::make_unique<ServedElement>(face, 0);
        if (child)
            (void)child->Release();
        (void)m_face->AddRef();
        return std::make_unique<ServedElement>(m_face, id);
    }

    std::unique_ptr<AccessibleElement> Parent() override
    {
        if (m_child != 0) {
            (void)m_face->AddRef();
            return std::make_unique<ServedElement>(m_face, 0);
        }
        IDispatch* parent = nullptr;
        (void)m_face->get_accParent(&parent);
        auto* face = static_cast<IAccessible*>(parent);
        if (face == m_face) {
            (void)face->Release();
            return nullptr;
        }
        return face ? std::make_unique<ServedElement>(face, 0) : nullptr;
    }

    bool Location(RECT* screen) override
    {
        LONG left = 0, top = 0, width = 0, height = 0;
        if (m_face->accLocation(&left, &top, &width, &height, CyAccChildVariant(m_child)) != S_OK)
            return false;
        *screen = RECT{left, top, left + width, top + height};
        return true;
    }

    bool DoDefaultAction() override { return m_face->accDoDefaultAction(CyAccChildVariant(m_child)) == S_OK; }
    bool TakeFocus() override { return m_face->accSelect(SELFLAG_TAKEFOCUS, CyAccChildVariant(m_child)) == S_OK; }

private:
    using NumberQuery = HRESULT (IAccessible::*)(VARIANT, VARIANT*);

    int32_t Number(NumberQuery query)
    {
        VARIANT value{};
        const HRESULT result = (m_face->*query)(CyAccChildVariant(m_child), &value);
        const int32_t number = result == S_OK && value.vt == VT_I4 ? value.lVal : 0;
        (void)VariantClear(&value);
        return number;
    }

    IAccessible* m_face;
    int32_t m_child;
};

class ExchangeClient final : public plat::AccessibleClient {
public:
    std::unique_ptr<plat::AccessibleElement> ElementFromLresult(LRESULT answer, WPARAM wParam) override
    {
        void* face = nullptr;
        if (FAILED(ObjectFromLresult(answer, IID_IAccessible, wParam, &face)) || !face)
            return nullptr;
        return std::make_unique<ServedElement>(static_cast<IAccessible*>(face), 0);
    }
};

ExchangeClient& TheClient()
{
    static ExchangeClient client;
    return client;
}

// Registered as the library loads; let go as it unloads.
struct Registration {
    Registration() { CyRegisterAccessibleClient(); }
    ~Registration() { plat::SetAccessibleClient(nullptr); }
} s_registration;

}  // namespace

void CyRegisterAccessibleClient()
{
    plat::SetAccessibleClient(&TheClient());
}

}  // namespace lumrt
