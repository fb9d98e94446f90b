// The library's entry: the type library, then the class.
#include "lumplayerserver/PlayerServer.h"

#include "PlayerControl_p.h"
#include "PlayerTypeLib_p.h"

#include "platform/com/ClassRegistry.h"

// Registers the type library before the class and returns a failure of the first at once, so that
// the class is not registered without its type library.
extern "C" HRESULT LumPlayerServerRegister()
{
    const HRESULT hr = RegisterInprocTypeLib(plat::media::PlayerTypeLibTable());
    if (FAILED(hr))
        return hr;
    return CoRegisterInprocClass(CLSID_WindowsMediaPlayer, kMediaPlayerProgId, &plat::media::PlayerControl::Create,
                                 plat::media::kTypeLibName);
}
