// xplane-standin.exe: starts the X-Plane stand-in that lives in our XPLM_64.dll beside it.
#include "xplane_standin.h"

int main(int argc, char** argv) {
    return XplaneStandinRun(argc, argv);
}
