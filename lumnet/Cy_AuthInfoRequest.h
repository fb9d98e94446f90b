// Cy_AuthInfoRequest: the host's credential prompt.
//
// The request engine calls it when a server or a proxy asks for credentials
// and it has none it may send. The library declares the interface only; the
// application implements it (with a dialog) and hands it to each request
// engine.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_AuthInfoRequest : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    // Asks for a user name and password for realm at site ("host:port");
    // isProxy is 1 for a proxy. user and password come in empty and may be
    // filled. 1 when the user confirmed, 0 when the user cancelled, -1 when
    // no one could be asked; only 1 sends the credentials.
    virtual int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString& realm, const Cy_XString& site,
                            int32_t isProxy) = 0;
};
