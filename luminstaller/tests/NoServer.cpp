// A library without a registration function, for the registration tests.
extern "C" __attribute__((visibility("default"))) int LumNoServerMarker()
{
    return 1;
}
