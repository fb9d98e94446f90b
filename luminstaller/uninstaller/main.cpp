// lumetra14_Uninstaller: removes the engine installation it sits in (see
// Cy_Uninstall.h). Exit code 0 when everything went, 1 when something
// stayed.
#include "Cy_Uninstall.h"

int main()
{
    return Cy_Uninstall::Run(Cy_Uninstall::OwnFolder()) ? 0 : 1;
}
