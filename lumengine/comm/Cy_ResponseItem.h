// The response items a request's state machine is fired with: the base
// carries the state the item was fired into, and the load response item
// carries one block of received bytes from a communication worker to the
// load that asked for them.
#pragma once

#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/io/Cy_Buffer.h"

#include <cstdint>

namespace lumrt {

class Cy_ResponseItem : public Cy_Object {
public:
    int32_t m_state = 0;
};

class Cy_LoadResponseItem : public Cy_ResponseItem {
public:
    Cy_LoadResponseItem() = default;
    explicit Cy_LoadResponseItem(const Cy_Buffer& data) : m_data(data) {}
    Cy_Buffer m_data;
};

}  // namespace lumrt
