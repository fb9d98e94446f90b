// One named, typed value of a local-database statement's parameter set.
// A parameter never changes once made, so a running command may read it
// while the script adds others.
#pragma once

#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

class Cy_SQLParameter : public Cy_Object {
public:
    Cy_SQLParameter(const Cy_XString& name, const Cy_XString& type) : m_name(name), m_type(type) {}
    void OnDestroy() override {}

    Cy_XString m_name;
    Cy_XString m_type;
    Cy_XString m_value;
    Cy_Buffer m_blob;
};

}  // namespace lumrt
