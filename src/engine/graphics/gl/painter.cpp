/*
 * Plays a recorded canvas into a destination: it places each command's frame, leaves out what
 * cannot be seen, sorts the visible patches into batches and draws them. A surface that the canvas
 * draws is first painted into a texture of its own, which is kept for later use. Placed frames
 * point to that art and to the atlas library's, so neither may drop anything between `place_all`
 * and the end of `play`.
 */
#include "engine/graphics/gl/painter.h"

#include "engine/graphics/surface.h"

#include <cstdio>

namespace brindlecart::gl {
namespace {

/// A command's frame, in game pixels.
struct frame_shape {
    vec2 size{1, 1};
    vec2 origin;
};

frame_shape shape_of(const draw_command& command, const drawn_surface* drawn)
{
    if (drawn != nullptr)
        return {drawn->content->size().as_vec2(), drawn->origin};
    // A command with neither a surface nor a picture is a fill, and its one by one shape fits
    // `filled_square`.
    return command.picture ? frame_shape{command.picture->size, command.picture->origin} : frame_shape{};
}

/// Also turns away what has no area, and places that are not numbers.
bool is_seen(const rect& bounds, extent destination_size)
{
    constexpr double least_side = 1.0 / 64;
    // Comparisons with a NaN are false, so it is turned away too. A side of 0.01 pixels is below
    // 1/64, about 0.0156, and does not count as seen.
    return bounds.width() > least_side && bounds.height() > least_side && std::isfinite(length(bounds.size())) &&
           bounds.overlaps(rect::from_corner({}, destination_size.as_vec2()));
}

} // namespace

// `filled_square` points to `white`, so `white` must be built first and stay where it is. White
// times a tint gives the tint itself.
painter::painter(device& drawing_device, atlas_library& library)
    : gpu(drawing_device), art(library), white({1, 1}), filled_square(frame_art::whole(white, 1))
{
    white.write_rows(0, {{1, 1}, {255, 255, 255, 255}});
    // Without this letter, `coverage_of` would answer that the square may have gaps.
    filled_square.cells = char(coverage::blank | coverage::paint);
}

void painter::paint_world(const canvas& world, const rect& view, const destination& into)
{
    surfaces.remove_if([this](const realised_surface& held) {
        return held.recording.expired() || held.art.density != art.picture_density();
    });
    paint(world, view, into, purpose::picture);
}

void painter::paint_overlay(const canvas& overlay, const destination& into)
{
    paint(overlay, rect::from_corner({}, into.size.as_vec2()), into, purpose::overlay);
}

void painter::paint(const canvas& recording, const rect& view, const destination& into, purpose use)
{
    // Placing can paint surfaces, which binds their framebuffers and replaces the loaded quads, so
    // it must be over before this destination is cleared and loaded.
    const std::vector<placed_frame> frames = place_all(recording, view, into.size, use);
    if (use == purpose::picture)
        into.clear();
    if (!frames.empty())
        play(batch_up(visible_patches(frames, into.size), into.size), into);
}

std::vector<placed_frame> painter::place_all(const canvas& recording, const rect& view, extent size, purpose use)
{
    // A view's width is a difference of fractions, and must not spoil a zoom that is whole.
    const auto zoom_of = [](int pixels, double game_pixels) { return double(float(pixels / game_pixels)); };
    // 1920 pixels over a view 639.9999999999 wide give about 3.0000000000005, which becomes 3 as a
    // float.
    const vec2 zoom{zoom_of(size.width, view.width()), zoom_of(size.height, view.height())};

    std::vector<placed_frame> frames;
    for (const draw_command& command : recording.commands()) {
        const drawn_surface* drawn = recording.surface_of(command);
        const frame_shape shape = shape_of(command, drawn);
        const auto place_at = [&](int density) {
            return placement::of((command.at - view.corner()) * zoom, shape.origin, command.style, zoom, density);
        };
        // Tested in game pixels, before any art is asked for, so that an unseen command neither
        // loads an atlas nor paints a surface. The negated comparison also drops an alpha that is
        // NaN.
        if (!(command.style.alpha > 0) || !is_seen(place_at(1).bounds(rect::from_corner({}, shape.size)), size))
            continue;
        const frame_art& texels = drawn != nullptr ? realise(drawn->content)
                                  : command.picture
                                      ? art.frame_of(command.picture, command.frame, use == purpose::overlay)
                                      : filled_square;
        frames.push_back({&texels, place_at(texels.density), pack_tint(command.style),
                          command.state_number == 0 ? nullptr : &recording.state_of(command)});
    }
    return frames;
}

const frame_art& painter::realise(const std::shared_ptr<const surface>& recording)
{
    for (const realised_surface& held : surfaces) {
        // An expired entry locks to null, so it cannot match a new recording that happens to reuse
        // the old address.
        if (held.recording.lock() == recording)
            return held.art;
    }
    const extent size = recording->size();
    const int density = art.picture_density();
    realised_surface& fresh = surfaces.emplace_back();
    fresh.recording = recording;
    fresh.target.resize({size.width * density, size.height * density});
    fresh.art = frame_art::whole(fresh.target.texels(), density);
    // The zoom follows from the target: a surface of 100 by 50 at density 2 gets 200 by 100
    // texels, hence a zoom of 2. Painting may come back here for surfaces within this one and add
    // to `surfaces`, so its elements must keep their addresses.
    paint(*recording, rect::from_corner({}, size.as_vec2()), fresh.target.as_destination(), purpose::picture);
    return fresh.art;
}

void painter::play(const std::vector<batch>& batches, const destination& into)
{
    std::vector<quad> quads;
    for (const batch& call : batches)
        quads.insert(quads.end(), call.quads.begin(), call.quads.end());
    gpu.load(into, std::move(quads));

    // Batches without a state rely on this baseline, so a batch that has one restores it after its
    // draw.
    enter({});
    std::size_t first = 0;
    for (const batch& call : batches) {
        if (call.state != nullptr)
            enter(*call.state);
        gpu.draw(call.with, first, call.quads.size());
        if (call.state != nullptr)
            enter({});
        first += call.quads.size();
    }
}

void painter::enter(const draw_state& state)
{
    glColorMask(state.mask.red, state.mask.green, state.mask.blue, state.mask.alpha);
    const program& chosen = state.program != nullptr ? program_for(*state.program) : gpu.plain();
    // Inputs go to the program in use and stay in it, so one that a state leaves out keeps its
    // last value.
    chosen.use();
    for (const shader_input& input : state.inputs)
        chosen.set(std::string(input.name).c_str(), input.numbers);
}

// Compiles a shader ahead of its first draw. One that was tried before is skipped, so its failure
// is not reported again from here.
void painter::try_out(const shader& wanted)
{
    if (!programs.contains(&wanted))
        program_for(wanted);
}

const program& painter::program_for(const shader& wanted)
{
    // Programs are found by the shader's address, so a shader must stay where it is. One that
    // failed keeps an empty entry, which spares another attempt, and the plain program stands in
    // for it.
    const auto [entry, first_use] = programs.try_emplace(&wanted);
    try {
        if (first_use)
            entry->second.emplace(wanted.source);
    } catch (const fatal_error&) { // it is reported below, now and at every later use
    }
    if (entry->second)
        return *entry->second;
    std::fputs(std::string(wanted.failure_report).c_str(), stderr);
    return gpu.plain();
}

} // namespace brindlecart::gl
