// KSV2_MCP_KeyMapper.exe: the shared mapper program runs the Ombrel unit.
#include "ombrel_mapper.h"

const MapperUnit& MapperProgramUnit() {
    return OmbrelMapperUnit();
}
