#pragma once
// GLSL of the metaball composite: turns the blob field into a fluid.
#include <string_view>

namespace platform::metaball_shader {

// Fragment body for Renderer2D::CreateShader. Uniforms: u_cutoff (field
// level where the liquid begins) and u_slope (how steeply the coverage must
// fall per screen pixel to light the surface fully).
extern const std::string_view kCompositeFragment;

}  // namespace platform::metaball_shader
