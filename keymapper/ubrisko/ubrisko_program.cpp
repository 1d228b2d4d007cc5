// KSV2_uBrisko_KeyMapper.exe: the shared mapper program runs the small Brisko unit.
#include "ubrisko_mapper.h"

const MapperUnit& MapperProgramUnit() {
    return SmallBriskoMapperUnit();
}
