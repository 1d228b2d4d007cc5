// The Brisko unit of the key-mapper core: what KSV2_Brisko_KeyMapper.exe records.
#pragma once

#include "mapper_unit.h"

// The Brisko mapper's values, part dialogs and panel-window rows.
const MapperUnit& BriskoMapperUnit();
