// Lets code outside the renderer ask whether the graphics library has refused something.
#pragma once

namespace engine {

// The code of an error since the last call, which is then forgotten; 0 if there was none.
unsigned takeGlError();

}  // namespace engine
