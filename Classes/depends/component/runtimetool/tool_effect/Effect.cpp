/*
 * Registers the plain `Effect` under its own name; executing it logs a line and leaves the tool
 * untouched.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/base/Log.h"

namespace {

const CreateDynamic kRegistered{"Effect", createRuntime<Effect>};

}  // namespace

void Effect::execute(Tool* /*tool*/, bool /*useActive*/) {
    engine::logInfo("Effect execute!");
}
