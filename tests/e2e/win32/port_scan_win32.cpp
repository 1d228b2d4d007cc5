// port-scan: opens COM1 to COM99 in turn, the ports the hub's search tries, and prints each
// one that opened, closing it again at once. Nothing is written and no setting is changed.
// The end-to-end tests run it in the Wine prefixes the test rig brings up, where only the
// ports a run linked to its own pseudo-terminals may open: the machine's own serial devices
// must never be among them.
//
//   port-scan            prints "COMn opens" per port that opened, then
//                        "port-scan: N of 99 ports open"
#include "serial.h"

#include <cstdio>

int main() {
    int opened = 0;
    for (int n = 1; n <= 99; ++n) {
        char device[16];
        std::snprintf(device, sizeof device, "\\\\.\\COM%d", n);
        CSerial port;
        if (port.Open(device, 16, 16, false) != kSerialOk)
            continue;
        port.Close();
        std::printf("COM%d opens\n", n);
        ++opened;
    }
    std::printf("port-scan: %d of 99 ports open\n", opened);
    return 0;
}
