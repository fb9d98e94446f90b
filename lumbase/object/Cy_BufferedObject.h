// Cy_BufferedObject: the script "Buffer" object, a counted object around one
// byte buffer, through which scripts append, read and convert bytes, text
// and numbers and handle byte-order marks. Numbers are stored little-endian
// (4-byte integers, 8-byte IEEE doubles) whatever the host.
//
// Reads never leave the buffer: a number whose bytes do not all lie inside
// it, or a range that starts outside it, fails with -1 and leaves the result
// alone; a range that runs past the end is cut at the end. A write that
// cannot get the memory it needs fails with CY_E_INTERNAL, the bytes and the
// result as they were. Scripts may also
// add named variables to a Buffer object (kept in a list made on first use).
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_VariableScopeObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <span>

class Cy_BufferedObject : public Cy_VariableScopeObject {
    CY_DECLARE_CLASS_OBJECT(Cy_BufferedObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_BufferedObject();
    explicit Cy_BufferedObject(const Cy_Buffer& content);
    ~Cy_BufferedObject() override;

    // The class object's current name ("Buffer" once registered).
    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // A new Buffer object (count 0) made by the class object, so that it
    // carries its class; null when memory runs out.
    static Cy_BufferedObject* Create();

    const Cy_Buffer& GetBuffer() const { return m_content; }
    Cy_Buffer& GetBuffer() { return m_content; }

    // --- named variables ----------------------------------------------------
    // Adding a name that is present replaces its value; a variable added by
    // name alone holds NULL.
    using Cy_VariableScopeObject::AddVariable;
    int32_t AddVariable(const Cy_XString& name) override;

    // --- script members -------------------------------------------------------
    // The class's own rows (2 properties, 21 methods), before merging.
    static std::span<const _MAP_OBJPROP_INFO> GetPropertyTable();
    static std::span<const _MAP_OBJMETHOD_INFO> GetMethodTable();

    int32_t get_length(Cy_Variant& out) const;
    int32_t get_data(Cy_Variant& out) const;
    int32_t set_data(const Cy_Variant& value);

    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendBuffer(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendByte(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendInteger(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendReal(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendUTF16(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendUTF8(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isEmpty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_remove(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getBOM(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getByte(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getInteger(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getReal(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSubBuffer(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getUTF16(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getUTF8(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertBuffer(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setBOM(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    // Appends (pos < 0) or inserts the bytes of the Buffer object in
    // args[first], cut to args[first + 1] when given.
    int32_t PutBuffer(int pos, const Cy_Variant* args, int argc, int first, Cy_Variant& result);
    // The range of args[0] (position) and args[1] (size) by the size rule,
    // cut to the buffer; false for a position outside it.
    bool ResolveRange(const Cy_Variant* args, int argc, int& pos, int& size) const;
    struct UnicodeForm;
    // getUTF16 and getUTF8: the text of the range in form, past the form's
    // byte order mark.
    int32_t GetUnicodeText(const Cy_Variant* args, int argc, Cy_Variant& result, const UnicodeForm& form) const;

    Cy_Buffer m_content;
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
};
