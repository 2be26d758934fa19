// A linked GL program and the list of its uniforms. `Program`s of the same source share one.
#pragma once

#include "engine/render/GlName.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where every program finds the members of a `Vertex`.
enum VertexAttribute : unsigned { kPositionAttribute, kUvAttribute, kColorAttribute };

class ShaderCode {
public:
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned glType = 0;
    };

    // Compiled once for each context. Null, with the compiler's message in the log, on failure.
    static std::shared_ptr<const ShaderCode> of(std::string_view vertexSource,
                                                std::string_view fragmentSource);

    unsigned glName() const { return name_.get(); }
    const std::vector<Uniform>& uniforms() const { return uniforms_; }

private:
    bool link(std::string_view vertexSource, std::string_view fragmentSource);
    void listUniforms();

    GlName name_;
    std::vector<Uniform> uniforms_;
};

}  // namespace engine
