// placeholder
#include "tarvik_fixture.h"
