// The client side of the accessible exchange for the window back ends that
// speak to the desktop's screen readers: a window's answer to WM_GETOBJECT
// turned back into its server's accessible face, and each element of that
// face (the object, or a child without an object of its own) read through
// the face as any accessibility client would. It is registered with the
// window layer for as long as the library is loaded.
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"

#include "platform/window/Accessible.h"

#include <memory>
#include <new>
#include <string>

namespace {

// accSelect's flag that moves the focus to the element.
constexpr int32_t kSelectTakeFocus = 1;

class ServedElement final : public plat::AccessibleElement {
public:
    // Takes over the client reference face holds.
    ServedElement(Cy_IAccessible* face, int32_t child) : m_face(face), m_child(child) {}
    ~ServedElement() override { m_face->Release(); }
    ServedElement(const ServedElement&) = delete;
    ServedElement& operator=(const ServedElement&) = delete;

    uintptr_t Identity() const override { return reinterpret_cast<uintptr_t>(m_face); }
    int32_t ChildId() const override { return m_child; }

    bool IsDefunct() override
    {
        Cy_WinAccessible* server = Cy_WinAccessible::FromFace(m_face);
        return !server || !server->GetVisualObject();
    }

    int32_t Role() override { return Number(&Cy_IAccessible::get_accRole); }
    uint32_t State() override { return uint32_t(Number(&Cy_IAccessible::get_accState)); }

    std::u16string Text(plat::AccessibleText kind) override
    {
        CY_BSTR text = nullptr;
        const CY_ACC_VARIANT id = CyAccChildId(m_child);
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
                out.assign(text, CyAccStringLength(text));
        } catch (const std::bad_alloc&) {
            out.clear();
        }
        CyAccFreeString(text);
        return out;
    }

    // Children without an object have none of their own.
    int32_t ChildCount() override
    {
        int32_t count = 0;
        if (m_child != 0 || m_face->get_accChildCount(&count) != CY_ACC_S_OK)
            return 0;
        return count > 0 ? count : 0;
    }

    std::unique_ptr<AccessibleElement> Child(int32_t index) override
    {
        if (index < 0 || index >= ChildCount())
            return nullptr;
        const int32_t id = index + 1;
        Cy_IAccessible* child = nullptr;
        (void)m_face->get_accChild(CyAccChildId(id), &child);
        // A child id that names the object itself again (only its low 16
        // bits count) is taken as the plain child, never as the object.
        if (child && child != m_face)
            return std::make_unique<ServedElement>(child, 0);
        if (child)
            child->Release();
        m_face->AddRef();
        return std::make_unique<ServedElement>(m_face, id);
    }

    std::unique_ptr<AccessibleElement> Parent() override
    {
        if (m_child != 0) {
            m_face->AddRef();
            return std::make_unique<ServedElement>(m_face, 0);
        }
        Cy_IAccessible* parent = nullptr;
        (void)m_face->get_accParent(&parent);
        if (parent == m_face) {
            parent->Release();
            return nullptr;
        }
        return parent ? std::make_unique<ServedElement>(parent, 0) : nullptr;
    }

    bool Location(RECT* screen) override
    {
        int32_t left = 0, top = 0, width = 0, height = 0;
        if (m_face->accLocation(&left, &top, &width, &height, CyAccChildId(m_child)) != CY_ACC_S_OK)
            return false;
        *screen = RECT{left, top, left + width, top + height};
        return true;
    }

    bool DoDefaultAction() override { return m_face->accDoDefaultAction(CyAccChildId(m_child)) == CY_ACC_S_OK; }
    bool TakeFocus() override { return m_face->accSelect(kSelectTakeFocus, CyAccChildId(m_child)) == CY_ACC_S_OK; }

private:
    using NumberQuery = int32_t (Cy_IAccessible::*)(const CY_ACC_VARIANT&, CY_ACC_VARIANT*);

    int32_t Number(NumberQuery query)
    {
        CY_ACC_VARIANT value;
        const int32_t result = (m_face->*query)(CyAccChildId(m_child), &value);
        const int32_t number = result == CY_ACC_S_OK && value.vt == CY_ACC_VT_I4 ? value.lVal : 0;
        CyAccClearVariant(value);
        return number;
    }

    Cy_IAccessible* m_face;
    int32_t m_child;
};

class ExchangeClient final : public plat::AccessibleClient {
public:
    ExchangeClient() { plat::SetAccessibleClient(this); }
    ~ExchangeClient() override { plat::SetAccessibleClient(nullptr); }
    ExchangeClient(const ExchangeClient&) = delete;
    ExchangeClient& operator=(const ExchangeClient&) = delete;

    std::unique_ptr<plat::AccessibleElement> ElementFromLresult(LRESULT answer, WPARAM wParam) override
    {
        Cy_IAccessible* face = CyObjectFromLresult(answer, wParam);
        return face ? std::make_unique<ServedElement>(face, 0) : nullptr;
    }
};

const ExchangeClient g_exchangeClient;

}  // namespace
