/*
 * Grows both lists by one entry per call, body and effect together.
 */
#include "gameplay/buoyancy_cup.h"

namespace Scrips::V2 {

void BuoyancyCup::AddToGlass(ObjectList& grObj, ObjectList& grBuoyancy) {
  grObj.emplace_back(Owner());
  grBuoyancy.push_back(_buoyancy);
}

}  // namespace Scrips::V2
