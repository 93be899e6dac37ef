/*
 * Draws sprites, fonts and surfaces with a line round them, by way of one shader. The set
 * functions load that shader with values for the size of what is drawn, and it stays on the canvas
 * until outline_end. The draw functions wrap the two round a single draw, and the baking ones do
 * so on a fresh surface to keep the result.
 */
#include "runtime/outline/outline.h"

namespace brindlecart {
namespace {

/// Lays the line under the image, as strong as the most opaque texel within its reach.
constexpr shader shd_outline{
    R"(
uniform vec4 u_line_color;
uniform vec2 u_pixel_size;
uniform float u_thickness;
uniform float u_roundness;
uniform float u_tolerance;
uniform vec4 u_uv;

float opacity_at(vec2 place)
{
    bool inside = all(greaterThanEqual(place, u_uv.xy)) && all(lessThanEqual(place, u_uv.zw));
    float alpha = textureLod(u_image, place, 0.0).a;
    return inside && alpha > u_tolerance ? alpha : 0.0;
}

void main()
{
    float line = 0.0;
    float steps = ceil(u_thickness);
    for (float y = -steps; y <= steps && steps > 0.0; ++y) {
        for (float x = -steps; x <= steps; ++x) {
            float reach = mix(max(abs(x), abs(y)), length(vec2(x, y)), u_roundness);
            float share = clamp(u_thickness + 1.0 - reach, 0.0, 1.0);
            line = max(line, share * opacity_at(v_place + vec2(x, y) * u_pixel_size));
        }
    }
    vec4 image = textureLod(u_image, v_place, 0.0);
    result = image * v_tint + vec4(u_line_color.rgb, 1.0) * u_line_color.a * line * (1.0 - image.a) * v_tint.a;
})",
    "\r\n=====================================================\r\n"
    "Outline System Error: __shd_outline could not be compiled on this hardware!\r\n"
    "=====================================================\r\n"};

// The shader looks at the texels around each place and weakens them with their reach. At a
// thickness of 1, a diagonal neighbour reaches 1 with square corners and counts in full; with
// round ones it reaches about 1.41 and counts for 0.59.
void set_outline_shader(canvas& onto, vec2 image_size, const ol_config& config)
{
    const colour ink = config.line_col;
    // A resolution of 2 halves the step and doubles the thickness, so the line keeps its width but
    // is sampled more finely. For a width of 1 that takes 25 lookups a pixel in place of 9.
    const vec2 samples = image_size * config.resolution;
    // The bounds run from 0 to 1, or from -1 to 2 when places beyond the edge are to count.
    const double beyond = config.uv_bound_mode ? 0 : 1;
    onto.set_shader(shd_outline,
                    {{"u_line_color", {ink.red / 255.0, ink.green / 255.0, ink.blue / 255.0, config.line_alpha}},
                     {"u_pixel_size", {1 / samples.x, 1 / samples.y}},
                     {"u_thickness", {config.line_width * config.resolution}},
                     {"u_roundness", {config.roundness}},
                     {"u_tolerance", {config.tolerance}},
                     {"u_uv", {-beyond, -beyond, 1 + beyond, 1 + beyond}}});
}

} // namespace

void outline_start(wanted_art& art)
{
    art.shaders.push_back(&shd_outline);
}

sprite outline_set_sprite(canvas& onto, sprite picture, const ol_config& config)
{
    set_outline_shader(onto, picture->size, config);
    return picture;
}

void outline_set_text(canvas& onto, sprite font, const ol_config& config)
{
    outline_set_sprite(onto, font, config);
}

// Returns the very reference it was given, so the content has to outlive its use.
const surface& outline_set_surface(canvas& onto, const surface& content, const ol_config& config)
{
    set_outline_shader(onto, content.size().as_vec2(), config);
    return content;
}

void outline_end(canvas& onto)
{
    onto.reset_shader();
}

void outline_draw_sprite(canvas& onto, sprite picture, double frame, vec2 at, const draw_style& style,
                         const ol_config& config)
{
    // The shader is set while the arguments are worked out, before the draw itself runs.
    onto.draw(outline_set_sprite(onto, picture, config), frame, at, style);
    outline_end(onto);
}

void outline_draw_surface(canvas& onto, const surface& content, vec2 at, const draw_style& style,
                          const ol_config& config)
{
    onto.draw(outline_set_surface(onto, content, config), at, style);
    outline_end(onto);
}

void outline_draw_surface_stretched(canvas& onto, const surface& content, const rect& area, const ol_config& config)
{
    // Content of 100 by 50 in an area of 200 by 200 is scaled by 2 and 4, and its line is
    // stretched with it. The content must not be empty.
    const scale2 stretch(area.width() / content.size().width, area.height() / content.size().height);
    outline_draw_surface(onto, content, area.corner(), {.scale = stretch}, config);
}

surface outlined(const surface& content, colour tint, double alpha, const ol_config& config)
{
    surface result(content.size());
    outline_draw_surface(result, content, {}, {.tint = tint, .alpha = alpha}, config);
    return result;
}

made_sprite outline_bake_sprite(sprite picture, colour tint, double alpha, const ol_config& config)
{
    const vec2 margin{config.gap(), config.gap()};
    std::vector<surface> frames;
    for (int frame = 0; frame < picture->frame_count; ++frame) {
        // A frame of 32 by 32 with a gap of 2 gets a surface of 36 by 36.
        surface bare(enclosing(picture->size + margin * 2));
        // Drawn bare, since outlined applies the tint and alpha to image and line together.
        bare.draw(picture, frame, picture->origin + margin);
        frames.push_back(outlined(bare, tint, alpha, config));
    }
    // The origin moves by the margin as well, so the baked sprite lands where the bare one would,
    // with the line outside it.
    return {std::move(frames), picture->origin + margin};
}

extent enclosing(vec2 box)
{
    return {int(std::ceil(box.x)), int(std::ceil(box.y))};
}

} // namespace brindlecart
