#pragma once

#include <cstddef>

/// What the game needs of the browser that Emscripten doesn't offer. page.js has the other side.
extern "C" {

void page_raise_curtain();
/// Shows that the game waits for files, or that it no longer does.
void page_show_waiting(bool waiting);
/// `kind` names one of the messages of site/loader.js.
void page_show_message(const char* kind);
/// A line above the game, which goes on under it. `kind` names one of the notices of site/loader.js.
void page_show_notice(const char* kind);
/// One tab of the site at a time has the game, as one copy at a time has the save folder on a computer. `start` is
/// called with `game` once this tab holds it for the rest of its life: at once, or once the tab that has it is
/// closed, while the page says why this one waits. A browser that cannot hold it starts at once.
void page_take_the_game(void (*start)(void* game), void* game);
/// Where this tab stands with the game, once it has started. Only a tab that keeps a lease in storage, where the
/// browser has no lock for the game, can be unsure or lose it: unsure for about a second after the browser stopped or
/// froze it, until the other tabs have had the time to say that they took the game meanwhile; lost once one of them
/// has, or has given it up on its way out.
inline constexpr int tab_holds_the_game = 0;
inline constexpr int tab_not_yet_sure = 1;
inline constexpr int tab_lost_the_game = 2;

/// One of the three above. Asking changes nothing.
int page_standing();
/// Notices a tab that has just woken, which a frame may do before the tab's own timers run, and gives one of the
/// three above.
int page_check_the_lease();
void page_show_cursor(bool shown);
void page_open(const char* address);
/// Writes the language that a new game speaks, from the first that the browser asks for: "sv", "en-us" or "en", cut
/// to `size` bytes with the NUL.
void page_language(char* code, int size);
/// The page's own words follow the game's language, a two-letter code.
void page_use_language(const char* code);

/// Browsers allow sound only once the player has touched something. It also stops while the tab is hidden.
void page_tend_sound();
void page_stop_sound();

/// The shipped files come from the site, a few at a time. `name` is a path in the data folder.
bool page_file_is_here(const char* name);
void page_send_for_file(const char* name);
/// The density that the game draws its art at, which the page fetches ahead at. It is told again when it changes.
void page_draw_art_at(int density);

inline constexpr int storage_missing = -1;
inline constexpr int storage_refused = -2;

/// The file's size, or one of the two above. As much of it as there is room for is copied.
int storage_read(const char* name, char* bytes, std::size_t room);

inline constexpr int storage_saved = 0;
inline constexpr int storage_full = 1;
inline constexpr int storage_refuses_writes = 2;

/// One of the three above.
int storage_write(const char* name, const char* bytes, std::size_t size);
void storage_remove(const char* name);
}
