/*
 * Supplies the GLSL for drawing meshes, flat shapes and full-screen passes, as vertex and fragment
 * pairs varied by preprocessor options. An option can change what passes from vertex to fragment,
 * so both stages must be compiled with the same ones. Attribute locations and sizes must match
 * those that Uploads describes. Uploads premultiplies textures too, so sampled colours can be
 * scaled and averaged as they are.
 */
#include "engine/render/gl/Shaders.h"

// The game must also run on a software rasteriser, where every value passed to a fragment and every texture read
// shows in the frame time. So whatever can be is worked out per vertex.

#define MESH_INPUTS                                                          \
    "layout(location = 0) in vec3 position;\n"                               \
    "layout(location = 1) in vec3 normal;\n"                                 \
    "layout(location = 2) in vec4 color;\n"                                  \
    "layout(location = 3) in vec4 traits;  // cloth, glow, gloss, outline\n" \
    "uniform mat4 model, viewProjection;\n"                                  \
    "uniform mat3 normalMatrix;\n"

namespace {

// One triangle that covers the screen, as far away as can be.
constexpr char kScreenVertexShader[] = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(place, 1.0, 1.0);
})";

}  // namespace

// Tone's weight is 0.14 at sun 0 and reaches 1 at sun 0.7: 0.72 + 0.14 + 0.14. Facing fully away
// it would be -0.06, which the max with glow lifts to at least 0. The vertex stage multiplies by
// alpha last, so emission fades with the surface. Coverage scales alpha alone: at 0, premultiplied
// blending would purely add the colour. With eye.w at 1 the view direction runs from the surface
// to eye.xyz; at 0 it is the same everywhere.
const ProgramSource kToyShader{MESH_INPUTS R"(
uniform vec4 tint, cloth, eye;
uniform vec3 emission, toSun, sunlight;
uniform float unlit, opaque;
uniform mat4 toShadowMap;
out vec4 albedo;
#ifdef RECEIVER
out vec4 shadowPlace;  // w: how much it faces the sun
#elif defined(MATTE)
out vec2 light;  // how much it faces the sun, glow
#else
out vec3 facing;
out vec3 finish;  // glow, gloss, rim
#endif
void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(normalMatrix * normal);
    float glow = max(traits.y, unlit);
    albedo = vec4(color.rgb, max(color.a, opaque)) * tint * mix(vec4(1.0), cloth, traits.x);
    albedo.rgb = (albedo.rgb * mix(sunlight, vec3(1.0), glow) + emission) * albedo.a;
#ifdef RECEIVER
    shadowPlace = vec4((toShadowMap * world).xyz, max(dot(n, toSun), glow));
#elif defined(MATTE)
    light = vec2(dot(n, toSun), glow);
#else
    facing = n;
    float edge = 1.0 - dot(n, normalize(eye.xyz - world.xyz * eye.w));
    finish = vec3(glow, traits.z, edge);
#endif
    gl_Position = viewProjection * world;
})",
                               R"(
uniform vec3 toSun, halfway, shade;
uniform float rim, coverage;
in vec4 albedo;
out vec4 result;
// Two tones with a soft step between them, and a faint slope within each to keep the form round.
vec3 Tone(float sun, float glow) {
    return mix(shade, vec3(1.0), max(0.72 * smoothstep(0.0, 0.22, sun) + 0.2 * min(sun, 0.7) + 0.14, glow));
}
#ifdef RECEIVER
uniform highp sampler2DShadow shadowMap;
in vec4 shadowPlace;
void main() {
    float lit = smoothstep(0.0, 0.3, shadowPlace.w) * texture(shadowMap, vec3(shadowPlace.xy, min(shadowPlace.z, 1.0)));
    result = vec4(albedo.rgb * mix(shade, vec3(1.0), lit), albedo.a * coverage);
}
#elif defined(MATTE)
in vec2 light;
void main() { result = vec4(albedo.rgb * Tone(light.x, light.y), albedo.a * coverage); }
#else
in vec3 facing;
in vec3 finish;
void main() {
    vec3 n = normalize(facing);
    float sheen = rim * smoothstep(0.58, 0.8, finish.z) * clamp(0.45 + n.y, 0.0, 1.0) * (1.0 - finish.x);
    float highlight = finish.y * smoothstep(0.968, 0.982, dot(n, halfway));
    vec3 color = albedo.rgb * (Tone(dot(n, toSun), finish.x) + 0.5 * sheen);
    result = vec4(color + (0.3 * sheen + 0.7 * highlight) * albedo.a, albedo.a * coverage);
}
#endif
)"};

const ProgramSource kInkShader{MESH_INPUTS R"(
uniform float width;
uniform vec2 widthLimits;  // one unit away from the eye
void main() {
    vec4 world = model * vec4(position, 1.0);
#ifndef DEPTH
    vec2 limits = widthLimits * abs((viewProjection * world).w);
    world.xyz += normalize(normalMatrix * normal) * clamp(width, limits.x, limits.y) * traits.w;
#endif
    gl_Position = viewProjection * world;
#ifndef DEPTH
    if (traits.w == 0.0) gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
#endif
})",
                               R"(
