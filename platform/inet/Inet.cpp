// Placeholder until the WinINet stand-in lands.
#include "platform/inet/Inet.h"
