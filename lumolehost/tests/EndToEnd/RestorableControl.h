// The end-to-end scene's windowless control whose saved state means
// something: the windowless test control (AxSiteControl.h) behind a thin
// outer object that answers IPersistStreamInit itself and hands every
// other interface to the inner control. Its state is text, one "name=value"
// a line: "Text" (UTF-8) and "BackColor" (an OLE colour in hex). Loading
// sets the inner control's text and colour, so a state restored from the
// form shows in what script reads and in the pixels; saving writes the
// same lines back.
//
// The host reaches a control's interfaces from the object the class
// factory made, which is this outer object, so the state goes through it;
// the inner control's own interfaces answer for the inner control, which
// is all the rest of the host asks of them.
#pragma once

#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComStream.h"
#include "platform/com/OleSite.h"
#include "platform/com/TypeInfo.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace e2e_test {

inline constexpr CLSID kRestorableClsid = {0x5E2E0001, 0x7A11, 0x4B22, {0x93, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr GUID kRestorableLibid = {0x5E2E0002, 0x7A11, 0x4B22, {0x93, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr char16_t kRestorableProgId[] = u"E2E.Restorable";

class RestorableControl final : public IPersistStreamInit {
public:
    RestorableControl() : m_inner(new ax_test::AxSiteControl(ax_test::SiteKind::Windowless)) {}
    RestorableControl(const RestorableControl&) = delete;
    RestorableControl& operator=(const RestorableControl&) = delete;

    // Registers the class on a type library of its own: the test
    // controls' library with a class entry for this one, so the host
    // describes it as it does the others.
    static HRESULT Register()
    {
        ComTypeLibTable table = ax_test::AxTestTypeLibTable();
        table.name = kLibrary;
        table.libid = kRestorableLibid;
        ComTypeRow coclass;
        coclass.kind = TKIND_COCLASS;
        coclass.name = u"E2ERestorable";
        coclass.guid = kRestorableClsid;
        coclass.flags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;
        coclass.impls = {{ax_test::kControlInterface, IMPLTYPEFLAG_FDEFAULT},
                         {ax_test::kControlEvents, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
        table.types.push_back(coclass);
        if (const HRESULT registered = RegisterInprocTypeLib(table); FAILED(registered))
            return registered;
        return CoRegisterInprocClass(
            kRestorableClsid, kRestorableProgId,
            [](REFIID iid, void** object) {
                auto* control = new RestorableControl();
                const HRESULT hr = control->QueryInterface(iid, object);
                control->Release();
                return hr;
            },
            kLibrary);
    }
    static void Revoke()
    {
        (void)CoRevokeInprocClass(kRestorableClsid);
        (void)RevokeInprocTypeLib(kLibrary);
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown || iid == IID_IPersist || iid == IID_IPersistStreamInit) {
            *object = static_cast<IPersistStreamInit*>(this);
            AddRef();
            return S_OK;
        }
        return m_inner->QueryInterface(iid, object);
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override
    {
        const ULONG left = --m_count;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT GetClassID(CLSID* clsid) override
    {
        *clsid = kRestorableClsid;
        return S_OK;
    }
    HRESULT IsDirty() override { return S_FALSE; }
    HRESULT InitNew() override { return m_inner->InitNew(); }

    HRESULT Load(IStream* stream) override
    {
        m_inner->calls.push_back("Load(state)");
        std::string state;
        char chunk[256];
        ULONG read = 0;
        while (SUCCEEDED(stream->Read(chunk, sizeof chunk, &read)) && read > 0)
            state.append(chunk, read);
        size_t start = 0;
        while (start < state.size()) {
            size_t end = state.find('\n', start);
            if (end == std::string::npos)
                end = state.size();
            const std::string line = state.substr(start, end - start);
            const size_t equals = line.find('=');
            if (equals != std::string::npos)
                Apply(line.substr(0, equals), line.substr(equals + 1));
            start = end + 1;
        }
        return S_OK;
    }
    HRESULT Save(IStream* stream, BOOL) override
    {
        char colour[16];
        std::snprintf(colour, sizeof colour, "%08X", m_inner->backColor);
        const std::string state = "Text=" + Utf8(m_inner->text) + "\nBackColor=" + colour + "\n";
        ULONG written = 0;
        return stream->Write(state.data(), ULONG(state.size()), &written);
    }

private:
    static constexpr const char16_t* kLibrary = u"E2ETestLib";

    ~RestorableControl() { m_inner->Release(); }

    void Apply(const std::string& name, const std::string& value)
    {
        if (name == "Text")
            m_inner->text = std::u16string(value.begin(), value.end());
        else if (name == "BackColor")
            m_inner->backColor = uint32_t(std::strtoul(value.c_str(), nullptr, 16));
    }
    // The tests' texts are ASCII.
    static std::string Utf8(const std::u16string& text) { return std::string(text.begin(), text.end()); }

    ax_test::AxSiteControl* m_inner;
    ULONG m_count = 1;
};

}  // namespace e2e_test
