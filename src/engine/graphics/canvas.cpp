/*
 * Files what draw handlers ask for as commands, each with the number of the state it was drawn in.
 * Drawing a surface, or a picture under a shader, first stores a surface that the command then
 * names by number. Changing the mask or shader opens a new state and leaves earlier commands with
 * theirs.
 */
#include "engine/graphics/canvas.h"

#include "engine/graphics/surface.h"

namespace brindlecart {

void canvas::draw(const surface& content, vec2 at, const draw_style& style)
{
    record({std::make_shared<const surface>(content)}, at, style);
}

void canvas::set_colour_mask(colour_mask mask)
{
    enter({mask, state().program, state().inputs});
}

void canvas::set_shader(const shader& program, std::vector<shader_input> inputs)
{
    enter({state().mask, &program, std::move(inputs)});
}

void canvas::reset_shader()
{
    enter({state().mask});
}

void canvas::clear()
{
    recorded.clear();
    states.clear();
    surfaces.clear();
    current_state = 0;
}

/// A shader must see a frame whole and alone, and on its atlas page it is neither.
void canvas::draw_as_surface(sprite picture, int frame, vec2 at, const draw_style& style)
{
    if (picture->made_from != nullptr)
        return record({picture->made_from[frame], picture->origin}, at, style);
    auto alone = std::make_shared<surface>(extent{int(picture->size.x), int(picture->size.y)});
    alone->draw(picture, frame, picture->origin);
    record({std::move(alone), picture->origin}, at, style);
}

void canvas::record(drawn_surface drawn, vec2 at, const draw_style& style)
{
    // Stored first, so that the new size is its number, counted from 1.
    surfaces.push_back(std::move(drawn));
    recorded.push_back({{}, 0, current_state, std::uint16_t(surfaces.size()), at, style});
}

void canvas::enter(draw_state next)
{
    // Plain is number 0 and is not stored, so returning to it adds no entry.
    if (next == plain) {
        current_state = 0;
        return;
    }
    states.push_back(std::move(next));
    current_state = std::uint16_t(states.size());
}

} // namespace brindlecart
