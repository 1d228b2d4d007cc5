// The module library's instance handle (module_instance.h).
#include "module_instance.h"

void* ModuleInstance = nullptr;
