// What the runtime's base library exports. It builds with hidden
// visibility: only the classes and calls the runtime's other libraries use
// carry LUMV8BASE_API.
#pragma once

#define LUMV8BASE_API __attribute__((visibility("default")))