uniform vec4 ink;
out vec4 result;
void main() { result = ink; })"};

// The mask is looked up by the way the surface faces the viewer, so its middle is the figure's and its edge the rim.
const ProgramSource kGhostShader{MESH_INPUTS R"(
uniform vec3 right, up;
out vec2 maskPlace;
void main() {
    vec3 n = normalize(normalMatrix * normal);
    maskPlace = 0.5 + 0.5 * vec2(dot(n, right), -dot(n, up));
    gl_Position = viewProjection * (model * vec4(position, 1.0));
})",
                                 R"(
uniform sampler2D mask;
uniform vec4 tint;
uniform float gain;
in vec2 maskPlace;
out vec4 result;
void main() { result = vec4(tint.rgb, 1.0) * tint.a * min(textureLod(mask, maskPlace, 0.0).r * gain, 1.0); })"};

// For a distance field, place.z is the value at which the shape ends, and dividing by the slope
// per pixel makes the soft step about one pixel wide. At two texels per pixel the slope is 2 / 20
// = 0.1, so with the edge at 0.5 a value of 0.45 gives no cover, 0.5 half and 0.55 full. The added
// 1e-5 prevents a division by zero where the coordinates do not change.
const ProgramSource kFlatShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
uniform mat4 viewProjection;
out vec3 place;
out vec4 tint;
void main() {
    place = vec3(uv, edge);
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
})",
                                R"(
uniform sampler2D picture;
in vec3 place;
in vec4 tint;
out vec4 result;
void main() {
#if defined(DISTANCE)
    const float kDistanceSpan = 20.0;  // as in Texture.h
    float value = texture(picture, place.xy).r;
    // The field's measured slope is noisy, and flat along a thin stroke. The picture's scale bounds the true one.
    vec2 field = place.xy * vec2(textureSize(picture, 0)) / kDistanceSpan;
    float across = length(dFdx(field)), up = length(dFdy(field));
    float slope = clamp(length(vec2(dFdx(value), dFdy(value))), min(across, up), max(across, up)) + 1e-5;
    result = tint * clamp((value - place.z) / slope + 0.5, 0.0, 1.0);
#elif defined(SOLID)
    result = tint;
#else
    // The bias keeps a picture drawn at half its size, as in the usual window, on its sharpest copy.
    result = tint * texture(picture, place.xy, -0.7);
#endif
})"};

// Each pixel's view ray is forward plus right and up scaled by place, which runs from -1 to 1, so
// those two vectors must carry the half extents of the view. Rays below the horizon clamp to the
// horizon colour. The curve climbs fast and flattens at the top: a rise of 0.5 mixes in 0.75 of
// the top colour. blendHeight must be above 0.
const ProgramSource kSkyShader{kScreenVertexShader, R"(
uniform vec3 right, up, forward, top, horizon;
uniform float blendHeight;
in vec2 place;
out vec4 result;
void main() {
    float rise = clamp(normalize(forward + right * place.x + up * place.y).y / blendHeight, 0.0, 1.0);
    result = vec4(mix(horizon, top, rise * (2.0 - rise)), 1.0);
})"};

// Finds the direction of the edge at a pixel from the brightness around it, and blurs along that edge alone.
const ProgramSource kEdgeFilterShader{kScreenVertexShader, R"(
uniform sampler2D picture;
uniform vec2 pixel;
out vec4 result;
float BrightnessAt(vec2 at) { return dot(textureLod(picture, at * pixel, 0.0).rgb, vec3(0.4, 0.5, 0.1)); }
void main() {
    vec2 at = gl_FragCoord.xy;
    float rising = BrightnessAt(at + 0.5) - BrightnessAt(at - 0.5);
    float falling = BrightnessAt(at + vec2(0.5, -0.5)) - BrightnessAt(at + vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 reach = clamp(along / (3.0 * min(abs(along.x), abs(along.y)) + 0.03), -1.2, 1.2);
    result = 0.5 * (textureLod(picture, (at + reach) * pixel, 0.0) + textureLod(picture, (at - reach) * pixel, 0.0));
})"};

// Reads the pixel at its own coordinates, so the source must match the target in size. The
// vignette grows with the squared distance from the middle: 0 at the centre, half at the middle of
// a side, where that is 1, and full in the corners, where it is 2. Its colour is multiplied by the
// pixel's alpha, which passes through unchanged, so the result stays premultiplied. A weight of 0
// gives back the plain pixel.
const ProgramSource kPostShader{kScreenVertexShader, R"(
uniform sampler2D picture;
uniform vec4 tint, vignette;
uniform float saturation, weight;
in vec2 place;
out vec4 result;
void main() {
    vec4 plain = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    vec3 color = mix(vec3(dot(plain.rgb, vec3(0.3, 0.59, 0.11))), plain.rgb, saturation) * tint.rgb;
    color = mix(color, vignette.rgb * plain.a, vignette.a * smoothstep(0.3, 1.7, dot(place, place)));
    result = vec4(mix(plain.rgb, color, weight), plain.a);
})"};
