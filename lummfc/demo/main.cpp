// lummfc_demo: the demonstration program (see DemoApp.h).
#include "demo/DemoApp.h"

int main(int argc, char** argv)
{
    demo::DemoApp app;
    return AfxWinMain(argc, argv);
}
