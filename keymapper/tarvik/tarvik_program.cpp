// KSV2_Tarvk_KeyMapper.exe: the shared mapper program runs the Tarvik unit.
#include "tarvik_mapper.h"

const MapperUnit& MapperProgramUnit() {
    return TarvikMapperUnit();
}
