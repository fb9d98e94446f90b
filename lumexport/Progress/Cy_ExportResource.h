// The resources compiled into the export library: the progress form its
// export object opens (type "EXPORTPROGRESS_FDL", id 21000). The platform
// library serves only its own resources, so this library keeps a table of
// its own, looked up the same way.
#pragma once

#include <cstdint>
#include <span>

constexpr int32_t kCyExportProgressFormId = 21000;
constexpr const char* kCyExportProgressFormType = "EXPORTPROGRESS_FDL";

// The bytes of the resource of that type (compared without regard to case)
// and id in the language, falling back to the neutral variant (0); empty
// when the library holds no such resource.
std::span<const uint8_t> CyFindExportResource(const char* type, int32_t id, int32_t language);
