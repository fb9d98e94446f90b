// A copy of one libxml2 error for the script DOM: where and what.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

struct _xmlError;

namespace lumrt {

class LUMRT_API Cy_DomError {
public:
    Cy_DomError() = default;
    explicit Cy_DomError(const _xmlError* error) { Set(error); }
    virtual ~Cy_DomError() = default;

    // Nothing for null; an absent text reads empty.
    void Set(const _xmlError* error);

    int m_line = 0;
    int m_column = 0;
    Cy_XString m_file;
    Cy_XString m_message;
};

}  // namespace lumrt
