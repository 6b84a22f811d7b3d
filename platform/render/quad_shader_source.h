#pragma once
// GLSL of the renderer's quad program. The vertex stage is shared with
// custom fragment stages made by Renderer2D::CreateShader, which receive:
//   in vec2 v_uv; in vec4 v_color; in vec2 v_local;
//   flat in vec4 v_shape; flat in float v_softness; uniform sampler2D u_texture;
//   out vec4 o_color;
#include <string>
#include <string_view>

namespace platform::quad_shader {

extern const std::string_view kVertex;
// Declarations a custom fragment stage starts with (version, precision, inputs).
extern const std::string_view kFragmentPrelude;
// The renderer's own fragment stages.
enum BuiltIn : int { kTextured = 0, kRoundedRect = 1, kEllipse = 2, kText = 3, kOutlinedText = 4, kBuiltInCount = 5 };
std::string BuiltInFragment(int program);

}  // namespace platform::quad_shader
