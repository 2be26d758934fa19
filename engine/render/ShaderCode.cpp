/*
 * Compiles and links pairs of shader sources, and keeps the results in a map that lasts as long as
 * the process, keyed by the exact texts. `of` looks a pair up and calls `link` when there is no
 * usable entry; `link` compiles both stages, joins them and then lists the uniforms. A failed
 * compile or link logs GL's message and ends in null.
 */
#include "engine/render/ShaderCode.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <array>
#include <map>

namespace engine {
namespace {

// Software GL takes lower precision at its word, and is both slower and coarser for it.
constexpr std::string_view kPrecision = "precision highp float;\nprecision highp sampler2D;\n";

using Message = std::array<char, 1024>;

// Gives an empty name on failure. The precision lines go in front, so a source cannot hold a
// `#version` directive, which GLSL wants first.
GlName compile(GLenum stage, std::string_view source) {
    GlName shader(glCreateShader(stage), glDeleteShader);
    // GL is given no length, so it needs the terminating zero that a string view may lack.
    const std::string text = std::string(kPrecision).append(source);
    const char* lines = text.c_str();
    glShaderSource(shader.get(), 1, &lines, nullptr);
    glCompileShader(shader.get());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        Message message{};
        glGetShaderInfoLog(shader.get(), message.size(), nullptr, message.data());
        logError("cannot compile a shader: {}", message.data());
        return {};
    }
    return shader;
}

}  // namespace

std::shared_ptr<const ShaderCode> ShaderCode::of(std::string_view vertexSource,
                                                 std::string_view fragmentSource) {
    using Sources = std::pair<std::string, std::string>;
    static auto* compiled = new std::map<Sources, std::shared_ptr<const ShaderCode>>;

    if (!check(GlName::hasContext(), "programs need a running engine")) {
        return nullptr;
    }
    // A missing pair gets a null entry here. A failure leaves it null, so the next request tries
    // again.
    auto& known = (*compiled)[Sources(vertexSource, fragmentSource)];
    // A name of zero means that the kept program is no longer usable, so it is built anew.
    if (!known || known->glName() == 0) {
        auto code = std::make_shared<ShaderCode>();
        known = code->link(vertexSource, fragmentSource) ? code : nullptr;
    }
    return known;
}

bool ShaderCode::link(std::string_view vertexSource, std::string_view fragmentSource) {
    // Both stages are compiled before either is checked, so one attempt logs the errors of both.
    const GlName vertexShader = compile(GL_VERTEX_SHADER, vertexSource);
    const GlName fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertexShader.get() == 0 || fragmentShader.get() == 0) {
        return false;
    }
    name_ = GlName(glCreateProgram(), glDeleteProgram);
    glAttachShader(glName(), vertexShader.get());
    glAttachShader(glName(), fragmentShader.get());
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(glName(), kPositionAttribute, "a_position");
    glBindAttribLocation(glName(), kUvAttribute, "a_uv");
    glBindAttribLocation(glName(), kColorAttribute, "a_color");
    glLinkProgram(glName());

    GLint linked = GL_FALSE;
    glGetProgramiv(glName(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Message message{};
        glGetProgramInfoLog(glName(), message.size(), nullptr, message.data());
        logError("cannot link a program: {}", message.data());
        return false;
    }
    // The active uniforms are known only once the program is linked.
    listUniforms();
    return true;
}

// Lists what the linked program really uses: a uniform that is declared but has no effect may be
// absent.
void ShaderCode::listUniforms() {
    GLint count = 0;
    glGetProgramiv(glName(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Message name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(glName(), index, name.size(), nullptr, &elements, &type, name.data());
        uniforms_.push_back({name.data(), glGetUniformLocation(glName(), name.data()), type});
    }
}

}  // namespace engine
