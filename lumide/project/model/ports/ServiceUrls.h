// What a part of the project model asks to read a file reference: a
// service URL "prefix::file" resolved through the project's services,
// another reference made absolute against a base. The model implements it.
#pragma once

#include "lumbase/text/Cy_XString.h"

namespace lumide::project {

class ServiceUrls {
public:
    virtual ~ServiceUrls() = default;
    // 1 with out set; 0 when the prefix names no service. A null base is
    // the type definition's folder.
    virtual int ResolveServiceUrl(const char* url, Cy_XString* out, const char* base) const = 0;
};

} // namespace lumide::project
