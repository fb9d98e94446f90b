// lumuikit_demo: the kit's demonstration program (see KitDemoApp.h).
#include "lumuikit/demo/KitDemoApp.h"

int main(int argc, char** argv)
{
    kitdemo::KitDemoApp app;
    return AfxWinMain(argc, argv);
}
