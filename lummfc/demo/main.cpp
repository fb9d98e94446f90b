// lummfc_demo: the demonstration program (see DemoApp.h).
#include "lummfc/demo/DemoApp.h"

int main(int argc, char** argv)
{
    demo::DemoApp app;
    return AfxWinMain(argc, argv);
}
