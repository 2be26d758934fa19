// Where an order of play areas could be kept. It keeps none: each area names the next itself.
#pragma once

#include "Classes/component/helper/SingleTon.h"

class ModuleManager : public LastingSingleTon<ModuleManager> {
public:
    ModuleManager* registerModule() { return this; }
    ModuleManager* goToNextModule() { return this; }
    int nextStep() const { return 0; }
};
