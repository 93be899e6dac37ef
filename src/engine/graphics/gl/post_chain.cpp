/*
 * Runs the game picture through motion blur and Kawase blur, then through one finishing pass for
 * colour, dithering and grain, and puts it on the screen. Each stage hands the next a texture to
 * read, and a disabled stage passes its input on. Stretching draws with whichever program was put
 * to use last, so every step selects its program just before it draws. The render targets are
 * members, resized for each picture.
 */
#include "engine/graphics/gl/post_chain.h"

#include "engine/graphics/gl/post_shaders.h"

namespace brindlecart::gl {
namespace {

std::string masked(std::string_view source)
{
    // The mask function must stand before the main that calls it.
    return std::string(post_shaders::mask).append(source);
}

void set_mask(const program& shader, const effect_mask& mask)
{
    shader.set("u_mask", {mask.power, mask.scale, mask.smoothness, 0});
}

/// One channel of the effect's colour, which may lie beyond black and white. `turn` is 5 for red, 3 for green, 1 for
/// blue.
double colorize_channel(const colorize_effect& effect, int turn)
{
    // Hue 0 gives sixths of 5, 3 and 1, so at full saturation and value red is 1 and green and
    // blue are 0. Hue 85 adds 2 to each, and green is left instead.
    const double sixths = std::fmod(turn + effect.hue / 255 * 6, 6);
    return effect.value / 255 * (1 - effect.saturation / 255 * std::clamp(std::min(sixths, 4 - sixths), 0.0, 1.0));
}

double gain_of(const brightness_effect& effect)
{
    return effect.enabled ? effect.value : 1;
}

void set_colour_stage(const program& finish, const brightness_effect& brightness, const colorize_effect& colorize)
{
    const double gain = gain_of(brightness);
    // With gain 1.2 and intensity 0.25 the cast is 0.3 and a pixel keeps 0.9 of its own colour;
    // together they make up the gain.
    const double cast = colorize.enabled ? colorize.intensity * gain : 0;
    finish.set("u_grading", {cast * colorize_channel(colorize, 5), cast * colorize_channel(colorize, 3),
                             cast * colorize_channel(colorize, 1), gain - cast});
}

double thresholds_of(const dithering_effect& effect)
{
    // Modes 0 to 3 give 1, 4, 16 and 64 thresholds, the cells of a square of 1, 2, 4 or 8 a side.
    return std::pow(4, std::clamp(effect.mode, 0, 3));
}

void set_dithering(const program& finish, const dithering_effect& effect)
{
    const double ranks = thresholds_of(effect);
    const double spread = 2 * effect.contrast / ranks;
    // Centres the thresholds on 0.5 less the effect's own threshold. Four ranks at contrast 0.5
    // and threshold 0 are 0.25 apart and start at 0.125, so they run 0.125, 0.375, 0.625, 0.875.
    const double bias = 0.5 - spread * (ranks - 1) / 2 - effect.threshold;
    // The shader divides by the number of steps, so there is at least one, even for a single
    // level.
    finish.set("u_dither", {effect.enabled ? effect.intensity : 0, std::max(effect.levels - 1.0, 1.0), spread, bias});
}

void set_grain(const program& finish, const noise_grain_effect& effect, double seconds)
{
    const double intensity = effect.enabled ? effect.intensity : 0;
    // The grain holds still for a sixtieth of a second at speed 1, and a negative speed works like
    // a positive one.
    const double pattern = std::floor(std::abs(seconds * effect.speed) * 60);
    // Patterns 1, 2 and 3 get the seeds 3889, 7778 and 3476.
    const double seed = std::fmod(pattern * 3889, 8191); // far from the last one, and small enough to add exactly
    // A middle of 0.5 lets the noise, which runs from 0 to 1, darken as well as brighten. At
    // luminosity 1 the grain fades to nothing on white.
    finish.set("u_grain", {intensity, -intensity * effect.luminosity, effect.mix ? 0.5 : 0, seed});
}

bool is_whole(vec2 v)
{
    return v.x == std::floor(v.x) && v.y == std::floor(v.y);
}

void clear_round(const rect& area, const destination& screen)
{
    // Clearing is needed only where the picture leaves a border, and it has to come before the
    // picture is drawn.
    if (area.left > 0 || area.top > 0 || area.right < screen.size.width || area.bottom < screen.size.height)
        screen.clear();
}

} // namespace

post_chain::post_chain(device& drawing_device)
    : gpu(drawing_device),
      motion_blur(masked(post_shaders::motion_blur), {"u_mask", "u_smear"}),
      kawase(post_shaders::kawase_step),
      masked_copy(masked(post_shaders::masked_copy), {"u_mask"}),
      finish(post_shaders::finish, {"u_grading", "u_cells", "u_dither", "u_grain", "u_pattern"}),
      even_pixels(post_shaders::even_pixels, {"u_fit"})
{
}

/// The colour stage is nearly linear, so it looks the same after the Kawase blur as before it, and can join the last
/// pass.
void post_chain::present(const render_target& game_picture, const frame_picture& frame, const destination& screen)
{
    const post_effects& effects = frame.effects;
    const render_target* picture = &game_picture;
    if (effects.motion_blur.enabled && effects.motion_blur.radius > 0)
        picture = &blur_motion(*picture, effects.motion_blur, frame.view.size());
    material source{&picture->texels()};
    if (effects.kawase_blur.enabled && effects.kawase_blur.amount > 0)
        source = blur_all_over(*picture, effects.kawase_blur, frame.processing_size);

    // This has to follow the blurs, which put their own programs to use.
    prepare_finish(effects, frame.processing_size.as_vec2(), frame.seconds);
    // At equal sizes the finishing pass can draw straight to the screen. Otherwise it runs at
    // processing size first, so that dither cells and grains are scaled along with the picture.
    if (frame.screen_area.size() == frame.processing_size.as_vec2()) {
        clear_round(frame.screen_area, screen);
        gpu.stretch(source, screen, frame.screen_area);
    } else {
        finished.resize(frame.processing_size);
        fill(finished, source);
        scale_to_screen(frame.screen_area, screen);
    }
}

const render_target& post_chain::blur_motion(const render_target& picture, const motion_blur_effect& effect,
                                             vec2 view_size)
{
    const vec2 reach = polar(effect.radius, effect.angle);
    motion_blur.use();
    // The shader measures places from 0 to 1, so a reach of 8 game pixels in a view 320 wide
    // becomes 0.025.
    motion_blur.set("u_smear", {reach.x / view_size.x, reach.y / view_size.y, effect.centre.x, effect.centre.y});
    set_mask(motion_blur, effect.mask);

    // What is smeared sideways needs no more than a column to a game pixel.
    const bool sideways = effect.angle == 0 && effect.mask.power <= 0;
    smeared.resize({sideways ? int(std::lround(view_size.x)) : picture.size().width, picture.size().height});
    fill(smeared, {&picture.texels()});
    return smeared;
}

material post_chain::blur_all_over(const render_target& picture, const kawase_blur_effect& effect, extent full_size)
{
    // At least one texel, and never more than the full side. The side itself must be 1 or more, as
    // clamp needs its bounds in order.
    const auto shrunk = [&](int side) { return std::clamp(int(std::lround(side * effect.downscale)), 1, side); };
    for (render_target& target : small)
        target.resize({shrunk(full_size.width), shrunk(full_size.height)});

    kawase.use();
    // Shrinks the picture. From one twice as large, a quarter of a small texel is half a large
    // one, so the four reads hit the four texels that the small one covers.
    kawase_step(picture.texels(), small[0], 0.25);
    // The reach grows as 1, 3, 5, 7 times the amount. The steps come in pairs, so the result is
    // always in small[0], and with no iterations that is just the shrunken picture.
    for (int iteration = 0; iteration < effect.iterations; ++iteration) {
        kawase_step(small[0].texels(), small[1], effect.amount * (4 * iteration + 1));
        kawase_step(small[1].texels(), small[0], effect.amount * (4 * iteration + 3));
    }
    if (effect.mask.power <= 0)
        return {&small[0].texels(), sampling::smooth};

    masked_copy.use();
    set_mask(masked_copy, effect.mask);
    // Draws onto the very picture that was blurred, which is why the game picture is used up. The
    // mask is in both colour and alpha of what the shader returns.
    fill(picture, {&small[0].texels(), sampling::smooth, true});
    return {&picture.texels()};
}

/// `reach` is in the texels of `to`.
void post_chain::kawase_step(const texture& from, const render_target& to, double reach)
{
    kawase.set("u_reach", {reach / to.size().width, reach / to.size().height});
    fill(to, {&from, sampling::smooth});
}

void post_chain::prepare_finish(const post_effects& effects, vec2 size, double seconds)
{
    // A dither cell is never smaller than a pixel.
    const vec2 cells = size / std::max(effects.dithering.scale, 1.0);
    const vec2 grains = size * effects.noise_grain.scale;
    finish.use();
    finish.set("u_cells", {cells.x, cells.y, grains.x, grains.y});
    // A gain above 1 is cut to 1 for highlights, while darkening still reaches them.
    finish.set("u_pattern", {thresholds_of(effects.dithering), std::min(gain_of(effects.brightness), 1.0), 0, 0});
    set_colour_stage(finish, effects.brightness, effects.colorize);
    set_dithering(finish, effects.dithering);
    set_grain(finish, effects.noise_grain, seconds);
}

void post_chain::scale_to_screen(const rect& area, const destination& screen)
{
    const vec2 size = finished.size().as_vec2();
    const vec2 scale{area.width() / size.x, area.height() / size.y};
    clear_round(area, screen);
    if (is_whole(scale)) {
        gpu.plain().use();
        gpu.stretch({&finished.texels()}, screen, area);
    } else {
        even_pixels.use();
        // At scale 2.5 the texels mix only within 0.2 of a seam, which is one window pixel across.
        // Below 1 the scale counts as 1, which leaves ordinary smooth sampling.
        even_pixels.set("u_fit", {size.x, size.y, std::max(scale.x, 1.0), std::max(scale.y, 1.0)});
        gpu.stretch({&finished.texels(), sampling::smooth}, screen, area);
    }
}

void post_chain::fill(const render_target& target, const material& with)
{
    gpu.stretch(with, target.as_destination(), rect::from_corner({}, target.size().as_vec2()));
}

} // namespace brindlecart::gl
