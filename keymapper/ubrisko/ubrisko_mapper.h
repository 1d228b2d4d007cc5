// The small Brisko unit of the key-mapper core: what KSV2_uBrisko_KeyMapper.exe records.
#pragma once

#include "mapper_unit.h"

// The small Brisko mapper's values, slot buttons and panel-window row.
const MapperUnit& SmallBriskoMapperUnit();
