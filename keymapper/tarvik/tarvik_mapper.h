// The Tarvik unit of the key-mapper core: what KSV2_Tarvk_KeyMapper.exe records.
#pragma once

#include "mapper_unit.h"

// The Tarvik mapper's values, slot buttons and panel-window rows.
const MapperUnit& TarvikMapperUnit();
