/*
 * Keeps one user's uniform values for shader code that others may share. `setUniform` only stores
 * a value; `use` sends the whole set to GL just before a draw, because the GL program may still
 * hold another user's. `init` must have succeeded before `use`.
 */
#include "engine/render/Program.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderCode.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// What has not been set is zero, and never what another user of the same code left behind.
template <class T>
T valueOr(const Program::Value* value, T zero) {
    const T* held = std::get_if<T>(value);
    return held != nullptr ? *held : zero;
}

// Takes a float or an int: a held 3 is not a float, so the inner fallback supplies 3.0. Other
// types give 0.
float numberIn(const Program::Value* value) {
    return valueOr(value, static_cast<float>(valueOr(value, 0)));
}

void sendNumbers(const ShaderCode::Uniform& uniform, const Program::Value* value) {
    const Vec2 pair = valueOr(value, Vec2());
    const ColorF color = valueOr(value, ColorF{0, 0, 0, 0});
    switch (uniform.glType) {
        case GL_BOOL:
        case GL_INT:
            // A held float loses its fraction here, so 2.7 is sent as 2.
            return glUniform1i(uniform.location, static_cast<GLint>(numberIn(value)));
        case GL_FLOAT:
            return glUniform1f(uniform.location, numberIn(value));
        case GL_FLOAT_VEC2:
            return glUniform2f(uniform.location, pair.x, pair.y);
        case GL_FLOAT_VEC4:
            return glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
        default:
            return;
    }
}

void sendTexture(int location, int unit, Texture* texture) {
    glUniform1i(location, unit);
    if (texture != nullptr) {
        texture->bind(unit);
    } else {
        // Otherwise the sampler would read whatever an earlier draw left on this unit.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

}  // namespace

bool Program::init(std::string_view vertexSource, std::string_view fragmentSource) {
    code_ = ShaderCode::of(vertexSource, fragmentSource);
    return code_ != nullptr;
}

void Program::setUniform(std::string_view name, Value value) {
    // Draws already queued refer to this program and must go out with the old value.
    renderer().flush();
    uniforms_.insert_or_assign(std::string(name), std::move(value));
}

const Program::Value* Program::getUniform(std::string_view name) const {
    const auto found = uniforms_.find(name);
    return found == uniforms_.end() ? nullptr : &found->second;
}

void Program::use(Size targetSize) {
    glUseProgram(code_->glName());
    // Unit 0 is the drawn texture's.
    int nextUnit = 1;
    for (const ShaderCode::Uniform& uniform : code_->uniforms()) {
        if (uniform.name == "u_pointSize") {
            // The size of one point in clip space, which is 2 wide: 0.0025 for a target of 800
            // points.
            glUniform2f(uniform.location, 2 / targetSize.width, 2 / targetSize.height);
        } else if (uniform.glType != GL_SAMPLER_2D) {
            sendNumbers(uniform, getUniform(uniform.name));
        } else if (uniform.name != "u_texture") {
            sendTexture(uniform.location, nextUnit++,
                        valueOr(getUniform(uniform.name), Ref<Texture>()));
        }
    }
}

NamedCache<Program>& programCache() {
    // Never deleted, so the cache can still be used while other statics are destroyed at exit.
    static auto* instance = new NamedCache<Program>;
    return *instance;
}

}  // namespace engine
