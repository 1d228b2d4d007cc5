// The entry of every key-mapper program: runs the program's unit.
#include "mapper_unit.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    return MapperRun(MapperProgramUnit(), instance, showCommand);
}
