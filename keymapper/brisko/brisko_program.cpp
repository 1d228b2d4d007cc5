// KSV2_Brisko_KeyMapper.exe: the shared mapper program runs the Brisko unit.
#include "brisko_mapper.h"

const MapperUnit& MapperProgramUnit() {
    return BriskoMapperUnit();
}
