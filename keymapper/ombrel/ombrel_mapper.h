// The Ombrel unit of the key-mapper core: what KSV2_MCP_KeyMapper.exe records.
#pragma once

#include "mapper_unit.h"

// The Ombrel mapper's values, part dialogs and panel-window rows.
const MapperUnit& OmbrelMapperUnit();
