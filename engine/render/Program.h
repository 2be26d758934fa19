// A shader program with uniform values of its own. Programs of the same source share their
// compiled code, so a second one costs nothing.
//
// A fragment shader gets `varying vec2 v_uv` and `varying vec4 v_color` (premultiplied) from
// `kStandardVertexShader`, and the drawn texture as `uniform sampler2D u_texture`; it declares
// those that it uses. Floats are `highp` unless it says otherwise.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/NamedCache.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

inline constexpr std::string_view kStandardVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec2 u_pointSize;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    gl_Position = vec4(a_position * u_pointSize - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

class ShaderCode;

class Program : public Object {
public:
    // For int or bool, float, vec2, vec4 and sampler2D. The program holds its textures.
    using Value = std::variant<int, float, Vec2, ColorF, Ref<Texture>>;

    // False, with the compiler's message in the log, if the source is wrong.
    bool init(std::string_view vertexSource, std::string_view fragmentSource);

    // What has been drawn so far keeps the old value. A name that the shader lacks is harmless.
    void setUniform(std::string_view name, Value value);
    // Null if never set.
    const Value* getUniform(std::string_view name) const;

    // For the renderer: makes this the current program, for a target of this size in points.
    void use(Size targetSize);

private:
    std::shared_ptr<const ShaderCode> code_;
    std::map<std::string, Value, std::less<>> uniforms_;
};

NamedCache<Program>& programCache();

}  // namespace engine
