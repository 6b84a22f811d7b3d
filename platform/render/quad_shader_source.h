#pragma once
// GLSL of the renderer's quad program. The vertex stage is shared with
// custom fragment stages made by Renderer2D::CreateShader, which receive:
//   in vec2 v_uv; in vec4 v_color; in vec2 v_local;
//   flat in vec4 v_shape; flat in vec2 v_extra;  uniform sampler2D u_texture;
//   out vec4 o_color;
#include <string>
#include <string_view>

namespace platform::quad_shader {

extern const std::string_view kVertex;
// Declarations a custom fragment stage starts with (version, precision, inputs).
extern const std::string_view kFragmentPrelude;
// The renderer's own fragment stages: 0 textured quads, 1 shapes, 2 text.
std::string BuiltInFragment(int program);

}  // namespace platform::quad_shader
