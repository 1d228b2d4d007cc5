// KSV2_CDU2_KeyMapper.exe: the shared mapper program runs the CDU2 unit.
#include "cdu2_mapper.h"

const MapperUnit& MapperProgramUnit() {
    return Cdu2MapperUnit();
}
