#include "platform/render/quad_shader_source.h"

#include <string>

namespace platform::quad_shader {

// a_extra.y selects what the fragment stage does with the quad:
//   0 textured quad, 1 rounded rectangle, 2 distance-field text, 3 ellipse.
// Shape quads carry their local position (a_local) and half size, corner
// radius and band (a_shape) so the edge is computed per pixel; text carries
// its outline colour in a_shape and outline width in a_local.x.
const std::string_view kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in vec2 a_extra;
uniform mat3 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
flat out vec4 v_shape;
flat out vec2 v_extra;
void main() {
  vec3 clip = u_viewProjection * vec3(a_position, 1.0);
  gl_Position = vec4(clip.xy, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  v_shape = a_shape;
  v_extra = a_extra;
}
)";

const std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
flat in vec4 v_shape;
flat in vec2 v_extra;
uniform sampler2D u_texture;
out vec4 o_color;
)";

namespace {

// One source, three programs (QUAD_PROGRAM 0 textured, 1 shapes, 2 text):
// the software rasteriser runs every branch of a shader for every pixel, so
// plain sprites must not pay for the distance-field maths.
constexpr std::string_view kFragmentBody = R"(
float RoundedRectDistance(vec2 p, vec2 halfSize, float radius) {
  radius = min(radius, min(halfSize.x, halfSize.y));
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// Distance to an ellipse, approximated by scaling the unit-circle distance
// with the gradient length: exact on circles, close enough for edges.
float EllipseDistance(vec2 p, vec2 halfSize) {
  vec2 h = max(halfSize, vec2(1e-6));
  float k0 = length(p / h);
  float k1 = length(p / (h * h));
  return k1 > 0.0 ? k0 * (k0 - 1.0) / k1 : -min(h.x, h.y);
}

void main() {
  vec4 texel = texture(u_texture, v_uv);
#if QUAD_PROGRAM == 0
  o_color = texel * v_color;
#elif QUAD_PROGRAM == 2
  float d = texel.r;
  float w = max(fwidth(d) * 0.75, 1.0 / 255.0);
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  if (v_local.x <= 0.0) {
    o_color = vec4(v_color.rgb, v_color.a * fill);
  } else {
    float outlineEdge = 0.5 - v_local.x * 0.5;
    float outer = smoothstep(outlineEdge - w, outlineEdge + w, d);
    vec4 color = mix(vec4(v_shape.rgb, v_shape.a * v_color.a), v_color, fill);
    o_color = vec4(color.rgb, color.a * outer);
  }
#else
  float d = v_extra.y > 2.5 ? EllipseDistance(v_local, v_shape.xy) : RoundedRectDistance(v_local, v_shape.xy, v_shape.z);
  if (v_shape.w > 0.0) d = abs(d + v_shape.w * 0.5) - v_shape.w * 0.5;
  float aa = max(fwidth(d), 1e-6);
  float soft = max(v_extra.x, 0.0);
  float coverage = 1.0 - smoothstep(-soft - aa * 0.5, aa * 0.5, d);
  o_color = texel * v_color * vec4(1.0, 1.0, 1.0, coverage);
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
