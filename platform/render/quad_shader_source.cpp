#include "platform/render/quad_shader_source.h"

#include <string>

namespace platform::quad_shader {

// Shape quads carry their local position (a_local) and half size, corner
// radius and band (a_shape) so the edge is computed per pixel; text carries
// its outline colour in a_shape and outline width in a_local.x; a_softness
// is a shape's feathering.
const std::string_view kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in float a_softness;
uniform mat3 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
flat out vec4 v_shape;
flat out float v_softness;
void main() {
  vec3 clip = u_viewProjection * vec3(a_position, 1.0);
  gl_Position = vec4(clip.xy, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  v_shape = a_shape;
  v_softness = a_softness;
}
)";

const std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
flat in vec4 v_shape;
flat in float v_softness;
uniform sampler2D u_texture;
out vec4 o_color;
)";

namespace {

// One source, five programs: the software rasteriser runs every branch of a
// shader for every pixel, so each kind of quad gets a program with only its
// own maths (plain sprites must not pay for distance fields).
constexpr std::string_view kFragmentBody = R"(
void main() {
  vec4 texel = texture(u_texture, v_uv);
#if QUAD_PROGRAM == 0
  o_color = texel * v_color;
#elif QUAD_PROGRAM == 1 || QUAD_PROGRAM == 2
#if QUAD_PROGRAM == 1
  // Rounded rectangle.
  vec2 halfSize = v_shape.xy;
  float radius = min(v_shape.z, min(halfSize.x, halfSize.y));
  vec2 q = abs(v_local) - halfSize + radius;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
#else
  // Ellipse: the unit-circle distance scaled by the gradient length; exact
  // on circles, close enough for an edge elsewhere.
  vec2 h = max(v_shape.xy, vec2(1e-6));
  float k0 = length(v_local / h);
  float k1 = max(length(v_local / (h * h)), 1e-6);
  float d = k0 * (k0 - 1.0) / k1;
#endif
  // A band of width v_shape.w inside the edge (rings, frames); 0: filled.
  float band = v_shape.w * 0.5;
  d = band > 0.0 ? abs(d + band) - band : d;
  float aa = max(fwidth(d), 1e-6);
  float coverage = 1.0 - smoothstep(-v_softness - aa * 0.5, aa * 0.5, d);
  o_color = texel * v_color * vec4(1.0, 1.0, 1.0, coverage);
#else
  // Distance-field text: 0.5 is the outline of the glyph.
  float d = texel.r;
  float w = max(fwidth(d) * 0.75, 1.0 / 255.0);
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
#if QUAD_PROGRAM == 3
  o_color = vec4(v_color.rgb, v_color.a * fill);
#else
  float outlineEdge = 0.5 - v_local.x * 0.5;
  float outer = smoothstep(outlineEdge - w, outlineEdge + w, d);
  vec4 color = mix(vec4(v_shape.rgb, v_shape.a * v_color.a), v_color, fill);
  o_color = vec4(color.rgb, color.a * outer);
#endif
#endif
}
)";

}  // namespace

std::string BuiltInFragment(int program) {
  std::string source(kFragmentPrelude);
  source += "#define QUAD_PROGRAM " + std::to_string(program) + "\n";
  source += kFragmentBody;
  return source;
}

}  // namespace platform::quad_shader
