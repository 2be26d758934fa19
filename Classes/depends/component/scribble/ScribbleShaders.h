// The brushes' fragment shaders. `v_uv` runs over the brush from its top left corner, and
// `v_texCoord_target` says where that corner lies on the target, in pixels from its top left.
#pragma once

#include <string_view>

// Reveals the target under the brush or, when not solid, gives the alpha that a wipe leaves.
inline constexpr std::string_view ScribbleShader_frag = R"(
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform vec2 v_texCoord_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform int v_solid_brush;
uniform float v_solid_rate;
uniform int anti_aliasing_brush;

void main() {
    float cover = texture2D(s_texture_brush, v_uv).a;
    vec2 pixel = v_texCoord_target + v_uv * v_texSize_brush;
    vec4 target = texture2D(s_texture_target, pixel / v_texSize_target);
    if (cover <= f_alpha_value_brush || target.a < f_alpha_value_target) {
        discard;
    }
    vec4 color = v_color * target * (anti_aliasing_brush == 1 ? cover : 1.0);
    gl_FragColor = v_solid_brush != 0 ? color : vec4(0.0, 0.0, 0.0, 1.0 - v_solid_rate);
}
)";

// Paints the target or a flat colour, but only where a shape is not transparent.
inline constexpr std::string_view ScribbleShapeShader_frag = R"(
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform sampler2D s_texture_shape;
uniform float f_alpha_value_brush;
uniform vec2 v_texCoord_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texSize_shape;
uniform vec4 v_color_target;
uniform int v_taret_type_color;
uniform int v_solid_brush;
uniform int anti_aliasing_brush;

void main() {
    float cover = texture2D(s_texture_brush, v_uv).a;
    vec2 pixel = v_texCoord_target + v_uv * v_texSize_brush;
    float shape = texture2D(s_texture_shape, pixel / v_texSize_shape).a;
    vec4 color = v_color_target;
    if (v_taret_type_color == 0) {
        color = texture2D(s_texture_target, pixel / v_texSize_target);
    }
    if (cover <= f_alpha_value_brush || shape == 0.0) {
        discard;
    }
    color *= v_color * (anti_aliasing_brush == 1 ? cover : 1.0);
    if (v_solid_brush == 0) {
        color.a *= length(v_uv) / 2.0;
    }
    gl_FragColor = color;
}
)";

// Paints the target or a flat colour, but only where a pattern has one chosen colour.
inline constexpr std::string_view ScribblePatternShader_frag = R"(
varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform sampler2D s_texture_pattern;
uniform float f_alpha_value_brush;
uniform float f_tolerance;
uniform vec2 v_texCoord_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texSize_pattern;
uniform vec4 v_pattern_color;
uniform vec4 v_color_target;
uniform int v_taret_type_color;
uniform int anti_aliasing_brush;

void main() {
    float cover = texture2D(s_texture_brush, v_uv).a;
    vec2 pixel = v_texCoord_target + v_uv * v_texSize_brush;
    vec4 pattern = texture2D(s_texture_pattern, pixel / v_texSize_pattern);
    vec4 color = v_color_target;
    if (v_taret_type_color == 0) {
        color = texture2D(s_texture_target, clamp(pixel / v_texSize_target, 0.0, 1.0));
    }
    vec3 difference = abs(pattern.rgb - v_pattern_color.rgb * pattern.a);
    bool differs = any(greaterThan(difference, vec3(max(1.0 / 255.0, f_tolerance))));
    if (cover <= f_alpha_value_brush || differs || pattern.a == 0.0) {
        discard;
    }
    gl_FragColor = color * (anti_aliasing_brush == 1 ? cover : 1.0) * pattern.a * v_color;
}
)";
