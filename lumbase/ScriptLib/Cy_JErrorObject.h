// Cy_JErrorObject: the script error object, made by the engine for every
// run-time failure a `catch` can see, and by the Error constructor.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_JErrorObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_JErrorObject() = default;
    // Links the new object to the prototype of global's variable
    // constructorName when there is one.
    Cy_JErrorObject(Cy_Object* global, const Cy_XString& constructorName);

    const char* GetTypeName() const override;
    // "[object Error]"; 1.
    int ConvToString(Cy_XString& out) const override;

    int32_t GetNumber() const { return m_number; }
    void SetNumber(int32_t number) { m_number = number; }
    const Cy_XString& GetErrorName() const { return m_name; }
    void SetErrorName(const Cy_XString& name) { m_name = name; }
    const Cy_XString& GetMessage() const { return m_message; }
    void SetMessage(const Cy_XString& message) { m_message = message; }
    const Cy_XString& GetDescription() const { return m_description; }
    void SetDescription(const Cy_XString& description) { m_description = description; }

protected:
    void OnDestroy() override;

private:
    // description, message, name and number are bound to the fields below.
    static const _MAP_OBJPROP_INFO kPropertyRows[];

    int32_t m_number = 0;
    Cy_XString m_name;
    Cy_XString m_message;
    Cy_XString m_description;
    Cy_XString m_spare;
};
