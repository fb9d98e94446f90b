// Cy_AxClassDescription: what one registered control class offers script,
// read from its type library: the coclass's name, its default interface
// (what script may use), its default source interface (the events) and
// every enumeration constant of the library.
//
// Reading it means loading the library and walking every member, which
// costs more than making the control, so one description serves every
// class wrapper of the class: Describe hands out the shared one while the
// class and type library registrations are as they were when it was read
// (CoInprocRegistrationGeneration), and reads a fresh one after any
// registration changed. A description never changes once built; what one
// component sets (default texts, download modes, stored texts) lives in
// its wrapper. The shared descriptions are held under a mutex, so two
// threads may describe classes at once.
#pragma once

#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include <cstdint>
#include <string>

class Cy_AxClassDescription : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_AxClassDescription() = default;
    Cy_AxClassDescription(const Cy_AxClassDescription&) = delete;
    Cy_AxClassDescription& operator=(const Cy_AxClassDescription&) = delete;
    ~Cy_AxClassDescription() override;
    const char* GetTypeName() const override;

    // The description of the class whose in-process server text is server
    // (it names the type library). result is 0 or the failing COM code; a
    // failed reading still gives what was read until then, but is never
    // shared. Null only when memory ran out.
    static Cy_ObjectPtrT<Cy_AxClassDescription> Describe(const CLSID& clsid, const std::u16string& server,
                                                         int32_t& result);
    // The shared description for that class and server text, null when
    // none is shared under the current registrations.
    static Cy_ObjectPtrT<Cy_AxClassDescription> FindShared(const CLSID& clsid, const std::u16string& server);
    // Lets go of every shared description (wrappers keep those they hold).
    static void ForgetAll();
    // How many descriptions are shared now (for tests).
    static int SharedCount();

    const Cy_XString& GetClassName() const { return m_className; }
    const Cy_AxTypeInfo& GetMembers() const { return m_members; }
    const Cy_AxTypeInfo& GetEvents() const { return m_events; }
    const Cy_AxEnumInfoArray& GetEnums() const { return m_enums; }

private:
    int32_t Read(const std::u16string& server, const CLSID& clsid);
    int32_t ReadLibrary(ITypeLib* library, const CLSID& clsid);
    void ReadCoclass(ITypeLib* library, ITypeInfo* coclass, const TYPEATTR& attributes);
    int32_t ReadEnumeration(ITypeInfo* info, const TYPEATTR& attributes);

    Cy_XString m_className;
    Cy_AxTypeInfo m_members;
    Cy_AxTypeInfo m_events;
    Cy_AxEnumInfoArray m_enums;
    ITypeLib* m_typeLib = nullptr;
    ITypeInfo* m_coclass = nullptr;
};
