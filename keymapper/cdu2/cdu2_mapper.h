// The CDU2 unit of the key-mapper core: what KSV2_CDU2_KeyMapper.exe records.
#pragma once

#include "mapper_unit.h"

// The CDU2 mapper's values, keys and panel-window row.
const MapperUnit& Cdu2MapperUnit();
