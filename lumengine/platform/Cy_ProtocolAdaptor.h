// The interface a protocol-adaptor module implements: the load manager
// asks one adaptor per request for the scheme to send with, the extra
// request headers and the encoded body, and hands the reply body back for
// decoding. The defaults let an adaptor override only what it needs; they
// are inline so that an adaptor module links the base library alone.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_StringHashArrayT.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

// Header names to values, in the order they are sent.
using Cy_ProtocolHeaderMap = Cy_StringHashArrayT<Cy_XString>;

class Cy_ProtocolAdaptor : public Cy_Object {
public:
    // Once per request, with the request URL; 0.
    virtual int Init(const char16_t*) { return 0; }
    // The scheme that replaces the custom one; "http".
    virtual const char16_t* GetUsingProtocol() { return u"http"; }
    // Headers added to the request, owned by the adaptor; null: none.
    virtual Cy_ProtocolHeaderMap* GetHTTPHeader() { return nullptr; }
    // The request and the reply bodies; 0, nothing written by default.
    virtual int Encode(const unsigned char*, unsigned int, unsigned char*&, unsigned int&) { return 0; }
    virtual int Decode(const unsigned char*, unsigned int, unsigned char*&, unsigned int&) { return 0; }
    // Free what Encode and Decode returned; 0.
    virtual int FreeEncodeBuff(unsigned char*&) { return 0; }
    virtual int FreeDecodeBuff(unsigned char*&) { return 0; }
};

// The exports of a protocol-adaptor module.
using CyCreateProtocolAdaptorFn = Cy_ProtocolAdaptor* (*)();
using CyFreeProtocolAdaptorFn = void (*)(Cy_ProtocolAdaptor*);

}  // namespace lumrt
