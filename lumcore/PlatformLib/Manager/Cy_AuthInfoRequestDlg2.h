// The credentials requester every connection of the communication manager
// asks when a server or a proxy wants a user name and password. One object
// serves the whole process. Until the prompt exists it answers every
// request as the user pressing Cancel, so a challenge ends the transfer
// with the server's refusal and nothing is sent on a guess.
#pragma once

#include "lumnet/Cy_AuthInfoRequest.h"

#include <cstdint>

class Cy_AuthInfoRequestDlg2 : public Cy_AuthInfoRequest {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    // 0 (cancelled); user and password stay as given.
    int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString& realm, const Cy_XString& site,
                    int32_t isProxy) override;
};
