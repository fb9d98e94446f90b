// The test program's linked-in resources, written by the build from
// tests/fixtures/resources.
#pragma once

#include "lummfc/resource/LinkedResources.h"

extern const LINKEDRESOURCEROW kTestLinkedResources[];
extern const size_t kTestLinkedResourceCount;
