// Kestov2.exe's entry: the one application object, run as the dialog application it is.
#include "kestov2_dlg.h"

#include <windows.h>

CKestov2App theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return theApp.Run();
}
