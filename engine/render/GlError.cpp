/*
 * Reads GL's error flag, but only while a context is open.
 */
#include "engine/render/GlError.h"

#include "engine/render/GlName.h"

#include <GLES2/gl2.h>

namespace engine {

unsigned takeGlError() {
    return GlName::hasContext() ? glGetError() : GL_NO_ERROR;
}

}  // namespace engine
