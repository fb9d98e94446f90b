// The pre-compile form's answers to type questions.
#include "lumemit/serialize/compile/PreCompileForm.h"

#include "lumbase/core/Cy_CString.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

namespace lumemit {

const char* PreCompileForm::GetTypeName() const { return Cy_FormBase::_TypeName(); }

int PreCompileForm::IsInstanceOf(uintptr_t code) const
{
    if (code == Cy_FormBase::_TypeCode() || code == Cy_Component::_TypeCode() || code == Cy_VisualObject::_TypeCode())
        return 1;
    return Cy_Object::IsInstanceOf(code);
}

int PreCompileForm::IsInstanceOf(const char* name) const
{
    for (const char* own : {Cy_FormBase::_TypeName(), Cy_Component::_TypeName(), Cy_VisualObject::_TypeName()})
        if (name && cy_strcmp(name, own) == 0)
            return 1;
    return Cy_Object::IsInstanceOf(name);
}

}  // namespace lumemit
