#include "platform/liquid/metaball_shader_source.h"

namespace platform::metaball_shader {

// The field holds, per pixel, the blobs' colours blended over one another
// (premultiplied by coverage) and their joint coverage in alpha. Dividing
// gives the mixed colour where drops of several colours meet; cutting the
// coverage at u_cutoff gives the liquid's edge, anti-aliased over one pixel.
// The edge is a little darker (a meniscus against the glass) and the upper
// surface catches a soft highlight, so the fluid reads as a drink and not
// as a pile of balls.
const std::string_view kCompositeFragment = R"(
uniform float u_cutoff;
uniform float u_slope;
void main() {
  vec4 field = texture(u_texture, v_uv);
  float a = field.a;
  float w = max(fwidth(a) * 0.75, 1.0 / 255.0);
  float cover = smoothstep(u_cutoff - w, u_cutoff + w, a);
  if (cover <= 0.0) discard;
  vec3 base = field.rgb / max(a, 1.0 / 255.0);
  float depth = clamp((a - u_cutoff) / max(1.0 - u_cutoff, 0.001), 0.0, 1.0);
  // Coverage falling upwards on screen marks the upper surface.
  float surface = clamp(-dFdy(a) * u_slope, 0.0, 1.0) * (1.0 - depth);
  vec3 color = base * mix(0.78, 1.0, smoothstep(0.0, 0.6, depth));
  color = mix(color, vec3(1.0), surface * 0.45);
  o_color = vec4(color, cover) * v_color;
}
)";

}  // namespace platform::metaball_shader
